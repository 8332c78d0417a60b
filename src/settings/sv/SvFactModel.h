#pragma once
// The supervision-factor editor without widgets: the working set of the 315 patterns of
// svfact_tbl with the lists their factor marks index (the edited KZ unit's RMs, control
// outputs and inputs; the project's amplifiers and zones), the control output of a pattern,
// and the save of the patterns marked changed.
//
// External-fault marks are stored by input position (ExtFaultCin bit p-1: the input at
// position p of the unit's input list) but shown by row of the external-fault inputs alone;
// ExtFaultRow derives a pattern's row map from its stored bits:
//
//     inputs  1 door (28)   2 bell (5)   3 smoke (28)     ExtCinRec = door, smoke
//     ExtFaultCin bits 1 and 3 set   ->   ExtFaultMap row bits 1 and 2 set
//
// A toggle flips the bit of one grid row (SvFactGrids.h) and settles Use and the default
// name; the list's popup replaces whole patterns through the slot clipboard, keeping the
// pattern's number, and names it and derives its row map again afterwards.
//
// A save writes only the changed patterns and clears the RM keys of those it writes with Use
// 0 over a stored Use 1; OldUse is the Use in the file, so a pattern the load mask emptied
// but nobody saved keeps its keys. Nothing is kept of a failed save: the file, the flags and
// OldUse stay as they were.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "settings/SavePlan.h"
#include "settings/sv/SvFactGrids.h"
#include "ui/common/SlotClipboard.h"

struct typSvFactWork {
    int16_t CtrlState = 0;
    int32_t EditKzId = 0;
    std::vector<typSavPF> SavPFRec;
    // The patterns as the file holds them: as read, then as each save wrote them. A save
    // writes only the fields the editor changed (its measured gain: gfn_UpdateChangedRow in
    // data/tables/TableFrame.h).
    std::vector<typSavPF> SavPFStored;
    int16_t SavPFCnt = 0;
    std::vector<int16_t> SavPFChg = std::vector<int16_t>(316, 0);  // 0..315
    std::vector<int32_t> OldUse;
    std::vector<typRm> RmRec;
    int16_t RmCnt = 0;
    std::vector<typAmp> AmpRec;
    int16_t AmpCnt = 0;
    std::vector<typOutZone> ZoneRec;
    int16_t ZoneCnt = 0;
    std::vector<typCOut> CoutRec;
    int16_t CoutCnt = 0;
    std::vector<typCIn> CinRec;
    int16_t CinCnt = 0;
    std::vector<typCIn> ExtCinRec;
    int16_t ExtCinCnt = 0;
    int16_t EvUse = 0;
    int16_t SfCnt = 0;
    int16_t SAmpSfCnt = 0;
    int16_t DsCnt = 0;
    std::vector<std::string> DsName;
    std::vector<std::vector<uint8_t>> ExtFaultMap;  // per pattern, ceil(ExtCinCnt / 8) bytes
    int16_t CoutIdx = 0;
    int32_t CurRow = 0;
};

class clsSvFactModel {
  public:
    static constexpr int32_t kExtFaultFunction = 28;

    // Builds the working set of KZ unit KZId. 0, or -2 when a list could not be read
    // (logged, shown): the editor must not open on a partial set. An empty svfact_tbl is no
    // failure.
    int16_t Load(int32_t KZId);

    clsSvFactModel();

    const typSvFactWork& Work() const { return m_W; }
    // The changed flags, for the list grid that paints its rows from them.
    std::vector<int16_t>& ChgFlags() { return m_W.SavPFChg; }
    bool Dirty() const;

    // The DS rows: two per SF unit ("<prefix>1-1", "<prefix>1-2", ...) while the project has
    // SF units (RunType 0), else none.
    void sb_SetDSName(const std::string& prefix);
    // Data rows of a factor grid with this working set.
    int32_t GridRows(int16_t grid) const;
    // The marks grid shows for pattern idx (col: the speaker grid's fault column): the
    // member's bytes, or the pattern's ExtFaultMap row for the external-fault grid.
    std::vector<uint8_t> Marks(int32_t idx, int16_t grid, int32_t col) const;
    // Whether row may be toggled: within the grid's rows and, in the control-input-fault
    // grid, an input on an SF unit with fault checking.
    bool Toggleable(int16_t grid, int32_t row) const;
    // Flips the factor of row (col for the speaker grid) in pattern idx, then Use and the
    // default name follow and the pattern is marked changed. The new mark (1 set, 0 clear),
    // or -1 when the row is refused or the bit lies beyond the member (reported).
    int16_t Toggle(int32_t idx, int16_t grid, int32_t row, int32_t col);
    // The name typed into the list for pattern idx, as typed.
    void Rename(int32_t idx, const std::string& name);
    // A popup action (enmGridAction) on pattern idx with the popup state from before the menu.
    // Cut, clear and paste keep the pattern's number; every action but copy names the pattern
    // and derives its ExtFaultMap row again. True when the pattern changed (it is marked).
    bool GridAction(int16_t action, int16_t idx, const clsSlotClipboard<typSavPF>::typSaved& saved);
    const typSavPF& Clip() const { return m_Clipboard.Clip(); }
    const typSavPF& Undo() const { return m_Clipboard.Undo(); }

    // The external-fault row map of a pattern: bit r-1 for the r-th external-fault input
    // whose position is set in the pattern's ExtFaultCin.
    std::vector<uint8_t> ExtFaultRow(const typSavPF& rec) const;
    // Derives pattern idx's ExtFaultMap row again from its stored bits.
    void DeriveExtFaultRow(int32_t idx);

    // The control-output entry of pattern idx: 0 for none, k for element k-1 of CoutRec. An
    // output the unit lacks shows the none entry; its keys stay until another entry is chosen.
    int16_t CoutEntry(int32_t idx) const;
    // Shows pattern idx: CoutIdx becomes its entry.
    void ShowPattern(int32_t idx);
    // cmbCout_Click for pattern idx: entry 0 clears the four keys, entry k takes those of
    // CoutRec[k-1]. False when the entry is the one shown (nothing changes), except none
    // shown for an output the unit does not have, which clears its keys.
    bool SetCout(int32_t idx, int16_t entry);
    // The pattern's changed flag.
    void MarkChanged(int32_t idx);

    typSavePlan PlanSave() const;
    // Apply's save: 0 after a commit (flags cleared, OldUse of the written patterns renewed),
    // or -2 (rolled back, shown as 99/10, flags and OldUse as they were).
    int16_t Save();

  private:
    int16_t ReadLists();
    // Position (from 1) in CinRec of the r-th external-fault input; 0 when it has none.
    int32_t ExtFaultPosition(int32_t row) const;
    void SettleName(int32_t idx);

    typSvFactWork m_W;
    clsSlotClipboard<typSavPF> m_Clipboard;
};
