#pragma once
#include <QObject>
#include <functional>
#include <vector>

#include "platform/ControlFaces.h"

class QRadioButton;

// A control array of option buttons. Click(index) follows a user's choice and also a value
// set by code (SetValue), as the forms expect; their handlers tell the two apart by the
// form's own busy state.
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
    std::vector<QRadioButton*> m_Buttons;
};
