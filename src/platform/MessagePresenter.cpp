#include "platform/MessagePresenter.h"

#include <iostream>

#include "platform/SeamRegistry.h"

int gfn_DefaultButton(int style) {
    switch (style & 7) {
        case kStyleOkCancel:
            return kResultOk;
        case kStyleAbortRetryIgnore:
            return kResultAbort;
        case kStyleYesNoCancel:
        case kStyleYesNo:
            return kResultYes;
        case kStyleRetryCancel:
            return kResultRetry;
        default:
            return kResultOk;
    }
}

int ConsolePresenter::Show(const std::string& title, const std::string& text, int style) {
    std::cerr << "[" << title << "] " << text << '\n';
    return gfn_DefaultButton(style);
}

void ConsolePresenter::Beep() {
    std::cerr << '\a';
}

namespace {
ConsolePresenter g_ConsolePresenter;
IMessagePresenter* g_Fallback = &g_ConsolePresenter;
IMessagePresenter* g_Presenter = nullptr;

// The program installs its boxes; the fallback stays the console's in the program.
const SeamDecl kPresenterSeam{kSeamAtStart,
                              {"gsb_SetPresenter", "gfn_Presenter", "gsb_SetFallbackPresenter"},
                              [] { return g_Presenter != nullptr; }};
}  // namespace

IMessagePresenter& gfn_Presenter() {
    return g_Presenter != nullptr ? *g_Presenter : *g_Fallback;
}

void gsb_SetPresenter(IMessagePresenter* presenter) {
    g_Presenter = presenter;
}

void gsb_SetFallbackPresenter(IMessagePresenter* presenter) {
    g_Fallback = presenter != nullptr ? presenter : &g_ConsolePresenter;
}
