#pragma once
// The pattern dialog without widgets: the working set of one KZ unit's five pattern kinds
// (control-output, interrupt, EV, base with its eight base-zone rows per pattern, volume),
// the lists its check grids show (music sources, EV messages, zones, control outputs,
// amplifiers), each edit as a method, and the save.
//
// Every content edit ends with the pattern change step: the pattern's Use is derived from its
// content by the kind's use rule, its name follows gfn_GetPtnNm (empty when not used, the
// default "INTPTN-3" while empty or still prefixed, else the user's), its change flag is set
// and the dialog becomes dirty. For example, on interrupt pattern 3 (index 2):
//
//     SetIntSource(2, 4)          source slot 4, no zone yet   Use 0, Name ""
//     SetZoneRow(kPtnInt, 2, 5)   zone row 5 marked            Use 1, Name "INTPTN-3"
//     SetName(kPtnInt, 2, "Hall") the user's name              Name "Hall"
//     SetZoneRow(kPtnInt, 2, 5)   last zone unmarked           Use 0, Name ""
//
// Save() empties the interrupt and EV patterns that name a source but no zone, writes the
// flagged rows and clears the references to every pattern that was used when last stored and
// is not used now, all in one transaction (settings/SavePlan.h). Each writer reads its list as
// the file holds it inside that transaction and writes only the fields a flagged row holds
// otherwise (gfn_WriteAgainstFile, settings/SettingRead.h); the model keeps no copy of the
// file's rows. Only a committed save clears the flags and retakes the Use-at-load values; a
// failed one leaves the file as it was and the model dirty. Nothing reaches the file before
// Save() commits.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/SelectionBits.h"
#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "settings/SavePlan.h"
#include "settings/ptn/MatrixModel.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/SlotClipboard.h"

// enmPtnKind: the pattern kinds, in page and list order.
enum enmPtnKind : int16_t { kPtnCout = 0, kPtnInt = 1, kPtnEV = 2, kPtnBase = 3, kPtnVol = 4 };

inline constexpr int16_t kPtnKinds = 5;

// The source lists of the pages: interrupt music, EV message, base music, volume music.
enum enmPtnSource : int16_t { kSrcInt = 0, kSrcEv = 1, kSrcBase = 2, kSrcVol = 3 };

// The check lists of the pages.
enum enmPtnCheckList : int16_t { kListZone = 0, kListCout = 1, kListAmp = 2 };

// A base pattern on the clipboard travels with its eight base-zone rows.
struct typBasePtnSnap {
    typBasePtn Ptn;
    std::array<typBaseZone, 8> Zone{};
    bool operator==(const typBasePtnSnap&) const = default;
};

// The popup state each pattern list keeps while another list's popup is open.
struct typPtnPopupState {
    int16_t ClipFlag = 0;
    int16_t UndoFlag = 0;
    int32_t UndoRow = 0;
};

struct typPtnSetWork {
    std::vector<typCOutPtn> CoutPtn;
    std::vector<typIntPtn> IntPtn;
    std::vector<typEvPtn> EvPtn;
    std::vector<typBasePtn> BasePtn;
    std::vector<typBaseZone> BaseZone;
    std::vector<typVolPtn> VolPtn;
    std::vector<typMusic> Music;
    std::vector<typAmp> Amp;
    std::vector<typEVMsg> EvMsg;
    std::vector<typOutZone> OutZone;
    std::vector<typCOut> Cout;
    int32_t KzId = 0;
    // Change flags (-1 set), one per record of each pattern kind, and of the base-zone rows.
    std::array<std::vector<int16_t>, kPtnKinds> ChgPtn;
    std::vector<int16_t> ChgBaseZone;
    // Record counts: 0 CoutPtn, 1 IntPtn, 2 EvPtn, 3 BasePtn, 4 BaseZone, 5 VolPtn, 6 Music,
    // 7 EvMsg, 8 OutZone, 9 Cout, 10 Amp.
    std::array<int16_t, 11> Cnt{};
    typInvRow ZoneInvRow;
    typInvRow CoutInvRow;
    typInvRow AmpInvRow;
    int32_t ZoneAdj = 0;
    int32_t CoutAdj = 0;
    int32_t AmpAdj = 0;
    std::array<typPtnPopupState, kPtnKinds> Popup{};
    // Use of each pattern as last stored, per kind; entry i belongs to record i.
    std::array<std::vector<int32_t>, kPtnKinds> LoadUse;
    // The source lists (enmPtnSource) with the slot or EV number behind each entry; the
    // interrupt, EV and volume lists start with the "none" entry (id 0).
    std::array<clsChoiceList, 4> Src;
    int16_t BgmCnt = 0;      // music sources of the base list
    int32_t BaseSlotNo = 0;  // the music source chosen on the base page
    int32_t ZoneRowB = 0;    // the zone row last clicked on the base page
    // The record each page shows.
    std::array<int32_t, kPtnKinds> Shown{};
};

