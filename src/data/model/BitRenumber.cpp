#include "data/model/BitRenumber.h"

#include <functional>
#include <string>
#include <vector>

#include "data/model/CompoundEdit.h"
#include "data/model/LiveRows.h"
#include "data/model/SelectionBits.h"
#include "data/tables/TableAccess.h"
#include "platform/ProgressSink.h"

namespace {

constexpr const char* kKzOrder = "KZId,KZSlotNo";
constexpr const char* kRmSwOrder = "KZId,KZSlotNo,RMNo,SWNo";

// Tests one map and, when in use, shifts it; true when it was in use.
using MapOp = std::function<bool(MapBytes)>;

void fn_RenumberProgress(double steps) {
    gsb_UpdMainProgress(steps, 2, 0);
}

// The table a walk reads: its live rows in key order (LiveRows.h). A row with every map clear
// is never written, so it need not be read; the shift still tests each row it gets.
template <class Row>
struct typWalkTable {
    const char* Proc;
    const clsTableDesc<Row>& Desc;
    enmSelShape Shape;
    const char* Order;
};

template <class Row>
void fn_ReadLive(const typWalkTable<Row>& table, std::vector<Row>& rows) {
    const int16_t read = gfn_SelectRows(table.Proc, table.Desc, table.Shape, rows,
                                        gfn_LiveRowsNow(table.Desc.Table()), table.Order);
    gsb_StepAs(read == kDbFailure ? kDbFailure : 0, kDbFailure);
}

// Applies op to the maps each row names, writes the rows that had a map in use and accounts
// for the expected number of rows in progress steps.
template <class Row>
void fn_Shift(int32_t expected, std::vector<Row>& rows, int16_t (*update)(const Row&),
              const std::function<bool(Row&)>& shiftRow) {
    for (Row& row : rows) {
        if (shiftRow(row)) {
            gsb_Step(update(row));
        }
    }
    fn_RenumberProgress(expected);
}

template <class Row>
void fn_Walk(int32_t expected, const typWalkTable<Row>& table, int16_t (*update)(const Row&),
             const std::function<bool(Row&)>& shiftRow) {
    std::vector<Row> rows;
    fn_ReadLive(table, rows);
    fn_Shift(expected, rows, update, shiftRow);
}

// Every map, in every table, that holds zone positions.
void fn_WalkZoneMaps(const MapOp& op) {
    fn_Walk<typMusic>(8, {"gfn_MusicSelectRs", gfn_MusicDesc(), enmSelShape::B, kKzOrder},
                      gfn_MusicUpDateRs, [&](typMusic& r) { return op(r.Zone); });
    fn_Walk<typBaseZone>(
        160,
        {"gfn_BaseZoneSelectRs", gfn_BaseZoneDesc(), enmSelShape::A, "KZId,BasePtnID,KZSlotNo"},
        gfn_BaseZoneUpDateRs, [&](typBaseZone& r) { return op(r.Zone); });
    fn_Walk<typIntPtn>(50,
                       {"gfn_IntPtnSelectRs", gfn_IntPtnDesc(), enmSelShape::A, "KZId,IntPtnID"},
                       gfn_IntPtnUpDateRs, [&](typIntPtn& r) { return op(r.Zone); });
    fn_Walk<typEvPtn>(20, {"gfn_EvPtnSelectRs", gfn_EvPtnDesc(), enmSelShape::A, "KZId,EVPtnID"},
                      gfn_EvPtnUpDateRs, [&](typEvPtn& r) { return op(r.Zone); });
    fn_Walk<typEmrPtn>(150, {"gfn_EmPtnSelectRs", gfn_EmPtnDesc(), enmSelShape::A, "EmrPtnID"},
                       gfn_EmPtnUpDateRs, [&](typEmrPtn& r) {
                           bool used = op(r.Phase1_Zone);
                           // Phases 2 and 3 belong to the patterns of one list.
                           if (r.EmrPtnID <= 50) {
                               used = op(r.Phase2_Zone) || used;
                               used = op(r.Phase3_Zone) || used;
                           }
                           return used;
                       });
    fn_Walk<typRmSw>(315, {"gfn_RmSwSelectRs", gfn_RmSwDesc(), enmSelShape::A, kRmSwOrder},
                     gfn_RmSwUpDateRs, [&](typRmSw& r) { return op(r.Zone); });
}

// Every map, in every table, that holds control outputs.
void fn_WalkCoutMaps(const MapOp& op) {
    fn_Walk<typMusic>(8, {"gfn_MusicSelectRs", gfn_MusicDesc(), enmSelShape::B, kKzOrder},
                      gfn_MusicUpDateRs, [&](typMusic& r) { return op(r.Cout); });
    fn_Walk<typBasePtn>(
        20, {"gfn_BasePtnSelectRs", gfn_BasePtnDesc(), enmSelShape::A, "KZId,BasePtnID"},
        gfn_BasePtnUpDateRs, [&](typBasePtn& r) { return op(r.Cout); });
    fn_Walk<typIntPtn>(50,
                       {"gfn_IntPtnSelectRs", gfn_IntPtnDesc(), enmSelShape::A, "KZId,IntPtnID"},
                       gfn_IntPtnUpDateRs, [&](typIntPtn& r) { return op(r.Cout); });
    fn_Walk<typCOutPtn>(50,
                        {"gfn_OutPtnSelectRs", gfn_OutPtnDesc(), enmSelShape::A, "KZId,CoutPtnID"},
                        gfn_OutPtnUpDateRs, [&](typCOutPtn& r) { return op(r.Cout); });
    fn_Walk<typEvPtn>(20, {"gfn_EvPtnSelectRs", gfn_EvPtnDesc(), enmSelShape::A, "KZId,EVPtnID"},
                      gfn_EvPtnUpDateRs, [&](typEvPtn& r) { return op(r.Cout); });
    // The sequence is one row: read whole, as the emergency upkeep reads it.
    std::vector<typEmr> sequence;
    gsb_StepAs(gfn_EmSelectRs(sequence) == kDbFailure ? kDbFailure : 0, kDbFailure);
    fn_Shift<typEmr>(1, sequence, gfn_EmUpDateRs, [&](typEmr& r) { return op(r.Cout); });
    fn_Walk<typEmrPtn>(150, {"gfn_EmPtnSelectRs", gfn_EmPtnDesc(), enmSelShape::A, "EmrPtnID"},
                       gfn_EmPtnUpDateRs, [&](typEmrPtn& r) {
                           bool used = op(r.Phase1_Cout);
                           if (r.EmrPtnID <= 50) {
                               used = op(r.Phase2_Cout) || used;
                           }
                           return used;
                       });
    fn_Walk<typRmSw>(315, {"gfn_RmSwSelectRs", gfn_RmSwDesc(), enmSelShape::A, kRmSwOrder},
                     gfn_RmSwUpDateRs, [&](typRmSw& r) { return op(r.Cout); });
}

void fn_WalkAmpMaps(const MapOp& op) {
    std::vector<typVolPtn> rows;
    fn_ReadLive<typVolPtn>(
        {"gfn_VolPtnSelectRs", gfn_VolPtnDesc(), enmSelShape::A, "KZId,VolPtnID"}, rows);
    for (typVolPtn& row : rows) {
        if (op(row.Amp)) {
            gsb_Step(gfn_VolPtnUpDateRs(row));
        }
    }
}

// A map op that shifts a map in use by the use test given; a refused shift leaves it as it is.
MapOp fn_ShiftInUse(int32_t (*inUse)(ConstMapBytes), std::function<void(MapBytes)> shift) {
    return [inUse, shift = std::move(shift)](MapBytes map) {
        if (inUse(map) == 0) {
            return false;
        }
        shift(map);
        return true;
    };
}

int16_t fn_RunRenumber(const char* name, const std::function<void()>& walk) {
    return gfn_CompoundEdit(name, kDbFailure,
                            [&] {
                                walk();
                                return int16_t{0};
                            }) == 0
               ? int16_t{-1}
               : int16_t{0};
}

}  // namespace

