#pragma once
// The RM key function dialog without widgets: the keys of one remote microphone with what
// each key does (its function, the pattern, EV message, zone or time-out it uses, its zone
// and control-output maps, the Talk and Chime options and its name), the fifteen parameter
// lists as data, the option states, and the save.
//
// The form (frmRMSW) mirrors View() and the key records: it calls one method per user action
// and refills its widgets afterwards, with its handlers quiet meanwhile. What the dialog
// itself sets (a function's defaults, the emergency lists put back to their first item, the
// time-out list following Lock or PTT) is done here and never stores a value by accident:
//
//     key 4 shown, alarm EV chosen      ChooseEmr(1): EVNo_War = first alarm message,
//                                       only the alarm list enabled
//     evacuation EV chosen              ChooseEmr(2): the key is cleared first (EVNo_War 0),
//                                       EVNo_Eva = first evacuation message; the alarm list
//                                       goes back to its first item without storing it
//
// Every edit acts on the key of the shown row (ShowKey); a row without its key record edits
// nothing. Nothing reaches the file before Save() commits; a failed save leaves the file, the
// working set and its change flags as they were.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/KeyPurposes.h"
#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "settings/SavePlan.h"

// The RM and key a key button of an RM property window asks for.
struct typRmSwRequest {
    int32_t KzId = 0;
    int32_t KzSlotNo = 0;
    int32_t RmNo = 0;
    int32_t Device = 0;  // 0 RM-6400, 1 FM-6400
    int32_t Kind = 0;    // 0 business, 1 emergency and business, 2 emergency
    int32_t SwNo = 1;    // the key shown first, from 1
    // The request as the selection and g_CurRmSwNo hold it now.
    static typRmSwRequest FromSelection();
};

// The three list texts that come from the dialog's caption table.
struct typRmSwTexts {
    std::string CapTimeOut;  // the last item of both time-out lists
    std::string CapResEv2;   // the none item of the emergency recovery list
    std::string CapEmrPtn;   // the none item of the emergency pattern list
};

// The fifteen parameter lists.
enum enmRmSwCombo : int16_t {
    kCmbBasePtn,
    kCmbCoutPtn,
    kCmbVoiceZone,
    kCmbVUpPtn,
    kCmbVDownPtn,
    kCmbSvrcPF,
    kCmbWarningEV,
    kCmbRefugeEV,
    kCmbFalseEV,
    kCmbResEV,
    kCmbTimeOut,
    kCmbEV,
    kCmbEmrPtn,
    kCmbResEV2,
    kCmbTimeOutPass,
    kRmSwCombos
};

// The lists of emergency uses 0 to 5 (use 6, the EV mute, has none).
inline constexpr std::array<int16_t, 6> kRmSwEmrCombos = {kCmbEmrPtn,  kCmbWarningEV, kCmbRefugeEV,
                                                          kCmbFalseEV, kCmbResEV,     kCmbResEV2};

inline constexpr int16_t kRmSwMaxKeys = 106;  // change flags, one per key-grid row

// The two check lists of the zone-select function.
enum enmRmSwCheckList : int16_t { kRmSwZones = 0, kRmSwCouts = 1 };

struct typRmSwCombo {
    std::vector<std::string> Items;
    int16_t Index = 0;  // the item shown and last taken over; -1 none
    bool Enabled = true;
};

// What the form shows besides the key records.
struct typRmSwView {
    std::array<typRmSwCombo, kRmSwCombos> Combo{};
    std::array<bool, kRmSwOptions> AbiEnabled{};
    std::array<bool, kRmSwEmrUses> EmrEnabled{};
    int16_t AbiIdx = 0;    // the function option selected, whose frame shows
    int16_t EmrIdx = -1;   // the emergency use selected
    int16_t LockPTT = 0;   // 0 PTT, 1 Lock
    int16_t OnChime = 0;   // 0 none, 1 to 4
    int16_t OffChime = 0;  // 0 none, 1 to 4
    int16_t Chime = 0;     // Chime1 to Chime4 as 0 to 3
    int16_t ZoneTab = 1;   // 1 zones, 2 control outputs
    bool KeysEnabled = false;
    bool ZonePageEnabled = false;
    bool CoutPageEnabled = false;
};

