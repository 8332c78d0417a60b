/*
 * Keeps the working copy of one RM and applies edits to it, carrying device, kind and unit changes
 * on to the diagram list and, in a batch, to the models of the other open windows. Load takes the
 * selection from the globals, reads the rows and derives the page state; it must succeed before an
 * edit, since Rm() indexes the rows it read. Device and kind edits update the shared window table
 * first, then the record and the diagram entry, and settle the mixing last, because that rule
 * reads the diagram list. Windows reach each other through g_RmPropModels, and only within one KZ
 * unit.
 */
#include "settings/rm/RmPropModel.h"

#include <algorithm>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/Counts.h"
#include "data/model/DialogContract.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/RmSwTable.h"
#include "data/tables/RmTable.h"
#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/RmWindows.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "shell/ShellGlobals.h"

int32_t g_CurRmSwNo = 0;

namespace {

// The models of the open windows of a batch, by table slot.
std::array<clsRmPropModel*, kRmPropSlots> g_RmPropModels{};

// Both devices end at 105 keys: an RM-6400 has 15 main keys and 9 units of 10, an FM-6400 has 5
// main keys and 10 units.
int16_t UnitCap(int32_t device) {
    return device == 0 ? 9 : 10;
}

// Keys 1 to 5 of an FM-6400 lie in boxes 0 to 4. Boxes 5 to 14 stay unused, and key 6 is the first
// expansion key, in box 15.
constexpr int16_t kMainKeysFm = 5;

}  // namespace

clsRmPropModel::clsRmPropModel(IRmDiagramPort* diagram) : m_Diagram(diagram) {}

// The slot is cleared only while it still points here, so a model whose Load failed, or whose slot
// was taken over, leaves another window's entry alone.
clsRmPropModel::~clsRmPropModel() {
    if (!m_Single && g_RmPropModels[gfn_Index(m_W.WinIdx)] == this) {
        g_RmPropModels[gfn_Index(m_W.WinIdx)] = nullptr;
    }
}

// Calls f for each registered model whose slot is in use and which belongs to the same KZ unit.
// The calling model is among them once loaded, so callers need not update themselves separately.
template <class F>
void clsRmPropModel::ForOpen(F f) {
    for (int16_t i = 0; i < kRmPropSlots; ++i) {
        clsRmPropModel* m = g_RmPropModels[gfn_Index(i)];
        if (m != nullptr && g_RmPropInUse[gfn_Index(i)] != 0 && m->m_W.KZId == m_W.KZId) {
            f(*m, i);
        }
    }
}

int16_t clsRmPropModel::ReadDb() {
    const int32_t k = m_W.KZId;
    // The key read is tried only when the RM read succeeded.
    if (!gfn_ReadChecked("gfn_ReadRM", m_W.RmRec, m_W.RmCnt, k, 110,
                         [&](auto& r) { return gfn_RmSelectRs(k, 0, 0, r); }) ||
        // A failed key read must be told from no keys: a window opened without its keys
        // would save them away.
        !gfn_ReadChecked("gfn_ReadRMSW", m_W.RmSwRec, m_W.RmSwCnt, k, 130, [&](auto& r) {
            return gfn_RmSwSelectKeys(k, m_W.KZSlotNo, m_W.RMNo, r);
        })) {
        return -2;
    }
    m_W.RmSwCntDb = m_W.RmSwCnt;
    // Only the first RmSwCnt elements count as rows, so only these are copied.
    m_W.RmSwStored.assign(m_W.RmSwRec.begin(), m_W.RmSwRec.begin() + m_W.RmSwCnt);
    return 0;
}

