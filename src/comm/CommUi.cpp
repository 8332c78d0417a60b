#include "comm/CommUi.h"

#include "platform/Seam.h"

namespace {

// The sequencer's link fills these when it is made, and the main window gives the link its
// project host (SequencerLink::SetProjectHost). The check display takes Checks while a check
// dialog is open (gfn_CheckDisplay), a seam of its own.
static_assert(gfn_MemberCount<typCommUi>() == 6, "probe the new member of typCommUi here");
clsSeam<typCommUi> g_CommUi{
    kSeamAtStart, {"gfn_CommUi", "SequencerLink::SetProjectHost"}, [](const typCommUi& ui) {
        return ui.Dialog && ui.Bar && ui.Answers && ui.Deferred && ui.Project;
    }};

}  // namespace

typCommUi& gfn_CommUi() {
    return g_CommUi.Edit();
}
