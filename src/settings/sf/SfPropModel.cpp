/*
 * Holds the editing rules for one SF unit on a working copy of the project's lists. Load fills the
 * copy from the tables, and the edits change only that copy and set m_Dirty. A module change first
 * passes the count checks and the crossing question; then sb_CtrlChgModule creates or removes the
 * slot's rows in each list, and only after that are kept names put back on them. The slot
 * clipboard is given the same checks and the same row update through callbacks. Parameters named
 * slotNo run from 1 to 10, those named idx from 0 to 9.
 */
#include "settings/sf/SfPropModel.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Checked.h"
#include "data/model/DefaultNames.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/SfModules.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/TableAccess.h"
#include "platform/IndexCast.h"
#include "platform/MessagePresenter.h"
#include "settings/SettingRead.h"

// The clipboard knows nothing of SF records: it gets four callbacks, to take a slot's snapshot, to
// put one on a slot, to refuse one that does not fit, and to agree to giving up a slot's present
// module. They capture this, so the model must stay at one address for as long as the clipboard is
// used.
clsSfPropModel::clsSfPropModel(ISfDiagramPort* diagram)
    : m_Diagram(diagram),
      m_Clipboard({[this](int16_t i) { return sb_BldSFSlotRelation(i); },
                   [this](int16_t i, const typSfSlotSnap& s) { sb_UpdSFSlotRelation(i, s); },
                   [this](int16_t i, typSfSlotSnap& s) { return RefuseSnap(i, s); },
                   [this](int16_t i) { return fn_ChkMdlRls(i); }}) {}

// Starts from an empty working set, so nothing of a unit loaded earlier remains. Gives 0 when the
// unit and its slots are there, even if one of the lists could not be read; -2 is the guard's
// result for a failure such as an SFId outside the unit table, where at() throws.
int16_t clsSfPropModel::Load(int32_t KZId, int32_t SFId, int32_t curSlot) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_W = typSfPropWork{};
        m_Dirty = false;
        m_W.KzId = KZId;
        m_W.SfId = SFId;
        m_W.SfIdx = SFId - 1;
        // The slot number becomes an index, and a number outside 1 to 10 selects the first slot: 7
        // gives 6, 0 and 11 give 0.
        m_W.CurSlotIdx = curSlot >= 1 && curSlot <= 10 ? curSlot - 1 : 0;
        m_W.SfRec = g_SfUnitTbl.at(gfn_Index(m_W.SfIdx));
        if (fn_FindSFSlotIdx(g_SfSlotTbl, SFId, -1) < 0) {
            throw std::runtime_error("the SF unit has no slot rows");
        }
        // Each slot by its number: a damaged file may lack a row, and the rows that follow
        // then belong to the next unit.
        for (int32_t i = 0; i < 10; ++i) {
            // A slot without a row gets a placeholder of kind 0 with an empty name, so SlotRec can
            // be indexed by slot throughout; SlotHeld remembers which of the ten came from the
            // table.
            const int16_t at = fn_FindSFSlotIdx(g_SfSlotTbl, SFId, i + 1);
            m_W.SlotHeld[gfn_Index(i)] = at >= 0;
            m_W.SlotRec[gfn_Index(i)] =
                at >= 0 ? g_SfSlotTbl[gfn_Index(at)] : typSfSlot{SFId, i + 1, "", 0};
        }
        typSfPropWork& w = m_W;
        // Every list is read, each failure shown with its box; a list that could not be read
        // stays empty and the dialog shows the SF without those rows. A module change, a slot
        // edit and the standby option renumber and rewrite rows of every list, so they wait
        // for a complete working set; the name edits write only rows that were read.
        w.AmpRead = gfn_ReadChecked("gfn_ReadAmp", w.AmpRec, w.AmpCnt, 0, 100,
                                    [](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); });
        w.SsRead = gfn_ReadChecked("gfn_ReadSS", w.SsRec, w.SsCnt, 0, 230,
                                   [](auto& r) { return gfn_SSSelectRs(0, 0, r); });
        w.ZoneRead = gfn_ReadChecked("gfn_ReadOutZone", w.ZoneRec, w.ZoneCnt, 0, 220,
                                     [](auto& r) { return gfn_OutZoneSelectRs(0, 0, 0, r, 1); });
        w.CinRead =
            gfn_ReadChecked("gfn_ReadCIn", w.CinRec, w.CinCnt, kSfTerminalKzId, 200,
                            [](auto& r) { return gfn_CtrInSelectRs(kSfTerminalKzId, 0, 0, r, 0); });
        w.CoutRead =
            gfn_ReadChecked("gfn_ReadCout", w.CoutRec, w.CoutCnt, kSfTerminalKzId, 210,
                            [](auto& r) { return gfn_CtrOutSelectRs(kSfTerminalKzId, 0, 0, r); });
        w.WatariRead = gfn_ReadChecked("gfn_ReadWatari", w.WatariRec, w.WatariCnt, 0, 240,
                                       [](auto& r) { return gfn_WatariSelectRs(0, 0, r); });
        w.AllRead = w.AmpRead && w.SsRead && w.ZoneRead && w.CinRead && w.CoutRead && w.WatariRead;
        w.OrgSAmpUse = w.SfRec.SAmpUse;
        TakeSnapshots();
        return 0;
    });
}

