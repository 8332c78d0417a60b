#include "data/model/PtnUpkeep.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/Checked.h"
#include "data/model/CompoundEdit.h"
#include "data/model/LiveRows.h"
#include "data/model/PtnRefClear.h"
#include "data/model/SelectionBits.h"
#include "data/model/TableWriters.h"
#include "data/model/UpdData.h"
#include "data/records/DiagramLists.h"
#include "data/tables/TableAccess.h"
#include "data/tables/TableConditions.h"
#include "platform/ProgressSink.h"

namespace {

constexpr int16_t kMsgEmrPtn = 351;
constexpr int16_t kMsgEmr = 371;
constexpr int32_t kListOneLast = 50;  // emergency patterns 1 to 50 belong to the first list
constexpr int16_t kIncluded = 0;
constexpr int16_t kLeftAlone = -1;

void fn_PtnUpkeepProgress(double steps) {
    gsb_UpdMainProgress(steps, 2, 0);
}

// A select's result as a step: only a failed read ends the run.
void fn_Read(int16_t result) {
    gsb_StepAs(result == kDbFailure ? kDbFailure : 0, kDbFailure);
}

// The patterns of one unit (every unit's for KZId 0) that an upkeep may reset: the patterns in
// use (LiveRows.h). The test of each row stays with the caller.
template <class Row>
void fn_ReadUsed(const char* proc, const clsTableDesc<Row>& desc, const char* idColumn,
                 int32_t KZId, std::vector<Row>& rows) {
    const std::string& live = gfn_LiveRows(desc.Table(), kLiveUse);
    fn_Read(gfn_SelectRows(proc, desc, enmSelShape::A, rows,
                           KZId != 0 ? gfn_KeyTerm("KZId", KZId) + " and " + live : live,
                           std::string("KZId,") + idColumn));
}

bool fn_Empty(ConstMapBytes zone) {
    return gfn_GetUseStateZ(zone) == 0;
}

bool fn_NoOutputs(ConstMapBytes cout) {
    return gfn_GetUseStateC(cout) == 0;
}

// How one kind of unit pattern is kept.
struct typPtnKind {
    const char* Table;
    const char* IdColumn;
    int32_t ResetMask;
    int16_t RmKeys;
    int16_t Timers;
};

// The patterns of one kind that fall out of use, per unit in the order read (std::map: by KZId).
using typUnitIds = std::map<int32_t, std::vector<int32_t>>;

// Resets the patterns of ids and clears every reference to them, within their units: one
// UPDATE of the pattern table per unit (each row is reset to fixed values by its own id, so
// one statement leaves what one per pattern leaves) and one clearing pass (PtnRefClear.h).
void fn_ResetPatterns(const typPtnKind& kind, const typUnitIds& ids) {
    std::vector<typPtnRefs> refs;
    for (const auto& [KZId, unitIds] : ids) {
        std::string list;
        for (const int32_t id : unitIds) {
            list += (list.empty() ? "" : ",") + std::to_string(id);
        }
        gsb_Step(g_ProjectDb.UpdateDB(
            kind.Table, gfn_UpdDataSetList(kind.IdColumn, kind.ResetMask, 0, 0, 0),
            std::string(kind.IdColumn) + " IN (" + list + ") and KZId=" + std::to_string(KZId)));
        refs.push_back(typPtnRefs{kind.IdColumn, kind.RmKeys, kind.Timers, KZId, unitIds});
    }
    gsb_Step(gsb_UpdReldatPtns(refs));
}

// The frame of the unit pattern routines: every row read is tested, and the used ones out of
// use are reset together at the end; N progress steps in all.
template <class Row>
void fn_UnitPatterns(const typPtnKind& kind, int32_t N, std::vector<Row>& rows, int32_t Row::*id,
                     const std::function<bool(const Row&)>& outOfUse) {
    typUnitIds ids;
    for (const Row& row : rows) {
        if (row.Use == 1 && outOfUse(row)) {
            ids[row.KZId].push_back(row.*id);
        }
        fn_PtnUpkeepProgress(1);
    }
    fn_ResetPatterns(kind, ids);
    fn_PtnUpkeepProgress(N - static_cast<int32_t>(rows.size()));
}

int16_t fn_RunPtnUpkeep(const char* name, const std::function<void()>& body) {
    return gfn_CompoundEdit(name, kDbFailure, [&] {
        body();
        return int16_t{0};
    });
}

// Sets the key column to 0 in the rows whose key lies in lo..hi, within the unit (0: all).
void fn_ZeroKey(const char* table, const char* column, int32_t lo, int32_t hi, int32_t KZId) {
    gsb_Step(gsb_UpdData(table, column, lo, hi, 0, -1, 0, 0, KZId));
}

struct typEmrSet {
    typEmr Seq;
    std::vector<typEmrPtn> Rows;
    std::vector<int16_t> Flags;
    std::vector<int32_t> Dropped;  // the patterns taken out of use, cleared with the write
};

// The sequence and the emergency patterns (only those in use, LiveRows.h, when usedOnly).
typEmrSet fn_ReadEmr(bool needSequence, bool usedOnly = false) {
    typEmrSet set;
    std::vector<typEmr> seq;
    fn_Read(gfn_EmSelectRs(seq));
    if (seq.empty() && needSequence) {
        throw typStepFailure{kDbFailure};
    }
    if (!seq.empty()) {
        set.Seq = seq.front();
    }
    if (usedOnly) {
        fn_Read(gfn_SelectRows("gfn_EmPtnSelectRs", gfn_EmPtnDesc(), enmSelShape::A, set.Rows,
                               gfn_LiveRows("emrptn_tbl", kLiveUse), "EmrPtnID"));
    } else {
        fn_Read(gfn_EmPtnSelectRs(0, set.Rows, 0));
    }
    set.Flags.assign(set.Rows.size(), 0);
    return set;
}

// Writes the flagged patterns and clears the references to the dropped ones in one pass (not
// from timers).
void fn_WriteEmr(typEmrSet& set) {
    gsb_Step(gsb_WriteEmrPtn(set.Rows, gfn_Int16(static_cast<int64_t>(set.Rows.size())), set.Flags,
                             g_CurKzId, kMsgEmrPtn));
    gsb_Step(gsb_UpdReldatPtns({typPtnRefs{"EmrPtnID", kIncluded, kLeftAlone, 0, set.Dropped}}));
}

// Takes an emergency pattern out of use; its references go when the set is written.
void fn_DropEmrPtn(typEmrPtn& row, int16_t& flag, std::vector<int32_t>& dropped) {
    row.Name.clear();
    row.Use = 0;
    flag = -1;
    dropped.push_back(row.EmrPtnID);
}

bool fn_InRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

}  // namespace

