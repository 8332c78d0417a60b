/*
 * Registers each dialog with the check display for its lifetime and passes frame changes on to
 * OnChanged, which may be unset; SetCell ignores cells unless overridden.
 */
#include "checks/CheckDialog.h"

#include "checks/CheckDisplay.h"

CheckDialog::CheckDialog(uint8_t kind) : Frame(kind) {
    Frame.OnChanged = [this] { Changed(); };
    gfn_CheckDisplay().Register(this);
}

CheckDialog::~CheckDialog() {
    Frame.OnChanged = nullptr;
    gfn_CheckDisplay().Unregister(this);
}

void CheckDialog::SetCell(const std::string&, int, int, int, const std::string&) {}

bool CheckDialog::QueryUnload() {
    return Frame.QueryClose([this] { Stop(); });
}

void CheckDialog::Changed() {
    if (OnChanged) {
        OnChanged();
    }
}
