// The edits of the shown key: function and emergency use with their checks and defaults, the
// Talk and Chime options, list picks, the name, the zone and control-output ticks, and the
// key clipboard's rules.
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"
#include "settings/rm/RmSwModel.h"

namespace {

// The code each function option stores (option 8 starts as emergency start).
constexpr std::array<int32_t, kRmSwOptions> kAbiCodes = {0,  3,  4,  5,  6,  7, 8,  9,  10, 14,
                                                         15, 16, 17, 18, 19, 3, 25, 24, 27};
// The code of each emergency use.
constexpr std::array<int32_t, kRmSwEmrUses> kEmrCodes = {10, 20, 21, 22, 23, 11, 30};

// The data check an option needs (-1 none); option numbers -7 to -1 are emergency uses.
int16_t CheckOf(int16_t option) {
    // The results are kind numbers for fn_ChkUseState, not options. A negative option is the
    // emergency use less 7, so use 1 arrives as -6 and needs check 6. Options that yield -1, such
    // as 15 or -7, are held back by their enabled flag alone.
    switch (option) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        case 5:
            return 4;
        case 6:
            return 5;
        case 13:
            return 11;
        case -6:
            return 6;
        case -5:
            return 7;
        case -4:
            return 8;
        case -3:
            return 9;
        default:
            return -1;
    }
}

// Clears what a function uses; the key's numbers, name, function and pulse level stay.
void sb_InitRMSW(typRmSw& key) {
    // The key is rebuilt from a fresh record, so a field added to typRmSw is reset here unless it
    // is copied over as well.
    typRmSw kept{.KZId = key.KZId,
                 .KZSlotNo = key.KZSlotNo,
                 .RMNo = key.RMNo,
                 .SWNo = key.SWNo,
                 .Name = key.Name,
                 .Function = key.Function};
    kept.Pulse_Level = key.Pulse_Level;
    key = kept;
}

// Gives 0 for an empty list, so SetDefaults needs no test before it stores the id behind a list's
// first item.
int32_t FirstId(const std::vector<int32_t>& ids) {
    return ids.empty() ? 0 : ids.front();
}

int32_t FirstEv(const std::vector<typEvMsg>& list) {
    return list.empty() ? 0 : list.front().EVNo;
}

}  // namespace

// Gives the shown key a new function. Options from 0 up index kAbiCodes, while -7 to -1 are
// shifted by 7 into the emergency arrays, so -5 becomes use 2 and stores code 21. The key is not
// marked as changed here; ChooseAbility and ChooseEmr do that once this returns true.
bool clsRmSwModel::fn_CtrlChgAbility(int16_t option) {
    typRmSw* key = Shown();
    if (key == nullptr) {
        return false;
    }
    const bool enabled =
        option >= 0 ? m_V.AbiEnabled[gfn_Index(option)] : m_V.EmrEnabled[gfn_Index(option + 7)];
    const int16_t check = CheckOf(option);
    // The check comes before the clearing: a refused change leaves the key as it was.
    if (!enabled || (check >= 0 && !fn_ChkUseState(check))) {
        return false;
    }
    // The clearing has to run before SetDefaults, or it would wipe the defaults. It leaves the old
    // function code in place, which the last assignment replaces.
    sb_InitRMSW(*key);
    SetDefaults(option, *key);
    key->Function = option >= 0 ? kAbiCodes[gfn_Index(option)] : kEmrCodes[gfn_Index(option + 7)];
    return true;
}

