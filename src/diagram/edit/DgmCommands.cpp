/*
 * Turns clicks on the KZ and SF command buttons into dialogs and unit popups. A click first
 * records the selection, then looks up or names the dialog number, stores it in g_DlgId and runs
 * it through the command registry. A right click records the selection too, but goes on only for
 * button code 0, where the unit counts decide which popup items are enabled. The handlers share
 * the current-selection globals, so the selection call has to come before they are read.
 */
#include "diagram/edit/DgmCommands.h"

#include <array>

#include "data/app/Guard.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/EditUi.h"
#include "diagram/edit/RmWindows.h"
#include "shell/CommandRegistry.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"

namespace {

// Indexed by the function code, so the rows must stay in the order of enmKzCmdFunc. The columns
// are dialog number, SfFirst and Hourglass; codes 0 and 1 share dialog 1.
constexpr std::array<typKzCmdDlg, 13> kKzCmdDlgs = {{
    {1, false, false},   // 0 unit name: KZ unit properties
    {1, false, false},   // 1 slots
    {10, false, false},  // 2 supervision
    {9, false, false},   // 3 EV messages
    {24, false, false},  // 4 priorities
    {7, true, false},    // 5 equaliser
    {19, false, true},   // 6 emergency
    {25, false, true},   // 7 patterns
    {20, false, true},   // 8 supervision factors
    {5, false, true},    // 9 control inputs
    {6, false, false},   // 10 control outputs
    {22, true, false},   // 11 initial volume
    {16, false, true},   // 12 timer
}};

bool fn_DlgRegistered(int16_t dlgId) {
    return gfn_Commands().Has(kCmdDialog, 0, dlgId);
}

// Sets the Enabled state of items 0 and 1 of a unit popup and shows it.
void fn_UnitPopup(enmMenu menu, bool add, bool del) {
    // Without a main window there is no menu state to set, so no popup is shown.
    if (g_frmMain.Get() == nullptr) {
        return;
    }
    MainMenuState& m = g_frmMain.Get()->Menu();
    m.Item(menu, 0).Enabled = add;
    m.Item(menu, 1).Enabled = del;
    m.Changed();
    gsb_EditPopup(menu);
}

}  // namespace

// The pointer refers to the constant table, so the caller does not own it; callers must test for
// null.
const typKzCmdDlg* gfn_KzCmdDlg(int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(kKzCmdDlgs.size())) {
        return nullptr;
    }
    return &kKzCmdDlgs[static_cast<std::size_t>(code)];
}

bool gfn_KzCmdDlgReady(int32_t code) {
    const typKzCmdDlg* d = gfn_KzCmdDlg(code);
    return d != nullptr && fn_DlgRegistered(d->DlgId);
}

bool gfn_SfDlgReady() {
    return fn_DlgRegistered(kSfPropertyDlgId);
}

void cmdKZ_Click(int16_t index) {
    gsb_Guard("cmdKZ_Click", [&] {
        // Must come first: g_CmdBtnIdx, read on the next line, belongs to the selection.
        gsb_SetKZCurSelect(g_KzCmdMng, index);
        if (const typKzCmdDlg* d = gfn_KzCmdDlg(g_CmdBtnIdx)) {
            g_DlgId = d->DlgId;
            if (d->SfFirst) {
                g_CurSfId = 1;
                g_CurSfSlot = 1;
            }
            if (d->Hourglass) {
                gsb_EditHourglass(true);
            }
            // When Run reports that nothing was run, no dialog will restore the pointer, so it is
            // restored here.
            if (!gfn_Commands().Run(kCmdDialog, 0, d->DlgId) && d->Hourglass) {
                gsb_EditHourglass(false);
            }
        }
        // Runs for every code, including one that has no dialog.
        gsb_CtrlRMOpen(1, g_CmdBtnIdx, g_DlgResult);
    });
}

void cmdSF_Click(int16_t index) {
    gsb_Guard("cmdSF_Click", [&] {
        gsb_SetSFCurSelect(g_SfCmdMng, index);
        g_DlgId = kSfPropertyDlgId;
        gfn_Commands().Run(kCmdDialog, 0, kSfPropertyDlgId);
        gsb_EditFocusCanvas();
    });
}

void cmdKZ_MouseDown(int16_t index, int16_t button) {
    gsb_Guard("cmdKZ_MouseDown", [&] {
        if (button != 2) {
            return;
        }
        gsb_SetKZCurSelect(g_KzCmdMng, index);
        if (g_CmdBtnIdx != 0) {
            return;
        }
        // Both items stay disabled unless RunType is 0 and the unit passes the last-unit check.
        // Adding also stops at 7 KZ units or 8 SF units, and unit 1 cannot be deleted. With unit 3
        // current, 3 KZ units and 8 SF units, only delete is enabled.
        bool add = false;
        bool del = false;
        if (g_System.RunType == 0 && gfn_ChkLastKZMng(g_KzMng, g_CurKzId)) {
            add = g_KzStatus.KzCnt != 7 && g_KzStatus.SfCnt != 8;
            del = g_CurKzId != 1;
        }
        fn_UnitPopup(kMenuKZ, add, del);
    });
}

void cmdSF_MouseDown(int16_t index, int16_t button) {
    gsb_Guard("cmdSF_MouseDown", [&] {
        if (button != 2) {
            return;
        }
        gsb_SetSFCurSelect(g_SfCmdMng, index);
        if (g_CmdBtnIdx != 0) {
            return;
        }
        bool add = false;
        bool del = false;
        if (gfn_ChkLastSFMng(g_SfMng, g_CurSfId)) {
            add = g_KzStatus.SfCnt != 8;
            // Unit numbers start at 1 and KzSf at 0; the range test comes first so that at() is
            // not reached with a bad index. A KZ unit keeps at least one SF unit.
            del = g_CurKzId >= 1 && g_CurKzId <= 8 &&
                  g_KzStatus.KzSf.at(static_cast<std::size_t>(g_CurKzId - 1)).SfCnt > 1;
        }
        fn_UnitPopup(kMenuSF, add, del);
    });
}
