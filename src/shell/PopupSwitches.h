#pragma once
// The two switches of the diagram's popups: Use as BGM of a music source and EQ on or off of
// an amplifier. Each runs as one transaction of the project database: a failed step undoes
// the steps before it, so patterns and priorities never follow a flag that was not written.
#include <cstdint>
#include <functional>

// What Use as BGM needs of the configuration model's reference upkeep. The main window puts
// the model's routines in (gsb_InstallBgmUpkeep); tests may put others in. Until both are
// there the popup item stays disabled.
struct typBgmUpkeep {
    // Removes the source from the patterns that refer to it; False when a write failed.
    std::function<bool(int32_t kzId, int32_t slot)> UpdReldatMusic;
    // Brings the source's priority into the range of kind (0 BGM, 1 business); False on a
    // failed write.
    std::function<bool(int16_t kind, int32_t kzId, int32_t slot)> UpdPri;
    // Progress steps of the pattern upkeep.
    int32_t ReldatSteps = 20;
};

typBgmUpkeep& gfn_BgmUpkeep();
bool gfn_BgmUpkeepReady();
// Fills the upkeep with the model's routines: gsb_UpdReldatMusic and gsb_UpdPri.
void gsb_InstallBgmUpkeep();

// Flips BGM of the music source of KZ unit kzId, slot, then keeps its patterns and priority in
// step, behind the status-bar progress bar. True when the change was kept; False when there
// was no such source or a step failed (a failed read or write, the commit's too, is logged
// and shown; nothing changed).
bool gfn_CtrlMusicBgm(int32_t kzId, int32_t slot);

// Flips EQ of the amplifier of SF unit sfId, slot, with all band gains and the bypass 0, and
// stores the new flag as the fifth key of the diagram's element of control index ctlIdx (in
// the standby amplifier list when standby is 1). True when written; False when there is no
// such amplifier or its read or write failed (logged and shown, nothing changed: the diagram's
// key keeps the flag the file holds).
bool gfn_CtrlAmpEq(int32_t sfId, int32_t slot, int32_t standby, int16_t ctlIdx);
