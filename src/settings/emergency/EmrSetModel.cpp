/*
 * Keeps the working copy (m_W) of one unit's emergency sequence and patterns from load to save.
 * Load reads the lists and derives the combo texts and row tables; each edit then changes m_W,
 * works out whether the pattern is still in use and raises the flags that PlanSave turns into
 * writes. EVOption decides which tabs open and where a pattern's message comes from: the sequence
 * for patterns 1 to 50, the pattern itself from 51 on. sb_ClrNoEVPtn removes zones that have no
 * message, and what it changes is written with the next save.
 */
#include "settings/emergency/EmrSetModel.h"

#include <algorithm>
#include <array>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/Lookups.h"
#include "data/model/PtnRefClear.h"
#include "data/model/SelectionBits.h"
#include "data/model/SettingTexts.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/EmrTables.h"
#include "data/tables/PriEvMsgTables.h"
#include "settings/CheckListBits.h"
#include "settings/SettingRead.h"

namespace {

// EV message kinds the sequence and the patterns may use.
constexpr int32_t kKindEvacuation = 2;
constexpr int32_t kKindAlarm = 3;

// Sets the whole map to zero, so no zone remains selected.
template <class Map>
void ClearMap(Map& map) {
    std::fill(map.begin(), map.end(), uint8_t{0});
}

// A map as bytes; empty for none.
template <class Map>
MapBytes AsBytes(Map* map) {
    // A null map becomes an empty MapBytes, which TogglePtnBit and SetAllPtnBits take as "nothing
    // to edit".
    return map != nullptr ? MapBytes(*map) : MapBytes();
}

// The phase's fields, of a record or of a const one.
template <class Emr>
auto& PhaseEvNo(Emr& e, int16_t phase) {
    // phase counts from 0, and any value other than 0 or 1 lands on the third phase.
    return phase == 0 ? e.Phase1_EVNo : phase == 1 ? e.Phase2_EVNo : e.Phase3_EVNo;
}

template <class Emr>
auto& PhaseContinue(Emr& e, int16_t phase) {
    // There are two durations only: the third phase has none, so callers pass 0 or 1.
    return phase == 0 ? e.Phase1_Continue : e.Phase2_Continue;
}

}  // namespace

// Starts over for a unit. It returns 0 even when lists could not be read, as those stay empty and
// the dialog still opens.
int16_t clsEmrSetModel::Load(int32_t KZId) {
    m_W = typEmrSetWork{};
    m_W.KzId = KZId;
    m_Dirty = false;
    // Unit ids count from 1 and the table from 0, so unit 3 is entry 2. An id outside the table
    // leaves EVOption and the name as a fresh work record has them.
    if (KZId >= 1 && Ix(KZId) <= g_KzUnitTbl.size()) {
        m_W.EVOption = g_KzUnitTbl[Ix(KZId - 1)].EVOption;
        m_W.KzName = g_KzUnitTbl[Ix(KZId - 1)].Name;
    }
    ReadAll();
    gsb_InitZoneInvRow(m_W.ZoneInvRow, m_W.OutZone, m_W.RecCnt[3]);
    gsb_InitCoutInvRow(m_W.CoutInvRow, m_W.Cout, m_W.RecCnt[4]);
    m_W.ZoneAdj = gfn_GetZoneAdj(KZId);
    m_W.CoutAdj = gfn_GetCoutAdj(KZId);
    // With EVOption above 1 the unit's own patterns begin at index 50, and the current pattern
    // starts there.
    m_W.PtnBase = m_W.EVOption > 1 ? kEmrBlock : 0;
    m_W.CurIdx = m_W.PtnBase;
    m_W.EmrPtnChg.assign(Ix(kEmrPtnCount + 1), kFalse);
    m_W.CleanedPtn.assign(Ix(kEmrPtnCount + 1), kFalse);
    m_Popup = {};
    for (auto& clip : m_Clip) {
        // New clipboards, so that a pattern copied or an undo step kept from the previous load
        // cannot be put into this one.
        clip = clsSlotClipboard<typEmrPtn>(ClipHooks());
    }
    // Must come before the clean-up below. OrgUse then holds Use as it was read, so a pattern the
    // clean-up empties counts as taken out of use at save; run later, it would also wipe the
    // CleanedPtn marks.
    TakeLoadUse();
    sb_SetEVMsgCombo();
    sb_SetEVMsgComboEX();
    sb_SetTimeCombo();
    m_W.TabIdx = FirstTab();
    // With the sequence unread its message numbers count as 0, which would strip the zones of
    // patterns 1 to 50, so this pass then starts at index 50.
    sb_ClrNoEVPtn(m_W.SeqUnread ? kEmrBlock : 0, kEmrPtnCount - 1);
    return 0;
}

