/*
 * Carries SF units, their ten slots and the modules in them between the project tables and texts,
 * together with the control inputs. An SF reply is taken in a fixed order: missing KZ units, the
 * SF row, its slot rows, then the amplifiers or terminals the module codes call for. Control-input
 * replies only update existing rows, so inputs created by an SF reply have to be there first. The
 * amplifier text is derived from the stored amplifier and SF rows, and its reply stores nothing.
 */
#include "comm/messages/MsgSf.h"

#include <string>
#include <vector>

#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgShapes.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/SfEdits.h"
#include "data/model/SfModules.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"

namespace {

std::vector<typSf> s_SfRows;
// Shared by fn_BldCin and fn_SprCin. The parser takes input number n as row n - 1, so the order
// must hold for a whole upload.
std::vector<typCIn> s_CinRows;

// SF module kinds as the SF property dialog stores them.
enum enmSfModule : int32_t {
    kModAmp = 2,
    kModCin = 6,
    kModCout = 7,
    kModAmpB = 9,
    kModAmp2 = 10,
    kModAmpB2 = 11,
};

// Module codes of an SF text.
enum enmSfCode : uint8_t {
    kCodeNone = 0,
    kCodeAmp = 1,
    kCodeAmpAtt = 2,
    kCodeAmpB = 3,
    kCodeCin = 7,
    kCodeCout = 8,
};

// Control-input functions the adaptation and parameters name.
enum enmCinFn : int32_t {
    kFnInt = 1,
    kFnEv = 2,
    kFnBase = 3,
    kFnCout = 4,
    kFnMonitor = 5,
    kFnVolUp = 6,
    kFnVolDown = 7,
    kFnSvAck = 8,
    kFnEmgStart = 10,
    kFnExtFault = 28,
    kFnEvMute = 30,
};

// Emergency patterns above this number travel less it when the unit has EV option 3.
constexpr int32_t kSfEmgPtnFold = 50;
constexpr int32_t kSfOldUnitBasePatterns = 5;
constexpr int32_t kOldUnitSfUnits = 5;
// An installation has at most seven KZ units; an SF record naming another is refused.
constexpr int32_t kMaxKzUnits = 7;

bool fn_IsAmpModule(int32_t m) {
    return m == kModAmp || m == kModAmpB || m == kModAmp2 || m == kModAmpB2;
}

int32_t fn_StandbyNo(const typSf& sf) {
    // Multiplying by SAmpUse gives 0 without a standby amplifier; SF unit 3 with a base of 10
    // gives 13 when the flag is 1.
    return (sf.SFId + gfn_Widths().StandbyBase) * sf.SAmpUse;
}

// A control-input or control-output module travels with the number of its first terminal
// among those of KZ unit 1, where its terminals are stored whatever KZ unit the SF unit
// hangs on.
void sb_AppendSfSlot(const typSfSlot& slot, int32_t standby) {
    // Each branch writes six bytes: code, amplifier number, standby number, first input number,
    // first output number and EQ, with 0 where one does not apply. For slot j they start at byte 6
    // * j - 4, and the parser relies on these positions.
    if (fn_IsAmpModule(slot.Module)) {
        std::vector<typAmp> amps;
        const int16_t n = std::max<int16_t>(gfn_AmpSelectRs(0, 0, amps, 0), 0);
        // at() throws when the lookup yields an index outside the rows, instead of reading past
        // them.
        const typAmp& amp =
            amps.at(static_cast<size_t>(gfn_GetAmpIdx(amps, n, slot.SFId, slot.SFSlotNo)));
        // Type B is tested first, so its OutAtt is not sent. kModAmp2 shares the codes of kModAmp,
        // and a reply brings either back as kModAmp.
        const bool typeB = slot.Module == kModAmpB || slot.Module == kModAmpB2;
        const uint8_t code = typeB ? kCodeAmpB : (amp.OutAtt != 0 ? kCodeAmpAtt : kCodeAmp);
        sb_SetDataB(code);
        gsb_SetDataL(gfn_GetAmpNoEX(amps, n, slot.SFId, slot.SFSlotNo, 0));
        gsb_SetDataL(standby);
        gsb_SetZeros(2);
        gsb_SetDataL(amp.EQ);
    } else if (slot.Module == kModCin) {
        std::vector<typCIn> cins;
        const int16_t n = std::max<int16_t>(gfn_CtrInSelectRs(0, 0, 0, cins, 0), 0);
        sb_SetDataB(kCodeCin);
        sb_SetDataB(0);
        gsb_SetDataL(standby);
        // Adding 1 turns the zero-based place into a number starting at 1: place 16 goes out as
        // 17.
        gsb_SetDataL(gfn_GetCInNo(cins, n, kSfTerminalKzId, slot.SFId, slot.SFSlotNo, -1) + 1);
        gsb_SetZeros(2);
    } else if (slot.Module == kModCout) {
        std::vector<typCOut> couts;
        const int16_t n = std::max<int16_t>(gfn_CtrOutSelectRs(0, 0, 0, couts), 0);
        sb_SetDataB(kCodeCout);
        sb_SetDataB(0);
        gsb_SetDataL(standby);
        sb_SetDataB(0);
        gsb_SetDataL(gfn_GetCOutNo(couts, n, kSfTerminalKzId, slot.SFId, slot.SFSlotNo, -1, -1) +
                     1);
        sb_SetDataB(0);
    } else {
        // An empty slot still carries the standby number, since the parser reads it from slot 1
        // whatever that slot holds.
        gsb_SetZeros(2);
        gsb_SetDataL(standby);
        gsb_SetZeros(3);
    }
}

int16_t fn_AppendSf(const typSf& sf) {
    gsb_SetDataL(sf.SFId);
    gsb_SetDataL(sf.KZId);
    std::vector<typSfSlot> slots;
    gfn_SfSlotSelectRs(sf.SFId, 0, slots);
    const int32_t standby = fn_StandbyNo(sf);
    // The rows must come as slots 1 to 10 without gaps, because the text holds no slot numbers and
    // position alone tells them apart.
    for (const typSfSlot& slot : slots) {
        sb_AppendSfSlot(slot, standby);
    }
    return 0;
}

// The module of slot j as the SF reply gives it: slot kind, name and amplifier OutAtt.
struct typSfSlotReply {
    int32_t Module = 0;
    std::string Name;
    int32_t OutAtt = 0;
};

typSfSlotReply fn_SlotOfCode(uint8_t code, int32_t slotNo) {
    // A code not listed counts as an empty slot with module 0; slot 4 is then named Slot-4.
    switch (code) {
        case kCodeAmp:
            return {kModAmp, "KZ-840PA", 0};
        case kCodeAmpAtt:
            return {kModAmp, "KZ-840PA", 1};
        case kCodeAmpB:
            return {kModAmpB, "KZ-840PB", 0};
        case kCodeCin:
            return {kModCin, "KZ-840PC", 0};
        case kCodeCout:
            return {kModCout, "KZ-840PD", 0};
        default:
            return {0, "Slot-" + std::to_string(slotNo), 0};
    }
}

bool fn_AddAmpModule(const typSf& sf, int32_t j, const typSfSlotReply& slot, uint8_t& errCode) {
    // For slot 2 the amplifier number is byte 9 and EQ is byte 13; number 7 names the rows Zone-7
    // and SS-7.
    const std::string n = std::to_string(gfn_Pay(6 * j - 3));
    typAmp amp;
    gsb_InitAmp(amp);
    amp.SFId = sf.SFId;
    amp.SFSlotNo = j;
    amp.Name = "Zone-" + n;
    amp.StandbyFlg = 0;
    amp.EQ = gfn_Pay(6 * j + 1);
    amp.InitVol = 0;
    amp.EQBand = {};
    amp.OutAtt = slot.OutAtt;
    amp.EQBypass = 0;
    typSS ss;
    gsb_InitSS(ss);
    ss.SFId = sf.SFId;
    ss.SFSlotNo = j;
    ss.Name = "SS-" + n;
    ss.SSNum = 1;
    typOutZone zone;
    gsb_InitOutZone(zone);
    zone.SFId = sf.SFId;
    zone.SFSlotNo = j;
    zone.SSNo = 1;
    zone.Name = "Zone-" + n;
    // The chain stops at the first failure, so the SS and the zone are not added without their
    // amplifier.
    return fn_Stored([&] { return gfn_AmpAddRs(amp); }, errCode) &&
           fn_Stored([&] { return gfn_SSAddRs(ss); }, errCode) &&
           fn_Stored([&] { return gfn_OutZoneAddRs(zone); }, errCode);
}

// The sixteen control inputs or outputs of a module, named from the first number f; stored
// under KZ unit 1 as the project keeps every module's, so that the unit's numbering of them
// (their place among those of KZ unit 1) finds them.
template <class Rec, class Init, class Add>
bool fn_AddTerminals(const typSf& sf, int32_t j, int32_t f, const char* prefix, Init init, Add add,
                     uint8_t& errCode) {
    // With f = 17 and the input prefix, terminals 1 to 16 are named Cin-17 to Cin-32.
    for (int32_t t = 1; t <= 16; ++t) {
        Rec rec;
        init(rec);
        rec.KZId = kSfTerminalKzId;
        rec.SFId = sf.SFId;
        rec.SFSlotNo = j;
        rec.TermNo = t;
        rec.Name = prefix + std::to_string(f + t - 1);
        if (!fn_Stored([&] { return add(rec); }, errCode)) {
            return false;
        }
    }
    return true;
}

bool fn_AddSfModules(const typSf& sf, const std::vector<uint8_t>& codes,
                     const std::vector<typSfSlotReply>& slots, uint8_t& errCode) {
    for (int32_t j = 1; j <= 10; ++j) {
        const auto i = static_cast<size_t>(j - 1);
        bool ok = true;
        if (codes[i] == kCodeAmp || codes[i] == kCodeAmpAtt || codes[i] == kCodeAmpB) {
            ok = fn_AddAmpModule(sf, j, slots[i], errCode);
        } else if (codes[i] == kCodeCin) {
            // The first input number lies in byte 6 * j - 1 and the first output number in byte 6
            // * j: 17 and 18 for slot 3.
            ok = fn_AddTerminals<typCIn>(
                sf, j, gfn_Pay(6 * j - 1), "Cin-", gsb_InitCIn,
                [](const typCIn& r) { return gfn_CtrInAddRs(r); }, errCode);
        } else if (codes[i] == kCodeCout) {
            ok = fn_AddTerminals<typCOut>(
                sf, j, gfn_Pay(6 * j), "Cout-", gsb_InitCOut,
                [](const typCOut& r) { return gfn_CtrOutAddRs(r); }, errCode);
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The function a control input travels with, on the working copy.
int32_t fn_SentFunction(const typCIn& cin) {
    const typVariantWidths& w = gfn_Widths();
    // Units that are not adapted get the stored function. For the others, a function ruled out
    // below goes out as 0 while the table keeps it.
    if (!w.CinAdapted) {
        return cin.Function;
    }
    if (cin.Function == kFnExtFault) {
        return w.CinDrops28 ? 0 : cin.Function;
    }
    if ((cin.Function == kFnBase && cin.BasePtnID > kSfOldUnitBasePatterns) ||
        cin.Function == kFnEvMute) {
        return 0;
    }
    if (cin.Function == kFnMonitor) {
        // A failed or empty count becomes 0, so a monitor input with an amplifier number above 0
        // is then sent without a function.
        const int16_t a = std::max<int16_t>(gfn_LookAmps(kOldUnitSfUnits).Count, 0);
        if (gfn_LookAmpNo(cin.Monitor_SFID, cin.Monitor_SFSlotNo) > a) {
            return 0;
        }
    }
    return cin.Function;
}

int32_t fn_CinParameter(const typCIn& cin, int32_t function) {
    // Goes by the function as sent, not by cin.Function: base pattern 7 on an adapted unit becomes
    // function 0 and therefore parameter 0.
    switch (function) {
        case kFnInt:
            return cin.IntPtnID;
        case kFnEv:
            return cin.EVPtnID;
        case kFnBase:
            return cin.BasePtnID;
        case kFnCout:
            return cin.CoutPtnID;
        case kFnMonitor:
            return gfn_LookAmpNo(cin.Monitor_SFID, cin.Monitor_SFSlotNo);
        case kFnVolUp:
        case kFnVolDown:
            return cin.VolPtnID;
        case kFnSvAck:
            return cin.CoutTermNo;
        case kFnEmgStart:
            return gfn_CommEvOption() == 3 && cin.EmrPtnID > kSfEmgPtnFold
                       ? cin.EmrPtnID - kSfEmgPtnFold
                       : cin.EmrPtnID;
        default:
            return 0;
    }
}

// Stores the function and its parameter of a control-input reply into row.
bool fn_TakeCinReply(typCIn& row, uint8_t& errCode) {
    // Bytes 1 to 4 hold function, fault check, volume width and parameter, in the order fn_BldCin
    // writes them. The row is changed even when the call fails, so the caller passes a copy.
    row.Function = gfn_Pay(1);
    row.CinFaultCheck = gfn_Pay(2);
    const uint8_t p = gfn_Pay(4);
    switch (row.Function) {
        case kFnInt:
            row.IntPtnID = p;
            break;
        case kFnEv:
            row.EVPtnID = p;
            break;
        case kFnBase:
            row.BasePtnID = p;
            break;
        case kFnCout:
            row.CoutPtnID = p;
            break;
        case kFnMonitor:
            if (!gfn_TakeMonitorAmp(p, row.Monitor_SFID, row.Monitor_SFSlotNo, row.Monitor_SSNo,
                                    errCode)) {
                return false;
            }
            break;
        case kFnVolUp:
        case kFnVolDown:
            // The width is taken for the volume functions only; the others leave the stored one
            // alone.
            row.VolWidth = gfn_Pay(3);
            row.VolPtnID = p;
            break;
        case kFnSvAck:
            row.CoutTermNo = p;
            break;
        case kFnEmgStart:
            // Under options other than 0 and 1, parameter 1 means pattern 51, and 0 keeps the
            // stored pattern.
            if (gfn_CommEvOption() == 0 || gfn_CommEvOption() == 1) {
                row.EmrPtnID = p;
            } else if (p != 0) {
                row.EmrPtnID = p + kSfEmgPtnFold;
            }
            break;
        default:
            break;
    }
    return true;
}

// The KZ unit an SF unit hangs on. A project made for an upload holds KZ unit 1 only, while
// the unit's SF units may hang on any of its KZ units: the units up to KZId that the project
// lacks are added as adding a KZ unit makes them, with their default rows, since units are
// numbered without gaps. False with 203 for a KZ number no installation has, or when a unit
// could not be added.
bool fn_HaveKzUnit(int32_t KZId, uint8_t& errCode) {
    std::vector<typKz> units;
    const int16_t count = gfn_KZSelectRs(0, units);
    // An empty or unreadable unit table is refused too, because the numbering below continues from
    // the count.
    if (KZId < 1 || KZId > kMaxKzUnits || count < 1) {
        errCode = 203;
        return false;
    }
    // With one unit present and KZId 3, units 2 and 3 are added; when the unit is already there
    // the loop does not run.
    for (int32_t n = count + 1; n <= KZId; ++n) {
        if (!fn_Stored([n] { return fnc_KzAddNamed(gfn_NewKz(n)); }, errCode)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int16_t fn_BldSf() {
    const int16_t s = gfn_Widths().SfUnits;
    return gfn_BldKind("fn_BldSf", s, [s] {
        return gfn_BldRows(
            s_SfRows, s, [s](auto& rows) { return gfn_SFSelectRs(1, rows, s); }, fn_AppendSf);
    });
}

bool fn_SprSf(uint8_t& errCode) {
    return gfn_SprKind("fn_SprSf", errCode, [&] {
        const enmRecNo no = gfn_RecNo(gfn_Pay(0), errCode);
        if (no != enmRecNo::Match) {
            return no == enmRecNo::Nothing;
        }
        typSf sf;
        sf.SFId = gfn_Pay(0);
        sf.Name = "SF-" + std::to_string(sf.SFId);
        sf.KZId = gfn_Pay(1);
        // Byte 4 is the standby number in slot 1. This is the reverse of fn_StandbyNo: a match
        // with SFId plus the base means the standby amplifier is in use.
        if (gfn_Pay(4) == sf.SFId + gfn_Widths().StandbyBase) {
            sf.SAmpUse = 1;
            sf.SAmpName = "SF" + std::to_string(sf.SFId) + "-StandbyAmp";
        }
        if (!fn_HaveKzUnit(sf.KZId, errCode)) {
            return false;
        }
        // SF unit 1 is updated in place and the others are added. Any non-zero result of fnc_SfAdd
        // becomes -2, so that fn_Stored sees a failure.
        const bool stored = sf.SFId == 1
                                ? fn_Stored([&] { return gfn_SFUpDateRs(sf); }, errCode)
                                : fn_Stored([&] { return fnc_SfAdd(sf) == 0 ? 0 : -2; }, errCode);
        if (!stored) {
            return false;
        }
        std::vector<uint8_t> codes;
        std::vector<typSfSlotReply> slots;
        // The slot rows are updated, not added, so this has to follow the storing of the SF unit.
        // All ten are written before the first module is added; the last code is byte 56.
        for (int32_t j = 1; j <= 10; ++j) {
            codes.push_back(gfn_Pay(6 * j - 4));
            slots.push_back(fn_SlotOfCode(codes.back(), j));
            typSfSlot rec;
            rec.SFId = sf.SFId;
            rec.SFSlotNo = j;
            rec.Module = slots.back().Module;
            rec.Name = slots.back().Name;
            if (!fn_Stored([&] { return gfn_SfSlotUpDateRs(rec); }, errCode)) {
                return false;
            }
        }
        return fn_AddSfModules(sf, codes, slots, errCode);
    });
}

int16_t gfn_SfRecordAmps(const std::vector<uint8_t>& payload) {
    // A full payload has 2 + 10 * 6 = 62 bytes, so codes are read at 2, 8 and so on up to 56. A
    // shorter one counts the slots it holds and an empty one gives 0; bytes beyond the 62 would be
    // taken for an eleventh slot.
    int16_t amps = 0;
    // Slot j's module code is payload byte 6 * j - 4, as fn_SprSf reads it.
    for (size_t at = 2; at < payload.size(); at += 6) {
        const uint8_t code = payload[at];
        amps = static_cast<int16_t>(
            amps + (code == kCodeAmp || code == kCodeAmpAtt || code == kCodeAmpB ? 1 : 0));
    }
    return amps;
}

int16_t fn_BldAmp() {
    return gfn_BldKind("fn_BldAmp", -1, []() -> int16_t {
        const typVariantWidths& w = gfn_Widths();
        // All amplifiers share one text, each as a pair of KZ unit and standby number.
        g_KindFrames = 1;
        std::vector<typAmp> amps;
        g_RecCnt = gfn_AmpSelectRs(1, 0, amps, w.SfUnits);
        if (g_RecCnt < 1) {
            return -1;
        }
        for (const typAmp& amp : amps) {
            std::vector<typSf> sf;
            gsb_SetDataL(gfn_GetRelationKZID(amp.SFId));
            gsb_SetDataL(gfn_SFSelectRs(amp.SFId, sf, 1) > 0 ? fn_StandbyNo(sf[0]) : 0);
            ++g_RecIdx;
        }
        // Pads the text to its fixed number of entries: with 12 amplifiers and 20 entries, 8 zero
        // pairs follow.
        for (; g_RecIdx < w.AmpEntries; ++g_RecIdx) {
            gsb_SetZeros(2);
        }
        return 0;
    });
}

bool fn_SprAmp(uint8_t& errCode) {
    // Accepts the reply unread; on an upload the amplifier rows come from the SF replies through
    // fn_AddAmpModule.
    return gfn_SprKind("fn_SprAmp", errCode, [] { return true; });
}

int16_t fn_BldCin() {
    return gfn_BldKind("fn_BldCin", kCinRequests, [] {
        return gfn_BldRows(
            s_CinRows, kCinRequests,
            [](auto& rows) { return gfn_CtrInSelectRs(g_CommUnitNo, 0, 0, rows, 0); },
            [](const typCIn& cin) -> int16_t {
                const auto n = static_cast<int16_t>(s_CinRows.size());
                gsb_SetDataL(
                    gfn_GetCInNo(s_CinRows, n, cin.KZId, cin.SFId, cin.SFSlotNo, cin.TermNo) + 1);
                const int32_t function = fn_SentFunction(cin);
                gsb_SetDataL(function);
                gsb_SetDataL(gfn_Widths().CinAdapted ? 0 : cin.CinFaultCheck);
                gsb_SetDataL(cin.VolWidth);
                gsb_SetDataL(fn_CinParameter(cin, function));
                return 0;
            });
    });
}

void gsb_ForgetSfRows() {
    s_SfRows.clear();
    s_CinRows.clear();
}

bool fn_SprCin(uint8_t& errCode) {
    return gfn_SprKind("fn_SprCin", errCode, [&] {
        const uint8_t number = gfn_Pay(0);
        // Zero ends the kind early: with 5 requests left, 5 * 10 = 50 is handed over, and the
        // cached rows are no longer needed.
        if (number == 0) {
            gsb_EarlyEnd((kCinRequests - g_ReqRecNo) * 10);
            s_CinRows.clear();
            return true;
        }
        if (gfn_RecNo(number, errCode) == enmRecNo::Wrong) {
            return false;
        }
        if (g_ReqRecNo == 1) {
            s_CinRows.clear();
            if (gfn_CtrInSelectRs(g_CommUnitNo, 0, 0, s_CinRows, 0) < 1) {
                errCode = 203;
                return false;
            }
        }
        const auto k = static_cast<size_t>(number - 1);
        // A number beyond the stored rows is accepted without storing: with 16 rows, reply 17
        // changes nothing.
        if (k >= s_CinRows.size()) {
            return true;
        }
        // Working on a copy leaves the cached row intact when the reply is refused.
        typCIn row = s_CinRows[k];
        if (!fn_TakeCinReply(row, errCode)) {
            return false;
        }
        // An input without a function loses its name; otherwise input 5 becomes Cin-5, replacing
        // the name it had.
        row.Name = row.Function != 0 ? "Cin-" + std::to_string(number) : std::string();
        if (!fn_Stored([&] { return gfn_CtrInUpDateRs(row); }, errCode)) {
            s_CinRows.clear();
            return false;
        }
        s_CinRows[k] = row;
        if (g_ReqRecNo == kCinRequests) {
            s_CinRows.clear();
        }
        return true;
    });
}
