#pragma once
// The result grids of the supervision check: the RM, KZ, SF and amplifier grids and the
// standby-amplifier, speaker-line, DS and control-input-fault grid arrays, each built from
// its descriptor with its row labels and column headers from the two caption tables, and
// coloured by check mode and by what the project holds.
#include <cstdint>
#include <string>
#include <vector>

#include "checks/CheckCaptions.h"
#include "checks/CheckGrid.h"

inline constexpr typOleColor kSvChkMode0 = gfn_RGB(128, 255, 255);  // light cyan
inline constexpr typOleColor kSvChkMode0None = kCheckTeal;
inline constexpr typOleColor kSvChkMode1 = gfn_RGB(255, 255, 128);    // light yellow
inline constexpr typOleColor kSvChkMode1None = gfn_RGB(192, 192, 0);  // olive

// One grid of the dialog: its name, its index in its array, its page and its place.
struct typSvChkGrid {
    std::string Name;
    int K = 0;
    int Page = 0;
    int32_t Left = 240;
    int32_t Top = 360;
    bool Visible = true;
    // The first data row that check mode 1 covers (rows before it are mode 0's); 1 when mode
    // 1 covers every row, and past the last row when mode 0 does.
    int32_t Mode1From = 1;
    CheckGrid Grid;
};

// What the project holds, for the colours.
struct typSvChkProject {
    std::vector<int32_t> RmDevices;  // Device of every RM in key order
    int32_t EvOption = 0;
    int32_t SfCount = 0;
    std::vector<int32_t> SfWithoutSAmp;  // SFId of every SF unit whose SAmpUse is 0
    struct typSlot {
        int32_t SFId, SFSlotNo, Module;
    };
    std::vector<typSlot> SfSlots;  // in key order
    int32_t AmpCount = 0;
    std::vector<int32_t> CinFaultChecks;  // CinFaultCheck of every control input in key order
};

// Reads the project data the colours need; a failed read counts as no rows.
typSvChkProject gfn_SvChkProject();

// Builds every grid, in the dialog's order, taking labels and headers from the cursors.
std::vector<typSvChkGrid> gfn_BuildSvChkGrids(const typSvChkProject& project, CheckCaptions& first,
                                              CheckCaptions& second);
