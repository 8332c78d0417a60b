#pragma once
// The emergency dialog without widgets: the emergency sequence record (three phases, each
// with a name, an EV message and a duration; the sequence's control outputs; the AfterFM
// option) and the 150 emergency patterns, with the EV messages, zones and control outputs
// of the dialog's KZ unit.
//
// The unit's EVOption decides the pages: 0 opens on the outputs page and refuses the
// sequence and pattern pages; 1 opens on the sequence page and offers all three; 3 (any
// value above 1) opens on the pattern page with patterns 51-100 and refuses the sequence.
//
// A pattern's Use follows its contents and the sequence's EV messages (UseRule). The
// clean-up (sb_ClrNoEVPtn) drops the zones of phases without an EV message and takes a pattern
// left empty out of use; it flags nothing, so it alone enables no Apply, but it marks the
// patterns it changed (CleanedPtn) and the save writes them with the flagged ones, so a
// pattern whose references the save removes is never left in use in the file:
//
//     Phase1_EVNo 3, pattern 4 with a phase-1 zone   Use 1 "EMRPTN-4"
//     PickEv(0, none)                                Use 0 "" (flagged)
//     Save()   writes pattern 4, clears EmrPtnID 4 in cin_tbl and rmsw_tbl (timers untouched)
//
// Save() plans the writes and the reference clean-up as data and runs them in one
// transaction (settings/SavePlan.h). The writers read the sequence record and the patterns as
// the file holds them inside that transaction and write only the fields in which a row to
// write differs (gfn_WriteAgainstFile, settings/SettingRead.h); the model keeps no copy of the
// file's rows. Only a committed save clears the flags and marks and retakes the Use values; a
// failed one leaves the file as it was and the model dirty.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/SelectionBits.h"
#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "settings/SavePlan.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/GridRows.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/SlotClipboard.h"

inline constexpr int32_t kEmrPtnCount = 150;  // patterns of the project
inline constexpr int32_t kEmrBlock = 50;      // patterns per list block
inline constexpr int32_t kEmrDurations = 20;  // longest phase duration

// The tabs of the dialog's page strip.
enum enmEmrTab : int16_t { kEmrTabSequence = 1, kEmrTabPatterns = 2, kEmrTabOutputs = 3 };

struct typEmrSetTexts {
    std::string TimeUnit;  // written after a duration number
    std::string LastText;  // the duration entry without a time limit
    std::string NoneText;  // the EV entry without a message
};

struct typEmrSetWork {
    int32_t KzId = 0;
    int32_t EVOption = 0;
    std::string KzName;
    std::vector<typEmr> Emr;
    std::vector<typEmrPtn> EmrPtn;
    std::vector<typEvMsg> EvMsg;
    std::vector<typOutZone> OutZone;
    std::vector<typCOut> Cout;
    // Rows read: 0 sequence records, 1 patterns, 2 EV messages, 3 zones, 4 control outputs.
    std::array<int16_t, 5> RecCnt{};
    // The sequence record could not be read (not merely absent): the clean-up of patterns 1 to
    // 50, which follows its phase messages, is left out, so no pattern is written from it.
    bool SeqUnread = false;
    typInvRow ZoneInvRow;
    typInvRow CoutInvRow;
    int32_t ZoneAdj = 0;
    int32_t CoutAdj = 0;
    int16_t EmrChg = 0;           // the sequence record changed
    typChgFlags EmrPtnChg;        // per pattern, entry i for record i
    std::vector<int32_t> OrgUse;  // Use per pattern as last stored
    // The patterns the clean-up changed since the last save (-1 set), entry i for record i:
    // written with the flagged ones, though the list shows them unchanged.
    typChgFlags CleanedPtn;
    int32_t PtnBase = 0;  // the pattern shown in row 1 of the list
    int16_t TabIdx = 0;   // the selected page (enmEmrTab)
    int32_t CurIdx = 0;   // the pattern shown and edited
};

// The popup state each block of 50 patterns keeps while another block's popup is open.
struct typEmrPopupState {
    int16_t ClipFlag = 0;
    int16_t UndoFlag = 0;
    int32_t UndoRow = 0;
};

