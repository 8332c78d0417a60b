// The save of the SF unit property dialog: the SF row, the changed slots' modules through the
// module writers, the whole amplifier, zone and control-input tables, the default input and
// output names, the position upkeep of what came and went, and the supervision factors'
// input-fault bits; then the next SF unit's link flags follow.
#include <functional>
#include <memory>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/Checked.h"
#include "data/model/DefaultNames.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SfEdits.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/SvFactReach.h"
#include "data/tables/TableAccess.h"
#include "diagram/DgmLists.h"
#include "platform/IndexCast.h"
#include "settings/sf/SfPropModel.h"

// Filled by Plan before a call has run, because one of the plan's calls already changes both
// globals while the save can still fail.
struct clsSfPropModel::typSaveState {
    std::vector<typSf> SfUnits;  // the globals before the save, back after a failure
    std::vector<typSfSlot> SfSlots;
};

namespace {

// Whether a list holds rows of the key row's slot (for control outputs: a block of 16 that
// starts with it). The scan direction does not change the answer.
bool HasSlotRow(const std::vector<typAmp>& rows, int16_t n, const typAmp& key) {
    return gfn_GetExistAmp(key, rows, n, 1) != 0;
}
bool HasSlotRow(const std::vector<typCIn>& rows, int16_t n, const typCIn& key) {
    return gfn_GetExistCin(key, rows, n, 1) != 0;
}
bool HasSlotRow(const std::vector<typCOut>& rows, int16_t n, const typCOut& key) {
    return gfn_GetExistCout(key, rows, n, 1) != 0;
}

// Writes every row of a list: all flags set.
template <class Row, class Writer>
std::function<int16_t()> WriteAll(const std::vector<Row>& rows, int16_t n, int32_t key,
                                  int16_t MsgNo, Writer writer) {
    // The closure owns its copy of the rows, taken when the plan is built, so later edits of the
    // working set do not reach the write. It is mutable because the writers take the rows by
    // non-const reference. Just the first n rows get a flag.
    return [copy = std::vector<Row>(rows), n, key, MsgNo, writer]() mutable {
        const std::vector<int16_t> all(gfn_Index(n), kTrue);
        return writer(copy, n, all, key, MsgNo);
    };
}

// A plan's call whose map shifts the batch keeps (BitRenumber.h).
std::function<int16_t()> Gathered(const std::shared_ptr<clsMapShiftBatch>& batch,
                                  std::function<int16_t()> edit) {
    // The shared pointer is captured by value, so the batch lives as long as the last call that
    // feeds it or walks it, well after Plan has returned.
    return [batch, edit = std::move(edit)] { return batch->Gather(edit); };
}

// The call that walks what the batch kept: 0 done, as the plan's calls say it.
std::function<int16_t()> Walked(const std::shared_ptr<clsMapShiftBatch>& batch, const char* name) {
    // Walk reports success as -1, while a plan's call reports it as 0. Anything else becomes -2,
    // which fails the save.
    return [batch, name] { return batch->Walk(name) == -1 ? int16_t{0} : int16_t{-2}; };
}

}  // namespace

// Builds the plan without running a call. The copies of the globals end with st on return, so a
// failed run of this plan could not be undone. One of its calls also holds this model's pointer.
typSavePlan clsSfPropModel::PlanSave() {
    typSaveState st;
    return Plan(st);
}

