/*
 * Edits the battery check and renews the default amplifier and zone names with each save. Load
 * fills the working record and the name rows, the setters change the record and the view derived
 * from it, and Save runs the plan before it touches the model's rows or the diagram. The weekday
 * and day lists share the one field BatCycle, so each list's last index is remembered separately.
 */
#include "settings/sv/SvrcSetModel.h"

#include "data/model/DefaultNames.h"
#include "data/model/TableWriters.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "diagram/DgmLists.h"
#include "settings/SettingRead.h"
#include "settings/sv/SvSystemRow.h"

namespace {

// The message numbers under which a failed read or write of the lists is logged.
constexpr int16_t kAmpReadMsg = 100;
constexpr int16_t kAmpWriteMsg = 101;
constexpr int16_t kZoneReadMsg = 220;
constexpr int16_t kZoneWriteMsg = 221;

// Also turns away -1, the index of a list without a selection.
bool InList(int32_t index, int16_t count) {
    return index >= 0 && index < count;
}

}  // namespace

int16_t clsSvrcSetModel::Load() {
    LoadSystem();
    m_WeekIdx = 0;
    m_DayIdx = 0;
    m_Amp.clear();
    m_Zone.clear();
    m_AmpCnt = 0;
    m_ZoneCnt = 0;
    // Without SF units (RunType not 0) there are no amplifier or zone names to renew.
    if (m_W.RunType == 0 &&
        (!gfn_ReadChecked("gfn_ReadAmp", m_Amp, m_AmpCnt, 0, kAmpReadMsg,
                          [](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); }) ||
         !gfn_ReadChecked("gfn_ReadOutZone", m_Zone, m_ZoneCnt, 0, kZoneReadMsg,
                          [](auto& r) { return gfn_OutZoneSelectRs(0, 0, 0, r, 1); }))) {
        return -2;
    }
    // A stored cycle its list lacks shows the list's first entry and is written so.
    if ((m_W.BatIntvl == 3 && !InList(m_W.BatCycle, kWeekdays)) ||
        (m_W.BatIntvl == 4 && !InList(m_W.BatCycle, kDays))) {
        m_W.BatCycle = 0;
    }
    // CtrlBaChk sets only part of the view, and nothing for an interval outside 0 to 4, so loading
    // starts from the defaults.
    m_View = typBaChkView{};
    CtrlBaChk();
    return 0;
}

// Derives the detail view from BatIntvl and BatCycle. For intervals 3 and 4 it also copies
// BatCycle into the remembered index of the list shown, so BatCycle must be valid for that list
// beforehand.
void clsSvrcSetModel::CtrlBaChk() {
    const int32_t interval = m_W.BatIntvl;
    if (interval == 0) {
        m_View.FrameVisible = false;
        return;
    }
    if (interval < 1 || interval > 4) {
        return;
    }
    m_View.FrameVisible = true;
    m_View.Warning = false;
    if (interval <= 2) {
        m_View.List = 0;
        m_View.PickerLeft = 240;
        m_View.Caption = 0;
        return;
    }
    m_View.PickerLeft = 1560;
    if (interval == 3) {
        m_View.List = 1;
        m_View.Caption = 1;
        m_WeekIdx = static_cast<int16_t>(m_W.BatCycle);
    } else {
        m_View.List = 2;
        m_View.Caption = 2;
        m_DayIdx = static_cast<int16_t>(m_W.BatCycle);
        // Indexes start at 0: index 27 is day 28 without the note, index 28 is day 29 with it.
        m_View.Warning = m_W.BatCycle >= 28;
    }
}

bool clsSvrcSetModel::SetBatIntvl(int32_t index) {
    if (index == m_W.BatIntvl || index < 0 || index > 4) {
        return false;
    }
    m_W.BatIntvl = index;
    if (index == 0 || index == 2) {
        m_W.BatCycle = 0;
    } else if (index == 3) {
        // Brings back the list's earlier choice: weekly with index 5, then monthly, then weekly
        // again gives 5.
        m_W.BatCycle = m_WeekIdx;
    } else if (index == 4) {
        m_W.BatCycle = m_DayIdx;
    }  // the 100-second check keeps the cycle it had
    // Must follow the choice of BatCycle, or the other list's index would be stored as this one's.
    CtrlBaChk();
    m_Dirty = true;
    return true;
}