// Gives the number of lists that could not be read, 0 to 5. The RecCnt positions set here are used
// as plain numbers elsewhere: 0 sequence, 1 patterns, 2 messages, 3 zones, 4 outputs.
int16_t clsEmrSetModel::ReadAll() {
    auto& w = m_W;
    const int32_t k = w.KzId;
    // Unit 1 lists every zone; another unit those of its SF unit, or all when it has none.
    const int32_t sf = k == 1 ? 0 : gfn_GetRelationSFID(k);
    // Every list is read, each failure shown with its message; a list that could not be read
    // stays empty and the dialog opens with what needs it disabled.
    w.SeqUnread = !gfn_ReadChecked("gfn_ReadEmr", w.Emr, w.RecCnt[0], k, 370,
                                   [&](auto& r) { return gfn_EmSelectRs(r); });
    const std::array<bool, 4> read{
        gfn_ReadChecked("gfn_ReadEmrPtn", w.EmrPtn, w.RecCnt[1], k, 350,
                        [&](auto& r) { return gfn_EmPtnSelectRs(0, r, 0); }),
        gfn_ReadChecked("gfn_ReadEVMsg", w.EvMsg, w.RecCnt[2], k, 400,
                        [&](auto& r) { return gfn_EvMsgSelectRs(k, 0, -1, r); }),
        gfn_ReadChecked("gfn_ReadOutZone", w.OutZone, w.RecCnt[3], sf, 220,
                        [&](auto& r) { return gfn_OutZoneSelectRs(sf, 0, 0, r, 1); }),
        gfn_ReadChecked("gfn_ReadCout", w.Cout, w.RecCnt[4], k, 210,
                        [&](auto& r) { return gfn_CtrOutSelectRs(k, 0, 0, r); })};
    return static_cast<int16_t>(std::count(read.begin(), read.end(), false) +
                                (w.SeqUnread ? 1 : 0));
}

// The sequence's three phase lists: none, then the alarm and evacuation messages; each shows
// its phase's message.
void clsEmrSetModel::sb_SetEVMsgCombo() {
    for (int16_t i = 0; i < 3; ++i) {
        auto& list = m_EvList[Ix(i)];
        list.Clear();
        list.Add(m_Texts.NoneText, 0);
        // With EVOption 0 the lists hold nothing but the "none" entry.
        if (m_W.EVOption >= 1) {
            for (const auto& m : m_W.EvMsg) {
                if (m.Kind == kKindAlarm || m.Kind == kKindEvacuation) {
                    list.Add(m.Name, m.EVNo);
                }
            }
        }
        if (HasSequence()) {
            list.Show(PhaseEvNo(m_W.Emr[0], i));
        }
    }
}

// The pattern page's two lists: none, then the alarm messages (patterns 51 to 100) or the
// evacuation messages (101 to 150).
void clsEmrSetModel::sb_SetEVMsgComboEX() {
    for (int16_t b = 0; b < 2; ++b) {
        // Only filled here; ShowPtnEv selects the entry once a pattern is shown.
        auto& list = m_PtnEvList[Ix(b)];
        list.Clear();
        list.Add(m_Texts.NoneText, 0);
        const int32_t kind = b == 0 ? kKindAlarm : kKindEvacuation;
        for (const auto& m : m_W.EvMsg) {
            if (m_W.EVOption >= 1 && m.Kind == kind) {
                list.Add(m.Name, m.EVNo);
            }
        }
    }
}

