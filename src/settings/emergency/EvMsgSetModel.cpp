/*
 * Loads one unit's EV messages into a working set, changes them by index and writes them back
 * through a save plan. Load must come first: it sizes the messages, the change flags and the
 * former kinds, which the edits and the save then address by the same index. The kind, name and
 * grid edits that succeed end in Flag, which marks the message and makes the model dirty. PlanSave
 * turns flags and kind differences into steps, and Save runs them and takes the current kinds as
 * the new baseline only when the run succeeds.
 */
#include "settings/emergency/EvMsgSetModel.h"

#include <algorithm>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/PriEvMsgTables.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "ui/common/GridPopup.h"

namespace {

constexpr int32_t kMessages = 16;
constexpr int32_t kPerList = 8;
constexpr int16_t kMsgRead = 400;
constexpr int16_t kEvMsgWrite = 401;

// The reference upkeep steps of a former kind (enmReldatKind 20 business, 21 evacuation and
// alarm, 22 recovery).
int32_t ReldatSteps(int32_t oldKind) {
    switch (oldKind) {
        case 1:
            return gfn_GetReldatCnt(20);
        case 2:
        case 3:
            return gfn_GetReldatCnt(21);
        case 5:
            return gfn_GetReldatCnt(22);
        default:
            return 0;
    }
}

}  // namespace

// The clipboard's hooks capture this, so they work on the live working set and the model has to
// stay at its address.
clsEvMsgSetModel::clsEvMsgSetModel(IEvMsgDiagramPort* diagram)
    : m_Diagram(diagram),
      m_Clipboard({[this](int16_t i) { return m_W.EvMsg[gfn_Index(i)]; },
                   [this](int16_t i, const typEvMsg& snap) {
                       // A message number never moves: the row keeps its own keys.
                       typEvMsg& r = m_W.EvMsg[gfn_Index(i)];
                       // The keys are copied before the snapshot overwrites the row and put back
                       // last, because both the snapshot and gsb_InitEVMsg may carry other keys.
                       const typEvMsg own = r;
                       r = snap;
                       if (snap.KZId == 0) {
                           gsb_InitEVMsg(r);
                       }
                       r.KZId = own.KZId;
                       r.EVNo = own.EVNo;
                   },
                   [this](int16_t, typEvMsg& snap) {
                       // Only a paste is checked: an evacuation message has no place in EV1
                       // beside the alarm messages of option 3, an alarm message none in EV2.
                       const bool refused =
                           m_Pasting && ((m_MenuList == 1 && m_W.EVOption == 3 && snap.Kind == 2) ||
                                         (m_MenuList == 2 && snap.Kind == 3));
                       if (refused) {
                           gfn_DspMsg(9, 0, kTrue, "", "", "");
                       }
                       return refused;
                   },
                   nullptr}) {}

void clsEvMsgSetModel::SetOptionCaptions(const std::array<std::string, 6>& ev1,
                                         const std::array<std::string, 4>& ev2) {
    m_Caption1 = ev1;
    m_Caption2 = ev2;
}

void clsEvMsgSetModel::Load(int32_t KZId) {
    m_W = typEvMsgSetWork{};
    m_W.KZId = KZId;
    m_W.EvMsgChg.assign(kMessages + 1, kFalse);
    // Units count from 1 and the table from 0. An unknown unit keeps option 0 and an empty name.
    if (KZId >= 1 && gfn_Index(KZId) <= g_KzUnitTbl.size()) {
        const typKz& u = g_KzUnitTbl[gfn_Index(KZId - 1)];
        m_W.EVOption = u.EVOption;
        m_W.UnitName = u.Name;
    }
    std::vector<typEvMsg> rows;
    int16_t count = 0;
    if (gfn_ReadChecked("gfn_ReadEVMsg", rows, count, KZId, kMsgRead,
                        [&](auto& r) { return gfn_EvMsgSelectRs(KZId, 0, -1, r); })) {
        // Each message takes the place of its number; the lists count what they hold.
        for (const typEvMsg& r : rows) {
            // Numbers outside 1 to 16 are dropped, which also keeps every message index within the
            // change flags.
            if (r.EVNo < 1 || r.EVNo > kMessages) {
                continue;
            }
            // Growing to the message's number keeps message n at index n - 1 whatever order the
            // rows arrive in.
            if (m_W.EvMsg.size() < gfn_Index(r.EVNo)) {
                m_W.EvMsg.resize(gfn_Index(r.EVNo));
            }
            m_W.EvMsg[gfn_Index(r.EVNo - 1)] = r;
            ++m_W.ListCnt[r.EVNo > kPerList ? 1 : 0];
        }
    }
    // Entry i belongs to message i, as PlanSave compares the two lists by index.
    for (const typEvMsg& r : m_W.EvMsg) {
        m_W.OldKind.push_back(r.Kind);
    }
    // A pending undo of the unit shown before must not reach the new unit's messages.
    m_UndoList = 0;
    m_UndoIdx = -1;
    m_Dirty = false;
}

