/*
 * Converts the main unit's own configuration between table rows and message payloads: the unit,
 * its eight slots, its microphones and its sixteen EV messages. Builders read the rows of
 * g_CommUnitNo and append single bytes and maps; parsers check the reply, build new rows and store
 * them through fn_Stored, stopping at the first failure. Priorities live in a table of their own,
 * so a slot, RM or EV payload joins several tables and its parser splits it again. Unit 1 is
 * special: its replies also update g_CommSystem, the system row that later steps of the operation
 * use.
 */
#include "comm/messages/MsgKz.h"

#include <array>
#include <vector>

#include "comm/CommProgress.h"
#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgShapes.h"
#include "comm/messages/MsgWidths.h"
#include "data/master/Caption.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/SelectionMasks.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"

namespace {

std::vector<typKz> s_KzRows;
std::vector<typKzSlot> s_SlotRows;
// Also read while a row is being appended: fn_BldRm passes the whole list to gfn_GetRMNo, so it
// must stay filled until the last RM is built.
std::vector<typRm> s_RmRows;

constexpr int16_t kKzSlotCount = 8;
constexpr int16_t kRmRequests = 8;
constexpr int16_t kEvEntries = 16;
// The progress total of an upload that carries no alarm and evacuation patterns.
constexpr int32_t kUploadTotalWithoutEva = 12350;

// The first priority row of the keys (-1: any), or nullptr.
const typPri* fn_FirstPri(std::vector<typPri>& rows, int32_t slot, int32_t rm, int32_t ev) {
    // The returned pointer points into rows, so the caller's vector must outlive it and stay
    // unchanged while it is used.
    rows.clear();
    return gfn_PriSelectRs(g_CommUnitNo, slot, rm, ev, rows) > 0 && !rows.empty() ? &rows[0]
                                                                                  : nullptr;
}

// A slot takes the same 21 + Z payload bytes whatever its module: number, module, BGM, priority,
// style, zone map and outputs. Module 0 has zeros for the three middle values; modules from 2 up
// need a music row, module 1 does not.
int16_t fn_AppendSlot(const typKzSlot& slot) {
    const int16_t z = gfn_Widths().ZoneBytes;
    gsb_SetDataL(slot.KZSlotNo);
    gsb_SetDataL(slot.Module);
    if (slot.Module == 0) {
        gsb_SetZeros(3);
        // Moves the length over the two maps without writing them, which keeps an empty slot as
        // long as a filled one.
        g_SndTextLen = static_cast<int16_t>(g_SndTextLen + z + 16);
        return 0;
    }
    std::vector<typPri> pris;
    std::vector<typMusic> music;
    const typPri* pri = fn_FirstPri(pris, slot.KZSlotNo, -1, -1);
    const bool hasMusic =
        gfn_MusicSelectRs(g_CommUnitNo, slot.KZSlotNo, music) > 0 && !music.empty();
    if (pri == nullptr || (slot.Module >= 2 && !hasMusic)) {
        return -2;
    }
    gsb_SetDataL(slot.Module == 1 ? 0 : music[0].BGM);
    gsb_SetDataL(pri->Pri);
    gsb_SetDataL(pri->PriStyle);
    if (slot.Module == 2) {
        // The mask works on this copy only: the project keeps every zone.
        typMusic& src = music[0];
        gfn_LookMaskZone(src.Zone, gfn_Widths().SfUnits);
        gsb_SetMap(src.Zone, z);
        gsb_SetMap(src.Cout, 16);
    } else {
        g_SndTextLen = static_cast<int16_t>(g_SndTextLen + z + 16);
    }
    return 0;
}

// A password digit travels as its value; anything else as 0.
uint8_t fn_PasswordByte(const std::string& password, size_t k) {
    return k < password.size() && password[k] >= '0' && password[k] <= '9'
               ? static_cast<uint8_t>(password[k] - '0')
               : 0;
}

// Four values 1 to 5 come back as the password; anything else as no password.
std::string fn_PasswordText(int from) {
    std::string text;
    for (int k = 0; k < 4; ++k) {
        const uint8_t v = gfn_Pay(from + k);
        // Bytes 1, 2, 3, 4 give "1234". A single 0, as sent for a missing digit, drops the whole
        // password rather than shortening it.
        if (v < 1 || v > 5) {
            return {};
        }
        text += static_cast<char>('0' + v);
    }
    return text;
}

bool fn_AddRmKeys(const typRm& rm, uint8_t& errCode) {
    // With Unit 0, Device 0 has 15 keys and Device 1 has 5; each step of Unit adds 10, so Device 1
    // with Unit 2 has 25.
    const int32_t keys = 15 - 10 * rm.Device + 10 * rm.Unit;
    for (int32_t sw = 1; sw <= keys; ++sw) {
        typRmSw key;
        gsb_InitRMSW(key);
        key.KZId = rm.KZId;
        key.KZSlotNo = rm.KZSlotNo;
        key.RMNo = rm.RMNo;
        key.SWNo = sw;
        key.Name = gfn_GetDefNm("SW-", 0, rm.KZSlotNo, "SW-", rm.RMNo, sw);
        if (!fn_Stored([&] { return gfn_RmSwAddRs(key); }, errCode)) {
            return false;
        }
    }
    return true;
}

// Builds a priority row for the current unit. Keys that do not apply are passed as 0, which is how
// the RM and EV builders look the row up again; kind is 1 for an RM, 2 for a slot and 3 for an EV
// message.
typPri fn_PriRow(int32_t slot, int32_t rm, int32_t ev, int32_t kind, uint8_t pri, uint8_t style) {
    typPri p;
    p.KZId = g_CommUnitNo;
    p.KZSlotNo = slot;
    p.RMNo = rm;
    p.EVNo = ev;
    p.Kind = kind;
    p.Pri = pri;
    p.PriStyle = style;
    return p;
}

}  // namespace

