#include "platform/qt/VbTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/NarrowForms.h"
#include "platform/Twips.h"
#include "platform/qt/QtKeys.h"

namespace {

constexpr int32_t kBackspace = 8;
constexpr int32_t kEnter = 13;

// True when the window that took the focus from the box is a modal one over the box's own
// window: a box the program shows (a message), not another program or another window of this
// one that the user chose. The box is the active window already when the focus leaves, before
// it counts as the modal window.
bool fn_ModalBoxOver(const QWidget& box) {
    const QWidget* active = QApplication::activeWindow();
    return active != nullptr && active != box.window() && active->isModal() &&
           !active->isAncestorOf(&box);
}

}  // namespace

VbTextBox::VbTextBox(QWidget* parent)
    : QLineEdit(parent),
      m_Place(0, 0, gfn_PixelsToTwips(sizeHint().width()), gfn_PixelsToTwips(sizeHint().height())) {
    // Dropped text would bypass KeyPress.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) {
            Change();
        }
    });
}

void VbTextBox::FeedChar(char32_t ch) {
    int32_t code = static_cast<int32_t>(m_NumberField ? gfn_NarrowForm(ch) : ch);
    if (KeyPress) {
        KeyPress(code);
    }
    if (code <= 0) {
        return;
    }
    if (code == kBackspace) {
        backspace();
    } else if (code >= 32) {
        const char32_t out = static_cast<char32_t>(code);
        insert(QString::fromUcs4(&out, 1));
    }
}

void VbTextBox::TypeText(const QString& text) {
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        char32_t ch = chars[i];
        // A pasted tab or line break parts two words: one blank stands for it in a box of one
        // line ("Lobby", "East Wing" -> "Lobby East Wing"). CR LF is one line break, and so are
        // the line and paragraph separators. Other control characters have no place in a box.
        if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') {
            continue;
        }
        if (ch == U'\t' || ch == U'\r' || ch == U'\n' || ch == 0x2028 || ch == 0x2029) {
            ch = U' ';
        }
        if (ch >= 32) {
            FeedChar(ch);
        }
    }
}

void VbTextBox::PasteClipboard() {
    if (!isReadOnly()) {
        TypeText(QApplication::clipboard()->text());
    }
}

void VbTextBox::keyPressEvent(QKeyEvent* event) {
    int16_t code = gfn_VirtualKey(event->key());
    if (code != 0 && KeyDown) {
        KeyDown(code, gfn_ShiftState(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        event->accept();
        return;
    }
    const QString text = event->text();
    const char32_t ch = text.isEmpty() ? 0 : text.toUcs4().value(0);
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (ch == kEnter || (ch == kBackspace && event->key() == Qt::Key_Backspace)) {
        int32_t key = static_cast<int32_t>(ch);
        if (KeyPress) {
            KeyPress(key);
        }
        if (key == 0) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (ch >= 32 && !control) {
        if (!isReadOnly()) {
            FeedChar(ch);
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void VbTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends without its text; the text then comes in as typed characters.
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    withoutCommit.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&withoutCommit);
    TypeText(event->commitString());
    event->accept();
}

void VbTextBox::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &VbTextBox::PasteClipboard);
    }
    menu->exec(event->globalPos());
}

void VbTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (std::exchange(m_UnderBox, false) && event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    if (GotFocus) {
        GotFocus();
    }
}

void VbTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason && fn_ModalBoxOver(*this)) {
        m_UnderBox = true;
        return;
    }
    m_UnderBox = false;
    if (LostFocus) {
        LostFocus();
    }
}

void VbTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (Click) {
        Click();
    }
}

std::string VbTextBox::Text() const {
    return text().toStdString();
}

// Text set by the program puts the caret at its start, so a name longer than the box shows
// its beginning rather than its end.
void VbTextBox::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    setCursorPosition(0);
}

int32_t VbTextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int32_t VbTextBox::SelLength() const {
    return static_cast<int32_t>(selectedText().size());
}

void VbTextBox::SetSelStart(int32_t start) {
    deselect();
    setCursorPosition(std::clamp(start, 0, static_cast<int32_t>(text().size())));
}

// The caret stays at the selection's start (the selection runs back to it from its end): a
// name selected whole, as a box selects it on focus, shows its start when it is longer than
// the box. Typing, Backspace and Delete replace the selection wherever the caret stands.
void VbTextBox::SetSelLength(int32_t length) {
    const int32_t start = SelStart();
    const int32_t room = static_cast<int32_t>(text().size()) - start;
    const int32_t shown = std::clamp(length, 0, room);
    setSelection(start + shown, -shown);
}

int32_t VbTextBox::Left() const {
    return m_Place.left();
}
int32_t VbTextBox::Top() const {
    return m_Place.top();
}
int32_t VbTextBox::Width() const {
    return m_Place.width();
}
int32_t VbTextBox::Height() const {
    return m_Place.height();
}
void VbTextBox::SetLeft(int32_t twips) {
    m_Place.moveLeft(twips);
    ApplyPlace();
}
void VbTextBox::SetTop(int32_t twips) {
    m_Place.moveTop(twips);
    ApplyPlace();
}
void VbTextBox::SetWidth(int32_t twips) {
    m_Place.setWidth(twips);
    ApplyPlace();
}
void VbTextBox::SetHeight(int32_t twips) {
    m_Place.setHeight(twips);
    ApplyPlace();
}
void VbTextBox::ApplyPlace() {
    setGeometry(gfn_TwipsToPixels(m_Place.left()), gfn_TwipsToPixels(m_Place.top()),
                gfn_TwipsToPixels(m_Place.width()), gfn_TwipsToPixels(m_Place.height()));
}
bool VbTextBox::Visible() const {
    return !isHidden();
}
void VbTextBox::SetVisible(bool visible) {
    setVisible(visible);
}
void VbTextBox::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}
void VbTextBox::ZOrder() {
    raise();
}
