// The save of the pattern dialog: the six writers of the flagged rows in table order, then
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
#include "platform/IndexCast.h"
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
    auto flagged = [&](const std::vector<int16_t>& flags) {
        return gfn_GetChgCnt(flags, static_cast<int16_t>(flags.size() - 1));
    };
    auto& chg = w.ChgPtn;
    plan.Add("gsb_WriteCoutPtn", flagged(chg[0]), [&w, k] {
        return gsb_WriteCoutPtn(w.CoutPtn, w.Cnt[0], w.ChgPtn[0], k, 331, w.Stored.CoutPtn);
    });
    plan.Add("gsb_WriteIntPtn", flagged(chg[1]), [&w, k] {
        return gsb_WriteIntPtn(w.IntPtn, w.Cnt[1], w.ChgPtn[1], k, 301, w.Stored.IntPtn);
    });
    plan.Add("gsb_WriteEVPtn", flagged(chg[2]), [&w, k] {
        return gsb_WriteEVPtn(w.EvPtn, w.Cnt[2], w.ChgPtn[2], k, 311, w.Stored.EvPtn);
    });
    plan.Add("gsb_WriteBasePtn", flagged(chg[3]), [&w, k] {
        return gsb_WriteBasePtn(w.BasePtn, w.Cnt[3], w.ChgPtn[3], k, 321, w.Stored.BasePtn);
    });
    plan.Add("gsb_WriteVolPtn", flagged(chg[4]), [&w, k] {
        return gsb_WriteVolPtn(w.VolPtn, w.Cnt[5], w.ChgPtn[4], k, 341, w.Stored.VolPtn);
    });
    plan.Add("gsb_WriteBaseZone", flagged(w.ChgBaseZone), [&w, k] {
        int16_t start = 0;
        return gsb_WriteBaseZone(w.BaseZone, w.Cnt[4], start, w.ChgBaseZone, k, 381,
                                 w.Stored.BaseZone);
    });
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
    TakeStored();
    m_Dirty = false;
    return 0;
}
