#pragma once
// The RM property window without widgets: the working set of one remote microphone (its
// record among the KZ unit's RMs, its key records and a copy of the system record), each
// edit of the Common page and of the key pages as a method, the enabled states of the page,
// the unit list, the tab set with the numbering between boxes and keys, and the save.
//
// The thin Qt form maps widgets to these methods and refills itself from PageState(),
// UnitHigh(), TabCount() and KeyName(). Edits act on the diagram's RM list (g_RmMng) at once,
// as other windows and the mixing rule read it; RmDtl is the restore point that Discard()
// puts back.
//
// Windows opened together (a batch) coordinate through the window table of
// diagram/edit/RmWindows.h: a device, kind or unit change in one window updates that
// window's entries (g_RmPropDevice, g_RmPropKind, g_RmPropUnit, g_RmPropEmrCnt) and then the
// other open windows' models, never their widgets:
//
//     windows 0 and 1 on KZ unit 1, three other emergency RMs stored
//     window 0: SetDevice(1)   g_RmPropEmrCnt 3 -> 4; window 1 (a business RM-6400) loses
//                              FM-6400 and emergency-and-business (FmEnabled, KindEnabled[1])
//     window 0: SetDevice(0)   the count falls back to 3 and window 1 gets both again
//
// Nothing reaches the file or g_System before Save() commits; a failed save leaves the file,
// g_System, the restore point and the diagram as they were and the window dirty.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"
#include "settings/SavePlan.h"

// The key handed to the key function dialog (from 1); the key dialog's own name for it.
extern int32_t g_CurRmSwNo;
inline int32_t& g_CurSwNo = g_CurRmSwNo;

// What a save shows on the diagram: the RM's name box and its label colour.
class IRmDiagramPort {
  public:
    virtual ~IRmDiagramPort() = default;
    virtual void ShowRm(int16_t ctlIdx, const std::string& name, bool emergency) = 0;
};

// The selection as the window found it at load; device and kind follow the edits.
struct typRmCurSel {
    int32_t KzId = 0;
    int32_t KzSlot = 0;
    int32_t RmNo = 0;
    int32_t Device = 0;
    int32_t Kind = 0;  // the selection's fifth key (g_CmdBtnIdx) for an RM
    int16_t DlgId = 0;
    int16_t CtlIdx = 0;
};

struct typRmPropWork {
    typSystem SysRec;
    std::vector<typRm> RmRec;
    std::vector<typRmSw> RmSwRec;
    // The RM's keys as the file holds them: as read, then as each save wrote them. A save
    // writes only the fields of a key the window changed (its measured gain:
    // gfn_UpdateChangedRow in data/tables/TableFrame.h).
    std::vector<typRmSw> RmSwStored;
    int32_t KZId = 0;
    int32_t KZSlotNo = 0;
    int32_t RMNo = 0;
    int16_t RmIdx = 0;
    int16_t UnitIdx = 0;
    int16_t RmCnt = 0;
    int16_t RmSwCnt = 0;
    int16_t RmSwCntDb = 0;
    int16_t TabIdx = 1;
    int16_t WinIdx = 0;
    typRmCurSel CurSel;
    typKzDtl RmDtl;
};

// Enabled and selected states of the Common page's options (-1: none selected).
struct typRmPageState {
    std::array<bool, 2> DeviceEnabled{true, true};
    std::array<bool, 3> KindEnabled{};
    int16_t KindShown = 0;
    bool MixFrameEnabled = false;
    int16_t MixShown = -1;
    std::array<bool, 2> MixEnabled{};
    bool MicFrameEnabled = false;
    std::array<bool, 2> MicEnabled{};
    std::array<bool, 2> EmrEnabled{};
    bool PasswordOn = false;
    std::string PasswordText;  // the password box
};

inline constexpr int32_t kRmKeyCapacity = 315;
inline constexpr int16_t kRmBoxCount = 105 + 10;  // box indexes 0 to 114

class clsRmPropModel {
  public:
    // The diagram it redraws, named by every caller; nullptr runs it without one.
    explicit clsRmPropModel(IRmDiagramPort* diagram);
    ~clsRmPropModel();
    clsRmPropModel(const clsRmPropModel&) = delete;
    clsRmPropModel& operator=(const clsRmPropModel&) = delete;

    // Builds the working set of the selected RM (g_CurKzId, g_CurKzSlot, g_CurRmNo,
    // g_CurRmDevice, g_CmdBtnIdx, g_CurCtlIdx) for table slot winIdx. 0, or -2 when a read
    // failed or the RM is not among its unit's RMs (reported as 99/110 or 99/130; the
    // window must not open).
    int16_t Load(int16_t winIdx, bool single);