// Makes the present state the one later changes are compared with: the slot and standby marks are
// cleared, and the amplifiers, outputs and inputs are copied together with their counts. m_Dirty
// is not touched here; Load clears it itself.
void clsSfPropModel::TakeSnapshots() {
    m_W.SlotChg.fill(0);
    m_W.SAmpChg = false;
    m_W.OrgSAmpUse = m_W.SfRec.SAmpUse;
    m_W.OrgAmpRec = m_W.AmpRec;
    m_W.OrgAmpCnt = m_W.AmpCnt;
    m_W.OrgCoutRec = m_W.CoutRec;
    m_W.OrgCoutCnt = m_W.CoutCnt;
    m_W.OrgCinRec = m_W.CinRec;
    m_W.OrgCinCnt = m_W.CinCnt;
}

// Takes the index from 0, so callers that hold a slot number pass slotNo - 1.
void clsSfPropModel::MarkSlot(int32_t idx) {
    m_W.SlotChg[gfn_Index(idx)] = kTrue;
    m_Dirty = true;
}

void clsSfPropModel::SetName(const std::string& name) {
    m_W.SfRec.Name = name;
    m_Dirty = true;
}

void clsSfPropModel::SetStandby(bool on) {
    if (!m_W.AllRead) {
        return;
    }
    // The default name is written only when the option really changes, in either direction, and
    // then replaces a name the user gave: SF 3 gets "SF3-StandbyAmp". Setting the option to the
    // value it has keeps the name but still marks the standby amplifier as changed.
    const int32_t use = on ? 1 : 0;
    if (use != m_W.SfRec.SAmpUse) {
        m_W.SfRec.SAmpUse = use;
        m_W.SfRec.SAmpName = "SF" + std::to_string(m_W.SfId) + "-StandbyAmp";
    }
    m_W.SAmpChg = true;
    m_Dirty = true;
}

// The zones the slot holds now, taken from its SS row; 0 for a kind without an SS or when the row
// is missing. fn_ChkSetCnt uses it to leave the slot's own zones out of the count.
int32_t clsSfPropModel::SlotZones(int32_t idx) const {
    if ((gfn_SfFamilies(m_W.SlotRec[gfn_Index(idx)].Module) & kSfFamSs) == 0) {
        return 0;
    }
    const int32_t s = gfn_FirstOfSlot(m_W.SsRec, m_W.SsCnt, m_W.SfId, idx + 1);
    return s < 0 ? 0 : m_W.SsRec[gfn_Index(s)].SSNum;
}