// Puts a list on its first item and stores what that item stands for, so view and record agree
// right after the change. An option without a case needs no default: 15, for instance, stores the
// same code 3 as option 1 but leaves BasePtnID cleared.
void clsRmSwModel::SetDefaults(int16_t option, typRmSw& key) {
    const typRmSwWork& w = m_W;
    auto first = [&](int16_t combo) { m_V.Combo[gfn_Index(combo)].Index = 0; };
    switch (option) {
        case 1:
            first(kCmbBasePtn);
            key.BasePtnID = FirstId(w.BasePtnIds);
            break;
        case 2:
            first(kCmbCoutPtn);
            key.CoutPtnID = FirstId(w.CoutPtnIds);
            break;
        case 3:
            first(kCmbVoiceZone);
            if (!w.OutZone.empty()) {
                key.SFId = w.OutZone.front().SFId;
                key.SFSlotNo = w.OutZone.front().SFSlotNo;
                key.SSNo = w.OutZone.front().SSNo;
            }
            break;
        case 4:
        case 5:
            first(option == 4 ? kCmbVUpPtn : kCmbVDownPtn);
            key.VolPtnID = FirstId(w.VolPtnIds);
            break;
        case 6:
            first(kCmbSvrcPF);
            key.SvFactID = FirstId(w.SavPFIds);
            break;
        case kRmSwOptEmergency:
            // ChooseAbility does not touch the emergency lists, so the pattern list is opened
            // here; for case -7 ChooseEmr does it. The first id belongs to the none item, so
            // EmrPtnID starts at 0.
            sb_CtrlCmbEnabled(kCmbEmrPtn);
            first(kCmbEmrPtn);
            m_V.EmrIdx = 0;
            key.EmrPtnID = FirstId(w.EmrPtnIds);
            break;
        case kRmSwOptZoneSelect:
            m_V.ZoneTab = 1;
            break;
        case 12:
            m_V.Combo[kCmbTimeOut].Index = 20;
            m_V.LockPTT = 0;
            m_V.OnChime = 0;
            m_V.OffChime = 0;
            key.Timeout = 21;
            break;
        case 13:
            first(kCmbEV);
            key.EVNo = FirstEv(w.EvBiz);
            break;
        case 14:
            m_V.Chime = 0;
            key.ChimeNo = 1;
            break;
        case 18:
            first(kCmbTimeOutPass);
            key.TimeoutPass = 1;
            break;
        case -7:
            first(kCmbEmrPtn);
            key.EmrPtnID = FirstId(w.EmrPtnIds);
            break;
        case -6:
            first(kCmbWarningEV);
            key.EVNo_War = FirstEv(w.EvWar);
            break;
        case -5:
            first(kCmbRefugeEV);
            key.EVNo_Eva = FirstEv(w.EvEva);
            break;
        case -4:
            first(kCmbFalseEV);
            key.EVNo_Fal = FirstEv(w.EvFal);
            break;
        case -3:
            first(kCmbResEV);
            key.EVNo_Res = FirstEv(w.EvRes);
            break;
        case -2:
            first(kCmbResEV2);
            key.EVNo_Res = FirstEv(w.EvRes2);
            break;
        default:
            break;
    }
}

// Chg is indexed by the shown row less 1, so row 1 sets entry 0. A row outside 1 to kRmSwMaxKeys,
// such as the 0 that Load starts with, marks nothing.
void clsRmSwModel::KeyChanged() {
    if (m_Row >= 1 && m_Row <= kRmSwMaxKeys) {
        m_W.Chg[gfn_Index(m_Row - 1)] = kTrue;
        m_Dirty = true;
    }
}

bool clsRmSwModel::ChooseAbility(int16_t option) {
    return gfn_Guard("optAbility_Click", false, [&] {
        if (option < 0 || option >= kRmSwOptions || !fn_CtrlChgAbility(option)) {
            return false;
        }
        m_V.AbiIdx = option;
        KeyChanged();
        return true;
    });
}

bool clsRmSwModel::ChooseEmr(int16_t use) {
    return gfn_Guard("optEmr_Click", false, [&] {
        if (use < 0 || use >= kRmSwEmrUses || !fn_CtrlChgAbility(static_cast<int16_t>(use - 7))) {
            return false;
        }
        // SetDefaults has just put the new use's list on its first item; this call opens that list
        // and resets the others. Use 6 has no list, so -1 closes them all.
        sb_CtrlCmbEnabled(use < 6 ? kRmSwEmrCombos[gfn_Index(use)] : int16_t{-1});
        m_V.EmrIdx = use;
        KeyChanged();
        return true;
    });
}

void clsRmSwModel::ChooseLockPTT(int16_t i) {
    gsb_Guard("optLockPTT_Click", [&] {
        typRmSw* key = Shown();
        if (key == nullptr) {
            return;
        }
        key->TalkSwType = i;
        // Lock times out after the first item, PTT after the last.
        key->Timeout = i == 1 ? 1 : 21;
        m_V.Combo[kCmbTimeOut].Index = static_cast<int16_t>(key->Timeout - 1);
        m_V.LockPTT = i;
        KeyChanged();
    });
}