// The duration list: 1 to 20 in the time unit, then the last text (duration 0); each phase
// shows its duration.
void clsEmrSetModel::sb_SetTimeCombo() {
    m_TimeTexts.clear();
    for (int32_t n = 1; n <= kEmrDurations; ++n) {
        m_TimeTexts.push_back(gfn_EmrDurationText(n, m_Texts.TimeUnit, m_Texts.LastText));
    }
    m_TimeTexts.push_back(m_Texts.LastText);
    for (int16_t i = 0; i < 2; ++i) {
        // -1 means no entry is selected, as there is no sequence to take a duration from.
        m_TimeIdx[Ix(i)] = HasSequence() ? fn_GetListIndex(PhaseContinue(m_W.Emr[0], i)) : -1;
    }
}

// Load puts this tab into TabIdx without asking SelectTab, so it has to be one that RefusalOf
// allows for the same EVOption.
int16_t clsEmrSetModel::FirstTab() const {
    if (m_W.EVOption == 0) {
        return kEmrTabOutputs;
    }
    return m_W.EVOption == 1 ? kEmrTabSequence : kEmrTabPatterns;
}

// Gives the number of the refusal text, or -1 when the tab may open. EVOption 0 opens the outputs
// tab alone, 1 opens every tab, and above 1 only the sequence tab is refused.
int16_t clsEmrSetModel::RefusalOf(int16_t tab) const {
    if (m_W.EVOption > 1) {
        return tab == kEmrTabSequence ? 0 : -1;
    }
    if (m_W.EVOption == 0 && tab != kEmrTabOutputs) {
        return tab == kEmrTabSequence ? 1 : 2;
    }
    return -1;
}

bool clsEmrSetModel::SelectTab(int16_t tab) {
    const int16_t refusal = RefusalOf(tab);
    if (refusal >= 0) {
        gfn_DspMsg(19, refusal, kTrue, "", "", "");
        return false;
    }
    m_W.TabIdx = tab;
    if (tab == kEmrTabPatterns) {
        // PickEv cleans just the current pattern after a message change, so the others are cleaned
        // here, before the page shows them.
        sb_ClrNoEVPtn(0, kEmrPtnCount - 1);
    }
    return true;
}

bool clsEmrSetModel::PickEv(int16_t phase, int32_t index) {
    if (!HasSequence() || !m_EvList.at(Ix(phase)).Pick(index)) {
        return false;
    }
    PhaseEvNo(m_W.Emr[0], phase) = m_EvList[Ix(phase)].Id();
    // Patterns 1 to 50 count their phase-1 and phase-2 zones by the sequence's messages.
    const int32_t first = std::min<int32_t>(kEmrBlock, m_W.RecCnt[1]);
    for (int32_t i = 0; i < first; ++i) {
        auto& p = m_W.EmrPtn[Ix(i)];
        const int32_t before = p.Use;
        // Use can drop to 0 while the zone bits are still there: with no outputs and only phase-1
        // zones, setting phase 1 to "none" makes it 0. Until sb_ClrNoEVPtn clears those bits,
        // picking a message again brings it back to 1.
        sb_SetUseState(i);
        if (p.Use != before) {
            gfn_GetPtnNm(kPtnNameEmr, p.Name, p.Use, m_W.KzId, PtnNumber(i));
            FlagPattern(i);
        }
    }
    m_W.EmrChg = kTrue;
    m_Dirty = true;
    sb_ClrNoEVPtn(m_W.CurIdx, m_W.CurIdx);
    return true;
}

// Entry 0 is duration 1 and entry 19 is duration 20; the last entry, 20, gives 0, the duration
// that runs to the end.
int32_t clsEmrSetModel::DurationOfEntry(int32_t index) {
    return index >= 0 && index < kEmrDurations ? index + 1 : 0;
}

