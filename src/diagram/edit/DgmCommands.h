#pragma once
// The command buttons of the unit panels: a click opens the setting dialog of the button's
// code through the shell's command registry (kCmdDialog, keyed by the dialog's number, the
// g_DlgId it is opened with); a right click on a unit's name button shows the unit popup with
// its items enabled for the unit's place and the counts.
//
//     click on KZ button 14 (code 7, patterns): selection set, g_DlgId = 25, hourglass on,
//     Run(kCmdDialog, 0, 25); the dialog puts the pointer back when it has loaded.
//
// A button whose dialog is not registered is shown disabled and opens nothing.
#include <cstdint>

// The dialog of a KZ button's function code: its number, whether SF unit 1 slot 1 is
// selected first, and whether the hourglass is shown while it loads. Null for a code outside
// 0 to 12.
struct typKzCmdDlg {
    int16_t DlgId;
    bool SfFirst;
    bool Hourglass;
};
const typKzCmdDlg* gfn_KzCmdDlg(int32_t code);
// The number of the SF unit dialog.
inline constexpr int16_t kSfPropertyDlgId = 2;
// Whether the dialog of a KZ button's code (the SF dialog for code -1) is registered.
bool gfn_KzCmdDlgReady(int32_t code);
bool gfn_SfDlgReady();

void cmdKZ_Click(int16_t index);
void cmdSF_Click(int16_t index);
// button 2 is the right one.
void cmdKZ_MouseDown(int16_t index, int16_t button);
void cmdSF_MouseDown(int16_t index, int16_t button);
