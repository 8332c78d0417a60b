/*
 * Passes the navigator's two operations to the installed IDgmNavigator; with none installed or
 * g_ViewOpen 0 they do nothing.
 */
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"

namespace {
IDgmNavigator* g_Nav = nullptr;
}

void gsb_SetDgmNavigator(IDgmNavigator* nav) {
    g_Nav = nav;
}

void gsb_BldDspArea() {
    if (g_ViewOpen != 0 && g_Nav != nullptr) {
        g_Nav->BldDspArea();
    }
}

void gsb_SetDspArea() {
    if (g_ViewOpen != 0 && g_Nav != nullptr) {
        g_Nav->SetDspArea();
    }
}