// The reverse of DurationOfEntry: 5 gives entry 4, 0 gives the last entry, and a stored value
// outside the list, such as 25, gives -1 for no selection.
int32_t clsEmrSetModel::fn_GetListIndex(int32_t duration) {
    if (duration == 0) {
        return kEmrDurations;
    }
    return duration >= 1 && duration <= kEmrDurations ? duration - 1 : -1;
}

bool clsEmrSetModel::PickTime(int16_t phase, int32_t index) {
    auto& current = m_TimeIdx.at(Ix(phase));
    // index may equal kEmrDurations, because the list has one more entry after the numbered
    // durations. Picking the entry already shown is no change.
    if (!HasSequence() || index == current || index < 0 || index > kEmrDurations) {
        return false;
    }
    current = index;
    PhaseContinue(m_W.Emr[0], phase) = DurationOfEntry(index);
    m_W.EmrChg = kTrue;
    m_Dirty = true;
    return true;
}

// Index of the last phase that is reached. A duration of 0 lets a phase run to the end, so nothing
// follows it: durations 5 and 0 give 1, the second phase.
int16_t clsEmrSetModel::LastPhase() const {
    if (!HasSequence() || m_W.Emr[0].Phase1_Continue == 0) {
        return 0;
    }
    return m_W.Emr[0].Phase2_Continue == 0 ? 1 : 2;
}

// Flags the sequence even when the name is the same as before, unlike SetAfterFM, which compares
// first.
void clsEmrSetModel::SetPhaseName(int16_t phase, const std::string& name) {
    if (!HasSequence()) {
        return;
    }
    auto& e = m_W.Emr[0];
    (phase == 0 ? e.Phase1_Name : phase == 1 ? e.Phase2_Name : e.Phase3_Name) = name;
    m_W.EmrChg = kTrue;
    m_Dirty = true;
}

bool clsEmrSetModel::SetAfterFM(int32_t value) {
    if (!HasSequence() || m_W.Emr[0].AfterFM == value) {
        return false;
    }
    m_W.Emr[0].AfterFM = value;
    m_W.EmrChg = kTrue;
    m_Dirty = true;
    return true;
}

// Number 0 and a number no longer among the messages both read as the "none" text.
std::string clsEmrSetModel::EvMsgName(int32_t EVNo) const {
    if (EVNo != 0) {
        const int16_t k =
            gfn_GetEVMsgIdx(m_W.EvMsg, static_cast<int16_t>(m_W.EvMsg.size()), m_W.KzId, EVNo, -1);
        if (k >= 0) {
            return m_W.EvMsg[static_cast<std::size_t>(k)].Name;
        }
    }
    return m_Texts.NoneText;
}

std::string clsEmrSetModel::DurationText(int32_t duration) const {
    return gfn_EmrDurationText(duration, m_Texts.TimeUnit, m_Texts.LastText);
}

// phaseTab counts from 1 while the phase fields count from 0, hence the minus 1.
std::string clsEmrSetModel::PhaseEvText(int16_t phaseTab) const {
    if (!HasSequence() || phaseTab < 1 || phaseTab > 3) {
        return m_Texts.NoneText;
    }
    return EvMsgName(PhaseEvNo(m_W.Emr[0], static_cast<int16_t>(phaseTab - 1)));
}

std::string clsEmrSetModel::PhaseTimeText(int16_t phaseTab) const {
    // The third phase stops at this test, as it has no duration field, and shows the "last" text.
    if (!HasSequence() || phaseTab < 1 || phaseTab > 2) {
        return m_Texts.LastText;
    }
    return DurationText(PhaseContinue(m_W.Emr[0], static_cast<int16_t>(phaseTab - 1)));
}

std::string clsEmrSetModel::RowName(int32_t idx) const {
    if (idx < 0 || idx >= m_W.RecCnt[1]) {
        return {};
    }
    const auto& p = m_W.EmrPtn[Ix(idx)];
    // A pattern out of use shows an empty row, whatever name its record still holds.
    return p.Use != 0 ? p.Name : std::string();
}