// Tells whether the lists can take what a new module needs, and shows the reason when they cannot.
// The parameter check selects which limits apply. base is added to the message number, so the same
// refusal is message 9 for a module change and 109 for a pasted slot. zones is read and may be
// lowered; a zoneList other than 0 rules the lowering out.
bool clsSfPropModel::fn_ChkSetCnt(int16_t check, int32_t& zones, int16_t zoneList, int16_t base,
                                  int32_t kind, int32_t idx) {
    const int32_t present = m_W.SlotRec[gfn_Index(idx)].Module;
    const auto refuse = [base](int16_t n) {
        gfn_DspMsg(2, static_cast<int16_t>(base + n), kTrue, "", "", "");
        return false;
    };
    if (check == kSfChkAmp || check == kSfChkAmpZones) {
        // An amplifier already in the slot gives its place to the new one, so changing between
        // amplifier kinds passes even with a full list.
        const int32_t own = (gfn_SfFamilies(present) & kSfFamAmp) != 0 ? 1 : 0;
        if (m_W.AmpCnt + 1 - own > kSfMaxAmps) {
            return refuse(8);
        }
    }
    if (check == kSfChkAmpZones || check == kSfChkZones) {
        const int32_t own = SlotZones(idx);
        if (m_W.ZoneCnt + zones - own > kSfMaxZones) {
            // The room counts the slot's own zones as free. With 1 zone left in the project and 2
            // in the slot, room is 3; five zones asked for do not fit, and the user is offered 3.
            // Only kinds 4 and 5 can be cut this way, and only when at least one zone fits;
            // otherwise the request is refused.
            const int32_t room = kSfMaxZones - m_W.ZoneCnt + own;
            if (zoneList != 0 || (kind != 4 && kind != 5) || room <= 0) {
                return refuse(9);
            }
            const int16_t answer = gfn_DspMsg(2, static_cast<int16_t>(base + 10), kTrue,
                                              std::to_string(zones), std::to_string(room), "");
            if (answer != kResultOk) {
                return false;
            }
            // The lowered count goes back to the caller, which must build its rows with this value
            // and not with the one it asked for.
            zones = room;
        }
    }
    // Inputs and outputs come in blocks of 16: a full list holds 128 or, from a damaged
    // file, more; either way no block fits.
    if (check == kSfChkCin) {
        // The slot's own block is taken off first: a full list of 128 counts as 112 when this slot
        // holds 16 of them, and the change passes.
        const int32_t own = present == 6 || present == 12 ? 16 : 0;
        if (m_W.CinCnt - own >= kSfMaxCins) {
            return refuse(6);
        }
    }
    if (check == kSfChkCout) {
        const int32_t own = present == 7 ? 16 : 0;
        if (m_W.CoutCnt - own >= kSfMaxCouts) {
            return refuse(7);
        }
    }
    return true;
}

// Asks before the unit's last crossing module is given up, and returns true when the change may go
// on. There is no question for the last unit, for a slot of another kind, while another slot still
// holds a crossing, or once m_CrossingAgreed is set.
bool clsSfPropModel::fn_ChkMdlRls(int32_t idx) {
    if (m_W.SfId >= g_KzStatus.SfCnt || m_W.SlotRec[gfn_Index(idx)].Module != 8) {
        return true;
    }
    for (int32_t i = 0; i < 10; ++i) {
        if (i != idx && m_W.SlotRec[gfn_Index(i)].Module == 8) {
            return true;
        }
    }
    // SfIdx is SfId - 1, so SfIdx + 1 is the next unit: for SF 2 it is index 2, which holds SF 3.
    // The test on SfCnt above keeps this index inside the list.
    const typSf& next = g_SfUnitTbl.at(gfn_Index(m_W.SfIdx + 1));
    if ((next.StandbyAmp != 1 && next.Amp != 1) || m_CrossingAgreed) {
        return true;
    }
    return gfn_DspMsg(2, 14, kTrue, "", "", "") != kResultCancel;
}