std::string gfn_KzSlotModelName(int32_t module, int32_t slotNo) {
    struct Range {
        int32_t From, To;
        const char* Name;
    };
    static constexpr std::array<Range, 9> kNames = {{{1, 1, "KZ-840RA"},
                                                     {2, 2, "KZ-840RB"},
                                                     {3, 6, "N-24"},
                                                     {7, 7, "N-26"},
                                                     {8, 9, "N-62"},
                                                     {10, 11, "N-83"},
                                                     {12, 15, "H-24"},
                                                     {16, 17, "H-26"},
                                                     {18, 18, "H-83"}}};
    if (module == 0) {
        return "Slot-" + std::to_string(slotNo);
    }
    for (const Range& r : kNames) {
        if (r.Name != nullptr && module >= r.From && module <= r.To) {
            return r.Name;
        }
    }
    return {};
}

int16_t gfn_KzSlotTextLen(uint8_t variant) {
    return static_cast<int16_t>(23 + gfn_VariantWidths(variant).ZoneBytes);
}

int16_t fn_BldKz() {
    return gfn_BldKind("fn_BldKz", -1, [] {
        return gfn_BldRows(
            s_KzRows, 1, [](auto& rows) { return gfn_KZSelectRs(g_CommUnitNo, rows); },
            [](const typKz& kz) -> int16_t {
                // RunType and RunMode come from the system row, not from the unit's row. The six
                // bytes stand in the order in which fn_SprKz reads them, 0 to 5.
                for (int32_t v : {kz.KZId, g_CommSystem.RunType, g_CommSystem.RunMode, kz.EVOption,
                                  kz.TimerOption, kz.EQOption}) {
                    gsb_SetDataL(v);
                }
                return 0;
            });
    });
}

bool fn_SprKz(uint8_t& errCode) {
    return gfn_SprKind("fn_SprKz", errCode, [&] {
        if (gfn_Pay(0) != g_CommUnitNo) {
            errCode = 202;
            return false;
        }
        // Checked ahead of the stores, so a timer option that does not fit leaves both the system
        // row and the unit row as they were.
        if (!gfn_UnitValueFits("kz_tbl", "TimerOption", gfn_Pay(4), errCode)) {
            return false;
        }
        // Run type and mode belong to the whole system, so the copy in the payload counts for unit
        // 1 alone.
        if (gfn_Pay(0) == 1) {
            g_CommSystem.RunType = gfn_Pay(1);
            g_CommSystem.RunMode = gfn_Pay(2);
            if (!fn_Stored([] { return gfn_SystemUpDateRs(g_CommSystem); }, errCode)) {
                return false;
            }
        }
        typKz kz;
        kz.KZId = g_CommUnitNo;
        kz.Name = "KZ-8400";
        kz.EVOption = gfn_Pay(3);
        kz.TimerOption = gfn_Pay(4);
        kz.EQOption = gfn_Pay(5);
        if (!fn_Stored([&] { return gfn_KZUpDateRs(kz); }, errCode)) {
            return false;
        }
        // The table in memory follows once the store has succeeded. Unit 1 is at index 0; a unit
        // number of 0 wraps to a huge index and fails the bounds test.
        const auto idx = static_cast<size_t>(g_CommUnitNo - 1);
        if (idx < g_KzUnitTbl.size()) {
            g_KzUnitTbl[idx] = kz;
        }
        if (kz.EVOption == 0 || kz.EVOption == 1) {
            g_CommProgress.total = kUploadTotalWithoutEva;
        }
        return true;
    });
}

