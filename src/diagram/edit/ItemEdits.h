#pragma once
// The edits of the item popups, on the current selection: an RM added at the end of its slot's
// chain or the chain's last RM deleted, a music source, an amplifier or a standby amplifier
// deleted. A slot left without items is an empty slot again ("Slot-" and its number, module 0,
// and for a KZ slot initial volume 0). Default names that follow positions are renumbered.
// Each edit is one transaction (EditFrame.h).
#include <cstdint>

void gsb_AddRM();
void gsb_DelRM();
void gsb_DelMusic();
void gsb_DelAmp();
void gsb_DelSAmp();

// Steps of each edit's progress bar (its own steps and its upkeep runs).
int32_t gfn_RmEditTotal();
int32_t gfn_DelMusicTotal();
int32_t gfn_DelAmpTotal();
inline constexpr int32_t kDelSAmpTotal = 120;
