#pragma once
// The SF unit property dialog without widgets, built like the KZ unit's (settings/kz/
// KzPropModel.h explains the pattern): the working set of one SF unit with the amplifier, SS,
// zone and crossing rows of the whole project and the control inputs and outputs stored under
// KZ unit 1, since a module change in one SF unit renumbers every later one; the module
// change with the system-wide limits and the crossing question; the slot clipboard; the save.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "ui/common/SlotClipboard.h"

// A slot with every record its module carries.
struct typSfSlotSnap {
    typSfSlot Slot;
    typAmp Amp;
    typSS Ss;
    std::vector<typOutZone> Zones;
    std::vector<typCIn> Cin;
    std::vector<typCOut> Cout;
    typWatari Watari;
};

struct typSfPropWork {
    typSf SfRec;
    std::array<typSfSlot, 10> SlotRec{};
    // The slot's row was read. A slot without its row (a damaged file) shows empty and is
    // never changed or written: its position holds no row of this unit.
    std::array<bool, 10> SlotHeld{};
    std::vector<typAmp> AmpRec;
    std::vector<typSS> SsRec;
    std::vector<typOutZone> ZoneRec;
    std::vector<typCIn> CinRec;
    std::vector<typCOut> CoutRec;
    std::vector<typWatari> WatariRec;
    int16_t AmpCnt = 0, SsCnt = 0, ZoneCnt = 0, CinCnt = 0, CoutCnt = 0, WatariCnt = 0;
    int32_t KzId = 0;
    int32_t SfId = 0;
    int32_t SfIdx = 0;
    int32_t CurSlotIdx = 0;
    std::array<int16_t, 11> SlotChg{};
    int32_t OrgSAmpUse = 0;
    bool SAmpChg = false;
    std::vector<typAmp> OrgAmpRec;
    std::vector<typCOut> OrgCoutRec;
    std::vector<typCIn> OrgCinRec;
    int16_t OrgAmpCnt = 0, OrgCoutCnt = 0, OrgCinCnt = 0;
    // Which lists were read when the dialog opened. A list that could not be read is empty,
    // and nothing of it is edited or saved; without every list, the slots and the standby
    // option cannot be changed (they renumber rows of every list).
    bool AmpRead = true;
    bool SsRead = true;
    bool ZoneRead = true;
    bool CinRead = true;
    bool CoutRead = true;
    bool WatariRead = true;
    bool AllRead = true;
};

// What the SF model needs of the diagram after a save.
class ISfDiagramPort {
  public:
    virtual ~ISfDiagramPort() = default;
    virtual void SetUnitCaptions(int32_t SFId, const std::string& name,
                                 const std::array<std::string, 10>& slotNames) = 0;
    // The SF's items are drawn again: all of them when slots changed, else the standby
    // amplifier alone when its option changed.
    virtual void Redraw(const typSfPropWork& work, bool slotsChanged) = 0;
};

// The count checks of a module change.
enum enmSfCheck : int16_t {
    kSfChkAmp = 0,
    kSfChkAmpZones = 1,
    kSfChkZones = 2,
    kSfChkCin = 3,
    kSfChkCout = 4,
};

class clsSfPropModel {
  public:
    // The diagram it redraws, named by every caller; nullptr runs it without one.
    explicit clsSfPropModel(ISfDiagramPort* diagram);