int16_t sb_UpdReldatCoutPtn(int32_t KZId) {
    return fn_RunPtnUpkeep("sb_UpdReldatCoutPtn", [&] {
        std::vector<typCOutPtn> rows;
        fn_ReadUsed("gfn_OutPtnSelectRs", gfn_OutPtnDesc(), "CoutPtnID", KZId, rows);
        fn_UnitPatterns<typCOutPtn>(
            {"outptn_tbl", "CoutPtnID", kUpdName + kUpdUse, kIncluded, kIncluded}, kOutPtnSteps,
            rows, &typCOutPtn::CoutPtnID, [](const typCOutPtn& r) { return fn_NoOutputs(r.Cout); });
    });
}

int16_t sb_UpdReldatIntPtn(int32_t KZId, int32_t KZSlotNo, int16_t mode) {
    return fn_RunPtnUpkeep("sb_UpdReldatIntPtn", [&] {
        std::vector<typIntPtn> rows;
        fn_ReadUsed("gfn_IntPtnSelectRs", gfn_IntPtnDesc(), "IntPtnID", KZId, rows);
        fn_UnitPatterns<typIntPtn>(
            {"intptn_tbl", "IntPtnID", kUpdName + kUpdUse + kUpdZone + kUpdCout + kUpdKZSlotNo,
             kLeftAlone, kIncluded},
            kIntPtnSteps, rows, &typIntPtn::IntPtnID, [&](const typIntPtn& r) {
                if (mode == kPtnUpkeepSource) {
                    return r.KZId == KZId && r.KZSlotNo == KZSlotNo;
                }
                if (mode == kPtnUpkeepZones) {
                    return fn_Empty(r.Zone);
                }
                return fn_Empty(r.Zone) || r.KZSlotNo <= 0;
            });
        if (mode == kPtnUpkeepSource) {
            fn_ZeroKey("intptn_tbl", "KZSlotNo", KZSlotNo, KZSlotNo, KZId);
        }
    });
}