// The selection is captured first, because MngEntry searches by CurSel.CtlIdx and the reads use
// the KZ and RM numbers. RmDtl is copied before an edit can touch the diagram entry, which makes
// it the restore point.
int16_t clsRmPropModel::Load(int16_t winIdx, bool single) {
    m_W = typRmPropWork{};
    m_W.WinIdx = winIdx;
    m_Single = single;
    m_W.CurSel = {g_CurKzId,   g_CurKzSlot, g_CurRmNo,  g_CurRmDevice,
                  g_CmdBtnIdx, g_DlgId,     g_CurCtlIdx};
    m_W.SysRec = g_System;
    m_W.KZId = g_CurKzId;
    m_W.KZSlotNo = g_CurKzSlot;
    m_W.RMNo = g_CurRmNo;
    if (const typKzDtl* e = MngEntry()) {
        m_W.RmDtl = *e;
    }
    if (ReadDb() != 0) {
        return -2;
    }
    // An RM missing from its unit's rows would make every edit land on another RM.
    const auto it = std::find_if(
        m_W.RmRec.begin(), m_W.RmRec.begin() + m_W.RmCnt,
        [&](const typRm& r) { return r.KZSlotNo == m_W.KZSlotNo && r.RMNo == m_W.RMNo; });
    if (it == m_W.RmRec.begin() + m_W.RmCnt) {
        gfn_DspMsg(99, 110, kTrue, "", "", "");
        return -2;
    }
    m_W.RmIdx = static_cast<int16_t>(it - m_W.RmRec.begin());
    // Must precede InitPage, whose emergency count runs over this snapshot.
    m_RmStored = m_W.RmRec;
    InitPage();
    m_Dirty = false;
    m_Loaded = true;
    // Registered last, so that other windows reach this model only after its rows and page state
    // are complete.
    if (!single) {
        g_RmPropModels[gfn_Index(winIdx)] = this;
    }
    return 0;
}

// Finds the RM's entry by its control index and returns a pointer into g_RmMng itself, so writes
// through it change the diagram list at once. Null means the list has no such entry, and callers
// test for it.
typKzDtl* clsRmPropModel::MngEntry() const {
    for (int16_t i = 0; i < g_RmMng.Cnt; ++i) {
        if (g_RmMng.Dtl[gfn_Index(i)].CtlIdx == m_W.CurSel.CtlIdx) {
            return &g_RmMng.Dtl[gfn_Index(i)];
        }
    }
    return nullptr;
}

int16_t clsRmPropModel::fn_GetComboBoxMaxItem() const {
    // Room below 0 (a project with more than 315 keys in use) offers no further unit.
    const int32_t used = gfn_GetSWCntEX(g_RmMng, m_W.KZId);
    // Only whole units count: with 298 keys in use 17 are left, which gives one further unit.
    return static_cast<int16_t>(std::max(0, (kRmKeyCapacity - used) / 10));
}

// Works on the rows as read at opening, not on unsaved edits. The RM itself is left out, so one
// that is already an emergency RM does not take up its own place.
int16_t clsRmPropModel::fn_ChkEmrCnt() const {
    int16_t n = 0;
    for (const typRm& r : m_RmStored) {
        const bool self = r.KZSlotNo == m_W.KZSlotNo && r.RMNo == m_W.RMNo;
        n = static_cast<int16_t>(n + (!self && gfn_GetRMAttr(r) == 1 ? 1 : 0));
    }
    return n >= 4 ? int16_t{-2} : int16_t{0};
}

void clsRmPropModel::ShowMixing(bool on) {
    m_Page.MixFrameEnabled = on;
    m_Page.MixShown = on ? static_cast<int16_t>(m_W.SysRec.Mixing) : int16_t{-1};
    // Only the option in force is enabled, so the frame shows the mixing without letting it be
    // switched: Mixing 0 gives true and false, Mixing 1 the reverse.
    m_Page.MixEnabled = {on && m_W.SysRec.Mixing == 0, on && m_W.SysRec.Mixing == 1};
}