void clsRmSwModel::ChooseOnChime(int16_t i) {
    if (typRmSw* key = Shown()) {
        key->OnChime = i;
        m_V.OnChime = i;
        KeyChanged();
    }
}

void clsRmSwModel::ChooseOffChime(int16_t i) {
    if (typRmSw* key = Shown()) {
        key->OffChime = i;
        m_V.OffChime = i;
        KeyChanged();
    }
}

void clsRmSwModel::ChooseChime(int16_t i) {
    if (typRmSw* key = Shown()) {
        key->ChimeNo = i + 1;
        m_V.Chime = i;
        KeyChanged();
    }
}

// Stores what the picked item stands for in the field of the shown key that belongs to the list.
// Picking the item already shown returns false and marks nothing, so a repeated click does not
// make the dialog dirty.
bool clsRmSwModel::Pick(int16_t combo, int16_t index) {
    return gfn_Guard("cmb_Click", false, [&] {
        typRmSwCombo& c = m_V.Combo.at(gfn_Index(combo));
        if (index < 0 || index >= static_cast<int16_t>(c.Items.size()) || index == c.Index) {
            return false;
        }
        c.Index = index;
        typRmSw* key = Shown();
        if (key == nullptr) {
            return false;
        }
        const typRmSwWork& w = m_W;
        // The size test matters because a list may hold one space as a placeholder while its id
        // vector is empty; the field then keeps its value.
        auto id = [&](const std::vector<int32_t>& ids, int32_t& field) {
            if (gfn_Index(index) < ids.size()) {
                field = ids[gfn_Index(index)];
            }
        };
        auto ev = [&](const std::vector<typEvMsg>& list, int32_t& field) {
            if (gfn_Index(index) < list.size()) {
                field = list[gfn_Index(index)].EVNo;
            }
        };
        switch (combo) {
            case kCmbBasePtn:
                id(w.BasePtnIds, key->BasePtnID);
                break;
            case kCmbCoutPtn:
                id(w.CoutPtnIds, key->CoutPtnID);
                break;
            case kCmbVoiceZone:
                if (gfn_Index(index) < w.OutZone.size()) {
                    key->SFId = w.OutZone[gfn_Index(index)].SFId;
                    key->SFSlotNo = w.OutZone[gfn_Index(index)].SFSlotNo;
                    key->SSNo = w.OutZone[gfn_Index(index)].SSNo;
                }
                break;
            case kCmbVUpPtn:
            case kCmbVDownPtn:
                id(w.VolPtnIds, key->VolPtnID);
                break;
            case kCmbSvrcPF:
                id(w.SavPFIds, key->SvFactID);
                break;
            case kCmbWarningEV:
                ev(w.EvWar, key->EVNo_War);
                break;
            case kCmbRefugeEV:
                ev(w.EvEva, key->EVNo_Eva);
                break;
            case kCmbFalseEV:
                ev(w.EvFal, key->EVNo_Fal);
                break;
            case kCmbResEV:
                ev(w.EvRes, key->EVNo_Res);
                break;
            case kCmbResEV2:
                ev(w.EvRes2, key->EVNo_Res);
                break;
            case kCmbEV:
                ev(w.EvBiz, key->EVNo);
                break;
            case kCmbEmrPtn:
                id(w.EmrPtnIds, key->EmrPtnID);
                break;
            case kCmbTimeOut:
                // Items count from 0 and the stored time-out from 1: item 4 is stored as 5, and
                // the last item, 20, as 21.
                key->Timeout = index + 1;
                break;
            case kCmbTimeOutPass:
                key->TimeoutPass = index + 1;
                break;
            default:
                break;
        }
        KeyChanged();
        return true;
    });
}

void clsRmSwModel::SetKeyName(const std::string& name) {
    if (typRmSw* key = Shown()) {
        key->Name = name;
        KeyChanged();
    }
}

int16_t clsRmSwModel::CheckRows(int16_t list) const {
    return list == kRmSwZones ? m_W.Cnt[2] : m_W.Cnt[9];
}