// The number counts within the unit's own patterns. With PtnBase 0, index 0 is number 1; with
// PtnBase 50, index 50 is 50 - 49 = 1 and index 149 is 100.
int32_t clsEmrSetModel::PtnNumber(int32_t idx) const {
    return m_W.PtnBase == 0 ? idx + 1 : idx - (kEmrBlock - 1);
}

// Works out Use from the pattern's contents without storing it. Above EVOption 1 one zone, one
// output or the pattern's own message is enough. Otherwise zones count only when the sequence has
// a message for their phase, while outputs count alone: zones in phase 1 with Phase1_EVNo 0 give
// 0, and one output added gives 1.
int32_t clsEmrSetModel::UseRule(int32_t idx) const {
    const auto& p = m_W.EmrPtn.at(Ix(idx));
    const bool z1 = gfn_GetUseStateZ(p.Phase1_Zone) != 0;
    const bool z2 = gfn_GetUseStateZ(p.Phase2_Zone) != 0;
    const bool c1 = gfn_GetUseStateC(p.Phase1_Cout) != 0;
    const bool c2 = gfn_GetUseStateC(p.Phase2_Cout) != 0;
    if (m_W.EVOption > 1) {
        return z1 || p.EVNo > 0 || c1 ? 1 : 0;
    }
    const int32_t ev1 = HasSequence() ? m_W.Emr[0].Phase1_EVNo : 0;
    const int32_t ev2 = HasSequence() ? m_W.Emr[0].Phase2_EVNo : 0;
    return (z1 && ev1 > 0) || (z2 && ev2 > 0) || c1 || c2 ? 1 : 0;
}

void clsEmrSetModel::sb_SetUseState(int32_t idx) {
    m_W.EmrPtn.at(Ix(idx)).Use = UseRule(idx);
}

// Clears the zones of patterns first to last whose message is missing, and takes a pattern with
// nothing left out of use. Both ends are clamped to the patterns read, so an empty list does
// nothing.
void clsEmrSetModel::sb_ClrNoEVPtn(int32_t first, int32_t last) {
    const int32_t ev1 = HasSequence() ? m_W.Emr[0].Phase1_EVNo : 0;
    const int32_t ev2 = HasSequence() ? m_W.Emr[0].Phase2_EVNo : 0;
    last = std::min<int32_t>(last, m_W.RecCnt[1] - 1);
    for (int32_t i = std::max(first, 0); i <= last; ++i) {
        auto& p = m_W.EmrPtn[Ix(i)];
        // The copy is compared at the end, so only patterns that really changed are marked.
        const typEmrPtn before = p;
        bool empty = false;
        if (i >= kEmrBlock) {
            if (p.EVNo <= 0) {
                ClearMap(p.Phase1_Zone);
            }
            empty = gfn_GetUseStateZ(p.Phase1_Zone) == 0 && gfn_GetUseStateC(p.Phase1_Cout) == 0;
        } else {
            if (ev1 <= 0) {
                ClearMap(p.Phase1_Zone);
            }
            if (ev2 <= 0) {
                ClearMap(p.Phase2_Zone);
            }
            empty = gfn_GetUseStateZ(p.Phase1_Zone) == 0 && gfn_GetUseStateZ(p.Phase2_Zone) == 0 &&
                    gfn_GetUseStateC(p.Phase1_Cout) == 0 && gfn_GetUseStateC(p.Phase2_Cout) == 0;
        }
        if (empty) {
            p.Name.clear();
            p.Use = 0;
        }
        if (!(p == before)) {
            // Kept apart from EmrPtnChg and without touching m_Dirty: opening or looking at a
            // pattern must not make the dialog changed. WriteFlags adds these marks when a save
            // does happen.
            m_W.CleanedPtn[Ix(i)] = kTrue;
        }
    }
}

