/*
 * Loads one unit's EQ rows into working records, edits them in memory and writes the flagged ones
 * through a save plan. The mode taken at loading decides which of two record lists is in use, and
 * small row helpers hide that choice from the edits, memories and clipboard. Rows count from 1,
 * while the lists, the change flags and the clipboard's indexes count from 0. Until Load has
 * filled a list there are no rows, so every edit is refused.
 */
#include "settings/eq/EqSetModel.h"

#include <algorithm>

#include "comm/CommState.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Lookups.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "shell/UnitLink.h"

namespace {

constexpr int16_t kAmpWriteCtx = 101;
constexpr int16_t kKzEqWriteCtx = 411;

}  // namespace

// The clipboard works with 0-based indexes, so both callbacks add 1 to get the row. They capture
// this, which ties them to the object's address.
clsEqSetModel::clsEqSetModel()
    : m_Clip({[this](int16_t i) { return TakeSnap(i + 1); },
              [this](int16_t i, const typEqSnap& s) { PutSnap(i + 1, s); }, nullptr, nullptr}) {}

int16_t clsEqSetModel::Load(int32_t KZId, int32_t curSfId, int32_t curSfSlot) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_AmpMode = g_System.RunType == 0;
        m_KZId = KZId;
        m_Amp.clear();
        m_AmpPos.clear();
        m_KzEq.clear();
        // Flags and memories belong to the rows just dropped, so they go with them. The clipboard
        // is not reset here.
        m_Chg = {};
        m_Mem = {};
        m_Dirty = false;
        m_FirstRow = 0;
        return m_AmpMode ? ReadAmps(curSfId, curSfSlot) : ReadUnitEq(KZId);
    });
}

int16_t clsEqSetModel::ReadAmps(int32_t curSfId, int32_t curSfSlot) {
    std::vector<typAmp> all;
    int16_t n = 0;
    // A list that could not be read is shown with its box and stays empty: the dialog opens
    // with nothing to select, edit or write.
    if (!gfn_ReadChecked("gfn_ReadAmp", all, n, m_KZId, 100,
                         [](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); })) {
        return 0;
    }
    // The limit counts listed amplifiers, not those read, and keeps each row within the 81 flags
    // of m_Chg. With the second of three amplifiers on standby, rows 1 and 2 get the positions 1
    // and 3.
    for (int32_t i = 0; i < n && static_cast<int32_t>(m_Amp.size()) < kEqRowsMax; ++i) {
        if (all[gfn_Index(i)].StandbyFlg == 0) {
            m_Amp.push_back(all[gfn_Index(i)]);
            m_AmpPos.push_back(i + 1);
        }
    }
    const int16_t idx =
        gfn_GetAmpIdx(m_Amp, static_cast<int16_t>(m_Amp.size()), curSfId, curSfSlot);
    // A negative index means the wanted amplifier is not listed; the search then starts at row 1.
    const int32_t row = idx >= 0 ? idx + 1 : 1;
    if (Rows() > 0) {
        m_FirstRow = Selectable(row) ? row : NextSelectable(row, 1);
        // NextSelectable gives back its starting row when it finds none, so its answer has to be
        // tested again.
        if (!Selectable(m_FirstRow)) {
            m_FirstRow = 0;
        }
    }
    return 0;
}

int16_t clsEqSetModel::ReadUnitEq(int32_t KZId) {
    std::vector<typKzEq> rows;
    int16_t n = 0;
    if (!gfn_ReadChecked("gfn_ReadKZEQ", rows, n, KZId, 410,
                         [&](auto& r) { return gfn_KzEqSelectRs(KZId, 0, r); })) {
        return 0;  // opens empty, as for a failed read of the amplifiers
    }
    // Unit ids count from 1: unit 1 reads element 0.
    const int32_t option = g_KzUnitTbl.at(gfn_Index(KZId - 1)).EQOption;
    for (int32_t i = 0; i < 4; ++i) {
        // An option of 5 has bits 0 and 2 set, so slots 1 and 3 are looked up and, when both have
        // a record, become rows 1 and 2. A row number is therefore not the slot number.
        if ((option & (1 << i)) == 0) {
            continue;
        }
        // A slot whose row is missing has nothing to edit and is not listed.
        const auto it = std::find_if(rows.begin(), rows.begin() + n,
                                     [&](const typKzEq& r) { return r.EQNo == i + 1; });
        if (it != rows.begin() + n) {
            m_KzEq.push_back(*it);
        }
    }
    m_FirstRow = m_KzEq.empty() ? 0 : 1;
    return 0;
}

int32_t clsEqSetModel::AmpRow(int32_t SFId, int32_t SFSlotNo) const {
    const auto it = std::find_if(m_Amp.begin(), m_Amp.end(), [&](const typAmp& a) {
        return a.SFId == SFId && a.SFSlotNo == SFSlotNo;
    });
    // The iterator's distance is 0-based, so 1 is added; that leaves 0 free to mean not found.
    return m_AmpMode && it != m_Amp.end() ? static_cast<int32_t>(it - m_Amp.begin()) + 1 : 0;
}