class clsEmrSetModel {
  public:
    clsEmrSetModel();
    // The clipboards' hooks hold the model.
    clsEmrSetModel(const clsEmrSetModel&) = delete;
    clsEmrSetModel& operator=(const clsEmrSetModel&) = delete;

    void SetTexts(const typEmrSetTexts& texts) { m_Texts = texts; }
    // Builds the working set of unit KZId and runs the clean-up over every pattern. 0, or -2
    // when a list could not be read (reported; the dialog must not open).
    int16_t Load(int32_t KZId);

    const typEmrSetWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }
    bool HasSequence() const { return m_W.RecCnt[0] > 0; }
    bool HasPatterns() const { return m_W.RecCnt[1] > 0; }

    // Pages. The page the dialog opens on, and the choice of another: a page the EVOption
    // does not offer is refused with its message (19/0, 19/1, 19/2) and the selected page
    // stays. Showing the pattern page runs the clean-up over every pattern. True when taken.
    int16_t FirstTab() const;
    int16_t RefusalOf(int16_t tab) const;
    bool SelectTab(int16_t tab);

    // The sequence's EV lists (phase 0..2): the none entry, then the unit's alarm and
    // evacuation messages in EVNo order (none offered with EVOption 0). A stored number
    // without an entry shows none and stays until the user picks one.
    const clsChoiceList& EvList(int16_t phase) const { return m_EvList.at(Ix(phase)); }
    // The user's pick of phase's EV message: Use of patterns 1-50 follows, each that changes
    // is flagged and renamed, then the clean-up runs over the shown pattern.
    bool PickEv(int16_t phase, int32_t index);

    // The duration lists (phase 0..1): entries 1..20 with the unit text, then the entry
    // without a time limit. -1 when the stored duration has no entry.
    const std::vector<std::string>& TimeTexts() const { return m_TimeTexts; }
    int32_t TimeIndex(int16_t phase) const { return m_TimeIdx.at(Ix(phase)); }
    static int32_t DurationOfEntry(int32_t index);
    // The duration list's entry of a duration: 1 to 20 at entries 0 to 19, 0 at the last
    // entry; -1 (none) for any other.
    static int32_t fn_GetListIndex(int32_t duration);
    bool PickTime(int16_t phase, int32_t index);

    // The last usable phase (0..2): a phase after one without time limit is not usable.
    int16_t LastPhase() const;
    bool PhaseEnabled(int16_t phase) const { return LastPhase() >= phase; }

    void SetPhaseName(int16_t phase, const std::string& name);
    // True when the value changed.
    bool SetAfterFM(int32_t value);
    // The name of EV message EVNo of the unit; the none text for 0 or an unknown number.
    std::string EvMsgName(int32_t EVNo) const;
    // A phase duration as its list shows it: the number and the unit, or the text of the
    // entry without a time limit for 0.
    std::string DurationText(int32_t duration) const;
    // Phase (1..3) of the sequence as the pattern page shows it: its EV message's name and
    // its duration text (phase 3 has no duration list and shows the entry without a limit).
    std::string PhaseEvText(int16_t phaseTab) const;
    std::string PhaseTimeText(int16_t phaseTab) const;

    // Patterns. The number a pattern's default name carries, its shown name and Use rule.
    int32_t PtnNumber(int32_t idx) const;
    int32_t UseRule(int32_t idx) const;
    void sb_SetUseState(int32_t idx);
    // Removes the zones of phases without an EV message from patterns first..last; a pattern
    // left empty loses its name and use. Flags nothing; marks each pattern it changed in
    // CleanedPtn.
    void sb_ClrNoEVPtn(int32_t first, int32_t last);
    void SetCurIdx(int32_t idx) { m_W.CurIdx = idx; }
    // The block of 50 the list shows (0, 50 or 100); the pattern of row r is PtnBase + r - 1.
    void SetPtnBase(int32_t base) { m_W.PtnBase = base; }
    // The name cell of pattern idx: its name while in use, empty otherwise.
    std::string RowName(int32_t idx) const;
    typChgFlags& ChangeFlags() { return m_W.EmrPtnChg; }
    // Whether the zone buttons of the shown pattern take input on phase tab (1..3): 1 yes,
    // 0 no (its zone marks are cleared on screen), -1 when nothing decides it.
    int16_t ZoneEnabled(int32_t idx, int16_t phaseTab) const;
    void SetName(int32_t idx, const std::string& name);

    // The outputs page: toggles output row (from 1) of the sequence's map, or marks (on) or
    // unmarks every valid row. -1 or 0 changed, changing nothing, for a greyed row, a row
    // outside the list or a project without the sequence record.
    int16_t ToggleSeqCout(int32_t row);
    int16_t SetAllSeqCout(bool on);

    // The pattern page. The zone and output maps of pattern idx that phase tab (1..3) edits:
    // the phase's maps with EVOption 0 or 1 (tab 3: zones only), phase 1 with EVOption 3.
    // A zone toggle needs the governing EV message (ZoneEnabled); toggles and select or
    // clear all that change a bit finish the edit: Use, name, flag. Return as above.
    int16_t TogglePtnZone(int32_t idx, int16_t phaseTab, int32_t row);
    int16_t TogglePtnCout(int32_t idx, int16_t phaseTab, int32_t row);
    int16_t SetAllPtnZones(int32_t idx, int16_t phaseTab, bool on);
    int16_t SetAllPtnCouts(int32_t idx, int16_t phaseTab, bool on);
    // The EV lists of the pattern blocks of EVOption 3 (block 1 alarm, block 2 evacuation),
    // positioned on pattern idx's message by ShowPtnEv; the pick sets the pattern's message,
    // its Use and flag, then the clean-up runs over it.
    const clsChoiceList& PtnEvList(int16_t block) const { return m_PtnEvList.at(Ix(block - 1)); }
    void ShowPtnEv(int32_t idx);
    bool PickPtnEv(int32_t idx, int32_t index);

    // The grid menu of the pattern list, one clipboard and undo step per block of 50 (block
    // = idx / 50). Before a block's popup opens its state becomes the popup's; a command
    // (enmGridAction) on pattern idx then keeps the pattern's EmrPtnID, takes the name rule
    // and flags it (Cut and Clear leave it empty, Paste brings the copied Use). True when the
    // pattern changed.
    void LoadPopupState(int16_t block) const;
    bool GridCommand(int16_t action, int32_t idx);

    // The bit (from 1) a row (from 1) of the zone list and of the output list toggles; 0 for
    // a greyed row or one beyond the list or the map.
    int32_t ZoneBit(int32_t row) const;
    int32_t CoutBit(int32_t row) const;

    // The save: flagged and cleaned-up patterns, the sequence record when changed, then the
    // references of each pattern that went out of use.
    typSavePlan PlanSave();
    int16_t Save();

  private:
    static std::size_t Ix(int32_t i) { return static_cast<std::size_t>(i); }
    int16_t ReadAll();
    void sb_SetEVMsgCombo();
    void sb_SetEVMsgComboEX();
    void sb_SetTimeCombo();
    void FlagPattern(int32_t idx);
    void FinishPtnEdit(int32_t idx);
    // A toggle or select all on a pattern's map (list 3 zones, 4 outputs; empty: none).
    int16_t TogglePtnBit(MapBytes map, int32_t bit, int32_t idx);
    int16_t SetAllPtnBits(MapBytes map, int16_t list, int32_t idx, bool on);
    typZoneMap* PtnZoneMap(int32_t idx, int16_t phaseTab);
    typCoutMap* PtnCoutMap(int32_t idx, int16_t phaseTab);
    // Takes the Use of each pattern as the file now holds it; no pattern is marked cleaned.
    void TakeLoadUse();
    clsSlotClipboard<typEmrPtn>::typHooks ClipHooks();
    void PutPattern(int32_t idx, const typEmrPtn& snap);
    std::vector<int16_t> WriteFlags() const;

    typEmrSetWork m_W;
    typEmrSetTexts m_Texts;
    std::array<clsChoiceList, 3> m_EvList;
    std::array<clsChoiceList, 2> m_PtnEvList;
    std::array<typEmrPopupState, 3> m_Popup{};
    std::array<clsSlotClipboard<typEmrPtn>, 3> m_Clip;
    std::vector<std::string> m_TimeTexts;
    std::array<int32_t, 2> m_TimeIdx{};
    bool m_Dirty = false;
};