// Returns 0 after a change, 1 when the slot already has the chosen kind, and -2 when the slot
// cannot be edited or the change was refused. listPos is a position in the module list, not a
// kind; fn_CnvData converts between the two, from kind to position with 1 and back with 0.
int16_t clsSfPropModel::SetModule(int32_t slotNo, int16_t listPos) {
    const int32_t idx = slotNo - 1;
    if (!SlotEditable(idx)) {
        return -2;
    }
    typSfSlot& slot = m_W.SlotRec[gfn_Index(idx)];
    if (listPos == fn_CnvData(slot.Module, 1)) {
        return 1;
    }
    const int32_t kind = fn_CnvData(listPos, 0);
    int32_t zones = 0;
    bool fits = true;
    if (gfn_IsAmpListKind(kind)) {
        // With a single zone asked for, the offer to cut never comes up: when one zone does not
        // fit, the room is 0 or less and the change is refused.
        zones = 1;
        fits = fn_ChkSetCnt(kSfChkAmpZones, zones, 0, 0, kind, idx);
    } else if (kind == 6) {
        fits = fn_ChkSetCnt(kSfChkCin, zones, 0, 0, kind, idx);
    } else if (kind == 7) {
        fits = fn_ChkSetCnt(kSfChkCout, zones, 0, 0, kind, idx);
    }
    // Both checks stand before the first write, so a refusal leaves the working set as it was. The
    // crossing question comes second, so that nobody is asked about a change that would not fit
    // anyway.
    if (!fits || !fn_ChkMdlRls(idx)) {
        return -2;
    }
    // Between amplifier kinds the amplifier keeps its name (and its attenuator and bypass).
    std::string keepName;
    const bool keep = gfn_IsAmpListKind(slot.Module) && gfn_IsAmpListKind(kind);
    if (keep) {
        const int32_t a = gfn_FirstOfSlot(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo);
        keepName = a < 0 ? std::string() : m_W.AmpRec[gfn_Index(a)].Name;
    }
    slot.Module = kind;
    slot.Name = gfn_SfModuleName(kind, slotNo);
    sb_CtrlChgModule(slotNo, kind, zones);
    if (keep) {
        // The row is looked up again, because sb_CtrlChgModule may have moved or rebuilt the
        // amplifier list and the earlier position need not hold any more.
        const int32_t a = gfn_FirstOfSlot(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo);
        if (a >= 0) {
            m_W.AmpRec[gfn_Index(a)].Name = keepName;
        }
    }
    MarkSlot(idx);
    return 0;
}

// Returns -2 when the slot cannot be edited or the zones do not fit. 0 covers both a change made
// and a request with nothing to do, such as another kind, a count outside 1 to 5 or the present
// count.
int16_t clsSfPropModel::SetZoneCount(int32_t slotNo, int32_t zones) {
    const int32_t idx = slotNo - 1;
    if (!SlotEditable(idx)) {
        return -2;
    }
    const int32_t kind = m_W.SlotRec[gfn_Index(idx)].Module;
    // The zone count of an amplifier with a 5-station SS (kind 4) is set only by the program
    // (its module change, the supervision type); the user changes a 5-station SS module's.
    if (kind != 5 || zones < 1 || zones > 5 || zones == SlotZones(idx)) {
        return 0;
    }
    // zoneList is 2 here, so a count that does not fit is refused and never cut; asked therefore
    // still equals zones afterwards.
    int32_t asked = zones;
    if (!fn_ChkSetCnt(kSfChkZones, asked, 2, 0, 0, idx)) {
        return -2;
    }
    // The zones are updated before the SS rows, so this call is handed SS rows that still hold the
    // old count. gsb_UpdSS stores the new one afterwards; keep the order.
    gsb_UpdOutZoneChg(m_W.ZoneRec, m_W.ZoneCnt, m_W.SfId, slotNo, zones, m_W.SsRec, m_W.SsCnt,
                      m_W.AmpRec, m_W.AmpCnt);
    gsb_UpdSS(m_W.SsRec, m_W.SsCnt, 1, m_W.SfId, slotNo, zones);
    MarkSlot(idx);
    return 0;
}