int16_t fn_BldKzSlot() {
    return gfn_BldKind("fn_BldKzSlot", kKzSlotCount, [] {
        return gfn_BldRows(
            s_SlotRows, kKzSlotCount,
            [](auto& rows) { return gfn_KzSlotSelectRs(g_CommUnitNo, 0, rows); }, fn_AppendSlot);
    });
}

bool fn_SprKzSlot(uint8_t& errCode) {
    const int16_t z = gfn_Widths().ZoneBytes;
    return gfn_SprKind("fn_SprKzSlot", errCode, [&] {
        const uint8_t slotNo = gfn_Pay(0);
        if (slotNo != g_ReqRecNo) {
            errCode = 202;
            return false;
        }
        typKzSlot slot;
        slot.KZId = g_CommUnitNo;
        slot.KZSlotNo = slotNo;
        slot.Module = gfn_Pay(1);
        slot.Name = gfn_KzSlotModelName(slot.Module, slotNo);
        if (!fn_Stored([&] { return gfn_KzSlotUpDateRs(slot); }, errCode)) {
            return false;
        }
        // Modules 0 and 1 are complete here; the BGM, priority and map bytes are taken from module
        // 2 up.
        if (slot.Module < 2) {
            return true;
        }
        typMusic music;
        music.KZId = g_CommUnitNo;
        music.KZSlotNo = slotNo;
        music.Name = "Ain-" + std::to_string(slotNo);
        music.BGM = gfn_Pay(2);
        gsb_GetMap(music.Zone, 5, z);
        gsb_GetMap(music.Cout, 5 + z, 16);
        const typPri pri = fn_PriRow(slotNo, 0, 0, 2, gfn_Pay(3), gfn_Pay(4));
        return fn_Stored([&] { return gfn_MusicAddRs(music); }, errCode) &&
               fn_Stored([&] { return gfn_PriAddRs(pri); }, errCode);
    });
}

int16_t fn_BldRm() {
    return gfn_BldKind("fn_BldRm", kRmRequests, [] {
        return gfn_BldRows(
            s_RmRows, kRmRequests,
            [](auto& rows) { return gfn_RmSelectRs(g_CommUnitNo, 0, 0, rows); },
            [](const typRm& rm) -> int16_t {
                std::vector<typPri> pris;
                // The priority row of an RM has EV number 0. Without that row the payload cannot
                // be completed, hence -2.
                const typPri* pri = fn_FirstPri(pris, rm.KZSlotNo, rm.RMNo, 0);
                if (pri == nullptr) {
                    return -2;
                }
                const auto n = static_cast<int16_t>(s_RmRows.size());
                // The number sent is worked out from the whole list, because RMNo counts within a
                // slot.
                gsb_SetDataL(gfn_GetRMNo(s_RmRows, n, rm.KZId, rm.KZSlotNo, rm.RMNo));
                for (int32_t v : {rm.KZSlotNo, rm.Device, rm.Kind, rm.MicCheck, pri->Pri,
                                  pri->PriStyle, rm.Unit}) {
                    gsb_SetDataL(v);
                }
                for (size_t k = 0; k < 4; ++k) {
                    sb_SetDataB(fn_PasswordByte(rm.Password, k));
                }
                return 0;
            });
    });
}

namespace {
// The system's Mixing flag follows the microphones of KZ unit 1, as every other change of them
// keeps it: each uploaded microphone sets it anew in the operation's system row, which later
// replies write whole.
bool fn_StoreMixing(uint8_t& errCode) {
    if (g_CommUnitNo != 1) {
        return true;
    }
    std::vector<typRm> rms;
    // Reads the microphones afresh, so the one just added must already be stored.
    const int16_t n = gfn_RmSelectRs(g_CommUnitNo, 0, 0, rms);
    gsb_SetMixingFrom(g_CommSystem, g_CommUnitNo, rms, n, 0);
    return fn_Stored([] { return gfn_SystemUpDateRs(g_CommSystem); }, errCode);
}
}  // namespace

