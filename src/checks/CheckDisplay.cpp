/*
 * Routes the sequencer's calls to the open check dialogs through a table with one slot per check
 * kind. Dialogs enter and leave the table in their constructor and destructor, and the first one
 * in also installs the display as the sequencer's check interface. Calls meant for one check name
 * its kind; comments and cells go by g_CommKind. A call whose dialog is not open is dropped
 * silently.
 */
#include "checks/CheckDisplay.h"

#include "checks/CheckDialog.h"
#include "checks/CnfgChkModel.h"
#include "checks/SvIniModel.h"
#include "comm/CommState.h"
#include "platform/Seam.h"

namespace {

bool fn_IsCheckKind(uint8_t kind) {
    return kind >= kCommSvIni && kind <= kCommCnctChk;
}

// dynamic_cast of a null pointer gives null, so one test in the callers covers both a closed
// dialog and one of another class.
CnfgChkModel* fn_Cnfg() {
    return dynamic_cast<CnfgChkModel*>(gfn_CheckDisplay().Open(kCommCnfgChk));
}

}  // namespace

namespace {

// An open check dialog registers with the display, which then takes the checks' place in the
// sequencer's interfaces.
clsSeam<CheckDisplay> g_CheckDisplay{
    kSeamWhileOpen,
    {"gfn_CheckDisplay", "CheckDisplay::Register"},
    [](const CheckDisplay& display) { return gfn_CommUi().Checks == &display; }};

}  // namespace

CheckDisplay& gfn_CheckDisplay() {
    return g_CheckDisplay.Edit();
}

// The slot is the kind less kCommSvIni, so kind 10 lands in slot 2. A second dialog of the same
// kind replaces the first without notice.
void CheckDisplay::Register(CheckDialog* dialog) {
    m_Open[static_cast<size_t>(dialog->Kind() - kCommSvIni)] = dialog;
    gfn_CommUi().Checks = this;
}

void CheckDisplay::Unregister(CheckDialog* dialog) {
    CheckDialog*& slot = m_Open[static_cast<size_t>(dialog->Kind() - kCommSvIni)];
    // A later dialog of this kind may have taken the slot over; its entry must survive the end of
    // the older one.
    if (slot == dialog) {
        slot = nullptr;
    }
    // The interface stays installed while any other dialog is open, since that one still needs its
    // calls.
    for (CheckDialog* d : m_Open) {
        if (d != nullptr) {
            return;
        }
    }
    if (gfn_CommUi().Checks == this) {
        gfn_CommUi().Checks = nullptr;
    }
}

// The range test comes before the subtraction, because a kind outside the five would index past
// the array.
CheckDialog* CheckDisplay::Open(uint8_t kind) const {
    return fn_IsCheckKind(kind) ? m_Open[static_cast<size_t>(kind - kCommSvIni)] : nullptr;
}

void CheckDisplay::SetComment(const std::string& text) {
    // With two dialogs open side by side, g_CommKind decides which one gets the text.
    if (CheckDialog* d = Open(g_CommKind)) {
        d->Frame.SetComment(text);
    }
}

void CheckDisplay::sb_Running(uint8_t kind) {
    if (CheckDialog* d = Open(kind)) {
        d->Running();
    }
}

void CheckDisplay::sb_End(uint8_t kind) {
    if (CheckDialog* d = Open(kind)) {
        d->End();
    }
}

void CheckDisplay::gsb_StrGenChk() {
    sb_Running(kCommGenChk);
}

void CheckDisplay::gsb_StrSvChk() {
    sb_Running(kCommSvChk);
}

void CheckDisplay::gsb_StrCnctChk() {
    sb_Running(kCommCnctChk);
}

void CheckDisplay::gsb_EndSvIni() {
    sb_End(kCommSvIni);
}

void CheckDisplay::gsb_EndGenChk() {
    sb_End(kCommGenChk);
}

void CheckDisplay::gsb_EndSvChk() {
    sb_End(kCommSvChk);
}

void CheckDisplay::gsb_EndCnfgChk() {
    sb_End(kCommCnfgChk);
}

void CheckDisplay::gsb_EndCnctChk() {
    sb_End(kCommCnctChk);
}

void CheckDisplay::UnloadSvIni() {
    // RequestUnload belongs to SvIniModel and not to the base class, hence the cast.
    if (auto* d = dynamic_cast<SvIniModel*>(Open(kCommSvIni))) {
        d->RequestUnload();
    }
}

void CheckDisplay::SetSvIniState(int index, const std::string& text) {
    if (auto* d = dynamic_cast<SvIniModel*>(Open(kCommSvIni))) {
        d->SetState(index, text);
    }
}

void CheckDisplay::SetCell(const std::string& grid, int k, int row, int col,
                           const std::string& text) {
    if (CheckDialog* d = Open(g_CommKind)) {
        d->SetCell(grid, k, row, col, text);
    }
}

void CheckDisplay::gsb_SetCnfgChkRm(std::span<const typCnfgChkRm> records, int col) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_SetCnfgChkRm(records, col);
}

void CheckDisplay::gsb_SetCnfgChkKz(const typCnfgChkKz& record, int col) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_SetCnfgChkKz(record, col);
}

void CheckDisplay::gsb_SetCnfgChkSf(std::span<const typCnfgChkSf> records, int col) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_SetCnfgChkSf(records, col);
}

void CheckDisplay::gsb_ClrResult(int mask) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_ClrResult(mask);
}

void CheckDisplay::gsb_SetDiffCellRm(int row) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_SetDiffCellRm(row);
}

void CheckDisplay::gsb_SetDiffCellKz(int row) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_SetDiffCellKz(row);
}

void CheckDisplay::gsb_SetDiffCellSf(int row) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->gsb_SetDiffCellSf(row);
}

void CheckDisplay::SetCnfgGridVisible(int grid, bool visible) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->SetGridVisible(grid, visible);
}

void CheckDisplay::ShowDiffCount(int grid, int count) {
    if (CnfgChkModel* d = fn_Cnfg())
        d->ShowDiffCount(grid, count);
}