// The working set's records of the slot brought in line with kind: every family the kind
// carries is created (or kept) with default rows, every other one removed.
void clsSfPropModel::sb_CtrlChgModule(int32_t slotNo, int32_t kind, int32_t zones) {
    typSfPropWork& w = m_W;
    const int32_t fam = gfn_SfFamilies(kind);
    // Each update routine gets 1 to create or keep the slot's rows and 0 to remove them. A kind
    // with control inputs alone gives 1 to gsb_UpdCIn and 0 to the other five.
    const auto mode = [fam](int32_t f) -> int16_t { return (fam & f) != 0 ? 1 : 0; };
    gsb_UpdAmp(w.AmpRec, w.AmpCnt, mode(kSfFamAmp), w.SfId, slotNo,
               (fam & kSfFamStandby) != 0 ? 1 : 0);
    // Placed after the amplifiers and before the SS rows: it receives the amplifier list already
    // updated, and the SS rows as they were before this change.
    gsb_UpdOutZone(w.ZoneRec, w.ZoneCnt, mode(kSfFamSs), w.SfId, slotNo, zones, w.SsRec, w.SsCnt,
                   w.AmpRec, w.AmpCnt);
    gsb_UpdSS(w.SsRec, w.SsCnt, mode(kSfFamSs), w.SfId, slotNo, zones);
    gsb_UpdCIn(w.CinRec, w.CinCnt, mode(kSfFamCin), kSfTerminalKzId, w.SfId, slotNo);
    gsb_UpdCOut(w.CoutRec, w.CoutCnt, mode(kSfFamCout), kSfTerminalKzId, w.SfId, slotNo);
    gsb_UpdWatari(w.WatariRec, w.WatariCnt, mode(kSfFamWatari), w.SfId, slotNo);
}

// idx counts from 0. The clipboard does its work through the callbacks set in the constructor; the
// slot is marked only when it reports success, so a refused action leaves the marks unchanged.
bool clsSfPropModel::GridAction(int16_t action, int16_t idx,
                                const clsSlotClipboard<typSfSlotSnap>::typSaved& saved) {
    if (!SlotEditable(idx) || !m_Clipboard.Run(action, idx, saved)) {
        return false;
    }
    MarkSlot(idx);
    return true;
}

// Copies the slot and the rows its kind carries. A row that is not found is left at its default or
// out of the list, without an error.
typSfSlotSnap clsSfPropModel::sb_BldSFSlotRelation(int16_t idx) const {
    const typSfPropWork& w = m_W;
    typSfSlotSnap snap;
    snap.Slot = w.SlotRec[gfn_Index(idx)];
    const int32_t slotNo = idx + 1;
    const int32_t fam = gfn_SfFamilies(snap.Slot.Module);
    if ((fam & kSfFamAmp) != 0) {
        if (const int32_t a = gfn_FirstOfSlot(w.AmpRec, w.AmpCnt, w.SfId, slotNo); a >= 0) {
            snap.Amp = w.AmpRec[gfn_Index(a)];
        }
    }
    if ((fam & kSfFamSs) != 0) {
        if (const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, slotNo); s >= 0) {
            snap.Ss = w.SsRec[gfn_Index(s)];
        }
        // Only stations that are found are taken, so Zones can be shorter than SSNum. Putting the
        // snapshot back goes by the length of Zones: with SSNum 3 and station 2 missing, two zones
        // are written, numbered 1 and 2.
        for (int32_t station = 1; station <= snap.Ss.SSNum; ++station) {
            const int16_t z = gfn_GetOutZoneIdx(w.ZoneRec, w.ZoneCnt, w.SfId, slotNo, station, -1);
            if (z >= 0) {
                snap.Zones.push_back(w.ZoneRec[gfn_Index(z)]);
            }
        }
    }
    // The slot's 16 control inputs (outputs) under KZ unit 1, terminal by terminal.
    const auto block = [&](const auto& rows, int16_t n, auto& into, auto lookup) {
        for (int32_t term = 1; term <= 16; ++term) {
            const int16_t k = lookup(rows, n, 1, w.SfId, slotNo, term, int16_t{-1});
            if (k >= 0) {
                into.push_back(rows[gfn_Index(k)]);
            }
        }
    };
    if ((fam & kSfFamCin) != 0) {
        block(w.CinRec, w.CinCnt, snap.Cin, gfn_GetCinIdx);
    }
    if ((fam & kSfFamCout) != 0) {
        block(w.CoutRec, w.CoutCnt, snap.Cout, gfn_GetCOutIdx);
    }
    if ((fam & kSfFamWatari) != 0) {
        if (const int32_t x = gfn_FirstOfSlot(w.WatariRec, w.WatariCnt, w.SfId, slotNo); x >= 0) {
            snap.Watari = w.WatariRec[gfn_Index(x)];
        }
    }
    return snap;
}

