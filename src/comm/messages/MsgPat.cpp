/*
 * Converts five pattern tables (outputs, interrupts, EV, base and volume) between rows and
 * payloads. Builders append one pattern per row and return -1 for one that is not in use, or -2
 * when rows it depends on are missing; parsers select the stored row by its number, fill it from
 * the payload and report 1 for in use or 0 for empty. Interrupt, EV and amplifier maps are masked
 * to the variant's SF units on the working copy before use is judged. Builder order and parser
 * offsets mirror each other, so a change to one needs the other.
 */
#include "comm/messages/MsgPat.h"

#include <vector>

#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgPatternShape.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/SelectionBits.h"
#include "data/model/SelectionMasks.h"
#include "data/tables/TableAccess.h"

namespace {

std::vector<typCOutPtn> s_CoutRows;
std::vector<typIntPtn> s_IntRows;
std::vector<typEvPtn> s_EvRows;
std::vector<typBasePtn> s_BaseRows;
std::vector<typVolPtn> s_VolRows;

constexpr int16_t kCoutPatterns = 50;
constexpr int16_t kIntPatterns = 50;
constexpr int16_t kEvPatterns = 20;
constexpr int16_t kVolPatterns = 156;
constexpr int32_t kBaseFrames = 20;
constexpr int16_t kSlots = 8;

int16_t fn_PatZones() {
    return gfn_Widths().ZoneBytes;
}

// Masks a zone map of the working copy to the zones of the variant's SF units and tells
// whether a zone byte the text carries is still set.
bool fn_MaskedZonesInUse(typZoneMap& zone) {
    gfn_LookMaskZone(zone, gfn_Widths().SfUnits);
    return gfn_GetUseState(zone, static_cast<int16_t>(fn_PatZones() - 1)) != 0;
}

// Interrupt and EV patterns: number, slot or EV message, zones, outputs.
template <class Rec>
int16_t fn_AppendZonePtn(Rec& row, int32_t id, int32_t second) {
    // Use is worked out anew from the masked zones, so the stored flag has no say and a pattern
    // with outputs but no zones is not sent.
    row.Use = fn_MaskedZonesInUse(row.Zone) ? 1 : 0;
    if (row.Use != 1) {
        return -1;
    }
    gsb_SetDataL(id);
    gsb_SetDataL(second);
    gsb_SetMap(row.Zone, fn_PatZones());
    gsb_SetMap(row.Cout, 16);
    return 0;
}

// The reverse of fn_AppendZonePtn: second (slot or EV message) 0 empties the pattern.
template <class Rec>
int fn_TakeZonePtn(Rec& row, int32_t& second) {
    const int16_t z = fn_PatZones();
    // second refers to a field of row itself, so this assignment stores the slot or EV message. It
    // alone decides use here, while the builder goes by the zones.
    second = gfn_Pay(1);
    gsb_GetMap(row.Zone, 2, z);
    gsb_GetMap(row.Cout, 2 + z, 16);
    return second != 0 ? 1 : 0;
}

int16_t fn_AppendBase(const typBasePtn& row) {
    if (row.Use != 1) {
        return -1;
    }
    std::vector<typBaseZone> zones;
    // One group of 1 + Z bytes is appended per zone row. The parser expects eight of them ahead of
    // the outputs, so its offsets hold when the pattern has a zone row for each slot.
    if (gfn_BaseZoneSelectRs(row.KZId, row.BasePtnID, 0, zones) < 1) {
        return -2;
    }
    const int16_t z = fn_PatZones();
    gsb_SetDataL(row.BasePtnID);
    for (typBaseZone& zone : zones) {
        std::vector<typMusic> music;
        // A slot counts when its music row has BGM set to 1; otherwise its group goes out as zeros
        // and the next groups keep their place.
        const bool bgm = gfn_MusicSelectRs(zone.KZId, zone.KZSlotNo, music) > 0 && !music.empty() &&
                         music[0].BGM == 1;
        if (!bgm) {
            gsb_SetZeros(static_cast<int16_t>(1 + z));
            continue;
        }
        gsb_SetDataL(zone.KZSlotNo);
        gfn_LookMaskZone(zone.Zone, gfn_Widths().SfUnits);
        gsb_SetMap(zone.Zone, z);
    }
    gsb_SetMap(row.Cout, 16);
    return 0;
}

// Stores the slot groups of a base-pattern reply; 1 when a stored zone byte is set, 0 when
// none, -1 on a failure.
int fn_TakeBaseZones(int32_t basePtnId, uint8_t& errCode) {
    const int16_t z = fn_PatZones();
    bool inUse = false;
    for (int32_t s = 1; s <= kSlots; ++s) {
        // With Z of 10, slot 3 has its number at byte 1 + 2 * 11 = 23 and its map from byte 24.
        const int at = 1 + (s - 1) * (1 + z);
        // A zero group, as fn_AppendBase sends for a slot without BGM, fails this test: the stored
        // zone row stays as it is and does not count as use.
        if (gfn_Pay(at) != s) {
            continue;
        }
        std::vector<typBaseZone> zones;
        if (gfn_BaseZoneSelectRs(g_CommUnitNo, basePtnId, s, zones) < 1) {
            errCode = 203;
            return -1;
        }
        gsb_GetMap(zones[0].Zone, at + 1, z);
        inUse = inUse || gfn_AnyPay(at + 1, z);
        if (!fn_Stored([&] { return gfn_BaseZoneUpDateRs(zones[0]); }, errCode)) {
            return -1;
        }
    }
    return inUse ? 1 : 0;
}

// The single amplifier of a volume map (its position from 1), 0 for none, -1 for two or
// more.
int32_t fn_SingleAmp(const typAmpMap& amp, int16_t z) {
    int32_t found = 0;
    for (int16_t e = 0; e < z; ++e) {
        for (int bit = 0; bit < 8; ++bit) {
            // The shift binds tighter than &, so this tests one bit. Byte 1, bit 2 is position 8 +
            // 2 + 1 = 11.
            if ((amp[static_cast<size_t>(e)] >> bit & 1) == 0) {
                continue;
            }
            if (found != 0) {
                return -1;
            }
            found = 8 * e + bit + 1;
        }
    }
    return found;
}

int16_t fn_AppendVol(typVolPtn& row) {
    const int16_t z = fn_PatZones();
    // InOut 0 targets a slot and keeps its stored Use; the other targets are judged by the masked
    // amplifier map.
    if (row.InOut != 0) {
        gfn_LookMaskAmp(row.Amp, gfn_Widths().SfUnits);
        row.Use = gfn_GetUseState(row.Amp, static_cast<int16_t>(z - 1)) != 0 ? 1 : 0;
    }
    if (row.Use != 1) {
        return -1;
    }
    gsb_SetDataL(row.VolPtnID);
    // Slot, single amplifier and several amplifiers share one payload length of 4 + Z. Amplifier
    // 11 alone travels as form 0 with position 11 and a zero map; amplifiers 3 and 11 travel as
    // form 1 with position 0 and the map.
    const int32_t single = row.InOut == 0 ? 0 : fn_SingleAmp(row.Amp, z);
    const bool many = single < 0;
    sb_SetDataB(many ? 1 : 0);
    gsb_SetDataL(row.KZSlotNo);
    if (many) {
        sb_SetDataB(0);
        gsb_SetMap(row.Amp, z);
    } else {
        gsb_SetDataL(single);
        gsb_SetZeros(z);
    }
    return 0;
}

// Stores a volume-pattern reply; 1 when it is in use, 0 when empty, -1 (with 203) when its
// form is no target the pattern can have.
int fn_TakeVol(typVolPtn& row, uint8_t& errCode) {
    // The tests run from form to slot to position, and the first value that is not 0 names the
    // target. A single amplifier is thus recognised only while the slot byte is 0.
    const uint8_t form = gfn_Pay(1);
    const uint8_t slot = gfn_Pay(2);
    const uint8_t pos = gfn_Pay(3);
    if (form != 0) {
        if (!gfn_UnitValueFits("volptn_tbl", "InOut", form, errCode)) {
            return -1;
        }
        row.InOut = form;
        gsb_GetMap(row.Amp, 4, fn_PatZones());
    } else if (slot != 0) {
        row.InOut = 0;
        row.KZSlotNo = slot;
    } else if (pos != 0) {
        row.InOut = 1;
        // Turns the position back into a map bit, the reverse of fn_SingleAmp.
        const int16_t idx = gfn_GetBitArrayIdx(pos);
        row.Amp[static_cast<size_t>(idx)] =
            static_cast<uint8_t>(gfn_GetBitArrayData(pos, row.Amp, idx, 1));
    } else {
        return 0;
    }
    return 1;
}

}  // namespace

