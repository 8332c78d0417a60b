/*
 * Turns rows of the emergency tables into download payloads and stores upload payloads back into
 * them. A builder selects rows through gfn_BldKind and gfn_BldRows and appends values and maps in
 * a fixed order; the matching parser reads the same order by byte offset with gfn_Pay and
 * gsb_GetMap, so the two sides must change together. Offsets and lengths depend on the zone width
 * of the variant in force. Three kinds share the single stored emergency row, and three others
 * share one pattern table split into id blocks.
 */
#include "comm/messages/MsgEmg.h"

#include <vector>

#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgPatternShape.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/SelectionBits.h"
#include "data/model/SelectionMasks.h"
#include "data/tables/TableAccess.h"

namespace {

std::vector<typEmr> s_EmrRows;
std::vector<typEmrPtn> s_PtnRows;

// The three pattern blocks: the first EmrPtnID of each.
enum enmEmgBlock : int32_t { kBlockEmg = 1, kBlockWar = 51, kBlockEva = 101 };
// Alarm and evacuation patterns are named as the emergency dialog numbers them: both
// blocks count from their id less 50.
constexpr int32_t kWarEvaNameOffset = 50;

int16_t fn_EmgZones() {
    return gfn_Widths().ZoneBytes;
}

// One of the single-row kinds on the emr_tbl row: append(row) builds its payload.
template <class Append>
int16_t fn_BldEmrRow(const char* proc, Append append) {
    return gfn_BldKind(proc, -1, [&] {
        return gfn_BldRows(
            s_EmrRows, 1, [](auto& rows) { return gfn_EmSelectRs(rows); },
            [&](const typEmr& row) -> int16_t {
                append(row);
                return 0;
            });
    });
}

// The parser of a single-row kind: take(row) stores the payload into the stored row.
template <class Take>
bool fn_SprEmrRow(const char* proc, uint8_t& errCode, Take take) {
    return gfn_SprKind(proc, errCode, [&] {
        std::vector<typEmr> rows;
        // Reads the stored row first and lets take overwrite just its own fields: three kinds
        // share this row, so writing back a blank one would wipe what the other two stored.
        if (gfn_EmSelectRs(rows) < 1 || rows.empty()) {
            errCode = 203;
            return false;
        }
        take(rows[0]);
        return fn_Stored([&] { return gfn_EmUpDateRs(rows[0]); }, errCode);
    });
}

// Masks a zone map of the working copy and tells whether it or the outputs carry a bit.
bool fn_MapsInUse(typZoneMap& zone, const typCoutMap& cout) {
    // Masks before testing, so that a bit outside the variant's SF units does not make a pattern
    // count as used. The mask changes the caller's map, which is then the one sent.
    gfn_LookMaskZone(zone, gfn_Widths().SfUnits);
    return gfn_GetUseState(zone, static_cast<int16_t>(fn_EmgZones() - 1)) != 0 ||
           gfn_GetUseStateC(cout) != 0;
}

int16_t fn_AppendEmgPtn(typEmrPtn& row) {
    // Both results are taken before the test: a direct || would skip the second call when phase 1
    // is in use, and the phase 2 zones would then be sent unmasked.
    const bool phase1 = fn_MapsInUse(row.Phase1_Zone, row.Phase1_Cout);
    const bool phase2 = fn_MapsInUse(row.Phase2_Zone, row.Phase2_Cout);
    if (!phase1 && !phase2) {
        return -1;
    }
    // With a zone width of 10 the fields start at payload bytes 0, 1, 11, 27 and 37, the offsets
    // fn_SprEmgPat reads.
    gsb_SetDataL(row.EmrPtnID);
    gsb_SetMap(row.Phase1_Zone, fn_EmgZones());
    gsb_SetMap(row.Phase1_Cout, 16);
    gsb_SetMap(row.Phase2_Zone, fn_EmgZones());
    gsb_SetMap(row.Phase2_Cout, 16);
    return 0;
}

// Alarm and evacuation patterns: number within the block, EV message, phase-1 maps.
int16_t fn_AppendBlockPtn(typEmrPtn& row, int32_t first) {
    if (!fn_MapsInUse(row.Phase1_Zone, row.Phase1_Cout)) {
        return -1;
    }
    // The number sent counts from 1 inside the block: id 53 in the block from 51 travels as 3.
    gsb_SetDataL(row.EmrPtnID - first + 1);
    gsb_SetDataL(row.EVNo);
    gsb_SetMap(row.Phase1_Zone, fn_EmgZones());
    gsb_SetMap(row.Phase1_Cout, 16);
    return 0;
}

template <class Append>
int16_t fn_BldPtnBlock(const char* proc, int32_t first, Append append) {
    return gfn_BldKind(proc, kEmPtnBlock, [&] {
        return gfn_BldRows(
            s_PtnRows, kEmPtnBlock,
            [first](auto& rows) { return gfn_EmPtnSelectRs(first, rows, 1); }, append);
    });
}

// The number n in the reply is turned back into a table id by first - 1 + n: 3 gives 53 for alarm
// and 103 for evacuation. The name offsets come out as 0 and 50, so those two rows are named with
// 3 and 53.
bool fn_SprBlockPtn(const char* proc, int32_t first, uint8_t& errCode) {
    const int16_t z = fn_EmgZones();
    return gfn_SprPattern<typEmrPtn>(
        proc, kPtnNameEmr, first - 1 - kWarEvaNameOffset, errCode,
        [first](int32_t n, auto& rows) {
            return gfn_EmPtnSelectRs(first - 1 + n, rows, kEmPtnOne);
        },
        [z](typEmrPtn& row) {
            row.EVNo = gfn_Pay(1);
            gsb_GetMap(row.Phase1_Zone, 2, z);
            gsb_GetMap(row.Phase1_Cout, 2 + z, 16);
            // The map bytes alone decide whether the pattern is in use; an EV message without
            // zones or outputs leaves it empty.
            return gfn_AnyPay(2, static_cast<int16_t>(z + 16)) ? 1 : 0;
        },
        [](const typEmrPtn& row) { return gfn_EmPtnUpDateRs(row); });
}

}  // namespace