// Puts a snapshot on slot idx in three steps: the slot row, then the rows of its kind through
// sb_CtrlChgModule, then the snapshot's values over those rows. Each record is given this unit's
// and this slot's numbers first, since the snapshot still carries those of the slot it was taken
// from.
void clsSfPropModel::sb_UpdSFSlotRelation(int16_t idx, const typSfSlotSnap& snap) {
    typSfPropWork& w = m_W;
    const int32_t slotNo = idx + 1;
    typSfSlot slot = snap.Slot;
    slot.SFId = w.SfId;
    slot.SFSlotNo = slotNo;
    // An empty slot has its name worked out for the place it lands on, from this unit's and this
    // slot's numbers and the name it brings.
    if (slot.Module == 0) {
        slot.Name = gfn_GetDefNm("Slot-", w.SfId, slotNo, slot.Name);
    }
    w.SlotRec[gfn_Index(idx)] = slot;
    const int32_t fam = gfn_SfFamilies(slot.Module);
    const int32_t zones = (fam & kSfFamSs) != 0 ? static_cast<int32_t>(snap.Zones.size()) : 0;
    sb_CtrlChgModule(slotNo, slot.Module, zones);
    if ((fam & kSfFamAmp) != 0) {
        const int32_t a = gfn_FirstOfSlot(w.AmpRec, w.AmpCnt, w.SfId, slotNo);
        typAmp amp = snap.Amp;
        amp.SFId = w.SfId;
        amp.SFSlotNo = slotNo;
        // The flag follows the module kind and must be set before the next lines, because both the
        // amplifier's number and the prefix of its default name depend on it.
        amp.StandbyFlg = (fam & kSfFamStandby) != 0 ? 1 : 0;
        const int32_t n = gfn_GetAmpNoEX(w.AmpRec, w.AmpCnt, w.SfId, slotNo, amp.StandbyFlg);
        amp.Name = gfn_GetDefNm(amp.StandbyFlg == 1 ? "StandbyAmp-" : "Zone-", n, 0, amp.Name);
        w.AmpRec[gfn_Index(a)] = amp;
    }
    if ((fam & kSfFamSs) != 0) {
        const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, slotNo);
        typSS ss = snap.Ss;
        ss.SFId = w.SfId;
        ss.SFSlotNo = slotNo;
        ss.SSNum = zones;
        w.SsRec[gfn_Index(s)] = ss;
        // The slot's zones stand one after another in the list, so the first position plus j
        // reaches station j + 1.
        const int32_t first = gfn_FirstOfSlot(w.ZoneRec, w.ZoneCnt, w.SfId, slotNo);
        for (int32_t j = 0; j < zones && first >= 0; ++j) {
            typOutZone z = snap.Zones[gfn_Index(j)];
            z.SFId = w.SfId;
            z.SFSlotNo = slotNo;
            z.SSNo = j + 1;
            w.ZoneRec[gfn_Index(first + j)] = z;
        }
        // Runs after the amplifier and the zones are in place, as it works on both lists.
        gsb_SetDefOutZoneNm(w.ZoneRec, w.ZoneCnt, w.AmpRec, w.AmpCnt);
    }
    // Writes a block of inputs or outputs over the rows sb_CtrlChgModule has just provided. These
    // too stand together in terminal order: element 0 goes to the first row as terminal 1, element
    // 15 to the sixteenth as terminal 16.
    const auto copyBlock = [&](auto& rows, int16_t n, const auto& from) {
        const int32_t first = gfn_FirstOfSlot(rows, n, w.SfId, slotNo);
        for (std::size_t j = 0; j < from.size() && first >= 0; ++j) {
            auto row = from[j];
            row.KZId = kSfTerminalKzId;
            row.SFId = w.SfId;
            row.SFSlotNo = slotNo;
            row.TermNo = static_cast<int32_t>(j) + 1;
            rows[gfn_Index(first + static_cast<int32_t>(j))] = row;
        }
    };
    if ((fam & kSfFamCin) != 0) {
        copyBlock(w.CinRec, w.CinCnt, snap.Cin);
    }
    if ((fam & kSfFamCout) != 0) {
        copyBlock(w.CoutRec, w.CoutCnt, snap.Cout);
    }
    if ((fam & kSfFamWatari) != 0) {
        const int32_t x = gfn_FirstOfSlot(w.WatariRec, w.WatariCnt, w.SfId, slotNo);
        typWatari watari = snap.Watari;
        watari.SFId = w.SfId;
        watari.SFSlotNo = slotNo;
        w.WatariRec[gfn_Index(x)] = watari;
    }
}

