// The save of the pattern dialog: the six writers of the flagged rows in table order, each
// writing the fields in which a flagged row differs from its list as read at the save, then
// the reference clean-up of every pattern that was used when last stored and is not used now,
// all in one pass (PtnRefClear.h), counted one step per pattern slot of the unit whether it is
// cleaned or not.
#include <algorithm>

#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/PtnRefClear.h"
#include "data/model/SelectionBits.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/tables/BasePtnTables.h"
#include "data/tables/PatternTables.h"
#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "settings/ptn/PtnRecordAccess.h"

namespace {

// Empties a pattern that names a source but no zone; its outputs stay.
template <class Ptn>
bool EmptyWithoutZone(Ptn& p, int32_t& source) {
    if (source == 0 || gfn_GetUseStateZ(p.Zone) != 0) {
        return false;
    }
    p.Name.clear();
    source = 0;
    p.Use = 0;
    return true;
}

// The writer of a list as a call of the plan, its progress the rows flagged: it compares them
// with the list as select reads it at the save (gfn_WriteAgainstFile).
template <class Row, class Write, class Select>
void AddWriter(typSavePlan& plan, const char* name, Write write, std::vector<Row>& rows,
               const int16_t& n, const std::vector<int16_t>& flags, int32_t KZId, int16_t MsgNo,
               Select select) {
    const int32_t flagged = gfn_GetChgCnt(flags, static_cast<int16_t>(flags.size() - 1));
    plan.Add(name, flagged, [=, &rows, &n, &flags] {
        return gfn_WriteAgainstFile<Row>(flagged != 0, select, [&](std::span<const Row> file) {
            return write(rows, n, flags, KZId, MsgNo, file);
        });
    });
}

}  // namespace

void clsPtnSetModel::sb_DelNoZonePtn() {
    for (int32_t i = 0; i < m_W.Cnt[2]; ++i) {
        auto& p = m_W.EvPtn[gfn_Index(i)];
        if (EmptyWithoutZone(p, p.EVNo)) {
            Flag(kPtnEV, i);
        }
    }
    for (int32_t i = 0; i < m_W.Cnt[1]; ++i) {
        auto& p = m_W.IntPtn[gfn_Index(i)];
        if (EmptyWithoutZone(p, p.KZSlotNo)) {
            Flag(kPtnInt, i);
        }
    }
}

typSavePlan clsPtnSetModel::PlanSave() {
    auto& w = m_W;
    const int32_t k = w.KzId;
    typSavePlan plan;
    plan.ReportKey = k;
    auto& chg = w.ChgPtn;
    AddWriter(plan, "gsb_WriteCoutPtn", gsb_WriteCoutPtn, w.CoutPtn, w.Cnt[0], chg[0], k, 331,
              [k](auto& r) { return gfn_OutPtnSelectRs(k, 0, r); });
    AddWriter(plan, "gsb_WriteIntPtn", gsb_WriteIntPtn, w.IntPtn, w.Cnt[1], chg[1], k, 301,
              [k](auto& r) { return gfn_IntPtnSelectRs(k, 0, r); });
    AddWriter(plan, "gsb_WriteEVPtn", gsb_WriteEVPtn, w.EvPtn, w.Cnt[2], chg[2], k, 311,
              [k](auto& r) { return gfn_EvPtnSelectRs(k, 0, r); });
    // The base patterns as stored, without the completion of missing ones that the dialog's
    // read makes (it has made it already).
    AddWriter(plan, "gsb_WriteBasePtn", gsb_WriteBasePtn, w.BasePtn, w.Cnt[3], chg[3], k, 321,
              [k](auto& r) {
                  return gfn_SelectRows("gfn_BasePtnSelectRs", gfn_BasePtnDesc(), enmSelShape::A, r,
                                        gfn_KeyTerm("KZId", k), "KZId,BasePtnID");
              });
    AddWriter(plan, "gsb_WriteVolPtn", gsb_WriteVolPtn, w.VolPtn, w.Cnt[5], chg[4], k, 341,
              [k](auto& r) { return gfn_VolPtnSelectRs(k, 0, r); });
    // The base-zone rows from the first on.
    const auto fromFirst = [](std::vector<typBaseZone>& rows, int16_t n, ChgFlags flags,
                              int32_t KZId, int16_t MsgNo, std::span<const typBaseZone> file) {
        int16_t start = 0;
        return gsb_WriteBaseZone(rows, n, start, flags, KZId, MsgNo, file);
    };
    AddWriter(plan, "gsb_WriteBaseZone", fromFirst, w.BaseZone, w.Cnt[4], w.ChgBaseZone, k, 381,
              [k](auto& r) { return gfn_BaseZoneSelectRs(k, 0, 0, r); });
    int32_t total = 0;
    for (const auto& call : plan.Calls) {
        total += call.Progress;
    }
    std::vector<typPtnRefs> refs;
    std::string text;
    int32_t cleared = 0;
    for (int16_t kind = 0; kind < kPtnKinds; ++kind) {
        const typPtnKindInfo& info = gfn_PtnKindInfo(kind);
        typPtnRefs set{info.Column, info.RmKeys, kFalse, k, {}};
        const int16_t n = Count(kind);
        for (int32_t i = 0; i < n; ++i) {
            if (w.LoadUse[gfn_Index(kind)][gfn_Index(i)] == 1 && UseOf(kind, i) == 0) {
                WithRecord(w, kind, i, [&](auto& r) { set.Ids.push_back(IdOf(r)); });
            }
        }
        plan.Advance(std::max<int32_t>(info.Capacity, n) - static_cast<int32_t>(set.Ids.size()));
        if (!set.Ids.empty()) {
            text += (text.empty() ? "" : ";") + set.Column;
            for (const int32_t id : set.Ids) {
                text += "," + std::to_string(id);
            }
            cleared += static_cast<int32_t>(set.Ids.size());
            refs.push_back(std::move(set));
        }
    }
    if (cleared != 0) {
        // One pass over the referring tables for every pattern taken out of use.
        plan.Add("gsb_UpdReldatPtns(" + text + ")", cleared,
                 [refs] { return gsb_UpdReldatPtns(refs); });
    }
    plan.ProgressTotal = total + gfn_GetReldatCnt(2);
    return plan;
}

int16_t clsPtnSetModel::Save() {
    sb_DelNoZonePtn();
    const typSavePlan plan = PlanSave();
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        return -2;
    }
    for (auto& flags : m_W.ChgPtn) {
        std::fill(flags.begin(), flags.end(), kFalse);
    }
    std::fill(m_W.ChgBaseZone.begin(), m_W.ChgBaseZone.end(), kFalse);
    TakeLoadUse();
    m_Dirty = false;
    return 0;
}