    // The working set of SF unit SFId of KZ unit KZId, opened on slot curSlot. 0, also when a
    // list could not be read (reported; the list stays empty and AllRead is false); -2 after
    // a run-time failure.
    int16_t Load(int32_t KZId, int32_t SFId, int32_t curSlot);
    const typSfPropWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }
    bool SlotsEditable() const { return m_W.AllRead; }
    // Slot idx (0 to 9) can take another module: every list was read and so was its row.
    bool SlotEditable(int32_t idx) const {
        return m_W.AllRead && idx >= 0 && idx < 10 && m_W.SlotHeld[static_cast<size_t>(idx)];
    }

    // The edits of a list wait for that list: the amplifier's EQ, attenuator and the standby
    // amplifier's name for the amplifiers; an amplifier name that its slot's zone takes too
    // for both lists; the zone names for the zones; failure detection for the inputs.
    bool AmpEditable() const { return m_W.AmpRead; }
    bool AmpNameEditable(bool zoneToo) const { return m_W.AmpRead && (!zoneToo || m_W.ZoneRead); }
    bool ZoneEditable() const { return m_W.ZoneRead; }
    bool CinEditable() const { return m_W.CinRead; }

    void SetName(const std::string& name);
    void SetStandby(bool on);

    // The module list position for slot slotNo (1 to 10): 0 changed, 1 nothing to do (the
    // position it shows), -2 refused (message shown or question answered Cancel).
    int16_t SetModule(int32_t slotNo, int16_t listPos);
    // The zone count (1 to 5) of the 5-station SS module in slot slotNo. 0 or -2.
    int16_t SetZoneCount(int32_t slotNo, int32_t zones);

    // The count check for a new kind in slot index idx: True when it fits; zones may be
    // lowered when the user accepts fewer. Messages 2/(base + 6 to 10).
    bool fn_ChkSetCnt(int16_t check, int32_t& zones, int16_t zoneList, int16_t base, int32_t kind,
                      int32_t idx);
    // Whether the module in slot index idx may go: the question 2/14 for a crossing module
    // that the next SF unit uses.
    bool fn_ChkMdlRls(int32_t idx);
    // The crossing modules' removal agreed before it is asked for: a take over whose other
    // side holds another module in the slot has answered question 2/14 already.
    void AgreeCrossingRemoval() { m_CrossingAgreed = true; }

    // The module pages. Numbers are running numbers over the whole project as text, empty
    // when there is none; the name comes with them.
    std::string AmpNumber(int32_t slotNo, std::string& name) const;
    std::string StandbyNumber(int32_t slotNo, std::string& name) const;
    std::string ZoneNumber(int32_t slotNo, int32_t station, std::string& name) const;
    // The first and last numbers of the slot's 16 control inputs (outputs); 0, 0 without.
    std::pair<int32_t, int32_t> CinRange(int32_t slotNo) const;
    std::pair<int32_t, int32_t> CoutRange(int32_t slotNo) const;
    // The amplifier's name; with zoneToo the slot's zone of station 1 takes it as well.
    void SetAmpName(int32_t slotNo, const std::string& name, bool zoneToo);
    void SetZoneName(int32_t slotNo, int32_t station, const std::string& name);
    // The EQ switch: the nine band gains go back to 0; clearBypass also clears EQBypass.
    void SetAmpEq(int32_t slotNo, bool on, bool clearBypass);
    void SetOutAtt(int32_t slotNo, bool on);
    // Failure detection of the slot's control input at terminal 1 to 16. The inputs can be
    // chosen only on an SF unit of KZ unit 1.
    bool CinFaultSettable() const { return m_W.KzId == 1; }
    bool CinFault(int32_t slotNo, int32_t term) const;
    void ToggleCinFault(int32_t slotNo, int32_t term);
    // Ticks (on) or clears every input of the slot; the number of inputs changed.
    int32_t SetAllCinFault(int32_t slotNo, bool on);

    // A grid popup action on slot index idx (0 to 9).
    bool GridAction(int16_t action, int16_t idx,
                    const clsSlotClipboard<typSfSlotSnap>::typSaved& saved);

    // The save as data, to be read: only Save() runs a plan, while the state its calls share
    // is alive.
    typSavePlan PlanSave();
    int16_t Save();
    int16_t Apply();
    void TakeSnapshots();

  private:
    struct typSaveState;
    typSavePlan Plan(typSaveState& st);
    void AfterCommit();
    // The slot's records brought in line with a new module kind.
    void sb_CtrlChgModule(int32_t slotNo, int32_t kind, int32_t zones);
    int32_t SlotZones(int32_t idx) const;
    void MarkSlot(int32_t idx);
    // The clipboard's side of a slot: the records its module carries are saved from and
    // rebuilt onto slot index idx.
    typSfSlotSnap sb_BldSFSlotRelation(int16_t idx) const;
    void sb_UpdSFSlotRelation(int16_t idx, const typSfSlotSnap& snap);
    bool RefuseSnap(int16_t idx, typSfSlotSnap& snap);

    ISfDiagramPort* m_Diagram;
    typSfPropWork m_W;
    bool m_Dirty = false;
    bool m_CrossingAgreed = false;
    clsSlotClipboard<typSfSlotSnap> m_Clipboard;
};