    const typRmPropWork& Work() const { return m_W; }
    const typRm& Rm() const { return m_W.RmRec[static_cast<std::size_t>(m_W.RmIdx)]; }
    const typRmPageState& PageState() const { return m_Page; }
    bool Dirty() const { return m_Dirty; }
    bool Single() const { return m_Single; }

    // Room and lists.
    int16_t fn_GetComboBoxMaxItem() const;           // further units the KZ unit has room for
    int16_t fn_ChkEmrCnt() const;                    // -2 with four or more other emergency RMs
    int16_t UnitHigh() const { return m_UnitHigh; }  // the unit list's last entry

    // Common page edits. SetDevice gives 0, or -2 when refused (message 3/7 shown).
    void SetName(const std::string& name);
    int16_t SetDevice(int16_t device);
    void SetKind(int16_t kind);
    void SetUnit(int16_t unit);
    void SetMic(int16_t v);
    void SetComp(int16_t v);
    void SetEmr(int16_t v);
    void SetPasswordOn(bool on);
    void SetPasswordText(const std::string& text);
    // False (message 3/3 shown) when the password option is on with fewer than 4 characters.
    bool CheckPassword() const;
    // What the password box takes of text typed, pasted or composed into it, where kept is
    // its text without the selection: the digits "1" to "5" up to four characters in all.
    static std::string PasswordAccepts(const std::string& kept, const std::string& insert);

    // Tabs: 1 Common, 2 main unit, u + 2 expansion unit u. SelectTab applies the setting
    // mode's refusals (messages 3/5, 3/6) and gives the tab shown.
    int16_t TabCount() const { return static_cast<int16_t>(Rm().Unit + 2); }
    int16_t PagesMade() const { return m_PagesMade; }
    int16_t SelectTab(int16_t tab);
    bool PrintShown() const { return m_W.TabIdx != 1; }

    // Boxes and buttons b to key numbers (from 1) and back (-1 for none).
    int32_t KeyNo(int16_t b) const;
    int16_t BoxOfKey(int32_t keyNo) const;
    // The row of box b's key in the RM's key rows, -1 for none.
    int16_t KeyIdx(int16_t b) const;
    bool BoxShown(int16_t b) const;     // a shown name box
    bool ButtonShown(int16_t b) const;  // a shown key button
    // The next shown name box of b's page, -1 for OK.
    int16_t NextBox(int16_t b) const;
    std::string KeyName(int16_t b) const;
    void SetKeyName(int16_t b, const std::string& name);

    // The key button b: sets the selection for the key function dialog.
    void HandOver(int16_t b) const;
    // Reads the RM and its keys again after the key dialog; -2 when that failed (the window
    // must close unsaved, since its save would write back keys older than the dialog's).
    int16_t Reread();

    // The save as data, to be read; Save() plans and runs it. 0, or -2 (rolled back,
    // reported as 99/10; globals, restore point and diagram untouched, still dirty).
    typSavePlan PlanSave();
    int16_t Save();
    // No to a close question: the diagram's RM entry takes the restore point back.
    void Discard();
    // The group question of a batch (close mode 1 close or cancel: 0/100 Yes/No/Cancel; 2 OK:
    // 0/97; 3 Apply: 0/98, whose OK counts as Yes): 6 Yes, 7 No, 2 Cancel.
    static int16_t AskGroup(int16_t closeMode);

    // Captions of a batch window.
    static std::string BatchCaption(const std::string& row0, int32_t n, const std::string& name);
    static std::string MarkCaption(const std::string& caption, bool mark);
    static std::string RenameCaption(const std::string& caption, const std::string& name);

  private:
    struct typSaveState;
    typSavePlan Plan(typSaveState& st);
    int16_t ReadDb();
    void InitPage();
    void ShowMixing(bool on);
    void sb_CtrlChgDeviceFM();
    void sb_CtrlChgDeviceRM();
    void SetTabCount(int16_t oldUnit, int16_t newUnit);
    typKzDtl* MngEntry() const;
    typRm& RmW() { return m_W.RmRec[static_cast<std::size_t>(m_W.RmIdx)]; }
    int32_t KeyCount() const;
    void Edited() { m_Dirty = true; }
    // Coordination of the open windows of a batch.
    void sb_CtrlMdlsDevChg(int16_t device);
    void sb_CtrlMdlsKindChg(int16_t kind);
    void sb_CtrlMdlsMixChg(int32_t previous);
    void sb_CtrlMdlsUnitChg(int16_t unit);
    void SetEmrLimit(bool allowed);
    template <class F>
    void ForOpen(F f);

    IRmDiagramPort* m_Diagram;
    typRmPropWork m_W;
    typRmPageState m_Page;
    std::vector<typRm> m_RmStored;  // RmRec as read at opening
    int16_t m_UnitHigh = 0;
    int16_t m_PagesMade = 0;
    bool m_Dirty = false;
    bool m_Single = true;
    bool m_Loaded = false;
};
