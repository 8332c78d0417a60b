#pragma once
// The EQ dialog without widgets: the list of EQ rows (in amp mode the non-standby amplifiers
// of the installation, in unit mode the fitted EQ slots of one KZ unit), the nine band gains
// and the bypass of each row, the row clipboard, the memories A and B, the save and Send.
//
// Amp mode (RunType 0) lists every non-standby amplifier in key order; a row whose amplifier
// has its EQ off is listed grey and cannot be selected or edited. Unit mode lists EQ slot
// i + 1 for each set bit i of the unit's EQOption, matched to the row whose EQNo is i + 1.
// Rows are 1-based. Every edit goes to the working record of a row and flags it; the
// popup's clipboard moves gains and bypass between rows, never a row's key:
//
//     copy 2    clip = gains and bypass of row 2
//     clear 3   row 3's gains become 0 (unit mode: its bypass too; amp mode keeps it)
//     paste 3   row 3 takes the clip's gains and bypass; undo brings back what it had
//
// Nothing reaches the file before Save() commits. Send is offered in amp mode on a selectable
// row: it stores the pending rows inside a transaction, runs the transfer of kind 5 for that
// amplifier (the transfer counts standby amplifiers, so the row's position among all
// amplifiers is passed) and rolls back: the file and the pending edits are as before.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "ui/common/SlotClipboard.h"

class IUnitLink;

inline constexpr int32_t kEqGainMin = -12;
inline constexpr int32_t kEqGainMax = 12;
inline constexpr int16_t kEqBypassIdx = 9;
inline constexpr int32_t kEqRowsMax = 81;

// The EQ popup's commands (g_PopupAction).
enum enmEqMenu : int16_t {
    kEqStoreA = 11,
    kEqStoreB = 12,
    kEqRecallA = 13,
    kEqRecallB = 14,
    kEqBypassAll = 15,
    kEqFlat = 16,
};

// The settings of a row: nine gains (element 9 unused) and the bypass; or, not Set, a
// cleared row.
struct typEqSnap {
    bool Set = false;
    std::array<int32_t, 10> Gain{};
    int32_t Bypass = 0;
};

struct typEqMemory {
    std::array<int32_t, 10> Gain{};  // 0 to 8 the gains, 9 the bypass
    bool Stored = false;
};

class clsEqSetModel {
  public:
    clsEqSetModel();

    // Builds the list of the mode that g_System.RunType gives, for unit KZId; curSfId and
    // curSfSlot preselect an amplifier. 0, or -2 when the rows could not be read (reported;
    // the dialog must not open).
    int16_t Load(int32_t KZId, int32_t curSfId, int32_t curSfSlot);

    bool AmpMode() const { return m_AmpMode; }
    int32_t Rows() const;
    std::string RowText(int32_t row) const;
    // A row that can be selected and edited (amp mode: its amplifier's EQ is on).
    bool Selectable(int32_t row) const;
    // The row selected when the dialog opens; 0 when none can be.
    int32_t FirstRow() const { return m_FirstRow; }
    // The nearest selectable row beyond from in direction (> 0 down, else up); from when none.
    int32_t NextSelectable(int32_t from, int32_t direction) const;
    // The row of an amplifier (amp mode) or of a KZ unit's EQ slot EQNo (unit mode); 0 when
    // the list does not hold it.
    int32_t AmpRow(int32_t SFId, int32_t SFSlotNo) const;
    int32_t SlotRow(int32_t EQNo) const;

    std::array<int32_t, 10> Gains(int32_t row) const;
    int32_t Bypass(int32_t row) const;
    bool Changed(int32_t row) const;
    bool Dirty() const { return m_Dirty; }

    // Band index 0 to 8 takes a gain (clamped to -12..12), index 9 the bypass. False when the
    // row cannot be edited or nothing changed.
    bool sb_UpdData(int32_t row, int16_t index, int32_t value);
    // A popup command of the curve (11 to 16); True when the row changed.
    bool EqMenu(int32_t row, int16_t code);
    const typEqMemory& Memory(int16_t which) const { return m_Mem[static_cast<size_t>(which)]; }

    // A grid popup action on row, in amp mode and in unit mode; the popup's state from before
    // the menu opened comes back on a refusal. True when the row changed.
    bool sb_CtrlGridMenuEQ(int16_t action, int32_t row,
                           const clsSlotClipboard<typEqSnap>::typSaved& saved);
    bool sb_CtrlGridMenuKZEQ(int16_t action, int32_t row,
                             const clsSlotClipboard<typEqSnap>::typSaved& saved);

    typSavePlan PlanSave();
    int16_t Save();
    // Save, then the change flags and both memories cleared.
    int16_t Apply();

    bool CanSend(const IUnitLink& link, int32_t row) const;
    // The position Send passes for a row: its amplifier among all amplifiers, standby ones
    // included, in key order.
    int32_t SendPosition(int32_t row) const;
    int16_t Send(IUnitLink& link, int32_t row);

  private:
    int16_t ReadAmps(int32_t curSfId, int32_t curSfSlot);
    int16_t ReadUnitEq(int32_t KZId);
    bool Editable(int32_t row) const;
    int32_t& BandRef(int32_t row, int16_t index);
    void sb_CtrlEQMemory(typEqMemory& mem, int32_t row) const;
    typEqSnap TakeSnap(int32_t row) const;
    void PutSnap(int32_t row, const typEqSnap& snap);
    void Flag(int32_t row);

    bool m_AmpMode = true;
    int32_t m_KZId = 0;
    std::vector<typAmp> m_Amp;
    std::vector<int32_t> m_AmpPos;  // each listed amplifier's position among all, from 1
    std::vector<typKzEq> m_KzEq;
    std::array<int16_t, kEqRowsMax> m_Chg{};
    int32_t m_FirstRow = 0;
    bool m_Dirty = false;
    std::array<typEqMemory, 2> m_Mem{};
    clsSlotClipboard<typEqSnap> m_Clip;
};