struct typRmSwWork {
    std::vector<typRmSw> RmSw;
    // The keys as the file holds them: as read, then as each save wrote them, for as long as
    // the dialog is open. A save writes only the fields of a key the dialog changed. Measured
    // gain on the first save of 105 keys after opening a project (bench_rmsw, callgrind):
    // 4.75 M instructions writing all 51 columns of every key, 3.40 M writing only the fields
    // that changed.
    std::vector<typRmSw> RmSwStored;
    std::vector<typOutZone> OutZone;
    std::vector<typEvMsg> EvMsg;
    std::vector<typBasePtn> BasePtn;
    std::vector<typCoutPtn> CoutPtn;
    std::vector<typVolPtn> VolPtn;
    std::vector<typSavPF> SavPF;
    std::vector<typEmrPtn> EmrPtn;
    std::vector<typEmr> Emr;
    std::vector<typCOut> Cout;
    int32_t KzId = 0;
    int32_t KzSlotNo = 0;
    int32_t RmNo = 0;
    int32_t SelSwNo = 0;
    int32_t Device = 0;
    int32_t Kind = 0;
    int32_t EvOption = 0;
    int16_t SwCnt = 0;
    // The EV messages by kind, in list order: item i of a list is entry i. EvRes2 begins with
    // the none entry (EVNo 0).
    std::vector<typEvMsg> EvBiz, EvWar, EvEva, EvFal, EvRes, EvRes2;
    std::vector<int16_t> Chg = std::vector<int16_t>(kRmSwMaxKeys, 0);
    // Counts: 0 BasePtn, 1 CoutPtn, 2 OutZone, 3 VolPtn, 4 SavPF, 6 EvMsg, 7 EmrPtn, 8 Emr,
    // 9 Cout.
    std::array<int16_t, 10> Cnt{};
    // The ids behind the items of the pattern lists; VolPtnIds serves volume UP and DOWN.
    std::vector<int32_t> BasePtnIds, CoutPtnIds, VolPtnIds, SavPFIds, EmrPtnIds;
    std::array<bool, kRmSwOptions> AbiEnabled{};  // the option states once filled
    bool Key1Limited = false;
    int32_t ZoneAdj = 0;
    int32_t CoutAdj = 0;
    typRmSwTexts Texts;
};

class clsRmSwModel {
  public:
    // Reads the RM's keys and every list, fills the lists and shows the requested key.
    // 0, or -2 when a read failed (reported; the dialog must not open). The dialog reports no
    // result: g_DlgResult stays as the caller left it, also after a save.
    int16_t Load(const typRmSwRequest& request, const typRmSwTexts& texts);

    const typRmSwWork& Work() const { return m_W; }
    const typRmSwView& View() const { return m_V; }
    bool Dirty() const { return m_Dirty; }
    int32_t Row() const { return m_Row; }

    // The key grid: the key of row r (1..SwCnt) becomes the one shown and edited.
    void ShowKey(int32_t row);
    // The index of the key record of a grid row, -1 when the row has none.
    int16_t KeyIdx(int32_t row) const;
    // The function option a key record shows (fn_GetAbiOptIdx).
    int16_t AbiOptIdx(int16_t k) const;
    static int16_t AbiOptOfCode(int32_t function, int32_t basePtnId) {
        return gfn_RmSwOption(function, basePtnId);
    }

    // The option buttons. False when the change was refused: nothing changes.
    bool ChooseAbility(int16_t option);
    bool ChooseEmr(int16_t use);
    void ChooseLockPTT(int16_t i);
    void ChooseOnChime(int16_t i);
    void ChooseOffChime(int16_t i);
    void ChooseChime(int16_t i);
    // A pick in a list; False when it was the item already taken over.
    bool Pick(int16_t combo, int16_t index);
    void SelectTab(int16_t tab) { m_V.ZoneTab = tab; }