typEvMsgLayout clsEvMsgSetModel::Layout() const {
    typEvMsgLayout l;
    const bool one = m_W.EVOption == 1;
    const bool unit1 = m_W.KZId == 1;
    l.Width = one ? 6075 : 12000;
    l.ShowEv2 = !one;
    l.ButtonLeft =
        one ? std::array<int32_t, 3>{1920, 3270, 4620} : std::array<int32_t, 3>{7800, 9150, 10500};
    l.ListEnabled = {m_W.ListCnt[0] >= 1, m_W.ListCnt[1] >= 1};
    static constexpr std::array<int32_t, 6> kTop1{360, 720, 1440, 1080, 2160, 1800};
    // Options from index 2 on are usable on unit 1 only.
    for (std::size_t i = 0; i < l.Kind1.size(); ++i) {
        l.Kind1[i] = {true, i < 2 || unit1, kTop1[i]};
    }
    l.Kind1[4].Visible = false;
    // With both lists shown, option 2 is hidden and option 5 moves from 1800 up to the free place
    // at 1440.
    if (!one) {
        l.Kind1[2].Visible = false;
        l.Kind1[5].Top = 1440;
    }
    for (std::size_t i = 0; i < l.Kind2.size(); ++i) {
        l.Kind2[i] = {true, i < 2 || unit1, 360 + 360 * static_cast<int32_t>(i)};
    }
    return l;
}

// In EV2 option and kind differ at the end: option 3 means kind 5. An option out of range gives
// kind 0, no message.
int32_t clsEvMsgSetModel::KindOfOption(int16_t list, int16_t option) {
    if (list == 2) {
        static constexpr std::array<int32_t, 4> kKind2{0, 1, 2, 5};
        return option >= 0 && option < 4 ? kKind2[gfn_Index(option)] : 0;
    }
    return option >= 1 && option <= 5 ? option : 0;
}

int16_t clsEvMsgSetModel::OptionOfKind(int16_t list, int32_t kind) {
    if (list == 2) {
        // A false alarm has no option in EV2; it shows as none.
        switch (kind) {
            case 1:
            case 2:
            case 3:
                return static_cast<int16_t>(kind);
            case 5:
                return 3;
            default:
                return 0;
        }
    }
    return kind >= 1 && kind <= 5 ? static_cast<int16_t>(kind) : int16_t{0};
}

// The name may still be stored while the kind is 0; only the display is blanked.
std::string clsEvMsgSetModel::RowName(int32_t idx) const {
    if (idx < 0 || gfn_Index(idx) >= m_W.EvMsg.size()) {
        return {};
    }
    const typEvMsg& m = m_W.EvMsg[gfn_Index(idx)];
    return m.Kind != 0 ? m.Name : std::string();
}

// EV2 starts at index 8, so with counts 8 and 3 list 2 accepts 8 to 10 and list 1 accepts 0 to 7.
bool clsEvMsgSetModel::ValidIdx(int16_t list, int32_t idx) const {
    const int32_t first = list == 2 ? kPerList : 0;
    const int32_t cnt = m_W.ListCnt[list == 2 ? 1 : 0];
    return idx >= first && idx < first + cnt && gfn_Index(idx) < m_W.EvMsg.size();
}

// Does no range check; callers validate idx first.
void clsEvMsgSetModel::Flag(int32_t idx) {
    m_W.EvMsgChg[gfn_Index(idx)] = kTrue;
    m_Dirty = true;
}

bool clsEvMsgSetModel::SetKind(int16_t list, int32_t idx, int16_t option) {
    if (!ValidIdx(list, idx)) {
        return false;
    }
    typEvMsg& m = m_W.EvMsg[gfn_Index(idx)];
    m.Kind = KindOfOption(list, option);
    std::string name;
    // Kind 0 clears the name. A kind other than 0 comes only from an option within the caption
    // array, so at() cannot throw here. A name typed earlier is replaced.
    if (m.Kind != 0) {
        name = list == 2 ? m_Caption2.at(gfn_Index(option)) : m_Caption1.at(gfn_Index(option));
    }
    m.Name = name;
    Flag(idx);
    return true;
}

bool clsEvMsgSetModel::SetName(int32_t idx, const std::string& name) {
    if (idx < 0 || gfn_Index(idx) >= m_W.EvMsg.size()) {
        return false;
    }
    m_W.EvMsg[gfn_Index(idx)].Name = name;
    Flag(idx);
    return true;
}