namespace {

constexpr typPtnKind kEvPtnKind{"evptn_tbl", "EVPtnID",
                                kUpdName + kUpdUse + kUpdZone + kUpdCout + kUpdEVNo, kLeftAlone,
                                kIncluded};

// The EV patterns in use whose EV number went with gone are reset, and the EV numbers of gone
// leave the others. Only the ids of those patterns are read: the test needs no zone or output
// map, and reading whole rows cost more than the rest of the upkeep on a small project.
void fn_EvPtnSourceGone(int32_t KZId, const std::vector<typIdRun>& gone) {
    std::string inGone;
    for (const typIdRun& run : gone) {
        inGone += (inGone.empty() ? "" : " or ") + std::string("EVNo>=") +
                  std::to_string(run.First) + " and EVNo<=" + std::to_string(run.Last);
    }
    typUnitIds ids;
    fn_Read(
        g_ProjectDb.SelectEach("KZId,EVPtnID", "evptn_tbl",
                               (KZId != 0 ? gfn_KeyTerm("KZId", KZId) + " and " : std::string()) +
                                   "Use=1 and (" + inGone + ")",
                               "", [&](const clsRecordSet& rs) {
                                   ids[static_cast<int32_t>(rs.Fields(0).AsLong())].push_back(
                                       static_cast<int32_t>(rs.Fields(1).AsLong()));
                               }));
    fn_ResetPatterns(kEvPtnKind, ids);
    fn_PtnUpkeepProgress(kEvPtnSteps);
    for (const typIdRun& run : gone) {
        fn_ZeroKey("evptn_tbl", "EVNo", run.First, run.Last, KZId);
    }
}

// The EV pattern upkeep after the EV numbers of gone went (mode source) or zones or outputs
// went; its progress is that of runs runs of sb_UpdReldatEvPtn.
int16_t fn_EvPtnUpkeep(int32_t KZId, const std::vector<typIdRun>& gone, int16_t mode,
                       int32_t runs) {
    return fn_RunPtnUpkeep("sb_UpdReldatEvPtn", [&] {
        if (mode == kPtnUpkeepSource) {
            fn_EvPtnSourceGone(KZId, gone);
            if (runs > 1) {
                fn_PtnUpkeepProgress(kEvPtnSteps * (runs - 1));
            }
            return;
        }
        std::vector<typEvPtn> rows;
        fn_ReadUsed("gfn_EvPtnSelectRs", gfn_EvPtnDesc(), "EVPtnID", KZId, rows);
        fn_UnitPatterns<typEvPtn>(kEvPtnKind, kEvPtnSteps, rows, &typEvPtn::EVPtnID,
                                  [&](const typEvPtn& r) {
                                      if (mode == kPtnUpkeepZones) {
                                          return fn_Empty(r.Zone);
                                      }
                                      return fn_Empty(r.Zone) || r.EVNo <= 0;
                                  });
        if (runs > 1) {
            fn_PtnUpkeepProgress(kEvPtnSteps * (runs - 1));
        }
    });
}

}  // namespace

int16_t sb_UpdReldatEvPtn(int32_t KZId, int32_t lo, int32_t& hi, int16_t mode) {
    if (hi == -1) {
        hi = lo;
    }
    return fn_EvPtnUpkeep(KZId, {typIdRun{lo, hi}}, mode, 1);
}

int16_t sb_UpdReldatEvPtnOf(int32_t KZId, const std::vector<int32_t>& evNos) {
    if (evNos.empty()) {
        return 0;
    }
    // Each EV number counts the steps of a run of its own, as the upkeep of one message does.
    return fn_EvPtnUpkeep(KZId, gfn_IdRuns(evNos), kPtnUpkeepSource,
                          static_cast<int32_t>(evNos.size()));
}

int16_t sb_UpdReldatBasePtn(int32_t KZId, int32_t KZSlotNo) {
    return fn_RunPtnUpkeep("sb_UpdReldatBasePtn", [&] {
        int32_t last = -1;
        gsb_Step(gsb_UpdData("basezone_tbl", "KZSlotNo", KZSlotNo, last, kUpdZone, 0, 0, 0, KZId));
        std::vector<typBasePtn> rows;
        if (KZId == 0) {
            fn_ReadUsed("gfn_BasePtnSelectRs", gfn_BasePtnDesc(), "BasePtnID", 0, rows);
        } else {
            fn_Read(gfn_BasePtnSelectRs(KZId, 0, rows, 1));  // also completes the unit's rows
        }
        fn_UnitPatterns<typBasePtn>(
            {"baseptn_tbl", "BasePtnID", kUpdName + kUpdUse + kUpdCout, kIncluded, kIncluded},
            kBasePtnSteps, rows, &typBasePtn::BasePtnID, [](const typBasePtn& r) {
                // The pattern's zones are the zone maps of its rows for the eight source slots.
                std::vector<typBaseZone> zones;
                fn_Read(gfn_BaseZoneSelectRs(r.KZId, r.BasePtnID, 0, zones));
                for (const typBaseZone& z : zones) {
                    if (!fn_Empty(z.Zone)) {
                        return false;
                    }
                }
                return true;
            });
    });
}

