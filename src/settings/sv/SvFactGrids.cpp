/*
 * Maps a grid number to the bytes of a pattern record that its rows stand for. Each table entry
 * carries a function returning a span over the record passed in, so a caller writes through it
 * straight into that record and must keep the record alive meanwhile. One-byte members and longer
 * ones yield the same span type, which lets one toggle routine serve them all.
 */
#include "settings/sv/SvFactGrids.h"

#include <array>

#include "platform/RuntimeFault.h"

namespace {

template <auto M>
std::span<uint8_t> Byte(typSavPF& rec, int32_t) {
    return {&(rec.*M), 1};
}

template <auto M>
std::span<uint8_t> Bytes(typSavPF& rec, int32_t) {
    return rec.*M;
}

std::span<uint8_t> Speaker(typSavPF& rec, int32_t col) {
    switch (col) {
        case 2:
            return rec.Sp_Open;
        case 3:
            return rec.Sp_Short;
        case 4:
            return rec.Sp_Ground;
        default:
            return {};
    }
}

// The entries must keep the order of enmSvFactGrid, because gfn_SvFactGrid uses the enum value as
// the index.
const std::array<typSvFactGridDef, kSvGridCount> kGrids{{
    {"msgRM", 0, "msgRM_DblClick", Byte<&typSavPF::RM>},
    {"msgEV", 0, "msgEV_DblClick", Byte<&typSavPF::EV>},
    {"msgKZ", 0, "msgKZ_DblClick", Byte<&typSavPF::KZ>},
    {"msgSFBus", 0, "msgSFBus_DblClick", Byte<&typSavPF::SF_Bus_Pickup>},
    {"msgKZSF", 0, "msgKZSF_DblClick", Byte<&typSavPF::KZ_Sf4_Bus>},
    {"msgSFSF", 0, "msgSFSF_DblClick", Byte<&typSavPF::SF_Connect>},
    {"msgSF", 0, "msgSF_DblClick", Byte<&typSavPF::SF>},
    {"msgExtFaultCin", 0, "msgExtFaultCin_DblClick", Bytes<&typSavPF::ExtFaultCin>},
    {"msgAmp", 0, "msgAmp_DblClick", Bytes<&typSavPF::Amp>},
    {"msgSAmp", 0, "msgSAmp_DblClick", Byte<&typSavPF::SAmp>},
    {"msgSpeaker", 0, "msgSpeaker_DblClick", Speaker},
    {"msgDS", 0, "msgDS_DblClick", Bytes<&typSavPF::DS>},
    {"msgCinFault", 16, "msgCinFault_DblClick", Bytes<&typSavPF::CinFault>},
}};

}  // namespace

const typSvFactGridDef& gfn_SvFactGrid(int16_t grid) {
    if (grid < 0 || grid >= kSvGridCount) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return kGrids[static_cast<size_t>(grid)];
}