bool fn_SprRm(uint8_t& errCode) {
    return gfn_SprKind("fn_SprRm", errCode, [&] {
        const enmRecNo no = gfn_RecNo(gfn_Pay(0), errCode);
        if (no != enmRecNo::Match) {
            // Nothing counts as success with no row stored; the other mismatches fail.
            return no == enmRecNo::Nothing;
        }
        typRm rm;
        rm.KZId = g_CommUnitNo;
        rm.KZSlotNo = gfn_Pay(1);
        rm.Name = "RM-" + std::to_string(gfn_Pay(0));
        rm.Device = gfn_Pay(2);
        rm.Kind = gfn_Pay(3);
        rm.MicCheck = gfn_Pay(4);
        if (!gfn_UnitValueFits("rm_tbl", "MicCheck", rm.MicCheck, errCode)) {
            return false;
        }
        rm.Unit = gfn_Pay(7);
        // The button does not travel; the microphone gets the one its window gives its kind.
        rm.EmrBtn = gfn_RmEmrBtn(rm.Device, rm.Kind);
        rm.Password = fn_PasswordText(8);
        std::vector<typRm> onSlot;
        const int16_t stored = gfn_RmSelectRs(rm.KZId, rm.KZSlotNo, 0, onSlot);
        // RMNo is the next number on the slot: two stored RMs make this one 3, and a select result
        // below 1 makes it 1. Replies taken in another order would therefore number the RMs
        // differently.
        rm.RMNo = stored > 0 ? stored + 1 : 1;
        const typPri pri = fn_PriRow(rm.KZSlotNo, rm.RMNo, 0, 1, gfn_Pay(5), gfn_Pay(6));
        // The chain stops at the first failed store. Mixing comes last because it is derived from
        // the stored RM rows.
        return fn_Stored([&] { return gfn_RmAddRs(rm); }, errCode) && fn_AddRmKeys(rm, errCode) &&
               fn_Stored([&] { return gfn_PriAddRs(pri); }, errCode) && fn_StoreMixing(errCode);
    });
}

// The sixteen entries go into one frame of 48 bytes, three per entry. An entry without data is
// filled with zeros rather than skipped, so that later entries keep their place for fn_SprEv.
int16_t fn_BldEv() {
    return gfn_BldKind("fn_BldEv", -1, []() -> int16_t {
        g_KindFrames = 1;
        std::vector<typEvMsg> rows;
        const int16_t count = gfn_EvMsgSelectRs(g_CommUnitNo, 0, -1, rows);
        g_RecCnt = count < 0 ? int16_t{0} : count;
        const int32_t evOption = gfn_CommEvOption();
        int16_t result = 0;
        for (int16_t e = 0; e < kEvEntries; ++e, ++g_RecIdx) {
            const auto i = static_cast<size_t>(e);
            // Option 0 sends no EV message, option 3 sends them all, and another value stops at EV
            // number 8.
            const bool sent =
                i < rows.size() && evOption != 0 && (rows[i].EVNo <= 8 || evOption == 3);
            if (!sent) {
                gsb_SetZeros(3);
                continue;
            }
            gsb_SetDataL(rows[i].Kind);
            if (rows[i].Kind == 0) {
                gsb_SetZeros(2);
                continue;
            }
            std::vector<typPri> pris;
            const typPri* pri = fn_FirstPri(pris, 0, 0, rows[i].EVNo);
            if (pri == nullptr) {
                // Remembers the failure but finishes the entry and the loop, so the frame still
                // has its full length.
                result = -2;
                gsb_SetZeros(2);
                continue;
            }
            gsb_SetDataL(pri->Pri);
            gsb_SetDataL(pri->PriStyle);
        }
        return result;
    });
}

bool fn_SprEv(uint8_t& errCode) {
    return gfn_SprKind("fn_SprEv", errCode, [&] {
        // Loads g_Caption, which supplies the names below: kind 1 takes entry 5, kind 2 entry 6.
        gfn_CaptionSelectRs("EVMsgSet");
        for (int32_t ev = 1; ev <= kEvEntries; ++ev) {
            // EV 3 starts at byte 6 with its kind, then priority and style.
            const int at = 3 * (ev - 1);
            typEvMsg msg;
            msg.KZId = g_CommUnitNo;
            msg.EVNo = ev;
            msg.Kind = gfn_Pay(at);
            // A kind the dialog has no name for cannot be stored: the reply is refused.
            const auto nameAt = static_cast<size_t>(4 + msg.Kind);
            if (msg.Kind > 0 && nameAt >= g_Caption.size()) {
                errCode = 203;
                return false;
            }
            msg.Name = msg.Kind > 0 ? g_Caption[nameAt] : "";
            const typPri pri = fn_PriRow(0, 0, ev, 3, gfn_Pay(at + 1), gfn_Pay(at + 2));
            if (!fn_Stored([&] { return gfn_EvMsgAddRs(msg); }, errCode) ||
                !fn_Stored([&] { return gfn_PriAddRs(pri); }, errCode)) {
                return false;
            }
        }
        return true;
    });
}
