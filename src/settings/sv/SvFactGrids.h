#pragma once
// The thirteen factor grids of the supervision-factor editor as one table. Row r of a grid
// (from 1) stands for one bit of one member of the shown pattern; the table says which
// member, from which bit row 1 counts, and under which name the grid's toggle reports a
// failure. Building, drawing and toggling all go through it:
//
//     msgAmp, row 10            Amp, bit 9         element 1, value 2
//     msgCinFault, row 1        CinFault, bit 16   element 2, value 1
//     msgSpeaker, row 9, col 3  Sp_Short, bit 8    marker column 6
//
// The speaker grid picks its member by column (2 open, 3 short, 4 earth; the hidden marker
// column lies three to the right). The external-fault grid is the one exception to "row r is
// bit offset + r - 1": its rows are the external-fault inputs alone, and the model maps row
// r to the input's position in the unit's input list (SvFactModel.h).
#include <cstdint>
#include <span>

#include "data/records/SettingRecords.h"

enum enmSvFactGrid : int16_t {
    kSvGridRM = 0,
    kSvGridEV,
    kSvGridKZ,
    kSvGridSFBus,
    kSvGridKZSF,
    kSvGridSFSF,
    kSvGridSF,
    kSvGridExtFault,
    kSvGridAmp,
    kSvGridSAmp,
    kSvGridSpeaker,
    kSvGridDS,
    kSvGridCinFault,
    kSvGridCount,
};

struct typSvFactGridDef {
    const char* Grid;    // the grid's name
    int32_t BitOffset;   // the bit of row 1
    const char* Toggle;  // the name its toggle reports a failure under
    // The member a row toggles; col matters only to the speaker grid. Empty when the column
    // stands for no member (the speaker grid's fixed and hidden columns).
    std::span<uint8_t> (*Member)(typSavPF& rec, int32_t col);
};

const typSvFactGridDef& gfn_SvFactGrid(int16_t grid);

// The speaker grid's fault columns; each one's hidden marker lies three columns to the right.
inline constexpr int32_t kSpeakerFirstCol = 2;
inline constexpr int32_t kSpeakerLastCol = 4;
inline constexpr int32_t kSpeakerMarkerShift = 3;