int16_t gfn_ZoneBitAdd(int32_t pos, int32_t n) {
    return fn_RunRenumber("gfn_ZoneBitAdd", [&] {
        fn_WalkZoneMaps(
            fn_ShiftInUse(gfn_GetUseStateZ, [&](MapBytes m) { fn_ZoneBitAdd(m, pos, n); }));
    });
}

int16_t gfn_ZoneBitDel(int32_t pos, int32_t n) {
    return fn_RunRenumber("gfn_ZoneBitDel", [&] {
        fn_WalkZoneMaps(
            fn_ShiftInUse(gfn_GetUseStateZ, [&](MapBytes m) { fn_ZoneBitDel(m, pos, n); }));
    });
}

int16_t gfn_CoutBitAdd(int32_t block) {
    return fn_RunRenumber("gfn_CoutBitAdd", [&] {
        fn_WalkCoutMaps(
            fn_ShiftInUse(gfn_GetUseStateC, [&](MapBytes m) { fn_CoutBitAdd(m, block); }));
    });
}

int16_t gfn_CoutBitDel(int32_t first) {
    return fn_RunRenumber("gfn_CoutBitDel", [&] {
        fn_WalkCoutMaps(
            fn_ShiftInUse(gfn_GetUseStateC, [&](MapBytes m) { fn_CoutBitDel(m, first); }));
    });
}

int16_t fnc_AmpBitAdd(int32_t pos) {
    return fn_RunRenumber("fnc_AmpBitAdd", [&] {
        fn_WalkAmpMaps(
            fn_ShiftInUse(gfn_GetUseStateZ, [&](MapBytes m) { fn_ZoneBitAdd(m, pos, 1); }));
    });
}

int16_t fnc_AmpBitDel(int32_t pos) {
    return fn_RunRenumber("fnc_AmpBitDel", [&] {
        fn_WalkAmpMaps(
            fn_ShiftInUse(gfn_GetUseStateZ, [&](MapBytes m) { fn_ZoneBitDel(m, pos, 1); }));
    });
}

int16_t gfn_GetReldatCnt(int16_t kind) {
    switch (kind) {
        case 0:
            return 488;
        case 2:
            return 296;
        case 3:
            return 150;
        case 4:
            return 630;
        case 5:
            return 3616;
        case 6:
            return 315;
        case 7:
            return 226;
        case 8:
            return 20;
        case 10:
            return 1260;
        case 11:
            return 2099;
        case 12:
            return 128;
        case 13:
            return 733;
        case 14:
            return 315;
        case 20:
            return 20;
        case 21:
            return 300;
        case 22:
            return 150;
        case 23:
            return 630;
        case 100:
            return 703;
        case 101:
            return 614;
        default:
            return 0;
    }
}
