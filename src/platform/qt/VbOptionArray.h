#pragma once
#include <QObject>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/ControlFaces.h"

class QRadioButton;

// A control array of option buttons. Click(index) follows a user's choice and also a value
// set by code (SetValue), as the forms expect; their handlers tell the two apart by the
// form's own busy state.
//
// The array is one stop of the Tab order, as an option group is: Tab and Shift+Tab land on the
// chosen option (the first when none is chosen) and pass the others by, so that Space there
// keeps the choice; the arrow keys move the choice within the group. With "Hours" chosen of
// "Minutes" and "Hours", Tab goes from the list before straight to "Hours" and on to the
// control after the group. Every form makes an array over each of its option groups, also
// where it hears the buttons itself.
class VbOptionArray : public QObject, public IOptionArray {
    Q_OBJECT
  public:
    explicit VbOptionArray(std::vector<QRadioButton*> buttons, QObject* parent = nullptr);

    std::function<void(int16_t index)> Click;

    int16_t Count() const override;
    bool Value(int16_t index) const override;
    // Sets element index and raises Click(index); a missing element is a run-time failure.
    void SetValue(int16_t index);
    QRadioButton* Element(int16_t index) const;

  private:
    // Only the chosen option takes the focus by Tab (of those the form shows at all).
    void KeepTabOnChosen();

    std::vector<QRadioButton*> m_Buttons;
};

// The array over an option group that a form hears itself, owned by owner: the group keeps its
// one Tab stop on the chosen option.
template <class Buttons>
VbOptionArray* gfn_OptionGroup(const Buttons& buttons, QObject* owner) {
    return new VbOptionArray(std::vector<QRadioButton*>(std::begin(buttons), std::end(buttons)),
                             owner);
}