int16_t gfn_IntPatTextLen(uint8_t variant) {
    return static_cast<int16_t>(20 + gfn_VariantWidths(variant).ZoneBytes);
}

// Number, eight groups of 1 + Z and 16 output bytes make 17 + 8 * (1 + Z), and the text is two
// longer. With Z of 10 that is 107.
int16_t gfn_BasePatTextLen(uint8_t variant) {
    return static_cast<int16_t>(19 + 8 * (1 + gfn_VariantWidths(variant).ZoneBytes));
}

int16_t gfn_VolPatTextLen(uint8_t variant) {
    return static_cast<int16_t>(6 + gfn_VariantWidths(variant).ZoneBytes);
}

int16_t fn_BldCoutPat() {
    return gfn_BldKind("fn_BldCoutPat", kCoutPatterns, [] {
        return gfn_BldRows(
            s_CoutRows, kCoutPatterns,
            [](auto& rows) { return gfn_OutPtnSelectRs(g_CommUnitNo, 0, rows); },
            [](const typCOutPtn& row) -> int16_t {
                // Goes by the stored Use, unlike the interrupt and EV patterns: no mask is applied
                // here that could empty the map.
                if (row.Use != 1) {
                    return -1;
                }
                gsb_SetDataL(row.CoutPtnID);
                gsb_SetMap(row.Cout, 16);
                return 0;
            });
    });
}