// Putting a slot of another module on slot idx: the counts of the whole project, the slot's
// own records not counted twice. A 5-station SS may be cut to the zones that fit.
bool clsSfPropModel::RefuseSnap(int16_t idx, typSfSlotSnap& snap) {
    const int32_t kind = snap.Slot.Module;
    const int32_t fam = gfn_SfFamilies(kind);
    // Returns true to refuse. The count may come back lowered from fn_ChkSetCnt, which is why it
    // is compared with the snapshot once more below.
    int32_t zones = static_cast<int32_t>(snap.Zones.size());
    bool fits = true;
    // Kind 1 needs room for an amplifier but brings no zones, so only the amplifier limit is
    // checked.
    if (kind == 1) {
        fits = fn_ChkSetCnt(kSfChkAmp, zones, 0, 100, kind, idx);
    } else if ((fam & kSfFamAmp) != 0) {
        fits = fn_ChkSetCnt(kSfChkAmpZones, zones, 0, 100, kind, idx);
    } else if ((fam & kSfFamSs) != 0) {
        fits = fn_ChkSetCnt(kSfChkZones, zones, 0, 100, kind, idx);
    } else if ((fam & kSfFamCin) != 0) {
        fits = fn_ChkSetCnt(kSfChkCin, zones, 0, 100, kind, idx);
    } else if ((fam & kSfFamCout) != 0) {
        fits = fn_ChkSetCnt(kSfChkCout, zones, 0, 100, kind, idx);
    }
    if (!fits) {
        return true;
    }
    if ((fam & kSfFamSs) != 0 && zones < static_cast<int32_t>(snap.Zones.size())) {
        // The user agreed to fewer zones: of five with room for 3, stations 4 and 5 are dropped,
        // and SSNum is set to match the list.
        snap.Zones.resize(gfn_Index(zones));
        snap.Ss.SSNum = zones;
    }
    return false;
}

std::string clsSfPropModel::AmpNumber(int32_t slotNo, std::string& name) const {
    return gfn_GetAmpNo(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo, name);
}

std::string clsSfPropModel::StandbyNumber(int32_t slotNo, std::string& name) const {
    return gfn_GetSAmpNo(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo, name, m_W.WatariRec,
                         m_W.WatariCnt);
}

std::string clsSfPropModel::ZoneNumber(int32_t slotNo, int32_t station, std::string& name) const {
    return gfn_GetOutZoneNo(m_W.ZoneRec, m_W.ZoneCnt, m_W.SfId, slotNo, station, name);
}

namespace {

// The positions, counted from 1, of a slot's block of 16 rows under KZ unit 1, from the
// position of its first row (-1 when the slot has none).
std::pair<int32_t, int32_t> BlockRange(int16_t first) {
    // A first position of 16, counted from 0, gives 17 to 32. The pair 0, 0 means no block, so
    // callers test first against 0.
    return first < 0 ? std::pair<int32_t, int32_t>{0, 0}
                     : std::pair<int32_t, int32_t>{first + 1, first + 16};
}

}  // namespace

std::pair<int32_t, int32_t> clsSfPropModel::CinRange(int32_t slotNo) const {
    return BlockRange(
        gfn_GetCInNo(m_W.CinRec, m_W.CinCnt, kSfTerminalKzId, m_W.SfId, slotNo, -1, -1));
}

std::pair<int32_t, int32_t> clsSfPropModel::CoutRange(int32_t slotNo) const {
    return BlockRange(
        gfn_GetCOutNo(m_W.CoutRec, m_W.CoutCnt, kSfTerminalKzId, m_W.SfId, slotNo, -1, -1));
}

