// The key dialog's load: the reads, the EV messages by kind, the fifteen lists with the
// options their data allow, and the showing of one key.
#include "settings/rm/RmSwModel.h"

#include <algorithm>
#include <array>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Counts.h"
#include "data/model/Lookups.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "diagram/DgmLists.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "settings/rm/RmPropModel.h"
#include "shell/ShellGlobals.h"
#include "ui/common/PathsAndLists.h"

namespace {

// The names and ids of the patterns in use, in list order.
template <class Ptn, class Id>
void InUse(const std::vector<Ptn>& rows, Id id, std::vector<std::string>& names,
           std::vector<int32_t>& ids) {
    // Names and ids grow in step, so an item's index is also the index of its id, which Pick
    // relies on. With ids 5, 6 and 7 and the second not in use, ids holds 5 and 7, and item 1
    // means 7. Rows are appended, so the vectors must start out empty.
    for (const Ptn& p : rows) {
        if (p.Use == 1) {
            names.push_back(p.Name);
            ids.push_back(p.*id);
        }
    }
}

std::vector<std::string> Names(const std::vector<typEvMsg>& list, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < list.size(); ++i) {
        out.push_back(list[i].Name);
    }
    return out;
}

}  // namespace

// The braces fill the request by position, so the order here has to follow the order of its
// fields.
typRmSwRequest typRmSwRequest::FromSelection() {
    return {g_CurKzId, g_CurKzSlot, g_CurRmNo, g_CurRmDevice, g_CmdBtnIdx, g_CurRmSwNo};
}

// Builds the whole state anew, and the order matters: SplitEv needs the messages read and EvOption
// set, FillLists needs the split messages, and ShowKey picks items from the filled lists. The
// number of failed reads does not change the result, which is 0 once the steps are through.
int16_t clsRmSwModel::Load(const typRmSwRequest& request, const typRmSwTexts& texts) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_W = typRmSwWork{};
        m_V = typRmSwView{};
        m_Dirty = false;
        m_Row = 0;
        m_W.KzId = request.KzId;
        m_W.KzSlotNo = request.KzSlotNo;
        m_W.RmNo = request.RmNo;
        m_W.SelSwNo = request.SwNo;
        m_W.Device = request.Device;
        m_W.Kind = request.Kind;
        m_W.Texts = texts;
        ReadDb();
        m_W.EvOption = g_KzUnitTbl.at(gfn_Index(m_W.KzId - 1)).EVOption;
        m_W.ZoneAdj = gfn_GetZoneAdj(m_W.KzId);
        m_W.CoutAdj = gfn_GetCoutAdj(m_W.KzId);
        SplitEv();
        FillLists();
        m_V.KeysEnabled = m_W.SwCnt >= 1;
        m_V.ZonePageEnabled = m_W.Cnt[2] >= 1 && m_W.SwCnt >= 1;
        m_V.CoutPageEnabled = m_W.Cnt[9] >= 1 && m_W.SwCnt >= 1;
        if (m_W.SwCnt >= 1) {
            // A requested key outside 1 to SwCnt falls back to key 1: with 8 keys, a request for 0
            // or 9 shows the first.
            ShowKey(m_W.SelSwNo >= 1 && m_W.SelSwNo <= m_W.SwCnt ? m_W.SelSwNo : 1);
        }
        return 0;
    });
}