// 1 when zones can be chosen, 0 when the message for them is missing, -1 when the question does
// not apply. PtnZoneMap turns away only 0, which is how phase tab 3 still reaches its zones.
int16_t clsEmrSetModel::ZoneEnabled(int32_t idx, int16_t phaseTab) const {
    int32_t evNo = 0;
    if (m_W.EVOption == 1) {
        if (!HasSequence() || phaseTab < 1 || phaseTab > 2) {
            return -1;
        }
        evNo = phaseTab == 1 ? m_W.Emr[0].Phase1_EVNo : m_W.Emr[0].Phase2_EVNo;
    } else if (m_W.EVOption > 1 && idx >= 0 && idx < m_W.RecCnt[1]) {
        evNo = m_W.EmrPtn[Ix(idx)].EVNo;
    } else {
        return -1;
    }
    return evNo < 1 ? 0 : 1;
}

void clsEmrSetModel::SetName(int32_t idx, const std::string& name) {
    m_W.EmrPtn.at(Ix(idx)).Name = name;
    FlagPattern(idx);
}

void clsEmrSetModel::FlagPattern(int32_t idx) {
    m_W.EmrPtnChg.at(Ix(idx)) = kTrue;
    m_Dirty = true;
}

// Sets the starting point for the next save: Use as it stands now and no clean-up marks. It runs
// after reading and again after a successful save.
void clsEmrSetModel::TakeLoadUse() {
    std::fill(m_W.CleanedPtn.begin(), m_W.CleanedPtn.end(), kFalse);
    m_W.OrgUse.assign(Ix(m_W.RecCnt[1] + 1), 0);
    for (int32_t i = 0; i < m_W.RecCnt[1]; ++i) {
        m_W.OrgUse[Ix(i)] = m_W.EmrPtn[Ix(i)].Use;
    }
}

std::vector<int16_t> clsEmrSetModel::WriteFlags() const {
    // The user's flags, and every pattern the clean-up changed.
    std::vector<int16_t> flags = m_W.EmrPtnChg;
    // Both lists get the same length in Load, so one index serves both.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (m_W.CleanedPtn[i] != kFalse) {
            flags[i] = kTrue;
        }
    }
    return flags;
}

// Lists the writes in order: sequence, patterns, then the references to patterns no longer in use.
// The steps hold a reference to m_W, so the plan must run while this model lives and before m_W is
// edited again.
typSavePlan clsEmrSetModel::PlanSave() {
    auto& w = m_W;
    typSavePlan plan;
    plan.ReportKey = w.KzId;
    const std::vector<int16_t> flags = WriteFlags();
    const int32_t written = gfn_GetChgCnt(flags, static_cast<int16_t>(kEmrPtnCount));
    const int32_t seq = w.EmrChg != kFalse && HasSequence() ? 1 : 0;
    const int32_t k = w.KzId;
    plan.Add("gsb_WriteEmr", seq, [&w, seq, k] {
        return gfn_WriteAgainstFile<typEmr>(
            seq != 0, [](auto& r) { return gfn_EmSelectRs(r); },
            [&w, k](auto file) {
                return gsb_WriteEmr(w.Emr, w.RecCnt[0], w.EmrChg, k, 371, file);
            });
    });
    plan.Add("gsb_WriteEmrPtn", written, [&w, flags, written, k] {
        return gfn_WriteAgainstFile<typEmrPtn>(
            written != 0, [](auto& r) { return gfn_EmPtnSelectRs(0, r, 0); },
            [&w, &flags, k](auto file) {
                return gsb_WriteEmrPtn(w.EmrPtn, w.RecCnt[1], flags, k, 351, file);
            });
    });
    typPtnRefs refs{"EmrPtnID", 0, kTrue, 0, {}};
    std::string text;
    for (int32_t i = 0; i < w.RecCnt[1]; ++i) {
        const auto& p = w.EmrPtn[Ix(i)];
        // Only a pattern that was in use at load or at the last save can have references to clear.
        // Ids 3 and 7 make the text ",3,7", which the step's name below carries.
        if (w.OrgUse[Ix(i)] == 1 && p.Use == 0) {
            refs.Ids.push_back(p.EmrPtnID);
            text += "," + std::to_string(p.EmrPtnID);
        }
    }
    const auto cleared = static_cast<int32_t>(refs.Ids.size());
    // Counts the patterns that need no clearing as done at once: of 150 patterns with 2 taken out
    // of use, 148.
    plan.Advance(std::max<int32_t>(kEmrPtnCount, w.RecCnt[1]) - cleared);
    if (cleared != 0) {
        // One pass over the referring tables for every pattern taken out of use.
        plan.Add("gsb_UpdReldatPtns(EmrPtnID" + text + ")", cleared,
                 [refs] { return gsb_UpdReldatPtns({refs}); });
    }
    plan.ProgressTotal = written + seq + gfn_GetReldatCnt(3);
    return plan;
}

