#include "data/model/BitRenumber.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/LiveRows.h"
#include "data/model/SelectionBits.h"
#include "data/tables/TableAccess.h"
#include "platform/ProgressSink.h"

namespace {

constexpr const char* kKzOrder = "KZId,KZSlotNo";
constexpr const char* kRmSwOrder = "KZId,KZSlotNo,RMNo,SWNo";
constexpr int32_t kThreePhasesLast = 50;  // emergency patterns 1 to 50 have three phases

using MapOp = std::function<bool(MapBytes)>;

void fn_RenumberProgress(double steps) {
    gsb_UpdMainProgress(steps, 2, 0);
}

// A table whose maps a run shifts: how its rows are read and written, which kinds of map it
// holds, the progress steps of one zone or output run over it, and the maps of a row that a
// shift of one kind reaches (true when one of them was in use and shifted).
template <class Row>
struct typShiftTable {
    const char* Proc;
    const clsTableDesc<Row>& Desc;
    enmSelShape Shape;
    const char* Order;
    int16_t (*Update)(const Row&);
    unsigned Maps;
    int32_t Steps;
    bool (*Shift)(Row&, unsigned kind, const MapOp& op);
};

// Applies every shift, in order, to the map of its kind.
template <class Row>
bool fn_ShiftRow(const typShiftTable<Row>& table, Row& row,
                 const std::vector<typMapShift>& shifts) {
    bool used = false;
    for (const typMapShift& shift : shifts) {
        if ((shift.Maps & table.Maps) != 0) {
            used = table.Shift(row, shift.Maps, shift.Op) || used;
        }
    }
    return used;
}

// The tables found without a map in use while a clsMapWalkScope is open: for each, the change
// mark it was read at and the kinds of map (enmLiveMaps) none of its rows had in use then.
struct typWalkMemory {
    int Scopes = 0;
    std::map<std::string, std::pair<uint64_t, unsigned>, std::less<>> NoneInUse;
};

typWalkMemory& fn_WalkMemory() {
    static typWalkMemory memory;
    return memory;
}

// Whether the table is known to hold no map of the kinds in use: read at its present mark and
// found without maps of those kinds (or more) in use.
bool fn_KnownWithoutMaps(const std::string& table, unsigned maps) {
    const typWalkMemory& memory = fn_WalkMemory();
    if (memory.Scopes == 0) {
        return false;
    }
    const auto found = memory.NoneInUse.find(table);
    return found != memory.NoneInUse.end() &&
           found->second.first == g_ProjectDb.ChangeMark(table) &&
           (maps & ~found->second.second) == 0;
}

// The table read at mark and found without maps of the kinds in use.
void fn_NoteWithoutMaps(const std::string& table, unsigned maps, uint64_t mark) {
    typWalkMemory& memory = fn_WalkMemory();
    if (memory.Scopes == 0) {
        return;
    }
    // Found so at the same mark before, for other kinds: none of either is in use.
    auto& [seen, none] = memory.NoneInUse[table];
    none = seen == mark ? none | maps : maps;
    seen = mark;
}

// One walk of the table for all the shifts that reach its maps: its rows with such a map in
// use, read once in key order (LiveRows.h), each shifted by each in turn and written when a
// map in use changed: a map whose bits all lie below the shifted position stays as it was. A
// row with every such map clear is never written, so it is not read.
template <class Row>
void fn_Walk(const typShiftTable<Row>& table, const std::vector<typMapShift>& shifts) {
    unsigned maps = 0;
    int32_t runs = 0;
    for (const typMapShift& shift : shifts) {
        if ((shift.Maps & table.Maps) != 0) {
            maps |= shift.Maps;
            ++runs;
        }
    }
    if (maps == 0) {
        return;
    }
    const std::string& name = table.Desc.Table();
    std::vector<Row> rows;
    if (!fn_KnownWithoutMaps(name, maps)) {
        // The mark before the read: no write can come between the two. A failed read (shape A
        // answers 0 rows for it too, and counts it) is not remembered.
        const uint64_t mark = g_ProjectDb.ChangeMark(name);
        const uint32_t failures = gfn_SelectFailures();
        const int16_t read = gfn_SelectRows(table.Proc, table.Desc, table.Shape, rows,
                                            gfn_LiveRows(name, maps), table.Order);
        gsb_StepAs(read == kDbFailure ? kDbFailure : 0, kDbFailure);
        if (rows.empty() && failures == gfn_SelectFailures()) {
            fn_NoteWithoutMaps(name, maps, mark);
        }
    }
    for (Row& row : rows) {
        const Row before = row;
        if (fn_ShiftRow(table, row, shifts) && !(row == before)) {
            gsb_Step(table.Update(row));
        }
    }
    fn_RenumberProgress(static_cast<double>(table.Steps) * runs);
}

// The maps of the tables with one zone map and one output map.
template <class Row>
bool fn_ZoneOrCout(Row& r, unsigned kind, const MapOp& op) {
    return op(kind == kLiveZone ? MapBytes(r.Zone) : MapBytes(r.Cout));
}

template <class Row>
bool fn_ZoneOnly(Row& r, unsigned, const MapOp& op) {
    return op(r.Zone);
}

template <class Row>
bool fn_CoutOnly(Row& r, unsigned, const MapOp& op) {
    return op(r.Cout);
}

bool fn_EmrPtnMaps(typEmrPtn& r, unsigned kind, const MapOp& op) {
    const bool threePhases = r.EmrPtnID <= kThreePhasesLast;
    if (kind == kLiveZone) {
        bool used = op(r.Phase1_Zone);
        if (threePhases) {
            used = op(r.Phase2_Zone) || used;
            used = op(r.Phase3_Zone) || used;
        }
        return used;
    }
    bool used = op(r.Phase1_Cout);
    if (threePhases) {
        used = op(r.Phase2_Cout) || used;
    }
    return used;
}

bool fn_AmpMap(typVolPtn& r, unsigned, const MapOp& op) {
    return op(r.Amp);
}

// The emergency sequence is one row: read whole, as the emergency upkeep reads it.
void fn_WalkSequence(const std::vector<typMapShift>& shifts) {
    int32_t runs = 0;
    for (const typMapShift& shift : shifts) {
        runs += shift.Maps == kLiveCout ? 1 : 0;
    }
    if (runs == 0) {
        return;
    }
    std::vector<typEmr> sequence;
    gsb_StepAs(gfn_EmSelectRs(sequence) == kDbFailure ? kDbFailure : 0, kDbFailure);
    for (typEmr& row : sequence) {
        const typEmr before = row;
        bool used = false;
        for (const typMapShift& shift : shifts) {
            used = (shift.Maps == kLiveCout && shift.Op(row.Cout)) || used;
        }
        if (used && !(row == before)) {
            gsb_Step(gfn_EmUpDateRs(row));
        }
    }
    fn_RenumberProgress(runs);
}

// Every table that holds a zone, output or amplifier map, each walked once.
void fn_WalkAll(const std::vector<typMapShift>& shifts) {
    const unsigned zc = kLiveZone | kLiveCout;
    fn_Walk<typMusic>({"gfn_MusicSelectRs", gfn_MusicDesc(), enmSelShape::B, kKzOrder,
                       gfn_MusicUpDateRs, zc, 8, fn_ZoneOrCout<typMusic>},
                      shifts);
    fn_Walk<typBaseZone>(
        {"gfn_BaseZoneSelectRs", gfn_BaseZoneDesc(), enmSelShape::A, "KZId,BasePtnID,KZSlotNo",
         gfn_BaseZoneUpDateRs, kLiveZone, 160, fn_ZoneOnly<typBaseZone>},
        shifts);
    fn_Walk<typBasePtn>({"gfn_BasePtnSelectRs", gfn_BasePtnDesc(), enmSelShape::A, "KZId,BasePtnID",
                         gfn_BasePtnUpDateRs, kLiveCout, 20, fn_CoutOnly<typBasePtn>},
                        shifts);
    fn_Walk<typIntPtn>({"gfn_IntPtnSelectRs", gfn_IntPtnDesc(), enmSelShape::A, "KZId,IntPtnID",
                        gfn_IntPtnUpDateRs, zc, 50, fn_ZoneOrCout<typIntPtn>},
                       shifts);
    fn_Walk<typCOutPtn>({"gfn_OutPtnSelectRs", gfn_OutPtnDesc(), enmSelShape::A, "KZId,CoutPtnID",
                         gfn_OutPtnUpDateRs, kLiveCout, 50, fn_CoutOnly<typCOutPtn>},
                        shifts);
    fn_Walk<typEvPtn>({"gfn_EvPtnSelectRs", gfn_EvPtnDesc(), enmSelShape::A, "KZId,EVPtnID",
                       gfn_EvPtnUpDateRs, zc, 20, fn_ZoneOrCout<typEvPtn>},
                      shifts);
    fn_WalkSequence(shifts);
    fn_Walk<typEmrPtn>({"gfn_EmPtnSelectRs", gfn_EmPtnDesc(), enmSelShape::A, "EmrPtnID",
                        gfn_EmPtnUpDateRs, zc, 150, fn_EmrPtnMaps},
                       shifts);
    fn_Walk<typRmSw>({"gfn_RmSwSelectRs", gfn_RmSwDesc(), enmSelShape::A, kRmSwOrder,
                      gfn_RmSwUpDateRs, zc, 315, fn_ZoneOrCout<typRmSw>},
                     shifts);
    // The amplifier runs move no progress.
    fn_Walk<typVolPtn>({"gfn_VolPtnSelectRs", gfn_VolPtnDesc(), enmSelShape::A, "KZId,VolPtnID",
                        gfn_VolPtnUpDateRs, kLiveAmp, 0, fn_AmpMap},
                       shifts);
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

}  // namespace

typMapShift gfn_ZoneShift(bool add, int32_t pos, int32_t n) {
    return {kLiveZone, fn_ShiftInUse(gfn_GetUseStateZ, [=](MapBytes m) {
                add ? fn_ZoneBitAdd(m, pos, n) : fn_ZoneBitDel(m, pos, n);
            })};
}

typMapShift gfn_CoutShift(bool add, int32_t at) {
    return {kLiveCout, fn_ShiftInUse(gfn_GetUseStateC, [=](MapBytes m) {
                add ? fn_CoutBitAdd(m, at) : fn_CoutBitDel(m, at);
            })};
}

typMapShift gfn_AmpShift(bool add, int32_t pos) {
    return {kLiveAmp, fn_ShiftInUse(gfn_GetUseStateZ, [=](MapBytes m) {
                add ? fn_ZoneBitAdd(m, pos, 1) : fn_ZoneBitDel(m, pos, 1);
            })};
}

namespace {

// The batch whose edit is running (clsMapShiftBatch::Gather): the shifts asked for go there.
struct typGathering {
    std::vector<typMapShift>* Into = nullptr;
};

typGathering& fn_Gathering() {
    static typGathering gathering;
    return gathering;
}

}  // namespace

clsMapWalkScope::clsMapWalkScope() {
    ++fn_WalkMemory().Scopes;
}

clsMapWalkScope::~clsMapWalkScope() {
    typWalkMemory& memory = fn_WalkMemory();
    if (--memory.Scopes == 0) {
        memory.NoneInUse.clear();
    }
}

int16_t clsMapShiftBatch::Gather(const std::function<int16_t()>& edit) {
    typGathering& g = fn_Gathering();
    // Put back whatever the edit's end: an edit that throws leaves no batch gathering.
    struct typRestore {
        typGathering& G;
        std::vector<typMapShift>* Was;
        ~typRestore() { G.Into = Was; }
    } restore{g, g.Into};
    g.Into = &m_Shifts;
    return edit();
}

int16_t clsMapShiftBatch::Walk(const char* name) {
    std::vector<typMapShift> shifts;
    shifts.swap(m_Shifts);
    return shifts.empty() ? int16_t{-1} : gfn_MapShifts(name, shifts);
}

int16_t gfn_MapShifts(const char* name, const std::vector<typMapShift>& shifts) {
    if (std::vector<typMapShift>* into = fn_Gathering().Into) {
        into->insert(into->end(), shifts.begin(), shifts.end());
        return -1;
    }
    return gfn_CompoundEdit(name, kDbFailure,
                            [&] {
                                fn_WalkAll(shifts);
                                return int16_t{0};
                            }) == 0
               ? int16_t{-1}
               : int16_t{0};
}

int16_t gfn_ZoneBitAdd(int32_t pos, int32_t n) {
    return gfn_MapShifts("gfn_ZoneBitAdd", {gfn_ZoneShift(true, pos, n)});
}

int16_t gfn_ZoneBitDel(int32_t pos, int32_t n) {
    return gfn_MapShifts("gfn_ZoneBitDel", {gfn_ZoneShift(false, pos, n)});
}

int16_t gfn_CoutBitAdd(int32_t block) {
    return gfn_MapShifts("gfn_CoutBitAdd", {gfn_CoutShift(true, block)});
}

int16_t gfn_CoutBitDel(int32_t first) {
    return gfn_MapShifts("gfn_CoutBitDel", {gfn_CoutShift(false, first)});
}

int16_t fnc_AmpBitAdd(int32_t pos) {
    return gfn_MapShifts("fnc_AmpBitAdd", {gfn_AmpShift(true, pos)});
}

int16_t fnc_AmpBitDel(int32_t pos) {
    return gfn_MapShifts("fnc_AmpBitDel", {gfn_AmpShift(false, pos)});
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
