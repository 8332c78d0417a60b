#include "ui/common/TimePicker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "platform/NarrowForms.h"

namespace {

// The picker's hour runs to 23: a day's time of its own, not the end of one.
const int kLastHour = gfn_TimePartRange(kPartHour).second;

// The rule's part of the picker's part (kHour or kMinute), and its range.
enmTimePart fn_Part(int part) {
    return part == TimePicker::kHour ? kPartHour : kPartMinute;
}
std::pair<int, int> fn_Range(int part) {
    return gfn_TimePartRange(fn_Part(part));
}

// The rule on the picker's texts.
int fn_PartNumber(const QString& text) {
    return gfn_TimePartNumber(text.toStdString());
}
QString fn_Padded(const QString& text) {
    return QString::fromStdString(gfn_PaddedTimePart(text.toStdString()));
}

QString fn_TwoDigits(int value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

TimePicker::TimePicker(QWidget* parent) : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->installEventFilter(this);
    // An edit that comes past the keys (the context menu's Paste, Cut or Delete) is an edit
    // of the user's too.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Edit(); });
    SetStored("0000");
}

TimePicker::typParts TimePicker::Parts() const {
    const QString text = lineEdit()->text();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        return {text, QString()};
    }
    return {text.left(colon), text.mid(colon + 1)};
}

void TimePicker::ShowParts(const typParts& parts) {
    ++m_Quiet;
    lineEdit()->setText(parts.Hour + QLatin1Char(':') + parts.Minute);
    --m_Quiet;
    update();  // the arrows follow the part's number
}

std::string TimePicker::Text() const {
    return lineEdit()->text().toStdString();
}

int TimePicker::PartAtCaret() const {
    const QString text = lineEdit()->text();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 || lineEdit()->cursorPosition() <= colon ? kHour : kMinute;
}

void TimePicker::SelectPart(int part) {
    m_Part = part;
    const typParts parts = Parts();
    lineEdit()->setSelection(PartStart(parts, part),
                             static_cast<int>((part == kHour ? parts.Hour : parts.Minute).size()));
    update();
}

void TimePicker::SetStored(const std::string& hhmm) {
    m_Value = hhmm;
    m_Typed = false;
    typParts parts{"00", "00"};
    if (hhmm.size() == 4 &&
        !gfn_CheckHourMinute(hhmm.substr(0, 2), hhmm.substr(2), kLastHour).Found()) {
        parts = {QString::fromStdString(hhmm.substr(0, 2)), QString::fromStdString(hhmm.substr(2))};
    }
    ShowParts(parts);
    SelectPart(m_Part);
}

void TimePicker::Commit() {
    if (!m_Typed) {
        return;  // the stored text stands as it was shown
    }
    const typParts parts = Parts();
    const typParts padded{fn_Padded(parts.Hour), fn_Padded(parts.Minute)};
    if (padded.Hour != parts.Hour || padded.Minute != parts.Minute) {
        ShowParts(padded);
        if (hasFocus()) {
            SelectPart(m_Part);
        }
    }
    Report();
}

typTimePartFault TimePicker::CheckTime() const {
    const typParts parts = Parts();
    return gfn_CheckHourMinute(parts.Hour.toStdString(), parts.Minute.toStdString(), kLastHour);
}

void TimePicker::Edit() {
    if (m_Quiet != 0) {
        return;
    }
    m_Typed = true;
    update();
    // A part of one digit is still being typed ("2" over the hour may become "23"): the time
    // it forms is taken when the entry ends (Commit).
    const typParts parts = Parts();
    if (parts.Hour.size() != 2 || parts.Minute.size() != 2 || !Report()) {
        if (Edited) {
            Edited();
        }
    }
}

bool TimePicker::Report() {
    if (CheckTime().Found()) {
        return false;
    }
    const typParts parts = Parts();
    const std::string hhmm = (fn_Padded(parts.Hour) + fn_Padded(parts.Minute)).toStdString();
    if (hhmm != m_Value) {
        m_Value = hhmm;
        if (Change) {
            Change(m_Value);
        }
    }
    return true;
}

int TimePicker::PartStart(const typParts& parts, int part) {
    return part == kHour ? 0 : static_cast<int>(parts.Hour.size()) + 1;
}

std::pair<int, int> TimePicker::SpanInPart(const typParts& parts) const {
    const int start = PartStart(parts, m_Part);
    const int size = static_cast<int>((m_Part == kHour ? parts.Hour : parts.Minute).size());
    const QLineEdit& edit = *lineEdit();
    const int selStart = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int selLength = edit.hasSelectedText() ? edit.selectionLength() : 0;
    const int from = std::clamp(selStart - start, 0, size);
    return {from, std::clamp(selStart + selLength - start, from, size)};
}

void TimePicker::TypeChar(QChar ch) {
    typParts parts = Parts();
    const int part = m_Part;
    QString& text = part == kHour ? parts.Hour : parts.Minute;
    const auto [from, to] = SpanInPart(parts);
    text.replace(from, to - from, ch);
    int caret = from + 1;
    if (text.size() > 2) {
        text = ch;  // a full part starts anew
        caret = 1;
    }
    const bool full = text.size() == 2;
    ShowParts(parts);
    if (full) {
        // The hour's second character takes the keys on to the minute; the minute's is
        // selected, so that the next key replaces it.
        SelectPart(kMinute);
    } else {
        lineEdit()->setCursorPosition(PartStart(parts, part) + caret);
    }
    Edit();
}