int16_t sb_UpdReldatVolPtn(int32_t KZId, int32_t KZSlotNo, int16_t mode) {
    return fn_RunPtnUpkeep("sb_UpdReldatVolPtn", [&] {
        std::vector<typVolPtn> rows;
        fn_ReadUsed("gfn_VolPtnSelectRs", gfn_VolPtnDesc(), "VolPtnID", KZId, rows);
        fn_UnitPatterns<typVolPtn>(
            {"volptn_tbl", "VolPtnID", kUpdName + kUpdUse, kIncluded, kIncluded}, kVolPtnSteps,
            rows, &typVolPtn::VolPtnID, [&](const typVolPtn& r) {
                if (mode == kPtnUpkeepSource) {
                    return r.InOut == 0 && r.KZId == KZId && r.KZSlotNo == KZSlotNo;
                }
                return r.InOut == 1 && fn_Empty(r.Amp);
            });
        if (mode == kPtnUpkeepSource) {
            fn_ZeroKey("volptn_tbl", "KZSlotNo", KZSlotNo, KZSlotNo, KZId);
        }
    });
}

int16_t sb_UpdReldatEmgPtnEv(int32_t option) {
    int32_t first = 0;
    int32_t last = 0;
    switch (option) {
        case 1:
            first = 1;
            last = 50;
            break;
        case 3:
            first = 51;
            last = 150;
            break;
        case 10:
            first = 1;
            last = 150;
            break;
        default:
            return 0;
    }
    return fn_RunPtnUpkeep("sb_UpdReldatEmgPtnEv", [&] {
        typEmrSet set = fn_ReadEmr(false);
        for (std::size_t i = 0; i < set.Rows.size(); ++i) {
            typEmrPtn& row = set.Rows[i];
            if (!fn_InRange(row.EmrPtnID, first, last)) {
                continue;
            }
            const int32_t id = row.EmrPtnID;
            row = typEmrPtn{};
            row.EmrPtnID = id;
            fn_DropEmrPtn(row, set.Flags[i], set.Dropped);
        }
        fn_WriteEmr(set);
    });
}

int16_t sb_ResetEmgSeq() {
    return fn_RunPtnUpkeep("sb_ResetEmgSeq", [] {
        std::vector<typEmr> seq;
        fn_Read(gfn_EmSelectRs(seq));
        if (seq.empty()) {
            return;  // no emergency sequence in this project: nothing refers to it
        }
        seq.front().Phase1_EVNo = 0;
        seq.front().Phase1_Continue = 1;
        seq.front().Phase2_EVNo = 0;
        seq.front().Phase2_Continue = 0;
        gsb_Step(gsb_WriteEmr(seq, 1, -1, g_CurKzId, kMsgEmr));
    });
}

int16_t sb_UpdReldatEmgPtn(int32_t lo, int32_t& hi) {
    if (hi == -1) {
        hi = lo;
    }
    const int32_t top = hi;
    return fn_RunPtnUpkeep("sb_UpdReldatEmgPtn", [&] {
        typEmrSet set = fn_ReadEmr(true);
        const auto phaseGone = [&](int32_t ev) { return ev == 0 || fn_InRange(ev, lo, top); };
        for (std::size_t i = 0; i < set.Rows.size(); ++i) {
            typEmrPtn& r = set.Rows[i];
            int16_t& flag = set.Flags[i];
            if (r.EmrPtnID <= kListOneLast) {
                for (auto [ev, zone] : {std::pair{set.Seq.Phase1_EVNo, &r.Phase1_Zone},
                                        std::pair{set.Seq.Phase2_EVNo, &r.Phase2_Zone}}) {
                    if (phaseGone(ev) && !fn_Empty(*zone)) {
                        zone->fill(0);
                        flag = -1;
                    }
                }
                if (fn_NoOutputs(r.Phase1_Cout) && fn_NoOutputs(r.Phase2_Cout) &&
                    fn_Empty(r.Phase1_Zone) && fn_Empty(r.Phase2_Zone)) {
                    fn_DropEmrPtn(r, flag, set.Dropped);  // written, so its Use in the file follows
                }
                continue;
            }
            if (fn_InRange(r.EVNo, lo, top)) {
                const bool noOutputs = fn_NoOutputs(r.Phase1_Cout);
                if (!fn_Empty(r.Phase1_Zone)) {
                    r.Phase1_Zone.fill(0);
                    r.Phase2_Zone.fill(0);
                    flag = -1;
                }
                if (noOutputs) {
                    fn_DropEmrPtn(r, flag, set.Dropped);
                }
            }
            fn_PtnUpkeepProgress(1);
        }
        fn_WriteEmr(set);
        fn_ZeroKey("emrptn_tbl", "EVNo", lo, top, 0);
        fn_PtnUpkeepProgress(150);
    });
}