// The caller passes the remembered index of its own list. BatCycle is written without a look at
// BatIntvl, so the list must be the one in use.
bool clsSvrcSetModel::SetCycleIndex(int16_t& remembered, int16_t listIdx, int16_t count) {
    if (listIdx == remembered || !InList(listIdx, count)) {
        return false;
    }
    remembered = listIdx;
    m_W.BatCycle = listIdx;
    m_Dirty = true;
    return true;
}

bool clsSvrcSetModel::SetWeekday(int16_t listIdx) {
    return SetCycleIndex(m_WeekIdx, listIdx, kWeekdays);
}

bool clsSvrcSetModel::SetDay(int16_t listIdx) {
    if (!SetCycleIndex(m_DayIdx, listIdx, kDays)) {
        return false;
    }
    // The note is the one part of the view that depends on the day, so CtrlBaChk need not run.
    m_View.Warning = listIdx >= 28;
    return true;
}

// Works on copies, leaving the model's rows as they are until a save succeeds. Amplifiers come
// first because the zone naming is given the renamed amplifiers.
clsSvrcSetModel::typNamed clsSvrcSetModel::Renamed() const {
    typNamed out{m_Amp, m_Zone};
    gsb_SetDefAmpNm(out.Amps, m_AmpCnt);
    gsb_SetDefOutZoneNm(out.Zones, m_ZoneCnt, out.Amps, m_AmpCnt);
    return out;
}

// Builds the steps without running them. The progress shares 20, 80, 50 and 20 add up to the total
// of 170, so a changed share needs a changed total.
typSavePlan clsSvrcSetModel::PlanSave() const {
    typSavePlan plan;
    plan.ProgressTotal = 170;
    plan.Advance(20);
    gsb_PlanSystemRow(plan, m_W, 80);
    // Starts at unit 2, so with a count of 1 no step is added.
    for (int32_t sf = 2; sf <= g_KzStatus.SfCnt; ++sf) {
        plan.Add("gsb_UpdSFConnect" + gfn_CallArgs({sf}), 0, [sf] { return gsb_UpdSFConnect(sf); });
    }
    plan.Advance(50);
    const typNamed named = Renamed();
    const int32_t key = g_CurKzId;
    if (m_AmpCnt > 0) {
        plan.Add("gsb_WriteAmp" + gfn_CallArgs({m_AmpCnt}), 0,
                 [rows = named.Amps, n = m_AmpCnt, key]() mutable {
                     const std::vector<int16_t> all(rows.size(), kTrue);
                     return gsb_WriteAmp(rows, n, all, key, kAmpWriteMsg);
                 });
    }
    if (m_ZoneCnt > 0) {
        plan.Add("gsb_WriteOutZone" + gfn_CallArgs({m_ZoneCnt}), 0,
                 [rows = named.Zones, n = m_ZoneCnt, key]() mutable {
                     // One flag per row, all set, so no zone is left unmarked.
                     const std::vector<int16_t> all(rows.size(), kTrue);
                     return gsb_WriteOutZone(rows, n, all, key, kZoneWriteMsg);
                 });
    }
    plan.Advance(20);
    return plan;
}

int16_t clsSvrcSetModel::Save() {
    // gsb_UpdSFConnect sets the link flags in memory once each row is written; a rollback
    // takes them back.
    const std::vector<typSf> sfUnits = g_SfUnitTbl;
    if (RunSave(PlanSave()) != 0) {
        g_SfUnitTbl = sfUnits;
        return -2;
    }
    // The plan kept its renamed rows to itself, so they are derived again from the still unchanged
    // m_Amp and m_Zone.
    typNamed named = Renamed();
    m_Amp = std::move(named.Amps);
    m_Zone = std::move(named.Zones);
    if (m_Diagram != nullptr) {
        m_Diagram->SetNames(m_Amp, m_AmpCnt, m_Zone, m_ZoneCnt);
    }
    return 0;
}