int16_t clsEmrSetModel::Save() {
    const typSavePlan plan = PlanSave();
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        // The flags and OrgUse are left as they are, so another save tries the same writes again.
        return -2;
    }
    std::fill(m_W.EmrPtnChg.begin(), m_W.EmrPtnChg.end(), kFalse);
    m_W.EmrChg = kFalse;
    TakeLoadUse();
    m_Dirty = false;
    return 0;
}

// Gives the map bit of a list row. 0 means the row has none, and the toggles answer that with -1.
int32_t clsEmrSetModel::ZoneBit(int32_t row) const {
    return gfn_ListBit(row, m_W.RecCnt[3], m_W.ZoneAdj, kZonePositions, m_W.ZoneInvRow, m_W.KzId,
                       m_W.KzId != 1);
}

int32_t clsEmrSetModel::CoutBit(int32_t row) const {
    return gfn_ListBit(row, m_W.RecCnt[4], m_W.CoutAdj, 16 * kCoutBlocks, m_W.CoutInvRow, m_W.KzId,
                       true);
}

int16_t clsEmrSetModel::ToggleSeqCout(int32_t row) {
    const int32_t bit = HasSequence() ? CoutBit(row) : 0;
    if (bit == 0) {
        return -1;
    }
    gsb_FlipBit(m_W.Emr[0].Cout, bit);
    m_W.EmrChg = kTrue;
    m_Dirty = true;
    return 0;
}

int16_t clsEmrSetModel::SetAllSeqCout(bool on) {
    if (!HasSequence()) {
        return 0;
    }
    // Returns how many outputs changed; when all were already in the wanted state, nothing is
    // flagged.
    const int16_t changed = gfn_SetAllListBits(
        m_W.Emr[0].Cout, m_W.RecCnt[4], [this](int32_t r) { return CoutBit(r); }, on);
    if (changed > 0) {
        m_W.EmrChg = kTrue;
        m_Dirty = true;
    }
    return changed;
}

typZoneMap* clsEmrSetModel::PtnZoneMap(int32_t idx, int16_t phaseTab) {
    // The range test must stay first, as the pattern is indexed right below.
    if (idx < 0 || idx >= m_W.RecCnt[1] || ZoneEnabled(idx, phaseTab) == 0) {
        return nullptr;
    }
    auto& p = m_W.EmrPtn[Ix(idx)];
    // Above EVOption 1 a pattern has a single phase, so the tab number is ignored.
    if (m_W.EVOption > 1 || phaseTab == 1) {
        return &p.Phase1_Zone;
    }
    return phaseTab == 2 ? &p.Phase2_Zone : phaseTab == 3 ? &p.Phase3_Zone : nullptr;
}

// Unlike zones, outputs need no message, so ZoneEnabled is not asked. The third phase has none and
// gives null.
typCoutMap* clsEmrSetModel::PtnCoutMap(int32_t idx, int16_t phaseTab) {
    if (idx < 0 || idx >= m_W.RecCnt[1]) {
        return nullptr;
    }
    auto& p = m_W.EmrPtn[Ix(idx)];
    if (m_W.EVOption > 1 || phaseTab == 1) {
        return &p.Phase1_Cout;
    }
    return phaseTab == 2 ? &p.Phase2_Cout : nullptr;
}