// With zoneToo the slot's first zone takes the same name. Without an amplifier row nothing is
// written, not even the zone, and the slot is not marked.
void clsSfPropModel::SetAmpName(int32_t slotNo, const std::string& name, bool zoneToo) {
    if (!AmpNameEditable(zoneToo)) {
        return;
    }
    const int32_t a = gfn_FirstOfSlot(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo);
    if (a < 0) {
        return;
    }
    m_W.AmpRec[gfn_Index(a)].Name = name;
    if (zoneToo) {
        const int32_t z = gfn_FirstOfSlot(m_W.ZoneRec, m_W.ZoneCnt, m_W.SfId, slotNo);
        if (z >= 0) {
            m_W.ZoneRec[gfn_Index(z)].Name = name;
        }
    }
    MarkSlot(slotNo - 1);
}

void clsSfPropModel::SetZoneName(int32_t slotNo, int32_t station, const std::string& name) {
    if (!ZoneEditable()) {
        return;
    }
    const int16_t z = gfn_GetOutZoneIdx(m_W.ZoneRec, m_W.ZoneCnt, m_W.SfId, slotNo, station, -1);
    if (z < 0) {
        return;  // the slot has fewer stations
    }
    m_W.ZoneRec[gfn_Index(z)].Name = name;
    MarkSlot(slotNo - 1);
}

// Switching the equalizer on or off also sets its nine bands to 0, so band values set before are
// lost either way. The bypass is cleared only when the caller asks for it.
void clsSfPropModel::SetAmpEq(int32_t slotNo, bool on, bool clearBypass) {
    if (!AmpEditable()) {
        return;
    }
    const int32_t a = gfn_FirstOfSlot(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo);
    if (a < 0) {
        return;
    }
    typAmp& amp = m_W.AmpRec[gfn_Index(a)];
    amp.EQ = on ? 1 : 0;
    for (int32_t b = 0; b < 9; ++b) {
        amp.EQBand[gfn_Index(b)] = 0;
    }
    if (clearBypass) {
        amp.EQBypass = 0;
    }
    MarkSlot(slotNo - 1);
}

void clsSfPropModel::SetOutAtt(int32_t slotNo, bool on) {
    if (!AmpEditable()) {
        return;
    }
    const int32_t a = gfn_FirstOfSlot(m_W.AmpRec, m_W.AmpCnt, m_W.SfId, slotNo);
    if (a >= 0) {
        m_W.AmpRec[gfn_Index(a)].OutAtt = on ? 1 : 0;
        MarkSlot(slotNo - 1);
    }
}

bool clsSfPropModel::CinFault(int32_t slotNo, int32_t term) const {
    const auto [first, last] = CinRange(slotNo);
    // Both first and term count from 1, hence the 2 taken off: first 17 and term 3 give index 18,
    // the block's third row.
    return first > 0 && term >= 1 && term <= 16 &&
           m_W.CinRec[gfn_Index(first + term - 2)].CinFaultCheck == 1;
}

void clsSfPropModel::ToggleCinFault(int32_t slotNo, int32_t term) {
    const auto [first, last] = CinRange(slotNo);
    if (!CinFaultSettable() || !CinEditable() || first == 0 || term < 1 || term > 16) {
        return;
    }
    typCIn& cin = m_W.CinRec[gfn_Index(first + term - 2)];
    // Any value other than 1 counts as off and becomes 1.
    cin.CinFaultCheck = cin.CinFaultCheck == 1 ? 0 : 1;
    MarkSlot(slotNo - 1);
}

// Returns how many of the 16 inputs really changed: with 5 already on, switching all on gives 11.
// When none changes, the slot is not marked; 0 also comes back when the setting is not allowed or
// the slot has no inputs.
int32_t clsSfPropModel::SetAllCinFault(int32_t slotNo, bool on) {
    const auto [first, last] = CinRange(slotNo);
    if (!CinFaultSettable() || !CinEditable() || first == 0) {
        return 0;
    }
    int32_t changed = 0;
    // The range counts from 1 and includes last, so 17 to 32 becomes the indices 16 to 31.
    for (int32_t i = first - 1; i < last; ++i) {
        typCIn& cin = m_W.CinRec[gfn_Index(i)];
        if ((cin.CinFaultCheck == 1) != on) {
            cin.CinFaultCheck = on ? 1 : 0;
            ++changed;
        }
    }
    if (changed > 0) {
        MarkSlot(slotNo - 1);
    }
    return changed;
}