// Where the records of a kind sit in Cnt, and what the save does with them.
struct typPtnKindInfo {
    int16_t CntIdx;
    int32_t Capacity;    // patterns per unit; the clean-up counts one step for each
    const char* Column;  // the id column that references name
    int16_t RmKeys;      // 0: RM keys hold references of this kind
    int16_t ReadMsg;
    int16_t WriteMsg;
};
const typPtnKindInfo& gfn_PtnKindInfo(int16_t kind);

// The base-zone row of a base pattern for a music source, -1 when there is none.
int32_t gfn_BaseZoneRow(const std::vector<typBaseZone>& zones, int32_t KZId, int32_t BasePtnID,
                        int32_t KZSlotNo);

class clsPtnSetModel {
  public:
    clsPtnSetModel();
    // The clipboards' hooks hold the working set's arrays.
    clsPtnSetModel(const clsPtnSetModel&) = delete;
    clsPtnSetModel& operator=(const clsPtnSetModel&) = delete;

    // The text of the "none" entry of the source lists; set before Load.
    void SetNoneText(const std::string& text) { m_NoneText = text; }
    // Builds the working set of unit KZId. 0, or -2 when a list could not be read (reported;
    // the dialog must not open).
    int16_t Load(int32_t KZId);

    const typPtnSetWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }

    // Record counts of a kind, and Use and Name of record idx.
    int16_t Count(int16_t kind) const;
    int32_t UseOf(int16_t kind, int32_t idx) const;
    std::string NameOf(int16_t kind, int32_t idx) const;
    bool Changed(int16_t kind, int32_t idx) const;
    // The index of the pattern of kind whose number is id, -1 when the unit has none.
    int32_t PatternIdx(int16_t kind, int64_t id) const;

    // The user's name for a pattern, stored as typed until the next change step.
    void SetName(int16_t kind, int32_t idx, const std::string& name);
    // The change flags of a kind, entry i for record i (the list grids paint from them).
    std::vector<int16_t>& ChangeFlags(int16_t kind) {
        return m_W.ChgPtn.at(static_cast<std::size_t>(kind));
    }

    // Shows record idx on its page: the page's source list is positioned on its source (the
    // EV list only while the unit has EV messages; the volume list only on the input side).
    void ShowPattern(int16_t kind, int32_t idx);
    int32_t ShownIdx(int16_t kind) const { return m_W.Shown.at(static_cast<std::size_t>(kind)); }
    const clsChoiceList& Source(int16_t source) const {
        return m_W.Src.at(static_cast<std::size_t>(source));
    }
    // The user's pick in a source list, for the shown pattern. Picking the entry already
    // chosen does nothing. The base list only chooses which base-zone row the base page
    // shows. True when the pick was taken.
    bool PickSource(int16_t source, int32_t index);
    // The base-zone row (index) of base record idx for the chosen music source, -1 when it
    // has none: the page then shows no marks.
    int32_t BaseZoneIdx(int32_t idx) const;
    void SetZoneRowB(int32_t row) { m_W.ZoneRowB = row; }

    // Whether the check list of a page takes toggles and the select-all buttons for record
    // idx: a zone list needs a source, an output list of an interrupt or EV pattern a zone
    // and a source, the base page's output list a zone in some base pattern.
    bool CheckListOpen(int16_t kind, int16_t list, int32_t idx) const;
    // The map a check list shows for record idx: the zones of an interrupt or EV pattern,
    // the outputs of the first four kinds, the amplifiers of a volume pattern; empty else.
    ConstMapBytes CheckMap(int16_t kind, int16_t list, int32_t idx) const;
    // Marks (on) or unmarks every valid row of a check list of record idx: the number of rows
    // changed; the change step runs only when some row changed. Greyed rows and rows beyond
    // the map keep their bits.
    int16_t SetAllRows(int16_t kind, int16_t list, int32_t idx, bool on);

    // Toggles control output row (from 1) of a control-output, interrupt, EV or base
    // pattern. -1, changing nothing, for a row outside the list, an invalid row or a record
    // that does not exist.
    int16_t ToggleCoutRow(int16_t kind, int32_t idx, int32_t row);
    // Toggles zone row (from 1) of an interrupt or EV pattern. Removing the last zone clears
    // the pattern's outputs too. -1, changing nothing, as above.
    int16_t ToggleZoneRow(int16_t kind, int32_t idx, int32_t row);

    // The source of an interrupt pattern (a KZ slot) or an EV pattern (an EV number); 0 is
    // "none", which empties the pattern: name, source, zones and outputs.
    void SetIntSource(int32_t idx, int32_t KZSlotNo);
    void SetEvMsg(int32_t idx, int32_t EVNo);

    // The music source of a volume pattern on the input side (0 none).
    void SetVolSource(int32_t idx, int32_t KZSlotNo);
    // Switches a volume pattern between input (0) and output (1): it is left not used and
    // nameless; input clears its amplifiers, output its source.
    void SetVolTarget(int32_t idx, int32_t InOut);
    // Toggles amplifier row (from 1) of a volume pattern on the output side. -1, changing
    // nothing, for a row outside the list or beyond the map, a greyed row or an input side.
    int16_t ToggleAmpRow(int32_t idx, int32_t row);

    // Before list kind's popup opens: its own clipboard state becomes the popup's.
    void LoadPopupState(int16_t kind) const;
    // A grid command (enmGridAction) on record idx of list kind, after the popup set its
    // state; the state is then kept for the list. Copy and Cut fill the list's clipboard;
    // Cut, Clear, Paste and Undo keep the pattern's identity, apply the name rule and flag
    // the row (a base pattern's eight base-zone rows with it). False when nothing changed.
    bool GridCommand(int16_t kind, int16_t action, int32_t idx);

    // The matrix request of base pattern idx, for source slot and zone row of the base page.
    typMtxRequest MatrixRequest(int32_t idx, int32_t slotNo, int32_t zoneRow,
                                const std::string& title) const;
    // Takes back what a matrix saved: the pattern's base-zone rows that differ are copied and
    // flagged, and the pattern goes through the change step with its outputs cleared when no
    // zone is left. A request never saved, or saved unchanged, changes nothing.
    void TakeMatrix(int32_t idx, const typMtxRequest& request);

    // Empties the interrupt and EV patterns that name a source but no zone: name, source and
    // Use cleared, outputs kept. Run by every save.
    void sb_DelNoZonePtn();

    // The save as data, to be read: only Save() runs a plan.
    typSavePlan PlanSave();
    // sb_DelNoZonePtn, then the plan in one transaction; after a commit the flags are cleared
    // and the Use-at-load values retaken. 0, or -2 with the model still dirty.
    int16_t Save();

  private:
    int16_t ReadAll();
    void BuildSources();
    void sb_SetMusicCombo(int16_t source);
    void sb_SetEVMsgCombo();
    bool HasSource(int16_t kind, int32_t idx) const;
    bool AnyBaseZone() const;
    // Takes the use of each pattern as the file now holds it.
    void TakeLoadUse();
    // The pattern change step of record idx: Use from its content, name, flag, dirty.
    void ChangeStep(int16_t kind, int32_t idx);
    // The same with the use given instead of worked out from the record.
    void ChangeStep(int16_t kind, int32_t idx, int32_t use);
    int32_t UseRule(int16_t kind, int32_t idx) const;
    bool BaseHasZone(int32_t BasePtnID) const;
    bool ValidIdx(int16_t kind, int32_t idx) const;
    // The map bit (from 1) of a list row, or 0 when the row is outside the list or greyed.
    int32_t ZoneBit(int32_t row) const;
    int32_t CoutBit(int32_t row) const;
    int32_t AmpBit(int32_t row) const;
    void Flag(int16_t kind, int32_t idx);
    template <class Ptn>
    bool SetSource(int16_t kind, std::vector<Ptn>& rows, int32_t idx, int32_t Ptn::*source,
                   int32_t value, void (clsPtnSetModel::*clear)(int32_t));
    void sb_ClrIntPtn(int32_t idx);
    // The popup actions of each list (GridCommand picks the list's).
    bool sb_CtrlGridMenuCoutPtn(int16_t action, int32_t idx, const typPtnPopupState& saved);
    bool sb_CtrlGridMenuIntPtn(int16_t action, int32_t idx, const typPtnPopupState& saved);
    bool sb_CtrlGridMenuEVPtn(int16_t action, int32_t idx, const typPtnPopupState& saved);
    bool sb_CtrlGridMenuBasePtn(int16_t action, int32_t idx, const typPtnPopupState& saved);
    bool sb_CtrlGridMenuVolPtn(int16_t action, int32_t idx, const typPtnPopupState& saved);
    void sb_ClrEVPtn(int32_t idx);

    template <class Rec>
    typename clsSlotClipboard<Rec>::typHooks RecordHooks(int16_t kind, std::vector<Rec>& rows);
    typBasePtnSnap TakeBase(int32_t idx) const;
    void PutBase(int32_t idx, const typBasePtnSnap& snap);
    void AfterPut(int16_t kind, int32_t idx);

    typPtnSetWork m_W;
    bool m_Dirty = false;
    std::string m_NoneText;
    clsSlotClipboard<typCOutPtn> m_ClipCout;
    clsSlotClipboard<typIntPtn> m_ClipInt;
    clsSlotClipboard<typEvPtn> m_ClipEv;
    clsSlotClipboard<typBasePtnSnap> m_ClipBase;
    clsSlotClipboard<typVolPtn> m_ClipVol;
};