// Only KZ unit 1 can have an FM-6400 or an emergency kind, so other KZ units get just the first
// device and kind and no mixing. The derived state depends on the record, the stored rows and the
// system record, all of which Load has set before.
void clsRmPropModel::InitPage() {
    const typRm& rm = Rm();
    m_Page = typRmPageState{};
    const bool fm = rm.Device == 1;
    const bool full = fn_ChkEmrCnt() == -2;
    if (m_W.KZId != 1) {
        m_Page.DeviceEnabled = {true, false};
        m_Page.KindShown = 0;
        m_Page.KindEnabled = {true, false, false};
        ShowMixing(false);
    } else if (fm) {
        m_Page.KindShown = 1;  // whatever the stored kind
        m_Page.KindEnabled = {false, true, true};
        ShowMixing(true);
    } else {
        m_Page.DeviceEnabled = {true, !full};
        m_Page.KindShown = static_cast<int16_t>(rm.Kind);
        // With four other emergency RMs the emergency kind is closed, except to an RM that already
        // has it and so needs no new place.
        m_Page.KindEnabled = {true, !(full && rm.Kind != 1), false};
        ShowMixing(rm.Kind != 0);
    }
    m_Page.MicFrameEnabled = fm;
    m_Page.MicEnabled = {false, fm};
    m_Page.EmrEnabled = {!(fm || rm.Kind != 0), fm || rm.Kind != 0};
    // A password of blanks counts as set but shows an empty box.
    m_Page.PasswordOn = !rm.Password.empty();
    // An empty password also finds no non-blank character, so it takes the same path.
    const bool blanks = rm.Password.find_first_not_of(' ') == std::string::npos;
    m_Page.PasswordText = blanks ? std::string() : rm.Password;

    // The list ends at the RM's own units plus the room left, up to the device's cap. An RM-6400
    // with 3 units and 298 keys in use gets 3 + 1 = 4.
    m_UnitHigh = static_cast<int16_t>(
        std::min<int32_t>(rm.Unit + fn_GetComboBoxMaxItem(), UnitCap(rm.Device)));
    // A stored unit count above the cap must still appear in the list.
    m_UnitHigh = std::max<int16_t>(m_UnitHigh, static_cast<int16_t>(rm.Unit));
    m_W.UnitIdx = static_cast<int16_t>(rm.Unit);
    m_PagesMade = static_cast<int16_t>(rm.Unit);

    // Mode 0 opens on the Common page and mode 3 on the main unit. Other modes keep the tab in
    // g_RmPropTab, where a value other than 2 counts as 1.
    if (g_SetMode == 0) {
        g_RmPropTab = 1;
    } else if (g_SetMode == 3) {
        g_RmPropTab = 2;
    }
    m_W.TabIdx = g_RmPropTab == 2 ? int16_t{2} : int16_t{1};
}

// Reads the record, so Device or Unit must be updated before the result is stored in the diagram
// entry.
int32_t clsRmPropModel::KeyCount() const {
    return gfn_GetSWCnt(Rm().Device, Rm().Unit);
}

void clsRmPropModel::SetName(const std::string& name) {
    RmW().Name = name;
    Edited();
}

