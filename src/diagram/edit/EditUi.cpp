#include "diagram/edit/EditUi.h"

#include "platform/SeamRegistry.h"

int16_t m_EditState = 0;
bool m_TxtChgFlg = false;

typEditUi& gfn_EditUi() {
    static typEditUi ui;
    return ui;
}

namespace {

// The diagram's Qt host fills these in when it is made.
static_assert(gfn_MemberCount<typEditUi>() == 5, "probe the new member of typEditUi here");
const SeamDecl kEditUiSeam{kSeamAtStart, {"gfn_EditUi"}, [] {
                               const typEditUi& ui = gfn_EditUi();
                               return ui.Hourglass && ui.Popup && ui.Refresh && ui.FocusCanvas &&
                                      ui.EnableWindow;
                           }};

}  // namespace

void gsb_EditHourglass(bool on) {
    if (gfn_EditUi().Hourglass) {
        gfn_EditUi().Hourglass(on);
    }
}

void gsb_EditPopup(enmMenu menu) {
    if (gfn_EditUi().Popup) {
        gfn_EditUi().Popup(menu);
    }
}

void gsb_EditRefresh() {
    if (gfn_EditUi().Refresh) {
        gfn_EditUi().Refresh();
    }
}

void gsb_EditFocusCanvas() {
    if (gfn_EditUi().FocusCanvas) {
        gfn_EditUi().FocusCanvas();
    }
}