int16_t clsRmSwModel::ReadDb() {
    typRmSwWork& w = m_W;
    const int32_t k = w.KzId;
    // Unit 1 offers every zone; another unit the zones of its first SF unit (all of them when
    // it has none, every row then greyed).
    const int32_t sf = k == 1 ? 0 : gfn_GetRelationSFID(k);
    // Every list is read, each failure shown with its message: a list that could not be read
    // stays empty and the dialog opens without what needs it, as for an empty table. The save
    // writes the key rows only, and none are listed when their own read failed.
    const std::array<bool, 10> read{
        gfn_ReadChecked("gfn_ReadRMSW", w.RmSw, w.SwCnt, k, 130,
                        [&](auto& r) { return gfn_RmSwSelectKeys(k, w.KzSlotNo, w.RmNo, r); }),
        gfn_ReadChecked("gfn_ReadBasePtn", w.BasePtn, w.Cnt[0], k, 320,
                        [&](auto& r) { return gfn_BasePtnSelectRs(k, 0, r, 1); }),
        gfn_ReadChecked("gfn_ReadCoutPtn", w.CoutPtn, w.Cnt[1], k, 330,
                        [&](auto& r) { return gfn_OutPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadVolPtn", w.VolPtn, w.Cnt[3], k, 340,
                        [&](auto& r) { return gfn_VolPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadSavPF", w.SavPF, w.Cnt[4], k, 360,
                        [&](auto& r) { return gfn_SerSelectRs(0, r); }),
        gfn_ReadChecked("gfn_ReadEVMsg", w.EvMsg, w.Cnt[6], k, 400,
                        [&](auto& r) { return gfn_EvMsgSelectRs(k, 0, -1, r); }),
        gfn_ReadChecked("gfn_ReadEmrPtn", w.EmrPtn, w.Cnt[7], k, 350,
                        [&](auto& r) { return gfn_EmPtnSelectRs(0, r, 0); }),
        gfn_ReadChecked("gfn_ReadEmr", w.Emr, w.Cnt[8], k, 370,
                        [&](auto& r) { return gfn_EmSelectRs(r); }),
        gfn_ReadChecked("gfn_ReadOutZone", w.OutZone, w.Cnt[2], sf, 220,
                        [&](auto& r) { return gfn_OutZoneSelectRs(sf, 0, 0, r, 1); }),
        gfn_ReadChecked("gfn_ReadCout", w.Cout, w.Cnt[9], k, 210,
                        [&](auto& r) { return gfn_CtrOutSelectRs(k, 0, 0, r); })};
    w.RmSwStored = w.RmSw;
    // The braces of the array run the reads in the order written, and a failure does not skip the
    // ones after it. The result is the number that failed, 0 to 10.
    return static_cast<int16_t>(std::count(read.begin(), read.end(), false));
}

void clsRmSwModel::SplitEv() {
    typRmSwWork& w = m_W;
    // This entry goes in before the option test, so EvRes2 is never empty and its row 0 stands for
    // no message. FirstEv yields 0 from it when the recovery use is chosen.
    w.EvRes2.push_back(typEvMsg{.KZId = -1, .EVNo = 0});
    // Without the event option the lists by kind stay empty even if messages were read, in line
    // with fn_ChkUseState, which then finds none.
    if (w.EvOption < 1) {
        return;
    }
    for (const typEvMsg& m : w.EvMsg) {
        switch (m.Kind) {
            case 1:
                w.EvBiz.push_back(m);
                break;
            case 2:
                w.EvEva.push_back(m);
                break;
            case 3:
                w.EvWar.push_back(m);
                break;
            case 4:
                w.EvFal.push_back(m);
                break;
            case 5:
                w.EvRes.push_back(m);
                w.EvRes2.push_back(m);
                break;
            default:
                break;
        }
    }
}

// Tells whether the data behind a function exist. A pattern table counts only when some row has
// Use 1, so a table of unused rows is the same as an empty one. The check numbers are not message
// kinds: check 6 looks for messages of kind 3, check 7 for kind 2. An unlisted number gives false.
bool clsRmSwModel::fn_ChkUseState(int16_t kind) const {
    const typRmSwWork& w = m_W;
    auto used = [](const auto& rows) {
        for (const auto& r : rows) {
            if (r.Use == 1) {
                return true;
            }
        }
        return false;
    };
    auto evKind = [&](int32_t k) {
        if (w.EvOption < 1) {
            return false;
        }
        for (const typEvMsg& m : w.EvMsg) {
            if (m.Kind == k) {
                return true;
            }
        }
        return false;
    };
    switch (kind) {
        case 0:
            return used(w.BasePtn);
        case 1:
            return used(w.CoutPtn);
        case 2:
        case 10:
            return w.Cnt[2] > 0;
        case 3:
        case 4:
            return used(w.VolPtn);
        case 5:
            return used(w.SavPF);
        case 6:
            return evKind(3);
        case 7:
            return evKind(2);
        case 8:
            return evKind(4);
        case 9:
            return w.EvOption >= 1;
        case 11:
            return evKind(1);
        case 13:
            return used(w.EmrPtn);
        default:
            return false;
    }
}

// Fills one list and puts it on its first item. It can switch functions off but not on, so
// FillLists sets all flags first. Emergency uses are passed here as minus the use number: use 1 is
// -1, while fn_CtrlChgAbility and SetDefaults know it as -6. Use 0 cannot be named this way, as 0
// is a function option.
void clsRmSwModel::FillCombo(int16_t combo, bool has, const std::vector<std::string>& items,
                             std::initializer_list<int16_t> options) {
    typRmSwCombo& c = m_V.Combo[gfn_Index(combo)];
    c.Items = has ? items : std::vector<std::string>{};
    if (c.Items.empty()) {
        // A list with nothing to offer holds one space, and its functions cannot be chosen.
        c.Items = {" "};
        for (const int16_t o : options) {
            if (o >= 0) {
                m_V.AbiEnabled[gfn_Index(o)] = false;
            } else {
                m_V.EmrEnabled[gfn_Index(-o)] = false;  // -u: emergency use u
            }
        }
    }
    c.Index = 0;
}

void clsRmSwModel::FillEvCombo(int16_t combo, int16_t check, const std::vector<typEvMsg>& list,
                               int16_t option) {
    FillCombo(combo, fn_ChkUseState(check), Names(list), {option});
}

// The parameter lists in the order the dialog fills them; a list with nothing to offer
// disables the functions that would need it.
void clsRmSwModel::FillLists() {
    const typRmSwWork& w = m_W;
    m_V.AbiEnabled.fill(true);
    m_V.EmrEnabled.fill(true);
    sb_SetBasePtnCombo();
    sb_SetCoutPtnCombo();
    sb_SetVoiceZoneCombo();
    sb_SetVUpPtnCombo();
    sb_SetVDownPtnCombo();
    sb_SetSvrcPFCombo();
    sb_SetWarningCombo();
    sb_SetRefugeCombo();
    sb_SetFalseCombo();
    sb_SetResCombo();
    sb_SetEmrPtnCombo();
    sb_SetResCombo2();
    sb_SetTimeOutCombo();
    sb_SetTimeOutPassCombo();
    sb_SetEVCombo();
    for (const int16_t c : kRmSwEmrCombos) {
        m_V.Combo[gfn_Index(c)].Enabled = false;
    }
    // A business RM-6400 keeps emergency start as its only emergency use.
    if (w.Device == 0 && w.Kind == 0) {
        for (int16_t u = 1; u < kRmSwEmrUses; ++u) {
            m_V.EmrEnabled[gfn_Index(u)] = false;
        }
    }
    // The copy has to follow every builder above, since LimitKey1 narrows the options from it and
    // restores them from it when a key other than 1 is shown.
    m_W.AbiEnabled = m_V.AbiEnabled;
}

void clsRmSwModel::sb_SetBasePtnCombo() {
    std::vector<std::string> names;
    InUse(m_W.BasePtn, &typBasePtn::BasePtnID, names, m_W.BasePtnIds);
    // Only option 1 depends on this list. Option 15 stores the same code 3 without a pattern, so
    // it stays open when there is none.
    FillCombo(kCmbBasePtn, fn_ChkUseState(0), names, {1});
}

void clsRmSwModel::sb_SetCoutPtnCombo() {
    std::vector<std::string> names;
    InUse(m_W.CoutPtn, &typCoutPtn::CoutPtnID, names, m_W.CoutPtnIds);
    FillCombo(kCmbCoutPtn, fn_ChkUseState(1), names, {2});
}

void clsRmSwModel::sb_SetVoiceZoneCombo() {
    std::vector<std::string> names;
    for (const typOutZone& z : m_W.OutZone) {
        names.push_back(z.Name);
    }
    // Every zone read is listed, so item n is row n of OutZone and Pick reads the row directly,
    // without an id list.
    FillCombo(kCmbVoiceZone, fn_ChkUseState(2), names, {3});
    // An RM-6400 beyond KZ unit 1 has no voice monitor.
    if (m_W.Device == 0 && m_W.KzId != 1) {
        m_V.AbiEnabled[3] = false;
    }
}

void clsRmSwModel::sb_SetVUpPtnCombo() {
    std::vector<std::string> names;
    InUse(m_W.VolPtn, &typVolPtn::VolPtnID, names, m_W.VolPtnIds);
    FillCombo(kCmbVUpPtn, fn_ChkUseState(3), names, {4});
}

// The same patterns as volume UP; their ids are the UP list's.
void clsRmSwModel::sb_SetVDownPtnCombo() {
    std::vector<std::string> names;
    std::vector<int32_t> ids;
    // These ids are dropped: adding them to m_W.VolPtnIds would append the patterns a second time
    // to what sb_SetVUpPtnCombo has filled.
    InUse(m_W.VolPtn, &typVolPtn::VolPtnID, names, ids);
    FillCombo(kCmbVDownPtn, fn_ChkUseState(4), names, {5});
}

void clsRmSwModel::sb_SetSvrcPFCombo() {
    std::vector<std::string> names;
    InUse(m_W.SavPF, &typSavPF::SvFactID, names, m_W.SavPFIds);
    // Beyond unit 1 the list counts as empty even when rows were read, which closes options 6 and
    // 7. Option 7 has no check in CheckOf, so this flag is what holds it back.
    FillCombo(kCmbSvrcPF, m_W.KzId == 1 && fn_ChkUseState(5), names, {6, 7});
}

void clsRmSwModel::sb_SetWarningCombo() {
    FillEvCombo(kCmbWarningEV, 6, m_W.EvWar, -1);
}

void clsRmSwModel::sb_SetRefugeCombo() {
    FillEvCombo(kCmbRefugeEV, 7, m_W.EvEva, -2);
}

void clsRmSwModel::sb_SetFalseCombo() {
    FillEvCombo(kCmbFalseEV, 8, m_W.EvFal, -3);
}

// The recovery list never offers a message.
void clsRmSwModel::sb_SetResCombo() {
    // The list gets its placeholder whatever the data, and emergency use 4 is closed. DspCtrl
    // still handles a stored key with that use's code, 23.
    FillCombo(kCmbResEV, false, {}, {-4});
}

// The emergency patterns of the unit's range, behind the none item (id 0).
void clsRmSwModel::sb_SetEmrPtnCombo() {
    typRmSwWork& w = m_W;
    w.EmrPtnIds = {0};
    std::vector<std::string> names = {w.Texts.CapEmrPtn};
    if (fn_ChkUseState(13)) {
        // The event option picks the range: 51 to 150 under option 3, otherwise 1 to 50. Pattern
        // 60 is thus listed under option 3 only, and pattern 50 only without it.
        const int32_t low = w.EvOption == 3 ? 51 : 1;
        const int32_t high = w.EvOption == 3 ? 150 : 50;
        for (const typEmrPtn& p : w.EmrPtn) {
            if (p.Use == 1 && p.EmrPtnID >= low && p.EmrPtnID <= high) {
                w.EmrPtnIds.push_back(p.EmrPtnID);
                names.push_back(p.Name);
            }
        }
    }
    FillCombo(kCmbEmrPtn, true, names, {});
}

void clsRmSwModel::sb_SetResCombo2() {
    // Items and rows of EvRes2 must match one for one, as Pick takes the row by item index. The
    // caption stands for row 0; when check 9 fails, EvRes2 has only that row, so the two still
    // agree.
    std::vector<std::string> names = {m_W.Texts.CapResEv2};
    if (fn_ChkUseState(9)) {
        const std::vector<std::string> rest = Names(m_W.EvRes2, 1);
        names.insert(names.end(), rest.begin(), rest.end());
    }
    FillCombo(kCmbResEV2, true, names, {});
}

// The time-out lists: 1 to 20 and the caption for no time-out.
std::vector<std::string> clsRmSwModel::TimeOutItems() const {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= 21; ++i) {
        names.push_back(gfn_RmSwTimeOutItem(i, m_W.Texts.CapTimeOut));
    }
    return names;
}

void clsRmSwModel::sb_SetTimeOutCombo() {
    FillCombo(kCmbTimeOut, true, TimeOutItems(), {});
}

void clsRmSwModel::sb_SetTimeOutPassCombo() {
    FillCombo(kCmbTimeOutPass, true, TimeOutItems(), {});
}

void clsRmSwModel::sb_SetEVCombo() {
    FillEvCombo(kCmbEV, 11, m_W.EvBiz, 13);
}

// Looks a key up by its number within this RM. Callers take a negative result as no such key and
// test for it before they index; DspCtrl leaves the test to ShowKey.
int16_t clsRmSwModel::KeyIdx(int32_t row) const {
    return gfn_GetRMSWIdx(m_W.RmSw, m_W.SwCnt, m_W.KzSlotNo, m_W.RmNo, row, -1);
}

// The pointer leads into m_W.RmSw, so it must not be kept across a Load. It is null when the shown
// row has no key.
typRmSw* clsRmSwModel::Shown() {
    const int16_t k = KeyIdx(m_Row);
    return k < 0 ? nullptr : &m_W.RmSw[gfn_Index(k)];
}

int16_t clsRmSwModel::AbiOptIdx(int16_t k) const {
    const typRmSw& key = m_W.RmSw.at(gfn_Index(k));
    // The code alone is not enough: options 1 and 15 both store 3, so the base pattern id goes
    // along with it.
    return AbiOptOfCode(key.Function, key.BasePtnID);
}

void clsRmSwModel::ShowKey(int32_t row) {
    gsb_Guard("msgRMSW_Click", [&] {
        // The row is set before the lookup because LimitKey1, reached through DspCtrl, reads it.
        // When the key does not exist the view stays as it was, and Shown then returns null, so
        // edits are refused.
        m_Row = row;
        const int16_t k = KeyIdx(row);
        if (k < 0) {
            return;
        }
        DspCtrl(row);
        m_V.AbiIdx = AbiOptIdx(k);
    });
}

void clsRmSwModel::LimitKey1(int16_t k) {
    if (k == 0 && m_Row == 1) {
        // Key 1 offers none, its own function and, while it has none, the emergency function.
        // The limit is worked out from the states of the load, so that showing key 1 again
        // after an edit gives the same choice.
        m_W.Key1Limited = true;
        const typRmSw& key = m_W.RmSw[gfn_Index(k)];
        const int16_t own = AbiOptIdx(k);
        const int16_t e =
            key.Function == 0 && m_W.AbiEnabled[kRmSwOptEmergency] ? kRmSwOptEmergency : own;
        // A key 1 with function 0 keeps option 0 and, if the load allows it, the emergency option;
        // with any other function it keeps option 0 and its own. The load's states still apply, so
        // even its own option is closed when the data for it are missing.
        for (int16_t i = 0; i < kRmSwOptions; ++i) {
            m_V.AbiEnabled[gfn_Index(i)] =
                m_W.AbiEnabled[gfn_Index(i)] && (i == 0 || i == e || i == own);
        }
    } else if (m_W.Key1Limited) {
        m_V.AbiEnabled = m_W.AbiEnabled;
        m_W.Key1Limited = false;
    }
}

// Puts an event list on the item of a stored message number. offset is 1 for a list that starts
// with the none item, otherwise 0. With offset 1, number 0 gives position -1 and so item 0, and a
// message at position 2 is item 3.
void clsRmSwModel::ShowEvItem(int16_t combo, int32_t evNo, int16_t offset) {
    // The position among the messages of its kind; the lookup wants the unit's 16 rows.
    std::vector<typEvMsg> rows = m_W.EvMsg;
    rows.resize(std::max<std::size_t>(rows.size(), 16),
                typEvMsg{.KZId = -1, .EVNo = -1, .Kind = -1});
    const int32_t p = offset == 1 && evNo == 0 ? -1 : gfn_GetEVMsgIdxEX(rows, evNo);
    typRmSwCombo& c = m_V.Combo[gfn_Index(combo)];
    // A position past the list keeps the item shown.
    if (p + offset < static_cast<int32_t>(c.Items.size())) {
        c.Index = static_cast<int16_t>(p + offset);
    }
}

// Opens one emergency list and closes the rest; -1 closes all. The opened list keeps its index, so
// a caller may position it before this call, as SetDefaults does for ChooseEmr, or after it, as
// DspCtrl does.
void clsRmSwModel::sb_CtrlCmbEnabled(int16_t onlyCombo) {
    // The lists put back to their first item store nothing: the function change has cleared
    // the fields they stand for, and the key's use has no column for them.
    for (const int16_t c : kRmSwEmrCombos) {
        typRmSwCombo& combo = m_V.Combo[gfn_Index(c)];
        if (c != onlyCombo) {
            combo.Index = 0;
        }
        combo.Enabled = c == onlyCombo;
    }
}

// Sets the view from the stored key and leaves the key itself alone. Codes without a case, such as
// 14, have no list to move. The row must exist, since k is used without a test.
void clsRmSwModel::DspCtrl(int32_t row) {
    const int16_t k = KeyIdx(row);
    const typRmSw& key = m_W.RmSw[gfn_Index(k)];
    LimitKey1(k);
    auto& cmb = m_V.Combo;
    auto byId = [&](int16_t combo, const std::vector<int32_t>& ids, int32_t id) {
        cmb[gfn_Index(combo)].Index = gfn_GetListIndex(ids, id);
    };
    switch (key.Function) {
        case 3:
            // Code 3 with id 0 has no pattern to show, so the list stays where it is.
            if (key.BasePtnID != 0) {
                byId(kCmbBasePtn, m_W.BasePtnIds, key.BasePtnID);
            }
            break;
        case 4:
            byId(kCmbCoutPtn, m_W.CoutPtnIds, key.CoutPtnID);
            break;
        case 5: {
            const int16_t z =
                gfn_GetOutZoneIdx(m_W.OutZone, m_W.Cnt[2], key.SFId, key.SFSlotNo, key.SSNo);
            cmb[kCmbVoiceZone].Index = z;
            break;
        }
        case 6:
            byId(kCmbVUpPtn, m_W.VolPtnIds, key.VolPtnID);
            break;
        case 7:
            byId(kCmbVDownPtn, m_W.VolPtnIds, key.VolPtnID);
            break;
        case 8:
            byId(kCmbSvrcPF, m_W.SavPFIds, key.SvFactID);
            break;
        case 10:
            sb_CtrlCmbEnabled(kCmbEmrPtn);
            byId(kCmbEmrPtn, m_W.EmrPtnIds, key.EmrPtnID);
            m_V.EmrIdx = gfn_RmSwEmrUse(key.Function);
            break;
        case 11:
            sb_CtrlCmbEnabled(kCmbResEV2);
            // This list starts with the none item, hence offset 1; the lists for codes 20 to 23
            // have no such item and pass 0.
            ShowEvItem(kCmbResEV2, key.EVNo_Res, 1);
            m_V.EmrIdx = gfn_RmSwEmrUse(key.Function);
            break;
        case 20:
        case 21:
        case 22:
        case 23: {
            // The use counts from 0 with code 10, which evNo leaves out, hence the step of one.
            // Code 22 is use 3 in kEmrCodes, so it takes entry 3 of kRmSwEmrCombos and entry 2 of
            // evNo, the number in EVNo_Fal.
            const int16_t use = gfn_RmSwEmrUse(key.Function);
            const std::array<int32_t, 4> evNo = {key.EVNo_War, key.EVNo_Eva, key.EVNo_Fal,
                                                 key.EVNo_Res};
            sb_CtrlCmbEnabled(kRmSwEmrCombos[gfn_Index(use)]);
            ShowEvItem(kRmSwEmrCombos[gfn_Index(use)], evNo[gfn_Index(use - 1)], 0);
            m_V.EmrIdx = use;
            break;
        }
        case 30:
            sb_CtrlCmbEnabled(-1);
            m_V.EmrIdx = gfn_RmSwEmrUse(key.Function);
            break;
        case 17:
            // A stored 0 has no item, and the subtraction would give -1, so the list then keeps
            // its place.
            if (key.Timeout > 0) {
                cmb[kCmbTimeOut].Index = static_cast<int16_t>(key.Timeout - 1);
            }
            m_V.LockPTT = static_cast<int16_t>(key.TalkSwType);
            m_V.OnChime = static_cast<int16_t>(key.OnChime);
            m_V.OffChime = static_cast<int16_t>(key.OffChime);
            break;
        case 18:
            ShowEvItem(kCmbEV, key.EVNo, 0);
            break;
        case 19:
            m_V.Chime = gfn_RmSwChimeOption(key.ChimeNo);
            break;
        case 27:
            cmb[kCmbTimeOutPass].Enabled = true;
            cmb[kCmbTimeOutPass].Index = static_cast<int16_t>(key.TimeoutPass - 1);
            break;
        default:
            break;
    }
}