void TimePicker::Erase(bool backward) {
    typParts parts = Parts();
    const int part = m_Part;
    QString& text = part == kHour ? parts.Hour : parts.Minute;
    auto [from, to] = SpanInPart(parts);
    if (from == to) {
        // No selection: the character before or after the caret.
        from = backward ? std::max(from - 1, 0) : from;
        to = backward ? to : std::min(to + 1, static_cast<int>(text.size()));
    }
    if (from == to) {
        if (backward && part == kMinute) {
            SelectPart(kHour);  // Backspace at the minute's start goes back to the hour
        }
        return;
    }
    text.remove(from, to - from);
    ShowParts(parts);
    lineEdit()->setCursorPosition(PartStart(parts, part) + from);
    Edit();
}

void TimePicker::PasteClipboard() {
    // A pasted "hh:mm" fills both parts, any other text the current one, with its digits and
    // separator only: what the keys would refuse never enters.
    QString pasted;
    for (const char32_t ch : QGuiApplication::clipboard()->text().toUcs4()) {
        const char32_t narrow = gfn_NarrowForm(ch);
        if ((narrow >= U'0' && narrow <= U'9') || narrow == U':') {
            pasted += QChar(static_cast<char16_t>(narrow));
        }
    }
    if (pasted.isEmpty()) {
        return;
    }
    typParts parts = Parts();
    const qsizetype colon = pasted.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        parts = {pasted.left(colon), pasted.mid(colon + 1)};
        m_Part = kMinute;
    } else {
        (m_Part == kHour ? parts.Hour : parts.Minute) = pasted;
    }
    ShowParts(parts);
    SelectPart(m_Part);
    Edit();
}

void TimePicker::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::Cut)) {
        return;  // the line's own history knows nothing of the parts
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The dialog's default button hears the key; the entry ends here.
            Commit();
            event->ignore();
            return;
        case Qt::Key_Escape:
            event->ignore();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            Erase(event->key() == Qt::Key_Backspace);
            return;
        case Qt::Key_Left:
        case Qt::Key_Home:
            SelectPart(kHour);
            return;
        case Qt::Key_Right:
        case Qt::Key_End:
            SelectPart(kMinute);
            return;
        default:
            break;
    }
    const QString text = event->text();
    const bool printable = text.size() == 1 && text[0].isPrint() &&
                           (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
    if (!printable) {
        QAbstractSpinBox::keyPressEvent(event);  // Up, Down, Page Up and Down, Ctrl+A, Ctrl+C
        return;
    }
    TakeChar(text[0].unicode());
}

bool TimePicker::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod &&
        TakeCommit(*static_cast<QInputMethodEvent*>(event))) {
        return true;
    }
    return QAbstractSpinBox::event(event);
}

bool TimePicker::TakeCommit(QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) {
        return false;
    }
    // The composition ends without its text; the text then comes in as typed characters.
    QInputMethodEvent withoutCommit(event.preeditString(), event.attributes());
    withoutCommit.setCommitString(QString(), event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(lineEdit(), &withoutCommit);
    for (const char32_t ch : event.commitString().toUcs4()) {
        TakeChar(ch);
    }
    event.accept();
    return true;
}

void TimePicker::TakeChar(char32_t ch) {
    const char32_t narrow = gfn_NarrowForm(ch);
    if (narrow == U':') {
        SelectPart(kMinute);  // the separator goes on to the minute, as Tab does
    } else if (narrow >= U'0' && narrow <= U'9') {
        TypeChar(QChar(static_cast<char16_t>(narrow)));
    }
}

void TimePicker::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    switch (event->reason()) {
        case Qt::MouseFocusReason:
            break;  // the click picks its part
        case Qt::BacktabFocusReason:
            SelectPart(kMinute);
            break;
        case Qt::TabFocusReason:
            SelectPart(kHour);
            break;
        default:
            SelectPart(m_Part);
            break;
    }
}

void TimePicker::focusOutEvent(QFocusEvent* event) {
    Commit();
    QAbstractSpinBox::focusOutEvent(event);
}

bool TimePicker::focusNextPrevChild(bool next) {
    if (hasFocus() && next && m_Part == kHour) {
        SelectPart(kMinute);
        return true;
    }
    if (hasFocus() && !next && m_Part == kMinute) {
        SelectPart(kHour);
        return true;
    }
    return QAbstractSpinBox::focusNextPrevChild(next);
}

bool TimePicker::eventFilter(QObject* watched, QEvent* event) {
    // An input method may commit to the line itself, the focus object of the picker.
    if (watched == lineEdit() && event->type() == QEvent::InputMethod &&
        TakeCommit(*static_cast<QInputMethodEvent*>(event))) {
        return true;
    }
    // The press has put the caret where the user clicked: the part there is picked. A drag
    // that selected text keeps its selection.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_Part = PartAtCaret();
        if (!lineEdit()->hasSelectedText()) {
            SelectPart(m_Part);
        }
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

void TimePicker::stepBy(int steps) {
    typParts parts = Parts();
    QString& text = m_Part == kHour ? parts.Hour : parts.Minute;
    const auto [low, high] = fn_Range(m_Part);
    const int value = fn_PartNumber(text);
    text = fn_TwoDigits(value < 0 ? low : std::clamp(value + steps, low, high));
    ShowParts(parts);
    SelectPart(m_Part);
    Edit();
}

QAbstractSpinBox::StepEnabled TimePicker::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    const typParts parts = Parts();
    const auto [low, high] = fn_Range(m_Part);
    const int value = fn_PartNumber(m_Part == kHour ? parts.Hour : parts.Minute);
    if (value < 0) {
        return StepUpEnabled | StepDownEnabled;
    }
    StepEnabled out = StepNone;
    if (value < high) {
        out |= StepUpEnabled;
    }
    if (value > low) {
        out |= StepDownEnabled;
    }
    return out;
}