int16_t clsRmPropModel::SetDevice(int16_t device) {
    if (device == Rm().Device) {
        return 0;
    }
    const int32_t used = gfn_GetSWCntEX(g_RmMng, m_W.KZId);
    // An RM-6400 has ten more main keys than an FM-6400, so the change needs room for ten. With
    // ten units the tenth is given up instead and no room is needed. The refusal comes before the
    // first change, so nothing has to be undone.
    if (device == 0 && m_W.UnitIdx <= 9 && kRmKeyCapacity - used < 10) {
        gfn_DspMsg(3, 7, kTrue, "", "", "");
        return -2;
    }
    // Must see the old kind in the window table, since it decides whether the emergency count
    // rises.
    sb_CtrlMdlsDevChg(device);
    RmW().Device = device;
    if (device == 1) {
        sb_CtrlChgDeviceFM();
    } else {
        sb_CtrlChgDeviceRM();
    }
    gsb_UpdRMSWDev(m_W.RmSwRec, device == 0 ? int16_t{1} : int16_t{0}, m_W.KZId, m_W.KZSlotNo,
                   m_W.RMNo, m_W.RmSwCnt);
    m_W.CurSel.Device = device;
    // The diagram's fifth key separates the cases: 2 for an FM-6400 and 0 for a business RM-6400,
    // while SetKind writes 1 for a nonzero kind.
    m_W.CurSel.Kind = device == 1 ? 2 : 0;
    if (typKzDtl* e = MngEntry()) {
        e->Key4 = device;
        e->Key5 = m_W.CurSel.Kind;
        e->SwCnt = static_cast<int16_t>(KeyCount());
    }
    if (device == 0 && m_W.UnitIdx > 9) {
        SetUnit(9);  // the tenth unit's keys and tab go; the key count stays 105
    }
    // Every open window's unit list: 10 keys more in use, or 10 keys freed.
    auto adjust = [device](clsRmPropModel& m) {
        if (device == 0) {
            // A list that already ends at the window's own unit count is not shortened, or the
            // current entry would drop out of it.
            if (m.Rm().Unit != m.m_UnitHigh) {
                --m.m_UnitHigh;
            }
        } else if (m.m_UnitHigh < UnitCap(m.Rm().Device)) {
            ++m.m_UnitHigh;
        }
    };
    if (m_Single) {
        adjust(*this);
    } else {
        ForOpen([&](clsRmPropModel& m, int16_t) { adjust(m); });
    }
    // The cap changes with the device: a list up to 10 on an FM-6400 ends at 9 on an RM-6400.
    m_UnitHigh = std::min(m_UnitHigh, UnitCap(device));
    // Kept so that sb_CtrlMdlsMixChg can tell whether the rule changed the mixing. The rule runs
    // after the diagram entry was updated, because it reads that list.
    const int32_t previous = m_W.SysRec.Mixing;
    gsb_SetMixing(m_W.SysRec, m_W.KZId, 0);
    ShowMixing(device == 1);
    sb_CtrlMdlsMixChg(previous);
    Edited();
    return 0;
}

// The Common page's options for an FM-6400: emergency and business, microphone check on.
void clsRmPropModel::sb_CtrlChgDeviceFM() {
    typRm& rm = RmW();
    m_Page.KindEnabled = {false, true, true};
    m_Page.KindShown = 1;
    // Set directly and not through SetKind, which would count the emergency a second time after
    // sb_CtrlMdlsDevChg.
    rm.Kind = 1;
    rm.MicCheck = 1;
    m_Page.MicFrameEnabled = true;
    m_Page.MicEnabled = {m_Page.MicEnabled[0], true};
    rm.EmrBtn = 1;
    m_Page.EmrEnabled = {false, true};
}

// The Common page's options for an RM-6400: business, emergency only on KZ unit 1.
void clsRmPropModel::sb_CtrlChgDeviceRM() {
    typRm& rm = RmW();
    m_Page.KindEnabled = {true, m_W.KZId == 1, false};
    m_Page.KindShown = 0;
    rm.Kind = 0;
    rm.MicCheck = 0;
    m_Page.MicFrameEnabled = false;
    m_Page.MicEnabled = {false, false};
    rm.EmrBtn = 0;
    m_Page.EmrEnabled = {true, false};
}

void clsRmPropModel::SetKind(int16_t kind) {
    // Without this return, choosing the same kind again would move the shared emergency count
    // twice for one RM.
    if (kind == Rm().Kind) {
        return;
    }
    sb_CtrlMdlsKindChg(kind);
    RmW().Kind = kind;
    m_Page.KindShown = kind;
    // The emergency button follows the kind, and only the matching option stays enabled.
    RmW().EmrBtn = kind != 0 ? 1 : 0;
    m_Page.EmrEnabled = {kind == 0, kind != 0};
    m_W.CurSel.Kind = kind != 0 ? 1 : 0;
    if (typKzDtl* e = MngEntry()) {
        e->Key5 = m_W.CurSel.Kind;
    }
    const int32_t previous = m_W.SysRec.Mixing;
    gsb_SetMixing(m_W.SysRec, m_W.KZId, 0);
    ShowMixing(kind != 0);
    sb_CtrlMdlsMixChg(previous);
    Edited();
}