// One number, two zone maps and two output maps of 16 bytes make 33 + 2Z payload bytes; the text
// is two longer.
int16_t gfn_EmgPatTextLen(uint8_t variant) {
    return static_cast<int16_t>(35 + 2 * gfn_VariantWidths(variant).ZoneBytes);
}

// The payload is 18 + Z bytes: number, EV message, one zone map and 16 output bytes.
int16_t gfn_WarPatTextLen(uint8_t variant) {
    return static_cast<int16_t>(20 + gfn_VariantWidths(variant).ZoneBytes);
}

int16_t fn_BldEmgSeq() {
    return fn_BldEmrRow("fn_BldEmgSeq", [](const typEmr& row) {
        for (int32_t v :
             {row.Phase1_EVNo, row.Phase1_Continue, row.Phase2_EVNo, row.Phase2_Continue}) {
            gsb_SetDataL(v);
        }
    });
}

bool fn_SprEmgSeq(uint8_t& errCode) {
    return fn_SprEmrRow("fn_SprEmgSeq", errCode, [](typEmr& row) {
        row.Phase1_EVNo = gfn_Pay(0);
        row.Phase1_Continue = gfn_Pay(1);
        row.Phase2_EVNo = gfn_Pay(2);
        row.Phase2_Continue = gfn_Pay(3);
    });
}

int16_t fn_BldEmgCout() {
    return fn_BldEmrRow("fn_BldEmgCout", [](const typEmr& row) { gsb_SetMap(row.Cout, 16); });
}

bool fn_SprEmgCout(uint8_t& errCode) {
    return fn_SprEmrRow("fn_SprEmgCout", errCode, [](typEmr& row) { gsb_GetMap(row.Cout, 0, 16); });
}

int16_t fn_BldEmgZone() {
    return fn_BldEmrRow("fn_BldEmgZone", [](const typEmr& row) { gsb_SetDataL(row.AfterFM); });
}

bool fn_SprEmgZone(uint8_t& errCode) {
    return fn_SprEmrRow("fn_SprEmgZone", errCode, [](typEmr& row) { row.AfterFM = gfn_Pay(0); });
}

int16_t fn_BldEmgPat() {
    return fn_BldPtnBlock("fn_BldEmgPat", kBlockEmg, fn_AppendEmgPtn);
}

bool fn_SprEmgPat(uint8_t& errCode) {
    const int16_t z = fn_EmgZones();
    return gfn_SprPattern<typEmrPtn>(
        "fn_SprEmgPat", kPtnNameEmr, 0, errCode,
        [](int32_t n, auto& rows) { return gfn_EmPtnSelectRs(n, rows, kEmPtnOne); },
        [z](typEmrPtn& row) {
            gsb_GetMap(row.Phase1_Zone, 1, z);
            gsb_GetMap(row.Phase1_Cout, 1 + z, 16);
            gsb_GetMap(row.Phase2_Zone, 17 + z, z);
            gsb_GetMap(row.Phase2_Cout, 17 + 2 * z, 16);
            return gfn_AnyPay(1, static_cast<int16_t>(32 + 2 * z)) ? 1 : 0;
        },
        [](const typEmrPtn& row) { return gfn_EmPtnUpDateRs(row); });
}

int16_t fn_BldWarPat() {
    return fn_BldPtnBlock("fn_BldWarPat", kBlockWar,
                          [](typEmrPtn& row) { return fn_AppendBlockPtn(row, kBlockWar); });
}

bool fn_SprWarPat(uint8_t& errCode) {
    return fn_SprBlockPtn("fn_SprWarPat", kBlockWar, errCode);
}

int16_t fn_BldEvaPat() {
    return fn_BldPtnBlock("fn_BldEvaPat", kBlockEva,
                          [](typEmrPtn& row) { return fn_AppendBlockPtn(row, kBlockEva); });
}

bool fn_SprEvaPat(uint8_t& errCode) {
    return fn_SprBlockPtn("fn_SprEvaPat", kBlockEva, errCode);
}