int32_t clsEqSetModel::SlotRow(int32_t EQNo) const {
    const auto it = std::find_if(m_KzEq.begin(), m_KzEq.end(),
                                 [&](const typKzEq& r) { return r.EQNo == EQNo; });
    return !m_AmpMode && it != m_KzEq.end() ? static_cast<int32_t>(it - m_KzEq.begin()) + 1 : 0;
}

int32_t clsEqSetModel::Rows() const {
    return static_cast<int32_t>(m_AmpMode ? m_Amp.size() : m_KzEq.size());
}

std::string clsEqSetModel::RowText(int32_t row) const {
    if (row < 1 || row > Rows()) {
        return "";
    }
    return m_AmpMode ? m_Amp[gfn_Index(row - 1)].Name
                     : std::to_string(m_KzEq[gfn_Index(row - 1)].EQNo);
}

bool clsEqSetModel::Selectable(int32_t row) const {
    if (row < 1 || row > Rows()) {
        return false;
    }
    // Unit mode needs no further test, because only slots enabled in the unit's options were
    // listed.
    return !m_AmpMode || m_Amp[gfn_Index(row - 1)].EQ == 1;
}

bool clsEqSetModel::Editable(int32_t row) const {
    return Selectable(row);
}

int32_t clsEqSetModel::NextSelectable(int32_t from, int32_t direction) const {
    const int32_t step = direction > 0 ? 1 : -1;
    // The row from itself is not tested, so a start of 0 going down begins with row 1. The search
    // stops at the list's ends and does not wrap.
    for (int32_t r = from + step; r >= 1 && r <= Rows(); r += step) {
        if (Selectable(r)) {
            return r;
        }
    }
    return from;
}

// Gives direct access to the working record, so one loop over 0 to 9 can reach gains and bypass
// alike. Writing through it flags nothing; the caller does that. A row outside the list throws.
int32_t& clsEqSetModel::BandRef(int32_t row, int16_t index) {
    if (m_AmpMode) {
        auto& a = m_Amp.at(gfn_Index(row - 1));
        return index == kEqBypassIdx ? a.EQBypass : a.EQBand.at(gfn_Index(index));
    }
    auto& e = m_KzEq.at(gfn_Index(row - 1));
    return index == kEqBypassIdx ? e.EQBypass : e.EQBand.at(gfn_Index(index));
}

std::array<int32_t, 10> clsEqSetModel::Gains(int32_t row) const {
    std::array<int32_t, 10> out{};
    if (row >= 1 && row <= Rows()) {
        out = m_AmpMode ? m_Amp[gfn_Index(row - 1)].EQBand : m_KzEq[gfn_Index(row - 1)].EQBand;
        // Element 9 is cleared so that whatever the record holds there does not travel into a
        // snapshot or memory.
        out[9] = 0;
    }
    return out;
}

int32_t clsEqSetModel::Bypass(int32_t row) const {
    if (row < 1 || row > Rows()) {
        return 0;
    }
    return m_AmpMode ? m_Amp[gfn_Index(row - 1)].EQBypass : m_KzEq[gfn_Index(row - 1)].EQBypass;
}

bool clsEqSetModel::Changed(int32_t row) const {
    return row >= 1 && row <= Rows() && m_Chg[gfn_Index(row - 1)] != 0;
}

void clsEqSetModel::Flag(int32_t row) {
    // There is no range check here: callers must have passed the row through Editable first.
    m_Chg[gfn_Index(row - 1)] = kTrue;
    m_Dirty = true;
}

bool clsEqSetModel::sb_UpdData(int32_t row, int16_t index, int32_t value) {
    if (!Editable(row) || index < 0 || index > kEqBypassIdx) {
        return false;
    }
    // The value is brought into range before it is compared, so 15 sent to a band already at 12
    // counts as no change. For the bypass, anything but 1 becomes 0.
    value =
        index == kEqBypassIdx ? (value == 1 ? 1 : 0) : std::clamp(value, kEqGainMin, kEqGainMax);
    int32_t& slot = BandRef(row, index);
    if (slot == value) {
        return false;
    }
    slot = value;
    Flag(row);
    return true;
}

bool clsEqSetModel::EqMenu(int32_t row, int16_t code) {
    if (!Editable(row)) {
        return false;
    }
    switch (code) {
        case kEqStoreA:
        case kEqStoreB: {
            // Codes 11 and 12 give memory 0 and 1. Storing leaves the row as it was, hence the
            // false result and no flag.
            auto& mem = m_Mem[gfn_Index(code - kEqStoreA)];
            mem.Stored = true;
            sb_CtrlEQMemory(mem, row);
            return false;
        }
        case kEqRecallA:
        case kEqRecallB: {
            const auto& mem = m_Mem[gfn_Index(code - kEqRecallA)];
            if (!mem.Stored) {
                return false;
            }
            // The loop includes index 9, where the memory keeps the bypass, so a recall replaces
            // that too.
            for (int16_t i = 0; i <= kEqBypassIdx; ++i) {
                BandRef(row, i) = mem.Gain[gfn_Index(i)];
            }
            break;
        }
        case kEqBypassAll:
            BandRef(row, kEqBypassIdx) = Bypass(row) != 0 ? 0 : 1;
            break;
        case kEqFlat:
            // Stops before index 9: flattening leaves the bypass alone.
            for (int16_t i = 0; i < kEqBypassIdx; ++i) {
                BandRef(row, i) = 0;
            }
            break;
        default:
            return false;
    }
    // The row counts as changed even when the values are the ones it had.
    Flag(row);
    return true;
}

