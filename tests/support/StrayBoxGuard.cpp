/*
 * Reports a box as a failure of the running test, then returns the default button so that the
 * calling code can go on.
 */
#include "support/StrayBoxGuard.h"

#include <gtest/gtest.h>

namespace {
StrayBoxGuard* g_Guard = nullptr;
}  // namespace

int StrayBoxGuard::Show(const std::string& title, const std::string& text, int style) {
    ADD_FAILURE() << "A message box was shown while no test presenter was installed: \"" << title
                  << "\": \"" << text << "\" (style " << style << ")";
    return gfn_DefaultButton(style);
}

StrayBoxGuard* gfn_StrayBoxGuard() {
    return g_Guard;
}

void gsb_InstallStrayBoxGuard() {
    // Static, since g_Guard keeps its address after the return.
    static StrayBoxGuard guard;
    g_Guard = &guard;
    gsb_SetFallbackPresenter(&guard);
}
