/*
 * Translates a slot's stored code into the kind option, list index and model text that present it,
 * and an option with its list index back into a code. Two constant tables describe the audio
 * models, and the functions keep no state. Going there and back turns an audio code into the first
 * code of its model.
 */
#include "data/model/KzSlotKinds.h"

#include <array>

namespace {

// List index 0 to 6: model text and the first code of the model.
struct typModule {
    const char* Text;
    int32_t Code;
};
// kIndexOfCode holds positions in this array, so reordering the models means rewriting that table
// too.
constexpr std::array<typModule, kKzModuleCount> kModules{{{"H-24", 12},
                                                          {"H-26", 16},
                                                          {"H-83", 18},
                                                          {"N-24", 3},
                                                          {"N-26", 7},
                                                          {"N-62", 8},
                                                          {"N-83", 10}}};

// List index of codes 3 to 18.
constexpr std::array<int16_t, 16> kIndexOfCode{3, 3, 3, 3, 4, 5, 5, 6, 6, 0, 0, 0, 0, 1, 1, 2};

}  // namespace

int16_t gfn_KzSlotOption(int32_t module) {
    // Negative codes and codes above 18 also come out as audio, although gfn_KzModuleIndex has no
    // index for them.
    return module >= 0 && module <= 2 ? static_cast<int16_t>(module) : kKzOptAudio;
}

int16_t gfn_KzModuleIndex(int32_t module) {
    // Code 14 reads table position 11 and gives index 0, which fn_GetSlotKind turns back into 12,
    // not 14.
    return module >= 3 && module <= 18 ? kIndexOfCode[static_cast<std::size_t>(module - 3)] : -1;
}

int32_t fn_GetSlotKind(int16_t option, int16_t moduleIdx) {
    if (option >= 0 && option <= 2) {
        return option;
    }
    if (option == kKzOptAudio && moduleIdx >= 0 && moduleIdx < kKzModuleCount) {
        return kModules[static_cast<std::size_t>(moduleIdx)].Code;
    }
    return 0;
}

std::string fn_GetSlotModelName(int32_t module) {
    if (module == 1) {
        return "KZ-840RA";
    }
    if (module == 2) {
        return "KZ-840RB";
    }
    const int16_t idx = gfn_KzModuleIndex(module);
    return idx < 0 ? std::string() : gfn_KzModuleText(idx);
}

std::string gfn_KzModuleText(int16_t moduleIdx) {
    if (moduleIdx < 0 || moduleIdx >= kKzModuleCount) {
        return {};
    }
    return kModules[static_cast<std::size_t>(moduleIdx)].Text;
}

int16_t gfn_KzEvListIndex(int32_t evOption) {
    switch (evOption) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 3:
            return 2;
        default:
            return -1;
    }
}
