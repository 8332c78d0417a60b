/*
 * Turns RM keys into texts and takes key replies back into the key table. The builder either asks
 * for one key by RM ordinal and key number or sends the stored rows through fn_AppendKey. The
 * parser compares each reply with g_ReqRmNo and g_ReqSwNo, which also name the key the next
 * request asks for, stores it, and only then moves them on. Both sides rely on one byte layout, in
 * which everything after the zone map shifts with KeyZoneBytes.
 */
#include "comm/messages/MsgRmSw.h"

#include <vector>

#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgShapes.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/Lookups.h"
#include "data/model/SelectionMasks.h"
#include "data/tables/TableAccess.h"

namespace {

std::vector<typRmSw> s_KeyRows;
std::vector<typRm> s_ReplyRms;

constexpr int32_t kKeyFrames = 315;
constexpr int32_t kTimeoutLast = 21;  // the last entry of the time-out list
constexpr int32_t kRmSwEmgPtnFold = 50;
constexpr int32_t kRmSwOldUnitBasePatterns = 5;

// Key functions the messages treat apart.
enum enmKeyFn : int32_t {
    kKeyBase = 3,
    kKeyCout = 4,
    kKeyMonitor = 5,
    kKeyVolUp = 6,
    kKeyVolDown = 7,
    kKeySvAccept = 8,
    kKeyEmgStart = 10,
    kKeyEmgRecover = 11,
    kKeyZone = 14,
    kKeyTalk = 17,
    kKeyBusinessEv = 18,
    kKeyChime = 19,
    kKeyWarEv = 20,
    kKeyEvaEv = 21,
    kKeyBuzzerStop = 24,
    kKeyLampTest = 25,
    kKeyPassword = 27,
    kKeyEvMute = 30,
};

// The function reductions of the older units, on the working copy.
void sb_ReduceKey(typRmSw& key, int32_t ampNo, int32_t ampCount) {
    // Rules 0 sends keys unchanged. Otherwise lamp test, buzzer stop and password keys survive
    // unless the rules are 2, and the checks below drop base patterns above 5, monitored
    // amplifiers beyond the count and EV mute. A talk key of type 0 keeps its function but loses
    // its time-out.
    const int8_t rules = gfn_Widths().KeyRules;
    if (rules == 0) {
        return;
    }
    if (key.Function == kKeyLampTest || key.Function == kKeyBuzzerStop ||
        key.Function == kKeyPassword) {
        if (rules == 2) {
            key.Function = 0;
        }
        return;
    }
    if ((key.Function == kKeyBase && key.BasePtnID > kRmSwOldUnitBasePatterns) ||
        (key.Function == kKeyMonitor && ampNo > ampCount) || key.Function == kKeyEvMute) {
        key.Function = 0;
    } else if (key.Function == kKeyTalk && key.TalkSwType == 0) {
        key.Timeout = 0;
    }
}

// The parameter pair of a key function.
std::pair<int32_t, int32_t> fn_KeyParameter(const typRmSw& key, int32_t ampNo) {
    switch (key.Function) {
        case kKeyBase:
            return {0, key.BasePtnID};
        case kKeyCout:
            return {0, key.CoutPtnID};
        case kKeyMonitor:
            return {0, ampNo};
        case kKeyVolUp:
        case kKeyVolDown:
            return {0, key.VolPtnID};
        case kKeySvAccept:
            // The number is split into a high and a low byte: 291 goes out as 1 and 35, and
            // fn_TakeKey rebuilds 256 * 1 + 35.
            return {(key.SvFactID & ~0xFF) / 256, key.SvFactID & 0xFF};
        case kKeyEmgStart:
            // With EV option 3, pattern 53 goes out as 3 while pattern 50 stays 50.
            return {0, gfn_CommEvOption() == 3 && key.EmrPtnID > kRmSwEmgPtnFold
                           ? key.EmrPtnID - kRmSwEmgPtnFold
                           : key.EmrPtnID};
        case kKeyEmgRecover:
            return {0, key.EVNo_Res};
        case kKeyBusinessEv:
            return {0, key.EVNo};
        case kKeyChime:
            return {0, key.ChimeNo};
        case kKeyWarEv:
            return {0, key.EVNo_War};
        case kKeyEvaEv:
            return {0, key.EVNo_Eva};
        default:
            return {0, 0};
    }
}

// The key comes by value because the reduction alters it, while the row in s_KeyRows has to stay
// as stored.
int16_t fn_AppendKey(typRmSw key) {
    const typVariantWidths& w = gfn_Widths();
    const int16_t ampRows = gfn_LookAmps(w.SfUnits).Count;
    // Without amplifier rows the limit is -1, so even amplifier number 0 lies beyond it and a
    // reduced monitor key loses its function.
    const int32_t ampCount = ampRows < 1 ? -1 : ampRows;
    const auto& rms = gfn_LookRms(g_CommUnitNo);
    const int16_t rmRows = std::max<int16_t>(rms.Count, 0);
    gsb_SetDataL(gfn_GetRMNo(rms.Rows, rmRows, key.KZId, key.KZSlotNo, key.RMNo));
    gsb_SetDataL(key.SWNo);
    const int32_t ampNo = gfn_LookAmpNo(key.SFId, key.SFSlotNo);
    sb_ReduceKey(key, ampNo, ampCount);
    gsb_SetDataL(key.Function);
    gfn_LookMaskZone(key.Zone, w.SfUnits);
    gsb_SetMap(key.Zone, w.KeyZoneBytes);
    gsb_SetMap(key.Cout, 16);
    // Both branches fill the same four bytes, 19 + Z to 22 + Z, so the parameter pair stays at 23
    // + Z. A time-out of 21 travels as 0 and is restored by the parser.
    if (key.Function == kKeyPassword) {
        sb_SetDataB(0);
        gsb_SetDataL(key.TimeoutPass == kTimeoutLast || w.KeyRules == 2 ? 0 : key.TimeoutPass);
        gsb_SetZeros(2);
    } else {
        gsb_SetDataL(key.TalkSwType);
        gsb_SetDataL(key.Timeout == kTimeoutLast ? 0 : key.Timeout);
        gsb_SetDataL(key.OnChime);
        gsb_SetDataL(key.OffChime);
    }
    // Works from the reduced function, so a dropped key carries 0 and 0.
    const auto [first, second] = fn_KeyParameter(key, ampNo);
    gsb_SetDataL(first);
    gsb_SetDataL(second);
    return 0;
}

// The RM has no more keys: on to the next RM, or, after the eighth, the kind ends.
void sb_NextRm() {
    // The keys not asked for count as done: when key 41 is the first one missing, 105 - 41 = 64 is
    // added, the builder having already counted the request for key 41.
    g_RecIdx = static_cast<int16_t>(g_RecIdx + kRmSwKeys - g_ReqSwNo);
    if (++g_ReqRmNo <= kRmSwRms) {
        g_ReqSwNo = 1;
        return;
    }
    // Hands over the frames not requested, times ten: after 200 requests, (315 - 200) * 10 = 1150.
    // This has to come before the counter is cleared.
    gsb_EarlyEnd((kKeyFrames - g_RmSwReqCnt) * 10);
    g_ReqRmNo = 1;
    g_ReqSwNo = 1;
    g_RmSwReqCnt = 0;
    s_ReplyRms.clear();
}

// Stores the function of a key reply and what it carries.
bool fn_TakeKey(typRmSw& key, uint8_t& errCode) {
    // The zone map starts at byte 3, followed by 16 output bytes and four option bytes, so with Z
    // = 5 the parameter pair lies at 28 and 29. Fields that do not belong to the received function
    // keep what the table held.
    const int16_t z = gfn_Widths().KeyZoneBytes;
    const uint8_t q = gfn_Pay(23 + z);
    const uint8_t p = gfn_Pay(24 + z);
    key.Function = gfn_Pay(2);
    switch (key.Function) {
        case 0:
            key.Name.clear();
            break;
        case kKeyBase:
            key.BasePtnID = p;
            break;
        case kKeyCout:
            key.CoutPtnID = p;
            break;
        case kKeyMonitor:
            if (!gfn_TakeMonitorAmp(p, key.SFId, key.SFSlotNo, key.SSNo, errCode)) {
                return false;
            }
            break;
        case kKeyVolUp:
        case kKeyVolDown:
            key.VolPtnID = p;
            break;
        case kKeySvAccept:
            key.SvFactID = 256 * q + p;
            break;
        case kKeyEmgStart:
            // Options 0 and 1 take the number as it is. Otherwise 3 becomes 53, and 0 leaves the
            // stored pattern untouched.
            if (gfn_CommEvOption() <= 1) {
                key.EmrPtnID = p;
            } else if (p != 0) {
                key.EmrPtnID = p + kRmSwEmgPtnFold;
            }
            break;
        case kKeyEmgRecover:
            key.EVNo_Res = p;
            break;
        case kKeyZone:
            gsb_GetMap(key.Zone, 3, z);
            gsb_GetMap(key.Cout, 3 + z, 16);
            break;
        case kKeyTalk:
            key.TalkSwType = gfn_Pay(19 + z);
            key.Timeout = gfn_Pay(20 + z) == 0 ? kTimeoutLast : gfn_Pay(20 + z);
            key.OnChime = gfn_Pay(21 + z);
            key.OffChime = gfn_Pay(22 + z);
            break;
        case kKeyBusinessEv:
            key.EVNo = p;
            break;
        case kKeyChime:
            key.ChimeNo = p;
            break;
        case kKeyWarEv:
            key.EVNo_War = p;
            break;
        case kKeyEvaEv:
            key.EVNo_Eva = p;
            break;
        case kKeyPassword:
            key.TimeoutPass = gfn_Pay(20 + z) == 0 ? kTimeoutLast : gfn_Pay(20 + z);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

int16_t gfn_RmSwTextLen(uint8_t variant) {
    return static_cast<int16_t>(27 + gfn_VariantWidths(variant).KeyZoneBytes);
}

int16_t fn_BldRmSw() {
    return gfn_Guard("fn_BldRmSw", int16_t{-2}, []() -> int16_t {
        switch (g_FCode) {
            case 0x20:
                gsb_SetDataL(g_ReqRmNo);
                gsb_SetDataL(g_ReqSwNo);
                ++g_RmSwReqCnt;
                ++g_RecIdx;
                g_RecCnt = kRmSwRequests;
                return 0;
            case 0x21:
                return gfn_BldRows(
                    s_KeyRows, kKeyFrames,
                    [](auto& rows) { return gfn_RmSwSelectRs(g_CommUnitNo, 0, 0, 0, rows, 0); },
                    fn_AppendKey);
            case 0x22:
                return 0;
            default:
                return -2;
        }
    });
}

void gsb_ForgetRmSwRows() {
    s_KeyRows.clear();
    s_ReplyRms.clear();
}

bool fn_SprRmSw(uint8_t& errCode) {
    return gfn_SprKind("fn_SprRmSw", errCode, [&] {
        const uint8_t rm = gfn_Pay(0);
        const uint8_t sw = gfn_Pay(1);
        // A zero in either number means the RM has no further key; nothing is stored and the reply
        // still succeeds.
        if (rm == 0 || sw == 0) {
            sb_NextRm();
            return true;
        }
        if (rm != g_ReqRmNo || sw != g_ReqSwNo) {
            errCode = 202;
            return false;
        }
        if (g_ReqRecNo == 1 || s_ReplyRms.empty()) {
            s_ReplyRms.clear();
            if (gfn_RmSelectRs(g_CommUnitNo, 0, 0, s_ReplyRms) < 1) {
                errCode = 203;
                return false;
            }
        }
        if (static_cast<size_t>(rm) > s_ReplyRms.size()) {
            errCode = 203;
            s_ReplyRms.clear();
            return false;
        }
        // Ordinals start at 1, so RM 3 is row 2. The reference points into s_ReplyRms and must not
        // be used once that is cleared.
        const typRm& owner = s_ReplyRms[static_cast<size_t>(rm - 1)];
        std::vector<typRmSw> keys;
        if (gfn_RmSwSelectRs(owner.KZId, owner.KZSlotNo, owner.RMNo, g_ReqSwNo, keys, 0) < 1) {
            errCode = 203;
            s_ReplyRms.clear();
            return false;
        }
        // The request numbers advance only past this point, so a key that failed is not skipped.
        if (!fn_TakeKey(keys[0], errCode) ||
            !fn_Stored([&] { return gfn_RmSwUpDateRs(keys[0]); }, errCode)) {
            return false;
        }
        // After key 105 of RM 2 comes key 1 of RM 3; after key 105 of RM 8 both numbers return to
        // 1.
        if (++g_ReqSwNo > kRmSwKeys) {
            g_ReqSwNo = 1;
            if (++g_ReqRmNo > kRmSwRms) {
                g_ReqRmNo = 1;
                s_ReplyRms.clear();
            }
        }
        return true;
    });
}
