#pragma once
// The control arrays of each item kind, in the order in which its controls are loaded,
// moved and unloaded.
#include <functional>
#include <vector>

#include "diagram/DgmForm.h"

using typDgmArrays = std::vector<DgmArray*>;

typDgmArrays gsb_SetRMObject();       // imgRM, linRMH, linRMV, txtRM, imgRMB, lblRM
typDgmArrays gsb_SetMusicObject();    // imgMusic, linMusicH, linMusicV, txtMusic, imgMusicB
typDgmArrays gsb_SetSAmpObject();     // imgSAmp, linSAmp, txtSAmp
typDgmArrays gsb_SetAmpObject();      // imgAmp, linAmp, txtAmp
typDgmArrays gsb_SetOutZoneObject();  // imgZone, linZoneH, linZoneV, txtZone
typDgmArrays gsb_SetCinObject();      // lblCIn
typDgmArrays gsb_SetCoutObject();     // lblCOut
typDgmArrays gsb_SetWatariObject();   // lblWatariSA, lblWatariA, linWatariSA, linWatariA

// Runs op(arrays, index) for the controls of every item of SF unit SFId, kind by kind:
// standby amplifiers, amplifiers, control inputs, control outputs, watari items, zones.
void gsb_ForEachSfItem(int32_t SFId, const std::function<void(const typDgmArrays&, int16_t)>& op);

// Loads (or unloads) the element index of every array, in order.
void gsb_LoadItem(const typDgmArrays& arrays, int16_t index);
void gsb_UnloadItem(const typDgmArrays& arrays, int16_t index);
// Moves the element index of every array down by dy: Top, or Y1 and Y2 of a line.
void gsb_MoveItem(const typDgmArrays& arrays, int16_t index, float dy);
