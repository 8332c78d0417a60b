/*
 * Holds the table of screen callbacks and the two name-edit globals, with wrappers that skip an
 * empty entry because calling an empty std::function would throw.
 */
#include "diagram/edit/EditUi.h"

#include "platform/Seam.h"

int16_t m_EditState = 0;
bool m_TxtChgFlg = false;

namespace {

// The diagram's Qt host fills these in when it is made.
static_assert(gfn_MemberCount<typEditUi>() == 5, "probe the new member of typEditUi here");
// The check wants all five entries set; the count asserted above stops the build when a member is
// added, so that this list is extended too.
clsSeam<typEditUi> g_EditUi{kSeamAtStart, {"gfn_EditUi"}, [](const typEditUi& ui) {
                                return ui.Hourglass && ui.Popup && ui.Refresh && ui.FocusCanvas &&
                                       ui.EnableWindow;
                            }};

}  // namespace

typEditUi& gfn_EditUi() {
    return g_EditUi.Edit();
}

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
