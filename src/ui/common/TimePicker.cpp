#include "ui/common/TimePicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

std::string PickerHhmm(const QTime& time) {
    return time.toString("HHmm").toStdString();
}

}  // namespace

TimePicker::TimePicker(QWidget* parent) : QTimeEdit(parent) {
    setDisplayFormat("HH:mm");
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    connect(this, &QTimeEdit::timeChanged, this, [this](const QTime& t) { TimeChanged(t); });
    lineEdit()->installEventFilter(this);
}

bool TimePicker::eventFilter(QObject* watched, QEvent* event) {
    // The press has put the caret where the user clicked: the part there is picked. A drag
    // that selected text keeps its selection.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        !lineEdit()->hasSelectedText()) {
        setSelectedSection(currentSection());
    }
    return QTimeEdit::eventFilter(watched, event);
}

void TimePicker::SetStored(const std::string& hhmm) {
    ++m_Quiet;
    m_Value = hhmm;
    const QTime time = QTime::fromString(QString::fromStdString(hhmm), "HHmm");
    setTime(time.isValid() && hhmm.size() == 4 ? time : QTime(0, 0));
    --m_Quiet;
}

void TimePicker::TimeChanged(const QTime& time) {
    if (m_Quiet != 0 || !time.isValid() || PickerHhmm(time) == m_Value) {
        return;
    }
    m_Value = PickerHhmm(time);
    if (Change) {
        Change(m_Value);
    }
}

void TimePicker::TakeBackRefused() {
    if (m_Refused) {
        SetStored(m_Value);
        m_Refused = false;
        m_Typed = false;
    }
}

void TimePicker::Commit() {
    // Reads the text as typed into the time; a text that is no time keeps the last one. Only
    // typing is taken: an untouched stored text that is no time stays as it is.
    TakeBackRefused();
    if (!m_Typed) {
        return;
    }
    m_Typed = false;
    const QTime typed = QTime::fromString(lineEdit()->text(), "HH:mm");
    if (typed.isValid()) {
        setTime(typed);
        TimeChanged(typed);
    }
}

void TimePicker::keyPressEvent(QKeyEvent* event) {
    // Enter makes a time of the text before the dialog sees the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        TakeBackRefused();
    }
    const QString text = event->text();
    const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    const QString before = lineEdit()->text();
    QTimeEdit::keyPressEvent(event);
    if (digit) {
        // The picker refuses a digit by leaving its text as it was.
        m_Refused = lineEdit()->text() == before;
        m_Typed = m_Typed || !m_Refused;
    }
}

void TimePicker::focusOutEvent(QFocusEvent* event) {
    // Leaving makes a time of the text.
    TakeBackRefused();
    QTimeEdit::focusOutEvent(event);
}