// Turns the working set into an ordered list of calls and runs none of them. Most calls capture
// copies of what they need; the AfterCommit step reads m_W when it runs. What came and went is
// found by comparing the Org lists with the current ones, so those must still describe the state
// before the edits.
typSavePlan clsSfPropModel::Plan(typSaveState& st) {
    const typSfPropWork& w = m_W;
    const int32_t sf = w.SfId;
    typSavePlan plan;
    plan.ReportKey = sf;
    st.SfUnits = g_SfUnitTbl;
    st.SfSlots = g_SfSlotTbl;

    // The progress total: the save's own steps and the upkeep runs it will call.
    std::array<int32_t, 10> oldKind{};
    // The global table still holds the modules from before the save here. A slot without a row
    // counts as kind 0, an empty slot.
    for (int32_t i = 0; i < 10; ++i) {
        const int16_t at = fn_FindSFSlotIdx(g_SfSlotTbl, sf, i + 1);
        oldKind[gfn_Index(i)] = at < 0 ? 0 : g_SfSlotTbl[gfn_Index(at)].Module;
    }
    // The fixed part must match the steps below: 20 + 30 + 50 + 20 + 50 = 170 once, and 100 + 150
    // + 50 = 300 for a changed slot. Two changed slots start at 170 + 600 = 770 before the upkeep
    // runs are added. A changed step amount has to be changed here too.
    int32_t total = 170 + 300 * gfn_GetChgCnt(w.SlotChg, 10);
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t now = w.SlotRec[gfn_Index(i)].Module;
        // Only a swap between two different amplifier kinds counts here. An amplifier that comes
        // or goes is counted by the list comparisons below.
        if (gfn_IsAmpListKind(oldKind[gfn_Index(i)]) && gfn_IsAmpListKind(now) &&
            oldKind[gfn_Index(i)] != now) {
            total += 2 * gfn_GetReldatCnt(100);
        }
    }
    for (int32_t i = 0; i < w.OrgAmpCnt; ++i) {
        if (!HasSlotRow(w.AmpRec, w.AmpCnt, w.OrgAmpRec[gfn_Index(i)])) {
            total += gfn_GetReldatCnt(100) + gfn_GetReldatCnt(11);
        }
    }
    for (int32_t i = 0; i < w.AmpCnt; ++i) {
        if (!HasSlotRow(w.OrgAmpRec, w.OrgAmpCnt, w.AmpRec[gfn_Index(i)])) {
            total += gfn_GetReldatCnt(100) + gfn_GetReldatCnt(10);
        }
    }
    // Outputs are compared once per block of 16, as the upkeep loop further down does, so a
    // removed output module adds one run. Inputs are compared row by row and add one run for each
    // row that went or came.
    for (int32_t i = 0; i < w.OrgCoutCnt; i += 16) {
        if (!HasSlotRow(w.CoutRec, w.CoutCnt, w.OrgCoutRec[gfn_Index(i)])) {
            total += gfn_GetReldatCnt(101) + gfn_GetReldatCnt(13);
        }
    }
    for (int32_t i = 0; i < w.CoutCnt; i += 16) {
        if (!HasSlotRow(w.OrgCoutRec, w.OrgCoutCnt, w.CoutRec[gfn_Index(i)])) {
            total += gfn_GetReldatCnt(101) + gfn_GetReldatCnt(12);
        }
    }
    for (int32_t i = 0; i < w.OrgCinCnt; ++i) {
        total +=
            HasSlotRow(w.CinRec, w.CinCnt, w.OrgCinRec[gfn_Index(i)]) ? 0 : gfn_GetReldatCnt(23);
    }
    for (int32_t i = 0; i < w.CinCnt; ++i) {
        total +=
            HasSlotRow(w.OrgCinRec, w.OrgCinCnt, w.CinRec[gfn_Index(i)]) ? 0 : gfn_GetReldatCnt(23);
    }
    plan.ProgressTotal = total;

    plan.Add("gfn_SFUpDateRs" + gfn_CallArgs({sf}), 20,
             [rec = w.SfRec] { return gfn_SFUpDateRs(rec); });
    // Only switching the standby amplifier off needs this call. Switching it on, or leaving it as
    // it was, adds nothing to the plan here.
    if (w.OrgSAmpUse != w.SfRec.SAmpUse && w.SfRec.SAmpUse == 0) {
        plan.Add("gsb_UpdReldatSAmp" + gfn_CallArgs({sf, 0}), 0,
                 [sf] { return gsb_UpdReldatSAmp(sf, 0); });
    }
    plan.Advance(30);

    // The slots' map shifts in one walk, before anything reads the maps.
    const auto slots = std::make_shared<clsMapShiftBatch>();
    for (int32_t i = 0; i < 10; ++i) {
        if (w.SlotChg[gfn_Index(i)] != kTrue) {
            continue;
        }
        // Copied by value because the closures below run after this loop has ended.
        const typSfSlot slot = w.SlotRec[gfn_Index(i)];
        const int32_t s = slot.SFSlotNo;
        const int32_t kind = slot.Module;
        const int32_t fam = gfn_SfFamilies(kind);
        plan.Advance(100);
        // Stays a default record when the slot has no row in the list; the same holds for the SS
        // record below.
        typAmp amp;
        if (const int32_t a = gfn_FirstOfSlot(w.AmpRec, w.AmpCnt, sf, s); a >= 0) {
            amp = w.AmpRec[gfn_Index(a)];
        }
        typSS ss;
        if (const int32_t x = gfn_FirstOfSlot(w.SsRec, w.SsCnt, sf, s); x >= 0) {
            ss = w.SsRec[gfn_Index(x)];
        }
        // The first matching branch wins, so the order matters. A kind can belong to several
        // families: one that is both amplifier and SS goes through fnc_AmpAdd with its zone count,
        // and only an SS kind without an amplifier reaches fnc_SSAdd. A kind of none of these
        // families gets no module call, but its slot row is still written.
        if (kind == 0) {
            plan.Add("fnc_SfSlotDelete" + gfn_CallArgs({sf, s}), 0,
                     Gathered(slots, [sf, s] { return fnc_SfSlotDelete(sf, s); }));
        } else if ((fam & kSfFamAmp) != 0) {
            // SSNum counts only for an amplifier kind that is also an SS kind; a plain amplifier
            // passes 0 zones.
            const int32_t zones = (fam & kSfFamSs) != 0 ? ss.SSNum : 0;
            plan.Add("fnc_AmpAdd" + gfn_CallArgs({sf, s, zones, kind}), 0,
                     Gathered(slots, [amp, zones, kind] { return fnc_AmpAdd(amp, zones, kind); }));
        } else if ((fam & kSfFamSs) != 0) {
            plan.Add("fnc_SSAdd" + gfn_CallArgs({sf, s, kind}), 0,
                     Gathered(slots, [ss, kind] { return fnc_SSAdd(ss, kind); }));
        } else if ((fam & kSfFamCin) != 0) {
            plan.Add("fnc_CtrInAdd" + gfn_CallArgs({sf, s, kind}), 0,
                     Gathered(slots, [sf, s, kind] { return fnc_CtrInAdd(sf, s, kind); }));
        } else if ((fam & kSfFamCout) != 0) {
            plan.Add("fnc_CtrOutAdd" + gfn_CallArgs({sf, s}), 0,
                     Gathered(slots, [sf, s] { return fnc_CtrOutAdd(sf, s); }));
        } else if ((fam & kSfFamWatari) != 0) {
            typWatari watari;
            if (const int32_t x = gfn_FirstOfSlot(w.WatariRec, w.WatariCnt, sf, s); x >= 0) {
                watari = w.WatariRec[gfn_Index(x)];
            }
            plan.Add("fnc_WatariAdd" + gfn_CallArgs({sf, s}), 0,
                     Gathered(slots, [watari] { return fnc_WatariAdd(watari); }));
        }
        plan.Advance(150);
        // The slot's own row is written after the call for its module, and for an emptied slot as
        // well.
        plan.Add("gfn_SfSlotUpDateRs" + gfn_CallArgs({sf, s}), 50,
                 [slot] { return gfn_SfSlotUpDateRs(slot); });
    }

    // Without a changed slot nothing was gathered, so there is nothing to walk.
    if (gfn_GetChgCnt(w.SlotChg, 10) > 0) {
        plan.Add("gfn_MapShifts", 0, Walked(slots, "fnc_SfSlots"));
    }

    // The next SF unit's link flags follow this unit's crossing modules as saved; the slots
    // and the unit go into the model first (a failed save puts the model back).
    plan.Add("gsb_UpdSFConnect" + gfn_CallArgs({sf + 1}), 50, [this, sf] {
        // Must come before the link update in the same call, and it runs when the plan runs, not
        // when it is built. From here on the globals hold the new state although later steps can
        // still fail.
        AfterCommit();
        return gsb_UpdSFConnect(sf + 1);
    });

    // The count test also keeps out a list that could not be read when the dialog opened, since
    // such a list is empty. The zone and input writes below follow the same rule.
    if (w.AmpCnt > 0) {
        plan.Add("gsb_WriteAmp" + gfn_CallArgs({w.AmpCnt}), 0,
                 WriteAll(w.AmpRec, w.AmpCnt, w.KzId, 101,
                          [](auto& r, int16_t n, const auto& f, int32_t k, int16_t m) {
                              return gsb_WriteAmp(r, n, f, k, m);
                          }));
    }
    if (w.ZoneCnt > 0) {
        plan.Add("gsb_WriteOutZone" + gfn_CallArgs({w.ZoneCnt}), 0,
                 WriteAll(w.ZoneRec, w.ZoneCnt, w.KzId, 221,
                          [](auto& r, int16_t n, const auto& f, int32_t k, int16_t m) {
                              return gsb_WriteOutZone(r, n, f, k, m);
                          }));
    }
    plan.Advance(20);
    if (w.CinCnt > 0) {
        plan.Add("gsb_WriteCIn" + gfn_CallArgs({w.CinCnt}), 0,
                 WriteAll(w.CinRec, w.CinCnt, w.KzId, 201,
                          [](auto& r, int16_t n, const auto& f, int32_t k, int16_t m) {
                              return gsb_WriteCIn(r, n, f, k, m);
                          }));
    }
    plan.Add("gsb_SetDefCinNm", 0, [] { return gsb_SetDefCinNm(); });
    plan.Add("gsb_SetDefCoutNm", 50, [] { return gsb_SetDefCoutNm(); });

    // Positions that went, from the last, then those that came, from the first.
    for (int32_t i = w.OrgAmpCnt - 1; i >= 0; --i) {
        const typAmp& a = w.OrgAmpRec[gfn_Index(i)];
        if (!HasSlotRow(w.AmpRec, w.AmpCnt, a)) {
            // The number comes from the Org list, since the row is no longer in the current one.
            const int32_t n = gfn_GetAmpNoEX(w.OrgAmpRec, w.OrgAmpCnt, a.SFId, a.SFSlotNo, 0);
            plan.Add("gsb_UpdReldatZone" + gfn_CallArgs({a.SFId, a.SFSlotNo, n, 0}), 0,
                     [a, n] { return gsb_UpdReldatZone(a.SFId, a.SFSlotNo, n, 0); });
        }
    }
    // The amplifier positions that came open in the volume patterns in one walk.
    const auto came = std::make_shared<clsMapShiftBatch>();
    bool anyCame = false;
    // Upwards this time, with numbers from the new list: once the lower positions are in place,
    // each new one is opened at its final number. The removals above run directly; these calls
    // share one batch.
    for (int32_t i = 0; i < w.AmpCnt; ++i) {
        const typAmp& a = w.AmpRec[gfn_Index(i)];
        if (!HasSlotRow(w.OrgAmpRec, w.OrgAmpCnt, a)) {
            anyCame = true;
            const int32_t n = gfn_GetAmpNoEX(w.AmpRec, w.AmpCnt, a.SFId, a.SFSlotNo, 0);
            plan.Add(
                "gsb_UpdReldatZone" + gfn_CallArgs({a.SFId, a.SFSlotNo, n, 1}), 0,
                Gathered(came, [a, n] { return gsb_UpdReldatZone(a.SFId, a.SFSlotNo, n, 1); }));
        }
    }
    if (anyCame) {
        plan.Add("gfn_MapShifts", 0, Walked(came, "fnc_AmpBitAdd"));
    }
    // Starts at the first row of the last block: 40 rows give (39 / 16) * 16 = 32, and 48 rows
    // give 32 too. With no rows the division gives 0, so the count test in the condition is what
    // stops the loop from reading an empty list.
    for (int32_t i = ((w.OrgCoutCnt - 1) / 16) * 16; i >= 0 && w.OrgCoutCnt > 0; i -= 16) {
        const typCOut& c = w.OrgCoutRec[gfn_Index(i)];
        if (!HasSlotRow(w.CoutRec, w.CoutCnt, c)) {
            // The number passed is that of the block's first output, counted from 1: the block at
            // index 16 is passed as 17. A removal also hands over the row's TermNo, an addition 0.
            plan.Add("gsb_UpdReldatCout" + gfn_CallArgs({c.SFId, c.SFSlotNo, i + 1, 0, c.TermNo}),
                     0,
                     [c, i] { return gsb_UpdReldatCout(c.SFId, c.SFSlotNo, i + 1, 0, c.TermNo); });
        }
    }
    for (int32_t i = 0; i < w.CoutCnt; i += 16) {
        const typCOut& c = w.CoutRec[gfn_Index(i)];
        if (!HasSlotRow(w.OrgCoutRec, w.OrgCoutCnt, c)) {
            plan.Add("gsb_UpdReldatCout" + gfn_CallArgs({c.SFId, c.SFSlotNo, i + 1, 1, 0}), 0,
                     [c, i] { return gsb_UpdReldatCout(c.SFId, c.SFSlotNo, i + 1, 1, 0); });
        }
    }
    // Inputs follow the same order as the amplifiers, removals downwards and additions upwards,
    // but with one call for each row. The row's index plus 1 is its running number.
    for (int32_t i = w.OrgCinCnt - 1; i >= 0; --i) {
        if (!HasSlotRow(w.CinRec, w.CinCnt, w.OrgCinRec[gfn_Index(i)])) {
            plan.Add("gsb_UpdReldatCin" + gfn_CallArgs({i + 1, 0}), 0,
                     [i] { return gsb_UpdReldatCin(i + 1, 0); });
        }
    }
    for (int32_t i = 0; i < w.CinCnt; ++i) {
        if (!HasSlotRow(w.OrgCinRec, w.OrgCinCnt, w.CinRec[gfn_Index(i)])) {
            plan.Add("gsb_UpdReldatCin" + gfn_CallArgs({i + 1, 1}), 0,
                     [i] { return gsb_UpdReldatCin(i + 1, 1); });
        }
    }

    // Holds only the first CinCnt inputs, copied when the plan is built. The supervision rows are
    // read when the call runs, after the input positions above have been moved.
    plan.Add(
        "gfn_MaskCinFault", 0,
        [cin = std::vector<typCIn>(w.CinRec.begin(), w.CinRec.begin() + w.CinCnt), key = w.KzId] {
            std::vector<typSavPF> rows;
            const int16_t n = gfn_ReadSavPFInputMapped(rows, key, 360);
            const std::vector<bool> changed = gfn_MaskCinFault(rows, cin);
            std::vector<int16_t> flags(gfn_Index(n), 0);
            // Only rows whose bits changed are flagged for writing. The second bound covers a
            // result shorter than the rows read.
            for (int32_t i = 0; i < n && gfn_Index(i) < changed.size(); ++i) {
                flags[gfn_Index(i)] = changed[gfn_Index(i)] ? kTrue : 0;
            }
            return gsb_WriteSavPF(rows, n, flags, key, 361);
        });
    return plan;
}

