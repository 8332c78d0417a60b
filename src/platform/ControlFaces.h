#pragma once
#include <cstdint>
#include <string>

// What the framework routines need of a form's controls, so that they run without a screen.
// The Qt control adapters implement these; tests use small doubles.

// A text box. Texts are UTF-8; SelStart and SelLength count characters. Placement is in
// twips within the box's container.
class ITextBox {
  public:
    virtual ~ITextBox() = default;
    virtual std::string Text() const = 0;
    // Raises the box's Change event, as a user edit does.
    virtual void SetText(const std::string& text) = 0;
    virtual int32_t SelStart() const = 0;
    virtual int32_t SelLength() const = 0;
    // Moves the caret and drops the selection.
    virtual void SetSelStart(int32_t start) = 0;
    // Selects from SelStart on.
    virtual void SetSelLength(int32_t length) = 0;

    virtual int32_t Left() const = 0;
    virtual int32_t Top() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual void SetLeft(int32_t twips) = 0;
    virtual void SetTop(int32_t twips) = 0;
    virtual void SetWidth(int32_t twips) = 0;
    virtual void SetHeight(int32_t twips) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFocus() = 0;
    // Brings the box in front of its siblings.
    virtual void ZOrder() = 0;
};

// An option-button control array: Value(i) is True while element i is set.
class IOptionArray {
  public:
    virtual ~IOptionArray() = default;
    virtual int16_t Count() const = 0;
    // A missing element is a run-time failure.
    virtual bool Value(int16_t index) const = 0;
};