// The row's nine gains and its bypass into a memory.
void clsEqSetModel::sb_CtrlEQMemory(typEqMemory& mem, int32_t row) const {
    mem.Gain = Gains(row);
    // Must follow the copy of the gains, which sets element 9 to 0.
    mem.Gain[kEqBypassIdx] = Bypass(row);
}

typEqSnap clsEqSetModel::TakeSnap(int32_t row) const {
    typEqSnap s;
    // Marks a real copy; a default snapshot has Set false and makes PutSnap clear the row.
    s.Set = true;
    s.Gain = Gains(row);
    s.Bypass = Bypass(row);
    return s;
}

void clsEqSetModel::PutSnap(int32_t row, const typEqSnap& snap) {
    for (int16_t i = 0; i < kEqBypassIdx; ++i) {
        BandRef(row, i) = snap.Set ? snap.Gain[gfn_Index(i)] : 0;
    }
    // A cleared amplifier keeps its bypass; a cleared unit EQ slot is not bypassed.
    if (snap.Set || !m_AmpMode) {
        BandRef(row, kEqBypassIdx) = snap.Set ? snap.Bypass : 0;
    }
}

bool clsEqSetModel::sb_CtrlGridMenuEQ(int16_t action, int32_t row,
                                      const clsSlotClipboard<typEqSnap>::typSaved& saved) {
    if (!Editable(row)) {
        return false;
    }
    // Run reaches the row through TakeSnap and PutSnap. PutSnap does not flag what it writes, so
    // the flag is set below once Run reports a change.
    const bool changed = m_Clip.Run(action, static_cast<int16_t>(row - 1), saved);
    if (changed) {
        Flag(row);
    }
    return changed;
}

// A unit's EQ slots take the same commands as the amplifiers; PutSnap knows the difference.
bool clsEqSetModel::sb_CtrlGridMenuKZEQ(int16_t action, int32_t row,
                                        const clsSlotClipboard<typEqSnap>::typSaved& saved) {
    return sb_CtrlGridMenuEQ(action, row, saved);
}

typSavePlan clsEqSetModel::PlanSave() {
    typSavePlan plan;
    plan.ReportKey = m_KZId;
    // The second argument, 80, is the last index of the flags.
    const int32_t n = gfn_GetChgCnt(m_Chg, kEqRowsMax - 1);
    plan.ProgressTotal = n;
    // Without flagged rows the plan has no step, though Save still runs it.
    if (n == 0) {
        return plan;
    }
    const auto count = static_cast<int16_t>(Rows());
    if (m_AmpMode) {
        // The step captures this and reads the records and flags when it runs, not when it is
        // planned, so the model must outlive the plan. Only count is fixed now.
        plan.Add("gsb_WriteAmp" + gfn_CallArgs({count, n}), n,
                 [this, count] { return gsb_WriteAmp(m_Amp, count, m_Chg, m_KZId, kAmpWriteCtx); });
    } else {
        plan.Add("gsb_WriteKZEQ" + gfn_CallArgs({count, n}), n, [this, count] {
            return gsb_WriteKZEQ(m_KzEq, count, m_Chg, m_KZId, kKzEqWriteCtx);
        });
    }
    return plan;
}

int16_t clsEqSetModel::Save() {
    return gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave());
}

int16_t clsEqSetModel::Apply() {
    // After a failed save the flags and memories stay, so the edits can be saved again. Save by
    // itself does not clear them either.
    if (Save() != 0) {
        return -2;
    }
    m_Chg = {};
    m_Mem = {};
    m_Dirty = false;
    return 0;
}

bool clsEqSetModel::CanSend(const IUnitLink& link, int32_t row) const {
    return m_AmpMode && Selectable(row) && link.Supports(kCommEq);
}

int32_t clsEqSetModel::SendPosition(int32_t row) const {
    return row >= 1 && row <= static_cast<int32_t>(m_AmpPos.size()) ? m_AmpPos[gfn_Index(row - 1)]
                                                                    : 0;
}

int16_t clsEqSetModel::Send(IUnitLink& link, int32_t row) {
    if (!CanSend(link, row)) {
        return -2;
    }
    uint8_t kind = kCommEq;
    int32_t unit = 1;
    // The pending rows are planned as for a normal save, and g_EqSendRow is set just before the
    // transfer starts. Nothing here clears m_Chg or m_Dirty, since the edits have yet to be saved
    // for good.
    return gfn_RunSavePlanUncommitted("cmdSend_Click", PlanSave(), [&] {
        g_EqSendRow = SendPosition(row);
        link.CtrlComm(kind, unit);
    });
}