bool fn_SprCoutPat(uint8_t& errCode) {
    return gfn_SprPattern<typCOutPtn>(
        "fn_SprCoutPat", kPtnNameCout, 0, errCode,
        [](int32_t n, auto& rows) { return gfn_OutPtnSelectRs(g_CommUnitNo, n, rows); },
        [](typCOutPtn& row) {
            gsb_GetMap(row.Cout, 1, 16);
            return gfn_AnyPay(1, 16) ? 1 : 0;
        },
        [](const typCOutPtn& row) { return gfn_OutPtnUpDateRs(row); });
}

int16_t fn_BldIntPat() {
    return gfn_BldKind("fn_BldIntPat", kIntPatterns, [] {
        return gfn_BldRows(
            s_IntRows, kIntPatterns,
            [](auto& rows) { return gfn_IntPtnSelectRs(g_CommUnitNo, 0, rows); },
            [](typIntPtn& row) { return fn_AppendZonePtn(row, row.IntPtnID, row.KZSlotNo); });
    });
}

bool fn_SprIntPat(uint8_t& errCode) {
    return gfn_SprPattern<typIntPtn>(
        "fn_SprIntPat", kPtnNameInt, 0, errCode,
        [](int32_t n, auto& rows) { return gfn_IntPtnSelectRs(g_CommUnitNo, n, rows); },
        [](typIntPtn& row) { return fn_TakeZonePtn(row, row.KZSlotNo); },
        [](const typIntPtn& row) { return gfn_IntPtnUpDateRs(row); });
}

int16_t fn_BldEvPat() {
    return gfn_BldKind("fn_BldEvPat", kEvPatterns, [] {
        return gfn_BldRows(
            s_EvRows, kEvPatterns,
            [](auto& rows) { return gfn_EvPtnSelectRs(g_CommUnitNo, 0, rows); },
            [](typEvPtn& row) { return fn_AppendZonePtn(row, row.EVPtnID, row.EVNo); });
    });
}

bool fn_SprEvPat(uint8_t& errCode) {
    return gfn_SprPattern<typEvPtn>(
        "fn_SprEvPat", kPtnNameEV, 0, errCode,
        [](int32_t n, auto& rows) { return gfn_EvPtnSelectRs(g_CommUnitNo, n, rows); },
        [](typEvPtn& row) { return fn_TakeZonePtn(row, row.EVNo); },
        [](const typEvPtn& row) { return gfn_EvPtnUpDateRs(row); });
}

int16_t fn_BldBasePat() {
    const int16_t count = gfn_Widths().BasePatterns;
    return gfn_BldKind("fn_BldBasePat", count, [count] {
        return gfn_BldRows(
            s_BaseRows, kBaseFrames,
            [count](auto& rows) { return gfn_BasePtnSelectRs(g_CommUnitNo, 1, rows, count); },
            fn_AppendBase);
    });
}

bool fn_SprBasePat(uint8_t& errCode) {
    const int16_t z = fn_PatZones();
    return gfn_SprPattern<typBasePtn>(
        "fn_SprBasePat", kPtnNameBase, 0, errCode,
        [](int32_t n, auto& rows) { return gfn_BasePtnSelectRs(g_CommUnitNo, n, rows, 1); },
        [&](typBasePtn& row) {
            // The outputs follow the eight slot groups, at byte 89 with Z of 10.
            gsb_GetMap(row.Cout, 1 + kSlots * (1 + z), 16);
            // This step can fail, which is why errCode is captured: fn_TakeBaseZones stores the
            // zone rows itself and returns -1 on an error. The update below writes the pattern row
            // alone.
            return fn_TakeBaseZones(row.BasePtnID, errCode);
        },
        [](const typBasePtn& row) { return gfn_BasePtnUpDateRs(row); });
}

int16_t fn_BldVolPat() {
    return gfn_BldKind("fn_BldVolPat", kVolPatterns, [] {
        return gfn_BldRows(
            s_VolRows, kVolPatterns,
            [](auto& rows) { return gfn_VolPtnSelectRs(g_CommUnitNo, 0, rows); }, fn_AppendVol);
    });
}

bool fn_SprVolPat(uint8_t& errCode) {
    return gfn_SprPattern<typVolPtn>(
        "fn_SprVolPat", kPtnNameVol, 0, errCode,
        [](int32_t n, auto& rows) { return gfn_VolPtnSelectRs(g_CommUnitNo, n, rows); },
        [&errCode](typVolPtn& row) { return fn_TakeVol(row, errCode); },
        [](const typVolPtn& row) { return gfn_VolPtnUpDateRs(row); });
}
