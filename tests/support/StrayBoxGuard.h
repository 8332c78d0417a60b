#pragma once
// The presenter that serves in the test programs while no test presenter is installed: a box
// shown then fails the current test, with its title and text, and is answered with its
// default button. Every test program's main (support/main/TestMain.cpp) installs one as the
// fallback presenter for the whole run, so a test without a recorder of its own still fails
// on any box.
#include <string>

#include "platform/MessagePresenter.h"

class StrayBoxGuard : public IMessagePresenter {
  public:
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override {}
};

// The guard that the test programs' main installed, or nullptr in a program without it.
StrayBoxGuard* gfn_StrayBoxGuard();
void gsb_InstallStrayBoxGuard();
