#pragma once
// Places SF modules of any kind into the project open in g_ProjectDb through the model's own
// module writers, the way a save of the SF dialog or an upload stores them: also the kinds the
// dialog's module list does not offer (the standby amplifier, the SS modules, the crossing).
#include <cstdint>
#include <vector>

struct typSfModuleAt {
    int32_t Slot = 0;
    int32_t Kind = 0;
    int32_t Zones = 1;  // stations of the kinds that carry an SS entry
};

// 0 when every module was placed; otherwise the code of the first writer that failed.
int16_t gfn_PlaceSfModules(int32_t SFId, const std::vector<typSfModuleAt>& modules);

// One module of each page of the SF dialog in slots 1 to 10, pages 0 to 9 in slot order:
// none, standby amplifier, amplifier (kind 10), one-station SS, amplifier with a 5-station SS
// of two zones, 5-station SS of three zones, control inputs, control outputs, crossing,
// pilot-tone amplifier.
std::vector<typSfModuleAt> gfn_SfModulePerPage();
