#pragma once
#include <cstdint>

// Module kinds of an SF slot that the model tells apart.
enum enmSfModuleKind : int32_t {
    kSfModuleCout = 7,  // control-output module, 16 outputs
};

// The KZ unit under which the control inputs and outputs of every SF module are stored,
// whatever KZ unit the SF unit hangs on. The unit link talks to KZ unit 1 and numbers the
// control inputs it sends and addresses by their place among those of KZ unit 1 (its own
// sixteen first, then the modules' by SF unit and slot); an SF text names a module's first
// control input or output by that same place, and the selection maps count the control
// outputs of KZ unit 1.
inline constexpr int32_t kSfTerminalKzId = 1;

// True for the SF slot module kinds that hold an amplifier: 2, 4, 9, 10 and 11.
inline bool gfn_IsAmpModule(int32_t module) {
    return module == 2 || module == 4 || module == 9 || module == 10 || module == 11;
}