void clsRmPropModel::SetUnit(int16_t unit) {
    // An unchanged or out-of-range unit is ignored without a message and does not mark the window
    // dirty.
    if (unit == m_W.UnitIdx || unit < 0 || unit > m_UnitHigh) {
        return;
    }
    const int16_t old = static_cast<int16_t>(Rm().Unit);
    m_W.UnitIdx = unit;
    RmW().Unit = unit;
    if (typKzDtl* e = MngEntry()) {
        e->SwCnt = static_cast<int16_t>(KeyCount());
    }
    // Comes after the diagram entry has its new key count, because the room for other windows is
    // computed from that list.
    sb_CtrlMdlsUnitChg(unit);
    SetTabCount(old, unit);
    Edited();
}

// Adds or removes the key rows one unit per call: from 2 to 4 units is two calls with 1, from 4 to
// 2 is two calls with 0. m_PagesMade only grows, since pages once made are kept.
void clsRmPropModel::SetTabCount(int16_t oldUnit, int16_t newUnit) {
    for (int16_t u = oldUnit; u < newUnit; ++u) {
        gsb_UpdRMSWExp(m_W.RmSwRec, 1, m_W.KZId, m_W.KZSlotNo, m_W.RMNo, m_W.RmSwCnt);
    }
    for (int16_t u = oldUnit; u > newUnit; --u) {
        gsb_UpdRMSWExp(m_W.RmSwRec, 0, m_W.KZId, m_W.KZSlotNo, m_W.RMNo, m_W.RmSwCnt);
    }
    m_PagesMade = std::max(m_PagesMade, newUnit);
}

void clsRmPropModel::SetMic(int16_t v) {
    RmW().MicCheck = v;
    Edited();
}

void clsRmPropModel::SetComp(int16_t v) {
    RmW().Compressor = v;
    Edited();
}

void clsRmPropModel::SetEmr(int16_t v) {
    RmW().EmrBtn = v;
    Edited();
}

// Switching off clears the record's password but keeps the box's text, so switching on again
// brings it back.
void clsRmPropModel::SetPasswordOn(bool on) {
    m_Page.PasswordOn = on;
    RmW().Password = on ? m_Page.PasswordText : std::string();
    Edited();
}

void clsRmPropModel::SetPasswordText(const std::string& text) {
    m_Page.PasswordText = text;
    RmW().Password = text;
    Edited();
}

bool clsRmPropModel::CheckPassword() const {
    if (m_Page.PasswordOn && m_Page.PasswordText.size() < 4) {
        gfn_DspMsg(3, 3, kTrue, "", "", "");
        return false;
    }
    return true;
}

// Other characters are skipped, not refused as a whole: with "12" kept, "3a45" gives "34", since
// the "a" is passed over and the fourth place is then filled.
std::string clsRmPropModel::PasswordAccepts(const std::string& kept, const std::string& insert) {
    std::string out;
    for (const char c : insert) {
        if (kept.size() + out.size() >= 4) {
            break;
        }
        if (c >= '1' && c <= '5') {
            out += c;
        }
    }
    return out;
}

int16_t clsRmPropModel::SelectTab(int16_t tab) {
    if (tab >= 2 && g_SetMode == 0) {
        gfn_DspMsg(3, 5, kTrue, "", "", "");
        tab = 1;
    } else if (tab == 1 && g_SetMode == 3) {
        gfn_DspMsg(3, 6, kTrue, "", "", "");
        // The refused Common tab leaves the current one in place; in this mode InitPage started on
        // tab 2, so that is a key page.
        tab = m_W.TabIdx;
    }
    m_W.TabIdx = tab;
    return tab;
}

// On an FM-6400 the ten unused boxes are skipped: box 15 is key 6 and box 114 is key 105. On an
// RM-6400 box 104 is key 105.
int32_t clsRmPropModel::KeyNo(int16_t b) const {
    if (Rm().Device == 1 && b >= 15) {
        return b - 9;
    }
    return b + 1;
}

int16_t clsRmPropModel::KeyIdx(int16_t b) const {
    return gfn_GetRMSWIdx(m_W.RmSwRec, m_W.RmSwCnt, m_W.KZSlotNo, m_W.RMNo, KeyNo(b), -1);
}

