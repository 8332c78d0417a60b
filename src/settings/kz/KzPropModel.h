#pragma once
// The KZ unit property dialog without widgets: the working set of one KZ unit (its name,
// the system-wide operating type and mode, the options, eight input slots with their RMs and
// music sources), each edit as a method, the limit checks with their messages, the slot
// clipboard, and the save.
//
// This is the pattern of every setting dialog: a model here under settings/<area>/ owns the
// working set and everything a user can do to it; the thin Qt form (frmKZProperty) only
// maps widgets to these methods and fills its widgets from the model, with its handlers
// quiet while it does. The shared frame (OK, Apply, Cancel, the close box and message 0/99)
// is ui/common/SettingDialog.h; the clipboard is ui/common/SlotClipboard.h; the save is
// planned as data and run in one transaction by settings/SavePlan.h.
//
// Nothing reaches the file, the globals (g_System, g_KzUnitTbl, g_KzSlotTbl) or the diagram
// before Save() commits.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "settings/kz/KzPropPorts.h"
#include "ui/common/SlotClipboard.h"

// A slot with what hangs on it: its first RM (kind 1) or its music source (kind 2 and up).
struct typKzSlotSnap {
    typKzSlot Slot;
    typRm Rm;
    typMusic Music;
};

struct typKzPropWork {
    typSystem SysRec;
    typKz KzRec;
    std::array<typKzSlot, 8> Slot{};
    std::vector<typRm> Rm;
    std::vector<typMusic> Music;
    std::vector<typOutZone> ZoneList;
    std::vector<typCOut> CoutList;
    std::vector<typKzEq> Eq;
    int32_t KZId = 0;
    int32_t KzIdx = 0;
    int32_t CurSlot = 1;
    int16_t RmCnt = 0;
    int16_t SwCnt = 0;
    int16_t MusicCnt = 0;
    int16_t RmMngCnt = 0;
    int16_t ZoneCnt = 0;
    int16_t CoutCnt = 0;
    int16_t EqCnt = 0;
    std::array<int16_t, 9> SlotChg{};
    int16_t ModuleIdx = 0;
    int16_t RunTypeChg = 0;
    std::array<int16_t, 4> EqChg{};
    int32_t ZoneAdj = 0;
    int32_t CoutAdj = 0;
    int16_t DlgResult = -3;
    int16_t EvSelIdx = -1;
    std::vector<typRm> RmOrg;
    int16_t RmOrgCnt = 0;
    std::vector<typMusic> MusicOrg;
    int16_t MusicOrgCnt = 0;
    // Which lists were read when the dialog opened (the link lists also after an Apply). A
    // list that could not be read is empty, and nothing of it is edited or saved.
    bool RmRead = true;
    bool MusicRead = true;
    bool EqRead = true;
    bool ZoneRead = true;
    bool CoutRead = true;
};

enum enmKzLinkGrid : int16_t { kKzLinkZone = 0, kKzLinkCout = 1 };

class clsKzPropModel {
  public:
    // The diagram it redraws, named by every caller; nullptr runs it without one.
    explicit clsKzPropModel(IKzDiagramPort* diagram);

    // Builds the working set of unit KZId, opened on slot curSlot. g_DlgResult becomes -3.
    // 0, also when a list could not be read (reported; the list stays empty, its Read flag
    // is false); -2 after a run-time failure (reported; the dialog must not open).
    int16_t Load(int32_t KZId, int32_t curSlot);

    const typKzPropWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }
    // A slot's kind, module, source and links change the RM and source lists together (a
    // kind change moves rows between them, a paste carries both), so they wait for both.
    bool SlotsEditable() const { return m_W.RmRead && m_W.MusicRead; }
    // The EQ slots reset and write the unit's EQ rows.
    bool EqEditable() const { return m_W.EqRead; }

    // Unit settings.
    void SetName(const std::string& name);
    void SetRunType(int16_t type);
    void SetRunMode(int16_t mode);
    void SetEqSlot(int16_t k, bool on);
    void SetTimer(bool on);
    // EV list index 0, 1, 2 (stored 0, 1, 3); False when it was already chosen.
    bool SetEvSelect(int16_t listIdx);
    // The list index of the stored EV option; -1 for a stored value the list lacks.
    int16_t EvListIndex() const;

    // The slot shown beside the grid (1 to 8): its module list index becomes ModuleIdx.
    void ShowSlot(int32_t slotNo);
    // Another kind option for a slot: 0 changed, 1 nothing to do (the slot's own option), -2
    // refused by the RM limits (message shown).
    int16_t SetSlotKind(int32_t slotNo, int16_t option);
    // Another module list index for an audio slot; False when it is the one shown.
    bool SetModule(int32_t slotNo, int16_t moduleIdx);
    // The slot's music source; -1 when it has none.
    int16_t MusicIdx(int32_t slotNo) const;
    void SetMusicName(int32_t slotNo, const std::string& name);
    void SetBgm(int32_t slotNo, bool on);
    // Link rows (1 to the list's count) of a control-input slot's source.
    bool LinkRowValid(int16_t grid, int32_t row) const;
    bool LinkSet(int32_t slotNo, int16_t grid, int32_t row) const;
    void ToggleLink(int32_t slotNo, int16_t grid, int32_t row);
    // Links (on) or unlinks every valid row; the number of rows changed.
    int32_t SetAllLinks(int32_t slotNo, int16_t grid, bool on);

    // A grid popup action on slot index idx (0 to 7); the popup's undo state from before the
    // menu opened comes back on a refusal. True when the slot changed.
    bool GridAction(int16_t action, int16_t idx, int16_t savedUndoFlag, int32_t savedUndoRow);

    // The save as data, from the working set and the globals, to be read: only Save() runs a
    // plan, while the state its calls share is alive.
    typSavePlan PlanSave();
    // Plans and runs the save; after a commit the globals, g_NewRm, g_DlgResult and the
    // diagram take the working set. 0, or -2 (nothing saved, still dirty).
    int16_t Save();
    // Save, then TakeSnapshots().
    int16_t Apply();
    // What Apply does after a save: the change flags cleared, the link lists read again
    // with the load's selection, and the RMs and sources as saved become the snapshots.
    void TakeSnapshots();

  private:
    struct typSaveState;
    void ReadLists(bool all);
    void MarkSlot(int32_t slotNo);
    // The slot's source when slots may be edited; -1 otherwise.
    int16_t EditableMusic(int32_t slotNo) const;
    int32_t LinkBit(int16_t grid, int32_t row) const;
    bool FlipLink(int32_t slotNo, int16_t grid, int32_t row);
    void Recount();
    int16_t fn_CtrlSlotRM(int16_t mode, int32_t slotNo);
    int16_t CheckRmLimits(int32_t slotNo);
    int16_t AddSlotRms(int32_t slotNo);
    static void sb_InitKZEQBand(typKzEq& eq);
    typKzSlotSnap TakeSnap(int16_t idx) const;
    void sb_BldKZSlotRelation(int32_t slotNo, typKzSlotSnap& snap) const;
    void PutSnap(int16_t idx, const typKzSlotSnap& snap);
    void sb_UpdKZSlotRelation(int32_t slotNo, const typKzSlotSnap& snap);
    bool RefuseSnap(int16_t idx, const typKzSlotSnap& snap) const;
    typSavePlan Plan(typSaveState& st);
    void AfterCommit(const typSaveState& st);

    IKzDiagramPort* m_Diagram;
    typKzPropWork m_W;
    bool m_Dirty = false;
    clsSlotClipboard<typKzSlotSnap> m_Clipboard;
};