    // The name editor's text, stored at every change.
    void SetKeyName(const std::string& name);

    // The check lists: grid row r (from 1) stands for bit r + adjustment of the shown key's
    // map. A row of another KZ unit, or one past the map, cannot be ticked.
    bool CheckRowValid(int16_t list, int32_t row) const;
    bool CheckRowSet(int16_t list, int32_t row) const;
    int16_t CheckRows(int16_t list) const;
    bool ToggleCheck(int16_t list, int32_t row);
    // Ticks (on) or unticks every valid row; the number of rows changed.
    int32_t SetAllChecks(int16_t list, bool on);

    // The key clipboard's hooks (the shared grid popup keeps the clipboard and undo records).
    typRmSw& KeyRecord(int16_t k) { return m_W.RmSw.at(static_cast<std::size_t>(k)); }
    int16_t& Flag(int16_t k) { return m_W.Chg.at(static_cast<std::size_t>(k)); }
    std::vector<int16_t>& Chg() { return m_W.Chg; }
    // Cut and Clear leave a key without function, parameters and name.
    static void ResetKey(typRmSw& key);
    // Only a key without function or with an emergency use may go onto key 1.
    static bool PastableOnKey1(int32_t function);
    // After a clipboard action changed record k: it is shown again and the dialog is dirty.
    void AfterClipboard(int16_t k);

    // The save as data: default names, then every flagged key row. Save() runs it (nothing
    // when no key changed); Apply() also clears the change flags. 0, or -2 (rolled back,
    // 99/10 shown, keys and flags kept).
    typSavePlan PlanSave() const;
    int16_t Save();
    // After a save that stood: no key is marked changed.
    void ClearChanges();
    int16_t Apply();

  private:
    int16_t ReadDb();
    void SplitEv();
    void FillLists();
    void sb_SetBasePtnCombo();
    void sb_SetCoutPtnCombo();
    void sb_SetVoiceZoneCombo();
    void sb_SetVUpPtnCombo();
    void sb_SetVDownPtnCombo();
    void sb_SetSvrcPFCombo();
    void sb_SetWarningCombo();
    void sb_SetRefugeCombo();
    void sb_SetFalseCombo();
    void sb_SetResCombo();
    void sb_SetEmrPtnCombo();
    void sb_SetResCombo2();
    std::vector<std::string> TimeOutItems() const;
    void sb_SetTimeOutCombo();
    void sb_SetTimeOutPassCombo();
    void sb_SetEVCombo();
    void FillCombo(int16_t combo, bool has, const std::vector<std::string>& items,
                   std::initializer_list<int16_t> options);
    void FillEvCombo(int16_t combo, int16_t check, const std::vector<typEvMsg>& list,
                     int16_t option);
    void DspCtrl(int32_t row);
    void LimitKey1(int16_t k);
    void ShowEvItem(int16_t combo, int32_t evNo, int16_t offset);
    void sb_CtrlCmbEnabled(int16_t onlyCombo);
    bool fn_ChkUseState(int16_t kind) const;
    bool fn_CtrlChgAbility(int16_t option);
    void SetDefaults(int16_t option, typRmSw& key);
    void KeyChanged();
    struct typSaveState;
    typSavePlan Plan(const std::shared_ptr<typSaveState>& st) const;
    void sb_SetDefSWNameGrid(std::vector<typRmSw>& keys, std::vector<int16_t>& flags) const;
    typRmSw* Shown();
    uint8_t* MapByte(typRmSw& key, int16_t list, int32_t row, uint8_t& mask) const;

    typRmSwWork m_W;
    typRmSwView m_V;
    int32_t m_Row = 0;
    bool m_Dirty = false;
};