// Ends each zone or output edit. Use comes first because gfn_GetPtnNm takes it to settle the name.
void clsEmrSetModel::FinishPtnEdit(int32_t idx) {
    auto& p = m_W.EmrPtn[Ix(idx)];
    sb_SetUseState(idx);
    gfn_GetPtnNm(kPtnNameEmr, p.Name, p.Use, m_W.KzId, PtnNumber(idx));
    FlagPattern(idx);
}

// map must refer to the pattern's own bytes, since the flip through it is the only write. An index
// out of range arrives as an empty map and is refused before FinishPtnEdit indexes the pattern.
int16_t clsEmrSetModel::TogglePtnBit(MapBytes map, int32_t bit, int32_t idx) {
    if (map.empty() || bit == 0) {
        return -1;
    }
    gsb_FlipBit(map, bit);
    FinishPtnEdit(idx);
    return 0;
}

int16_t clsEmrSetModel::SetAllPtnBits(MapBytes map, int16_t list, int32_t idx, bool on) {
    if (map.empty()) {
        return 0;
    }
    // list is a RecCnt position: 3 for zones, 4 for outputs. It selects both the row count and the
    // row-to-bit function, so the map passed has to be of the same kind.
    const bool zones = list == 3;
    const int16_t changed = gfn_SetAllListBits(
        map, m_W.RecCnt[Ix(list)], [&](int32_t r) { return zones ? ZoneBit(r) : CoutBit(r); }, on);
    if (changed > 0) {
        FinishPtnEdit(idx);
    }
    return changed;
}

int16_t clsEmrSetModel::TogglePtnZone(int32_t idx, int16_t phaseTab, int32_t row) {
    return TogglePtnBit(AsBytes(PtnZoneMap(idx, phaseTab)), ZoneBit(row), idx);
}

int16_t clsEmrSetModel::TogglePtnCout(int32_t idx, int16_t phaseTab, int32_t row) {
    return TogglePtnBit(AsBytes(PtnCoutMap(idx, phaseTab)), CoutBit(row), idx);
}

int16_t clsEmrSetModel::SetAllPtnZones(int32_t idx, int16_t phaseTab, bool on) {
    return SetAllPtnBits(AsBytes(PtnZoneMap(idx, phaseTab)), 3, idx, on);
}

int16_t clsEmrSetModel::SetAllPtnCouts(int32_t idx, int16_t phaseTab, bool on) {
    return SetAllPtnBits(AsBytes(PtnCoutMap(idx, phaseTab)), 4, idx, on);
}

// Patterns at index 50 to 99 use list 0 and 100 to 149 list 1. Those below 50 take their messages
// from the sequence and have no list here.
void clsEmrSetModel::ShowPtnEv(int32_t idx) {
    if (idx >= kEmrBlock && idx < m_W.RecCnt[1]) {
        m_PtnEvList[Ix(idx / kEmrBlock - 1)].Show(m_W.EmrPtn[Ix(idx)].EVNo);
    }
}

bool clsEmrSetModel::PickPtnEv(int32_t idx, int32_t index) {
    if (m_W.EVOption <= 1 || idx < kEmrBlock || idx >= m_W.RecCnt[1]) {
        return false;
    }
    auto& list = m_PtnEvList[Ix(idx / kEmrBlock - 1)];
    if (!list.Pick(index)) {
        return false;
    }
    m_W.EmrPtn[Ix(idx)].EVNo = list.Id();
    sb_SetUseState(idx);
    FlagPattern(idx);
    // Has to come last. Picking "none" clears the zones only here, after Use was worked out with
    // them. A message alone makes Use 1, but a pattern without zones and outputs is set back to 0
    // here and loses its name.
    sb_ClrNoEVPtn(idx, idx);
    return true;
}
