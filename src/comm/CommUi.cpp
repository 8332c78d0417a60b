#include "comm/CommUi.h"

#include "platform/SeamRegistry.h"

typCommUi& gfn_CommUi() {
    static typCommUi ui;
    return ui;
}

namespace {

// The sequencer's link fills these when it is made. Project and Checks are seams of their own:
// the main window gives the link its project host (SequencerLink::SetProjectHost), and the
// check display takes Checks while a check dialog is open (gfn_CheckDisplay).
static_assert(gfn_MemberCount<typCommUi>() == 6, "probe the new member of typCommUi here");
const SeamDecl kCommUiSeam{kSeamAtStart, {"gfn_CommUi"}, [] {
                               const typCommUi& ui = gfn_CommUi();
                               return ui.Dialog && ui.Bar && ui.Answers && ui.Deferred;
                           }};

}  // namespace