// The reverse of KeyNo: on an FM-6400 key 5 gives box 4 and key 6 gives box 15.
int16_t clsRmPropModel::BoxOfKey(int32_t keyNo) const {
    if (Rm().Device == 1 && keyNo > kMainKeysFm) {
        return static_cast<int16_t>(keyNo + 9);
    }
    return static_cast<int16_t>(keyNo - 1);
}

bool clsRmPropModel::ButtonShown(int16_t b) const {
    // With 2 units the last box is 34, on either device.
    const int16_t last = static_cast<int16_t>(14 + 10 * Rm().Unit);
    if (b < 0 || b > last) {
        return false;
    }
    return Rm().Device == 0 || b < kMainKeysFm || b >= 15;
}

bool clsRmPropModel::BoxShown(int16_t b) const {
    // Key 5 of an RM-6400 and key 1 of an FM-6400 have a button but no name box.
    return ButtonShown(b) && b != (Rm().Device == 0 ? 4 : 0);
}

int16_t clsRmPropModel::NextBox(int16_t b) const {
    // Stops the search at the end of b's own page: box 18 gives 18 + 9 - 3 = 24, the last box of
    // unit 1.
    const int16_t pageEnd = b < 15 ? int16_t{14} : static_cast<int16_t>(b + 9 - (b - 15) % 10);
    for (int16_t n = static_cast<int16_t>(b + 1); n <= pageEnd; ++n) {
        if (BoxShown(n)) {
            return n;
        }
    }
    return -1;
}

std::string clsRmPropModel::KeyName(int16_t b) const {
    const int16_t k = KeyIdx(b);
    return k < 0 ? std::string() : m_W.RmSwRec[gfn_Index(k)].Name;
}

// A box without a key row drops the text and does not mark the window dirty; KeyName shows such a
// box as empty.
void clsRmPropModel::SetKeyName(int16_t b, const std::string& name) {
    const int16_t k = KeyIdx(b);
    if (k >= 0) {
        m_W.RmSwRec[gfn_Index(k)].Name = name;
        Edited();
    }
}

// Sets the selection globals again because another window may have changed them since Load. Device
// and kind come from CurSel, which follows unsaved edits.
void clsRmPropModel::HandOver(int16_t b) const {
    g_CurKzId = m_W.KZId;
    g_CurKzSlot = m_W.KZSlotNo;
    g_CurRmNo = m_W.RMNo;
    g_CurRmDevice = m_W.CurSel.Device;
    g_CmdBtnIdx = m_W.CurSel.Kind;
    g_CurCtlIdx = m_W.CurSel.CtlIdx;
    g_CurRmSwNo = KeyNo(b);
}

int16_t clsRmPropModel::Reread() {
    // RmIdx stays: the dialog changes keys, never the unit's RMs.
    return ReadDb();
}

// Restores the diagram entry only; the working rows keep their edits.
void clsRmPropModel::Discard() {
    if (typKzDtl* e = MngEntry()) {
        *e = m_W.RmDtl;
    }
}

int16_t clsRmPropModel::AskGroup(int16_t closeMode) {
    const int16_t msg = closeMode == 2 ? 97 : closeMode == 3 ? 98 : 100;
    const int16_t answer = gfn_DspMsg(0, msg, kTrue, "", "", "");
    // The OK of a message box arrives as 1 and is turned into 6, so callers test for a single Yes
    // value.
    return answer == 1 ? int16_t{6} : answer;
}

// ---- coordination of a batch ----

void clsRmPropModel::SetEmrLimit(bool allowed) {
    ForOpen([&](clsRmPropModel& m, int16_t i) {
        // Only business windows are opened or closed to emergency. A window that is already an
        // emergency RM holds its place and must stay able to keep it.
        if (gfn_GetRMAttrEX2(g_RmPropDevice[gfn_Index(i)], g_RmPropKind[gfn_Index(i)]) == 0) {
            m.m_Page.DeviceEnabled[1] = allowed;
            m.m_Page.KindEnabled[1] = allowed;
        }
    });
}

