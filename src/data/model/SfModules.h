#pragma once
#include <cstdint>

// Module kinds of an SF slot that the model tells apart.
enum enmSfModuleKind : int32_t {
    kSfModuleCout = 7,  // control-output module, 16 outputs
};

// True for the SF slot module kinds that hold an amplifier: 2, 4, 9, 10 and 11.
inline bool gfn_IsAmpModule(int32_t module) {
    return module == 2 || module == 4 || module == 9 || module == 10 || module == 11;
}
