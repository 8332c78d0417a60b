#pragma once
#include <QLineEdit>
#include <QRect>
#include <functional>

#include "platform/ControlFaces.h"

// A form's text box. Every character that would enter the box, whether typed, pasted (keys
// or context menu) or committed by an input method, first goes through KeyPress one at a
// time, with the box's text and selection as they stand before it: a code set to 0 drops
// the character, another code replaces it. Backspace (8) and Enter (13) pass KeyPress too.
// So a filter that keeps a name within a length sees a paste of "abc" into a nearly full
// box as three keys and keeps the characters that fit. KeyDown comes first for every key
// and can swallow it with code 0. Change follows every change of the text, also by code.
//
// A box the program shows over the window while the user types (a message) takes the focus
// for as long as it stands: the box is not left then, so LostFocus and GotFocus do not run,
// and the text, caret, selection and an open in-place edit stay as they were when the focus
// comes back. Anything else that takes the focus (another control, a menu, another program)
// leaves the box as usual.
class VbTextBox : public QLineEdit, public ITextBox {
    Q_OBJECT
  public:
    explicit VbTextBox(QWidget* parent = nullptr);

    std::function<void(int32_t& keyAscii)> KeyPress;
    std::function<void(int16_t& keyCode, int16_t shift)> KeyDown;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Click;

    // Enters text as the user would: character by character through KeyPress; each tab or line
    // break (CR LF, CR, LF, the line and paragraph separators) as one blank.
    void TypeText(const QString& text);
    // A number or time field: the full-width forms an input method types reach KeyPress as
    // their narrow letters (platform/NarrowForms.h), "１" as "1".
    void SetNumberField(bool number) { m_NumberField = number; }

    std::string Text() const override;
    void SetText(const std::string& text) override;
    int32_t SelStart() const override;
    int32_t SelLength() const override;
    void SetSelStart(int32_t start) override;
    void SetSelLength(int32_t length) override;
    int32_t Left() const override;
    int32_t Top() const override;
    int32_t Width() const override;
    int32_t Height() const override;
    void SetLeft(int32_t twips) override;
    void SetTop(int32_t twips) override;
    void SetWidth(int32_t twips) override;
    void SetHeight(int32_t twips) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    void SetFocus() override;
    void ZOrder() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Runs one character through KeyPress and enters what it leaves.
    void FeedChar(char32_t ch);
    void PasteClipboard();
    void ApplyPlace();

    // The box's place in twips, kept exactly as the form set it.
    QRect m_Place;
    // Set while a modal box the program shows holds the focus the box had.
    bool m_UnderBox = false;
    bool m_NumberField = false;
};