// Finds the byte and the bit mask of a list row in the key's map. The unit's adjustment shifts the
// row first: with an adjustment of 16, row 3 is bit 18, so byte 2 and mask 4. Outside the map it
// returns null and leaves mask as it was. The pointer leads into key and lasts no longer than that
// record.
uint8_t* clsRmSwModel::MapByte(typRmSw& key, int16_t list, int32_t row, uint8_t& mask) const {
    const int32_t bit = row + (list == kRmSwZones ? m_W.ZoneAdj : m_W.CoutAdj) - 1;
    // A zone map holds 112 positions; a control-output map 128 (its last byte is never used).
    const int32_t positions = list == kRmSwZones ? static_cast<int32_t>(key.Zone.size()) * 8 : 128;
    if (bit < 0 || bit >= positions) {
        return nullptr;
    }
    mask = static_cast<uint8_t>(1U << (bit % 8));
    return list == kRmSwZones ? &key.Zone[gfn_Index(bit / 8)] : &key.Cout[gfn_Index(bit / 8)];
}

// A row may be ticked when it is listed, falls inside the map and belongs to the unit. Unit 1 may
// tick every such zone, another unit only zones whose SF unit is related to it. Control outputs
// must carry the unit's own number, for unit 1 as well.
bool clsRmSwModel::CheckRowValid(int16_t list, int32_t row) const {
    if (row < 1 || row > CheckRows(list)) {
        return false;
    }
    typRmSw probe;
    uint8_t mask = 0;
    if (MapByte(probe, list, row, mask) == nullptr) {
        return false;
    }
    if (list == kRmSwZones) {
        return m_W.KzId == 1 ||
               gfn_GetRelationKZID(m_W.OutZone[gfn_Index(row - 1)].SFId) == m_W.KzId;
    }
    return m_W.Cout[gfn_Index(row - 1)].KZId == m_W.KzId;
}

bool clsRmSwModel::CheckRowSet(int16_t list, int32_t row) const {
    const int16_t k = KeyIdx(m_Row);
    if (k < 0) {
        return false;
    }
    // MapByte wants a record it could change, so this const method hands it a copy. CheckRowValid
    // is not asked, so a bit stored for a row that may not be ticked is still reported.
    typRmSw key = m_W.RmSw[gfn_Index(k)];
    uint8_t mask = 0;
    const uint8_t* byte = MapByte(key, list, row, mask);
    return byte != nullptr && (*byte & mask) != 0;
}

// A missing key or a refused row leaves byte null, so nothing is written or marked. Otherwise the
// exclusive or flips the row's own bit and leaves the other seven of its byte alone.
bool clsRmSwModel::ToggleCheck(int16_t list, int32_t row) {
    typRmSw* key = Shown();
    uint8_t mask = 0;
    uint8_t* byte =
        key != nullptr && CheckRowValid(list, row) ? MapByte(*key, list, row, mask) : nullptr;
    if (byte == nullptr) {
        return false;
    }
    *byte = static_cast<uint8_t>(*byte ^ mask);
    KeyChanged();
    return true;
}

int32_t clsRmSwModel::SetAllChecks(int16_t list, bool on) {
    if (Shown() == nullptr) {
        return 0;
    }
    int32_t changed = 0;
    for (int32_t row = 1; row <= CheckRows(list); ++row) {
        // The flip below gives the wanted state only because rows already in it are left out here;
        // without that test, ticking all would clear the ticked rows. The count thus covers real
        // changes, and 0 leaves the key unmarked.
        if (CheckRowValid(list, row) && CheckRowSet(list, row) != on) {
            uint8_t mask = 0;
            uint8_t* byte = MapByte(*Shown(), list, row, mask);
            *byte = static_cast<uint8_t>(*byte ^ mask);
            ++changed;
        }
    }
    if (changed > 0) {
        KeyChanged();
    }
    return changed;
}

// The clearing keeps the name and the function, so an empty key needs both reset after it. Its
// place in the RM and its pulse level remain.
void clsRmSwModel::ResetKey(typRmSw& key) {
    sb_InitRMSW(key);
    key.Function = 0;
    key.Name.clear();
}

// Key 1 takes an empty key or an emergency use, except code 30, which is in kEmrCodes but is
// refused here with the other functions.
bool clsRmSwModel::PastableOnKey1(int32_t function) {
    switch (function) {
        case 0:
        case 10:
        case 11:
        case 20:
        case 21:
        case 22:
        case 23:
            return true;
        default:
            return false;
    }
}

// k counts from 0 and rows from 1, hence the step of one. Showing the key again brings lists and
// options in line with its contents; the Chg flags are not touched here.
void clsRmSwModel::AfterClipboard(int16_t k) {
    m_Dirty = true;
    ShowKey(k + 1);
}