// The model takes the saved unit and slots.
void clsSfPropModel::AfterCommit() {
    // The unit is reached by its index, and at() throws if that is out of range. Slots are looked
    // up by number, and one without a row in the table is passed over. Running this twice gives
    // the same result.
    g_SfUnitTbl.at(gfn_Index(m_W.SfIdx)) = m_W.SfRec;
    for (int32_t i = 0; i < 10; ++i) {
        if (m_W.SlotChg[gfn_Index(i)] == kTrue) {
            const int16_t at = fn_FindSFSlotIdx(g_SfSlotTbl, m_W.SfId, i + 1);
            if (at >= 0) {
                g_SfSlotTbl[gfn_Index(at)] = m_W.SlotRec[gfn_Index(i)];
            }
        }
    }
}

int16_t clsSfPropModel::Save() {
    typSaveState st;
    const typSavePlan plan = Plan(st);
    const clsSvFactReachScope reach;  // every supervision-factor run of the save, one read
    // On failure both globals go back to the copies Plan took, which undoes the AfterCommit inside
    // the plan. m_Dirty stays set and the diagram is not touched, so the user's edits remain for
    // another try.
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        g_SfUnitTbl = st.SfUnits;
        g_SfSlotTbl = st.SfSlots;
        return -2;
    }
    // Repeats the assignment already made inside the plan, with the same values.
    AfterCommit();
    m_Dirty = false;
    if (m_Diagram != nullptr) {
        std::array<std::string, 10> names;
        // The names of all ten slots are handed over, changed or not.
        for (int32_t i = 0; i < 10; ++i) {
            names[gfn_Index(i)] = m_W.SlotRec[gfn_Index(i)].Name;
        }
        m_Diagram->SetUnitCaptions(m_W.SfId, m_W.SfRec.Name, names);
        const bool slots = gfn_GetChgCnt(m_W.SlotChg, 9) > 0;
        if (slots || m_W.SAmpChg) {
            m_Diagram->Redraw(m_W, slots);
        }
    }
    return 0;
}

int16_t clsSfPropModel::Apply() {
    if (Save() != 0) {
        return -2;
    }
    // Save leaves the Org lists as they were. Without new snapshots, the next save from the open
    // dialog would find the same rows gone or come again and shift the positions a second time.
    // After a failed save they are kept, so a retry finds the same differences.
    TakeSnapshots();
    return 0;
}