int16_t sb_UpdReldatEmgPtnEX() {
    return fn_RunPtnUpkeep("sb_UpdReldatEmgPtnEX", [&] {
        typEmrSet set = fn_ReadEmr(true, true);
        for (std::size_t i = 0; i < set.Rows.size(); ++i) {
            typEmrPtn& r = set.Rows[i];
            int16_t& flag = set.Flags[i];
            fn_PtnUpkeepProgress(1);
            if (r.Use != 1) {
                continue;
            }
            if (r.EmrPtnID > kListOneLast) {
                if (r.EVNo <= 0) {
                    r.Phase1_Zone.fill(0);
                    flag = -1;
                }
                if (fn_NoOutputs(r.Phase1_Cout) && fn_Empty(r.Phase1_Zone)) {
                    fn_DropEmrPtn(r, flag, set.Dropped);
                }
                continue;
            }
            for (auto [ev, zone] : {std::pair{set.Seq.Phase1_EVNo, &r.Phase1_Zone},
                                    std::pair{set.Seq.Phase2_EVNo, &r.Phase2_Zone}}) {
                if (ev <= 0 && !fn_Empty(*zone)) {
                    zone->fill(0);
                    flag = -1;
                }
            }
            if (fn_Empty(r.Phase1_Zone) && fn_Empty(r.Phase2_Zone) && fn_NoOutputs(r.Phase1_Cout) &&
                fn_NoOutputs(r.Phase2_Cout)) {
                fn_DropEmrPtn(r, flag, set.Dropped);
            }
        }
        fn_WriteEmr(set);
        fn_PtnUpkeepProgress(kEmrPtnSteps - static_cast<int32_t>(set.Rows.size()));
    });
}

int16_t sb_UpdReldatRmSw(int32_t SFId, int32_t SFSlotNo) {
    return fn_RunPtnUpkeep("sb_UpdReldatRmSw", [&] {
        std::vector<typRmSw> keys;
        fn_Read(gfn_RmSwSelectRs(0, 0, 0, 0, keys, 5));
        for (typRmSw& key : keys) {
            if (key.SFId == SFId && key.SFSlotNo == SFSlotNo) {
                key.Name.clear();
                key.Function = key.SFId = key.SFSlotNo = key.SSNo = 0;
                gsb_Step(gfn_RmSwUpDateRs(key));
            }
            fn_PtnUpkeepProgress(1);
        }
        fn_PtnUpkeepProgress(315 - static_cast<int32_t>(keys.size()));
    });
}

int16_t sb_UpdReldatCin(int32_t SFId, int32_t SFSlotNo, int32_t firstTerm, int16_t mode) {
    return fn_RunPtnUpkeep("sb_UpdReldatCin", [&] {
        std::vector<typCIn> inputs;
        const bool slotGone = SFId != 0 && SFSlotNo != 0 && firstTerm == 0;
        const bool blockMoved = SFId != 0 && SFSlotNo != 0 && firstTerm != 0;
        if (slotGone || blockMoved) {
            fn_Read(gfn_CtrInSelectRs(0, 0, 0, inputs, slotGone ? 5 : 8));
        }
        for (typCIn& in : inputs) {
            fn_PtnUpkeepProgress(1);
            bool write = false;
            if (slotGone && in.Monitor_SFID == SFId && in.Monitor_SFSlotNo == SFSlotNo) {
                in.Name.clear();
                in.Function = in.Monitor_SFID = in.Monitor_SFSlotNo = in.Monitor_SSNo = 0;
                write = true;
            } else if (blockMoved && mode == 0 &&
                       fn_InRange(in.CoutTermNo, firstTerm, firstTerm + 15)) {
                in.Name.clear();
                in.Function = in.CoutTermNo = 0;
                write = true;
            } else if (blockMoved && in.CoutTermNo >= (mode == 0 ? firstTerm + 16 : firstTerm)) {
                in.CoutTermNo += mode == 0 ? -16 : 16;
                write = true;
            }
            if (write) {
                gsb_Step(gfn_CtrInUpDateRs(in));
            }
        }
        fn_PtnUpkeepProgress(128 - static_cast<int32_t>(inputs.size()));
    });
}
