// The popup menus of the main window. The window that shows a popup sets g_PopupAction to
// -1, shows it, and acts on the code it holds afterwards; items that act by themselves
// leave it at -1.
#include <algorithm>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/records/DiagramLists.h"
#include "shell/CommandRegistry.h"
#include "shell/DiagramHost.h"
#include "shell/MainController.h"
#include "shell/PopupSwitches.h"
#include "shell/ShellGlobals.h"

namespace {

// Form id and numbers of the messages that refuse deleting an SF unit linked to the one
// before it.
constexpr int16_t kSfFormId = 2;
constexpr int16_t kPopupSfZoneLinked = 50;
constexpr int16_t kPopupSfLinked = 51;

// Searches only the first Cnt entries, with a negative Cnt taken as 0 and a Cnt beyond the vector
// cut to its size: Cnt 5 over three entries searches three. A negative slot matches every slot of
// the unit.
bool fn_AnyInList(const typSfMng& list, int32_t sf, int32_t slot) {
    const auto end =
        list.Dtl.begin() +
        std::min<size_t>(list.Dtl.size(), static_cast<size_t>(std::max<int16_t>(list.Cnt, 0)));
    return std::any_of(list.Dtl.begin(), end, [&](const typSfDtl& d) {
        return d.Key1 == sf && (slot < 0 || d.Key2 == slot);
    });
}

}  // namespace

void MainController::sb_Popup(int16_t code) {
    g_PopupAction = code;
}

// Indices without a case, such as 2 and 5, leave g_PopupAction as it stands, so the window finds
// the -1 it set and does nothing.
void MainController::mnuRMSub_Click(int16_t index) {
    gsb_Guard("mnuRMSub_Click", [&] {
        switch (index) {
            case 0:
                sb_Popup(kPopupRmAdd);
                break;
            case 1:
                sb_Popup(kPopupRmDelete);
                break;
            case 3:
                sb_Popup(kPopupRmCopy);
                break;
            case 4:
                sb_Popup(kPopupRmPaste);
                break;
            case 6:
                g_RmPropTab = 1;
                sb_Popup(kPopupRmProperty);
                break;
            default:
                break;
        }
    });
}

void MainController::mnuKZSub_Click(int16_t index) {
    gsb_Guard("mnuKZSub_Click", [&] {
        IDiagramHost& host = gfn_DiagramHost();
        if (index == 0) {
            sb_RunShell(kShellAddKz);
            host.SetScbStateV(2);
        } else if (index == 1) {
            sb_RunShell(kShellDelKz);
            host.SetScbStateH(1);
            host.SetScbStateV(1);
        } else if (index == 3) {
            // Set before the command runs, since sb_RunShell is given nothing but the command's
            // code; the SF menu sets 2 in the same way.
            g_DlgId = 1;
            sb_RunShell(kShellKzProperty);
        }
    });
}

void MainController::mnuSFSub_Click(int16_t index) {
    gsb_Guard("mnuSFSub_Click", [&] {
        if (index == 0) {
            sb_RunShell(kShellAddSf);
            gfn_DiagramHost().SetScbStateV(2);
        } else if (index == 1) {
            sb_CtrlDelSf();
        } else if (index == 3) {
            g_DlgId = 2;
            sb_RunShell(kShellSfProperty);
        }
    });
}

// Deletes the current SF unit unless an entry of g_WatariMng ties it to the unit before it. The
// refusal returns ahead of the command, so neither the unit nor the diagram's state is touched.
void MainController::sb_CtrlDelSf() {
    const int32_t sf = g_CurSfId;
    // Chooses only the wording of the refusal; on its own it never stops the deletion.
    const bool zoneWithoutAmp = fn_AnyInList(g_ZoneMng, sf, 1) && !fn_AnyInList(g_AmpMng, sf, 1);
    // The link is keyed by the earlier unit: for unit 4 the list is searched for key 3, and -1
    // accepts any slot.
    const bool linkedToPrevious = fn_AnyInList(g_WatariMng, sf - 1, -1);
    if (linkedToPrevious) {
        gfn_DspMsg(kSfFormId, zoneWithoutAmp ? kPopupSfZoneLinked : kPopupSfLinked, kTrue, "", "",
                   "");
        return;
    }
    sb_RunShell(kShellDelSf);
    gfn_DiagramHost().SetScbStateV(1);
}

void MainController::mnuCMusicSub_Click(int16_t index) {
    gsb_Guard("mnuCMusicSub_Click", [&] {
        if (index == 0) {
            sb_RunShell(kShellDelMusic);
        } else if (index == 2) {
            sb_Popup(kPopupVolume);
        }
    });
}

void MainController::mnuMusicSub_Click(int16_t index) {
    gsb_Guard("mnuMusicSub_Click", [&] {
        if (index == 0) {
            sb_RunShell(kShellDelMusic);
        } else if (index == 2) {
            sb_SetWait(true);
            // The result is not needed here: a failed read or write has already been shown by the
            // switch itself.
            gfn_CtrlMusicBgm(g_CurKzId, g_CurKzSlot);
        } else if (index == 4) {
            sb_Popup(kPopupVolume);
        }
    });
    // Outside the guard, so the wait state also ends when the guarded body stops early; for the
    // other items it changes nothing they rely on.
    sb_SetWait(false);
}

void MainController::mnuAmpSub_Click(int16_t index) {
    gsb_Guard("mnuAmpSub_Click", [&] {
        switch (index) {
            case 0:
                // Key 1 marks a standby amplifier, which has its own delete command; the EQ item
                // below passes the same key on to pick the list it updates.
                sb_RunShell(g_CurSfKey[0] == 1 ? kShellDelSAmp : kShellDelAmp);
                gfn_DiagramHost().SetScbStateV(3);
                break;
            case 1:
                gfn_CtrlAmpEq(g_CurSfId, g_CurSfSlot, g_CurSfKey[0], g_CurCtlIdx);
                break;
            case 3:
                sb_Popup(kPopupAmpEq);
                break;
            case 5:
                sb_Popup(kPopupVolume);
                break;
            default:
                break;
        }
    });
}

// Unlike the other popups, it both stores the code and carries it out at once. Indices 0 to 3 are
// their own codes; a refused index returns from the lambda with g_PopupAction untouched.
void MainController::mnuGridSub_Click(int16_t index) {
    gsb_Guard("mnuGridSub_Click", [&] {
        // Index 4 is the separator: Undo, at 5, is code 4.
        if (index < 0 || index > 5 || index == 4) {
            return;
        }
        sb_Popup(index == 5 ? static_cast<int16_t>(kGridUndo) : index);
        gsb_CtrlGridMenu(g_PopupAction);
    });
}

void MainController::mnuEQSub_Click(int16_t index) {
    gsb_Guard("mnuEQSub_Click", [&] {
        if (index >= 1 && index <= 4) {
            // Needs the four recall codes to be consecutive: index 1 gives kPopupEqRecallA, index
            // 3 gives kPopupEqRecallA + 2. Index 0 is ignored.
            sb_Popup(static_cast<int16_t>(kPopupEqRecallA + index - 1));
        }
    });
}

void MainController::mnuEQMem_Click(int16_t index) {
    gsb_Guard("mnuEQMem_Click", [&] {
        // Counts from 0, unlike the recall items, so no 1 is taken off; index 1 gives the code
        // after kPopupEqMemA.
        if (index == 0 || index == 1) {
            sb_Popup(static_cast<int16_t>(kPopupEqMemA + index));
        }
    });
}