void clsRmPropModel::sb_CtrlMdlsDevChg(int16_t device) {
    if (m_Single) {
        return;
    }
    const std::size_t s = gfn_Index(m_W.WinIdx);
    if (device == 1) {
        g_RmPropDevice[s] = 1;
        // An emergency RM-6400 that becomes an FM-6400 is already counted, so only a business one
        // raises the count.
        if (g_RmPropKind[s] == 0) {
            ++g_RmPropEmrCnt;
        }
        g_RmPropKind[s] = 2;
        if (g_RmPropEmrCnt >= 4) {
            SetEmrLimit(false);
        }
    } else {
        // The table gets the new device and kind before the limit is lifted, because SetEmrLimit
        // judges this window by these entries too.
        g_RmPropDevice[s] = 0;
        g_RmPropKind[s] = 0;
        --g_RmPropEmrCnt;
        if (g_RmPropEmrCnt <= 3) {
            SetEmrLimit(true);
        }
    }
}

void clsRmPropModel::sb_CtrlMdlsKindChg(int16_t kind) {
    if (m_Single) {
        return;
    }
    const std::size_t s = gfn_Index(m_W.WinIdx);
    if (kind != 0) {
        g_RmPropKind[s] = 1;
        ++g_RmPropEmrCnt;
        if (g_RmPropEmrCnt >= 4) {
            SetEmrLimit(false);
        }
    } else {
        g_RmPropKind[s] = 0;
        --g_RmPropEmrCnt;
        if (g_RmPropEmrCnt <= 3) {
            SetEmrLimit(true);
        }
    }
}

// Passes a changed mixing on to the emergency windows only; the others show no mixing.
void clsRmPropModel::sb_CtrlMdlsMixChg(int32_t previous) {
    if (m_Single || m_W.SysRec.Mixing == previous) {
        return;
    }
    const int32_t mix = m_W.SysRec.Mixing;
    ForOpen([&](clsRmPropModel& m, int16_t i) {
        if (gfn_GetRMAttrEX2(g_RmPropDevice[gfn_Index(i)], g_RmPropKind[gfn_Index(i)]) == 1) {
            m.m_Page.MixShown = static_cast<int16_t>(mix);
            m.m_Page.MixEnabled = {mix == 0, mix == 1};
        }
    });
}

void clsRmPropModel::sb_CtrlMdlsUnitChg(int16_t unit) {
    if (m_Single) {
        return;
    }
    g_RmPropUnit[gfn_Index(m_W.WinIdx)] = unit;
    // Room is counted once, and each window adds its own units: with room for one more unit,
    // RM-6400 windows of 2 and 5 units get lists up to 3 and 6. The editing window's own sum stays
    // the same, as a unit it takes is one less in the room.
    const int16_t free = fn_GetComboBoxMaxItem();
    ForOpen([&](clsRmPropModel& m, int16_t i) {
        m.m_UnitHigh = static_cast<int16_t>(std::min<int32_t>(
            g_RmPropUnit[gfn_Index(i)] + free, UnitCap(g_RmPropDevice[gfn_Index(i)])));
    });
}

// ---- captions ----

std::string clsRmPropModel::BatchCaption(const std::string& row0, int32_t n,
                                         const std::string& name) {
    return row0 + " - <" + std::to_string(n) + "> [" + name + "]";
}

// Cuts whatever follows the first closing bracket before adding the star, so repeated marking
// never doubles it. A caption without a bracket is kept whole.
std::string clsRmPropModel::MarkCaption(const std::string& caption, bool mark) {
    const std::size_t end = caption.find(']');
    std::string out = end == std::string::npos ? caption : caption.substr(0, end + 1);
    return mark ? out + " *" : out;
}

// Keeps the text up to the first opening bracket and always marks the result: "X - <2> [A]"
// renamed to B gives "X - <2> [B] *". Without a bracket the name is appended in a new pair.
std::string clsRmPropModel::RenameCaption(const std::string& caption, const std::string& name) {
    const std::size_t open = caption.find('[');
    const std::string head =
        open == std::string::npos ? caption + " [" : caption.substr(0, open + 1);
    return MarkCaption(head + name + "]", true);
}
