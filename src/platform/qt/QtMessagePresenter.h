#pragma once
#include "platform/MessagePresenter.h"

// Shows messages in an application-modal QMessageBox with the icon and button set of the
// style value; the first button is the default.
class QtMessagePresenter : public IMessagePresenter {
  public:
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override;
};