int16_t clsEvMsgSetModel::GridCommand(int16_t list, int16_t action, int32_t idx,
                                      const clsSlotClipboard<typEvMsg>::typSaved& saved) {
    // Set before the clipboard runs, since its refusal hook reads the list the menu was opened on.
    m_MenuList = list;
    if (action == kGridUndo) {
        // Undo acts on the message of the last change, whichever list the menu was on.
        if (m_UndoIdx < 0) {
            return 0;
        }
        idx = m_UndoIdx;
        list = m_UndoList;
    }
    if (!ValidIdx(list, idx)) {
        return 0;
    }
    // True only during Run, so the kind check applies to a paste and an undo can restore any kind.
    m_Pasting = action == kGridPaste;
    const bool changed = m_Clipboard.Run(action, static_cast<int16_t>(idx), saved);
    m_Pasting = false;
    if (!changed) {
        // An unchanged paste counts as refused, and the clip flag returns to its value from before
        // the menu.
        if (action == kGridPaste) {
            g_GridClipFlag = saved.ClipFlag;
            return -1;
        }
        return 0;
    }
    // There is one undo step for both lists: a new change replaces it, and using it sets the index
    // to -1, so a second undo returns 0.
    if (action != kGridUndo) {
        m_UndoList = list;
        m_UndoIdx = idx;
    } else {
        m_UndoIdx = -1;
    }
    Flag(idx);
    return 1;
}

typSavePlan clsEvMsgSetModel::PlanSave() {
    // Steps that capture w read the model when the plan runs, not when it is built, so the model
    // must outlive the plan and stay unedited until then.
    auto& w = m_W;
    const int32_t k = w.KZId;
    const auto n = static_cast<int16_t>(w.EvMsg.size());
    const int32_t flagged = gfn_GetChgCnt(w.EvMsgChg, kMessages);
    typSavePlan plan;
    plan.ReportKey = k;
    // The table writers' rows count one step each; the upkeep runs count their own.
    plan.ProgressOwner = 2;
    // Each flagged message counts twice, once for the message writer and once for the priority
    // writer.
    int32_t total = 2 * flagged;
    plan.Add("gsb_WriteEVMsg", flagged,
             [&w, n, k] { return gsb_WriteEVMsg(w.EvMsg, n, w.EvMsgChg, k, kEvMsgWrite); });
    if (n > 0) {
        std::vector<int32_t> groups;
        std::vector<int32_t> evs;
        // Every message goes in, flagged or not, with the group of its current kind. These lists
        // are copied into the step.
        for (const typEvMsg& m : w.EvMsg) {
            groups.push_back(gfn_EvPriGroup(m.Kind));
            evs.push_back(m.EVNo);
        }
        plan.Add("gsb_UpdPri", flagged, [groups, evs, k] {
            const std::vector<int32_t> zeros(groups.size(), 0);
            return gsb_UpdPri(groups, k, zeros, zeros, evs, kFalse);
        });
    }
    std::string changed;
    for (std::size_t i = 0; i < w.EvMsg.size(); ++i) {
        const int32_t old = w.OldKind[i];
        // A message without a former kind is skipped, and so is one whose kind stayed. Former
        // kinds 1 2 0 against 1 1 3 list only message 2 and add the steps of kind 2.
        if (old != 0 && old != w.EvMsg[i].Kind) {
            total += ReldatSteps(old);
            changed += (changed.empty() ? "" : ",") + std::to_string(w.EvMsg[i].EVNo);
        }
    }
    if (!changed.empty()) {
        plan.Add("gsb_UpdReldatEvMsg(" + changed + ")", 0,
                 [&w] { return gsb_UpdReldatEvMsg(w.OldKind, w.EvMsg); });
    }
    plan.ProgressTotal = total;
    return plan;
}

int16_t clsEvMsgSetModel::Save() {
    const typSavePlan plan = PlanSave();
    // On failure nothing below runs, so the flags and former kinds still describe the unsaved work
    // and a second Save plans it again.
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        return -2;
    }
    std::fill(m_W.EvMsgChg.begin(), m_W.EvMsgChg.end(), kFalse);
    // Renewed only now, because the clean-up step reads the former kinds by reference while the
    // plan runs.
    m_W.OldKind.clear();
    for (const typEvMsg& r : m_W.EvMsg) {
        m_W.OldKind.push_back(r.Kind);
    }
    sb_DspUpdate();
    m_Dirty = false;
    return 0;
}

void clsEvMsgSetModel::sb_DspUpdate() {
    // The count array is filled for units 1 to 8 only; another number changes nothing here.
    if (m_W.KZId < 1 || m_W.KZId > 8) {
        return;
    }
    // Counts messages with a kind, not rows: kinds 1 2 0 give 2. The count is stored before the
    // diagram is told.
    g_DspCtrlInf.g_EvMsgCnt[gfn_Index(m_W.KZId - 1)] = static_cast<int16_t>(std::count_if(
        m_W.EvMsg.begin(), m_W.EvMsg.end(), [](const typEvMsg& m) { return m.Kind != 0; }));
    if (g_SetMode == kModeSystem && m_Diagram != nullptr) {
        m_Diagram->PriButtonChanged(m_W.KZId);
    }
}
