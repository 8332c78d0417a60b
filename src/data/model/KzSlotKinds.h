#pragma once
// The kinds of a KZ unit's input slot (kzslot_tbl.Module) and how the slot page shows them:
// the kind option, the module list index and the model text; and the entry of the unit's EV
// selection list. The unit property window and the comparison of projects both read them. The
// options and the module list store only 0, 1, 2 and the first code of each model; the other codes
// come from files and uploads and are shown with their model until the user changes the slot.
#include <cstdint>
#include <string>

enum enmKzSlotKind : int32_t {
    kKzSlotNone = 0,
    kKzSlotRm = 1,
    kKzSlotCin = 2,
    // 3 to 18: audio input modules by model.
};

inline constexpr int16_t kKzModuleCount = 7;
inline constexpr int16_t kKzOptNone = 0;
inline constexpr int16_t kKzOptRm = 1;
inline constexpr int16_t kKzOptCin = 2;
inline constexpr int16_t kKzOptAudio = 3;

// The kind option of a code: 0, 1, 2, or 3 for every other code.
int16_t gfn_KzSlotOption(int32_t module);
// The module list index of an audio code 3 to 18; -1 for any other code.
int16_t gfn_KzModuleIndex(int32_t module);
// The code stored for a kind option and, for option 3, a module list index (0 when none).
int32_t fn_GetSlotKind(int16_t option, int16_t moduleIdx);
// The model text of a code; empty outside 0 to 18.
std::string fn_GetSlotModelName(int32_t module);
// The model text of module list index 0 to 6.
std::string gfn_KzModuleText(int16_t moduleIdx);

// The KZ unit's EV selection (kz_tbl.EVOption) is stored as 0, 1 and 3 for the entries 0, 1
// and 2 of its list ("None", "EV unit", "Alarm and evacuation"); -1 for any other value.
int16_t gfn_KzEvListIndex(int32_t evOption);
