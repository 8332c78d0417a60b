#include "platform/MessagePresenter.h"

#include <iostream>

#include "platform/LineBreaks.h"
#include "platform/Seam.h"

int gfn_DefaultButton(int style) {
    const bool second = (style & kStyleDefaultButton2) != 0;
    switch (style & 7) {
        case kStyleOkCancel:
            return second ? kResultCancel : kResultOk;
        case kStyleAbortRetryIgnore:
            return second ? kResultRetry : kResultAbort;
        case kStyleYesNoCancel:
        case kStyleYesNo:
            return second ? kResultNo : kResultYes;
        case kStyleRetryCancel:
            return second ? kResultCancel : kResultRetry;
        default:
            return kResultOk;
    }
}

int ConsolePresenter::Show(const std::string& title, const std::string& text, int style) {
    // A terminal shows a path as it is typed, without the joiners that keep it whole in a box.
    std::cerr << "[" << title << "] " << gfn_WithoutPathJoiners(text) << '\n';
    return gfn_DefaultButton(style);
}

void ConsolePresenter::Beep() {
    std::cerr << '\a';
}

namespace {
ConsolePresenter g_ConsolePresenter;
// The program installs its boxes.
clsSeam<IMessagePresenter*> g_Presenter{kSeamAtStart, {"gsb_SetPresenter", "gfn_Presenter"}};
// The console's in the program; the test programs put a guard here that fails on a box.
clsSeam<IMessagePresenter*> g_Fallback{kSeamAtStart,
                                       {"gsb_SetFallbackPresenter"},
                                       &g_ConsolePresenter,
                                       [](IMessagePresenter* const& p) { return p != nullptr; }};
}  // namespace

IMessagePresenter& gfn_Presenter() {
    return g_Presenter.Get() != nullptr ? *g_Presenter.Get() : *g_Fallback.Get();
}

void gsb_SetPresenter(IMessagePresenter* presenter) {
    g_Presenter.Fill(presenter);
}

void gsb_SetFallbackPresenter(IMessagePresenter* presenter) {
    g_Fallback.Fill(presenter != nullptr ? presenter : &g_ConsolePresenter);
}
