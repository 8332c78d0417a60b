#pragma once
#include <string>
#include <vector>

#include "platform/MessagePresenter.h"

// Shows messages in an application-modal QMessageBox with the icon and button set of the
// style value; the first button is the default. The buttons are Qt's standard buttons, so
// their texts are Qt's, in the language of Qt's translation (platform/qt/QtTranslation.h).
class QtMessagePresenter : public IMessagePresenter {
  public:
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override;
};

// The texts of the buttons a box of style shows, in the order of the style's button set, as
// Qt names them in the translation installed now.
std::vector<std::string> gfn_BoxButtonTexts(int style);
