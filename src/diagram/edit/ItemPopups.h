#pragma once
// The item pictures of the diagram: hovering selects an item and frames it, the right button
// shows its popup menu (the main window's) with the entries enabled for the setting mode and
// the configuration, and the chosen action is carried out; a double click on an RM opens its
// property window. Entries that would open a dialog not registered yet stay disabled.
#include <cstdint>

#include "diagram/edit/EditUi.h"

// Hover: select the item and frame it (RM, music and standby-amplifier frames not while a name
// is being edited).
void imgRM_MouseMove(int16_t index);
void imgMusic_MouseMove(int16_t index);
void imgSAmp_MouseMove(int16_t index);
void imgAmp_MouseMove(int16_t index);
void imgZone_MouseMove(int16_t index);

// Presses; button 2 is the right one.
void imgRM_MouseDown(int16_t index, int16_t button);
void imgMusic_MouseDown(int16_t index, int16_t button);
void imgSAmp_MouseDown(int16_t index, int16_t button);
void imgAmp_MouseDown(int16_t index, int16_t button);
void imgZone_MouseDown(int16_t index);
void imgRM_DblClick(int16_t index);

// The item picture under a point of the canvas (twips), for the view's mouse events.
enum class enmDgmItem : int16_t { None, RM, Music, SAmp, Amp, Zone };
struct typDgmItemHit {
    enmDgmItem Kind = enmDgmItem::None;
    int16_t Index = 0;
};
typDgmItemHit gfn_DgmItemAt(float x, float y);
// The handlers of the item under the pointer; nothing for none.
void gsb_DgmItemMouseMove(const typDgmItemHit& hit);
void gsb_DgmItemMouseDown(const typDgmItemHit& hit, int16_t button);
void gsb_DgmItemDblClick(const typDgmItemHit& hit);

// Whether the amplifier of the selection may be deleted: the next occupied slot after it on
// its SF unit holds no SS, crossing or second-amplifier module (kinds 3, 5, 8).
bool gfn_AmpDeletable(int32_t SFId, int32_t SFSlotNo);
