/*
 * Drives building, ordering and parsing of unit messages from one table, g_Kinds, whose rows are
 * found by either code of a kind. When sending, gfn_BuildKindText runs the row's builder for
 * g_SCode, then sb_CtrlSendPhase steps g_SCode along the transfer order once the records run out.
 * When receiving, gfn_SprRcvDat checks the codes and lends the text to the row's parser through
 * g_RcvText. Both directions depend on g_FwVariant, so the version table must be filled and the
 * variant chosen before codes are worked out for a unit.
 */
#include "comm/CommKinds.h"

#include <cmath>
#include <vector>

#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/messages/CheckMsgs.h"
#include "comm/messages/MsgAudio.h"
#include "comm/messages/MsgCal.h"
#include "comm/messages/MsgEmg.h"
#include "comm/messages/MsgKz.h"
#include "comm/messages/MsgPat.h"
#include "comm/messages/MsgRmSw.h"
#include "comm/messages/MsgSf.h"
#include "comm/messages/MsgSv.h"
#include "comm/messages/UnitMsgs.h"
#include "data/app/Guard.h"
#include "data/model/Topology.h"

// At 0, groups A, B and C all use their new codes until gsb_ChooseFwVariant picks otherwise.
uint8_t g_FwVariant = 0;
std::array<std::array<typFwEntry, 3>, 3> g_FwTable{};

namespace {

using G = enmKindGroup;

// The fixed text length of a kind that is the same in every variant.
template <int16_t N>
int16_t fn_Len(uint8_t /*variant*/) {
    return N;
}

constexpr enmUnsent kNone = enmUnsent::Nothing;
constexpr enmUnsent kBlank = enmUnsent::Blank;

// clang-format off
std::array<typDataKind, 37> g_Kinds = {{
    {0x20, 0,    G::None, 0, fn_BldKz, fn_SprKz, fn_Len<8>, kBlank},  // KZ unit
    {0x21, 0x61, G::B,    1, fn_BldKzSlot, fn_SprKzSlot, gfn_KzSlotTextLen, kBlank},  // KZ slots
    {0x3C, 0x7C, G::B,    1, fn_BldSf, fn_SprSf, fn_Len<64>, kNone},  // SF units
    {0x3D, 0x7D, G::B,    kNoPrepare, fn_BldAmp, fn_SprAmp, fn_Len<102>, kBlank},  // amplifiers
    {0x22, 0,    G::None, 1, fn_BldRm, fn_SprRm, fn_Len<14>, kNone},  // RMs
    {0x23, 0,    G::None, 0, fn_BldEv, fn_SprEv, fn_Len<50>, kBlank},  // EV messages
    {0x24, 0x64, G::A,    1, fn_BldCin, fn_SprCin, fn_Len<7>, kNone},  // control inputs
    {0x25, 0x65, G::B,    0, fn_BldIniVol, fn_SprIniVol, gfn_IniVolTextLen, kBlank},  // initial volumes
    {0x26, 0,    G::None, 0, fn_BldSv, fn_SprSv, fn_Len<13>, kBlank},  // supervision settings
    {0x27, 0x67, G::A,    2, fn_BldSvFact, fn_SprSvFact, gfn_SvFactTextLen, kBlank},  // supervision-factor patterns
    {0x28, 0,    G::None, 0, fn_BldEmgSeq, fn_SprEmgSeq, fn_Len<6>, kBlank},  // emergency sequence
    {0x29, 0x69, G::B,    1, fn_BldEq, fn_SprEq, fn_Len<13>, enmUnsent::PerAmplifier},  // equaliser
    {0x2A, 0x6A, G::B,    1, fn_BldDay, fn_SprDay, fn_Len<196>, kNone},  // day programs
    {0x2B, 0,    G::None, 0, fn_BldWeek, fn_SprWeek, fn_Len<9>, kBlank},  // week programs
    {0x2C, 0,    G::None, 1, fn_BldHoliday, fn_SprHoliday, fn_Len<12>, kNone},  // holidays
    {0x2D, 0,    G::None, 0, fn_BldSummer, fn_SprSummer, fn_Len<16>, kBlank},  // summer time
    {0x32, 0x72, G::A,    2, fn_BldRmSw, fn_SprRmSw, gfn_RmSwTextLen, kNone},  // RM keys
    {0x33, 0,    G::None, 1, fn_BldCoutPat, fn_SprCoutPat, fn_Len<19>, kNone},  // control-output patterns
    {0x34, 0x74, G::B,    1, fn_BldIntPat, fn_SprIntPat, gfn_IntPatTextLen, kNone},  // interrupt patterns
    {0x35, 0x75, G::B,    1, fn_BldEvPat, fn_SprEvPat, gfn_IntPatTextLen, kNone},  // EV patterns
    {0x36, 0x76, G::B,    1, fn_BldBasePat, fn_SprBasePat, gfn_BasePatTextLen, kNone},  // base patterns
    {0x37, 0x77, G::B,    1, fn_BldVolPat, fn_SprVolPat, gfn_VolPatTextLen, kNone},  // volume patterns
    {0x38, 0x78, G::B,    1, fn_BldEmgPat, fn_SprEmgPat, gfn_EmgPatTextLen, kNone},  // emergency patterns
    {0x39, 0x79, G::B,    1, fn_BldWarPat, fn_SprWarPat, gfn_WarPatTextLen, kNone},  // alarm patterns
    {0x3A, 0x7A, G::B,    1, fn_BldEvaPat, fn_SprEvaPat, gfn_WarPatTextLen, kNone},  // evacuation patterns
    {0x3B, 0,    G::None, 0, fn_BldEmgCout, fn_SprEmgCout, fn_Len<18>, kBlank},  // emergency control outputs
    {0x4B, 0,    G::None, 0, fn_BldEmgZone, fn_SprEmgZone, fn_Len<3>, kBlank},  // after-message setting
    {0x2F, 0,    G::None, kNoPrepare, fn_BldVersion, fn_SprVersion, nullptr, kNone},  // firmware version
    {0x3F, 0,    G::None, kNoPrepare, fn_BldTime, fn_SprKzTime, nullptr, kNone},  // unit clock
    {0x54, 0,    G::None, kNoPrepare, fn_BldMode, nullptr, nullptr, kNone},  // unit mode
    {0x10, 0,    G::None, kNoPrepare, fn_BldFlash, nullptr, nullptr, kNone},  // flash control
    {0xA0, 0xB0, G::C,    kNoPrepare, fn_BldSvIni, fn_SprSvIni, nullptr, kNone},  // supervision initialise
    {0xA1, 0,    G::None, kNoPrepare, fn_BldGenChk, nullptr, nullptr, kNone},  // general check
    {0xA2, 0,    G::None, kNoPrepare, fn_BldSvChk, nullptr, nullptr, kNone},  // supervision check
    {0xA3, 0xB3, G::C,    kNoPrepare, fn_BldCnfgChk, fn_SprCnfgChk, nullptr, kNone},  // configuration check
    {0xA4, 0,    G::None, kNoPrepare, fn_BldCnctChk, nullptr, nullptr, kNone},  // connection check
    {0xFF, 0,    G::None, kNoPrepare, nullptr, fn_SprAFrame, nullptr, kNone},  // log records and 'A' result frames
}};

// Successors by old code; kinds that depend on the operation or EVOption are worked out in
// fn_SuccessorOf. 0 stands for "no builder follows", 0xFF for none.
constexpr std::array<std::array<uint8_t, 2>, 27> kNext = {{
    {0x20, 0x21}, {0x21, 0x3C}, {0x3C, 0x22}, {0x3D, 0x22}, {0x22, 0x23}, {0x23, 0x24},
    {0x24, 0x25}, {0x26, 0x27}, {0x28, 0x29}, {0x2A, 0x2B}, {0x2B, 0x2C}, {0x2C, 0x2D},
    {0x2D, 0x32}, {0x32, 0x33}, {0x33, 0x34}, {0x34, 0x35}, {0x35, 0x36}, {0x36, 0x37},
    {0x38, 0x3B}, {0x39, 0x3A}, {0x3A, 0x3B}, {0x3B, 0x4B}, {0x4B, 0xFF}, {0x2F, 0x2F},
    {0x10, 0xFF}, {0x54, 0xFF}, {0xA0, 0xFF},
}};
// clang-format on

bool fn_UsesNewCode(G group) {
    switch (group) {
        case G::A:
            return g_FwVariant == 0 || g_FwVariant == 1;
        case G::B:
        case G::C:
            return g_FwVariant == 0;
        default:
            return false;
    }
}

// Unit numbers start at 1. A number outside the table counts as option 0, which leads from 0x27 to
// 0x29 and from 0x37 to 0x3B.
int32_t fn_UnitEvOption() {
    const auto idx = static_cast<size_t>(g_CommUnitNo - 1);
    if (g_CommUnitNo < 1 || idx >= g_KzUnitTbl.size()) {
        return 0;
    }
    return g_KzUnitTbl[idx].EVOption;
}

// Works in old codes only. The switch takes the kinds whose successor depends on the operation,
// the unit's option or g_FCode; the rest come from kNext. An operation that sends just the initial
// volumes or just the equaliser ends there with 0xFF instead of running on down the chain.
uint8_t fn_OldSuccessor(uint8_t old) {
    switch (old) {
        case 0x25:
            return g_CommKind == kCommInitVol ? 0xFF : 0x26;
        case 0x27:
            return fn_UnitEvOption() == 1 ? 0x28 : 0x29;
        case 0x29:
            return g_CommKind == kCommEq ? 0xFF : 0x2A;
        case 0x37:
            // Option 0 goes straight to 0x3B, option 1 goes by way of 0x38, and option 3 by way of
            // 0x39 and 0x3A; all three meet again at 0x3B. Another option gives 0, a code without
            // a row, so the next build returns -2.
            switch (fn_UnitEvOption()) {
                case 0:
                    return 0x3B;
                case 1:
                    return 0x38;
                case 3:
                    return 0x39;
                default:
                    return 0;
            }
        case 0x3F:
            return g_FCode == 0x20 ? 0x3F : 0xFF;
        default:
            break;
    }
    for (const auto& n : kNext) {
        if (n[0] == old) {
            return n[1];
        }
    }
    return 0;
}

}  // namespace

// The column index is the variant it selects; column 0 stays empty because variant 0 is what
// remains when no row fits. Each row puts the highest tenth before the lowest, so {2, 6, 0} covers
// major 2 with tenths 0 to 6.
void gsb_InitVerTbl() {
    g_FwTable = {};
    g_FwTable[2][0] = {1, 9, 0};
    g_FwTable[2][1] = {2, 6, 0};
    g_FwTable[2][2] = {5, 9, 0};
    g_FwTable[1][0] = {2, 7, 7};
}

// Example for major 2: minor 65 is 6.5 tenths, rounds to 6 and gives variant 2; minor 66 rounds to
// 7 and gives variant 1; minor 75 rounds to 8, fits no row and leaves variant 0.
void gsb_ChooseFwVariant(uint8_t major, uint8_t minor) {
    g_FwVariant = 0;
    // Tenths of the minor version, halves to the even neighbour.
    const auto tenths = static_cast<int16_t>(std::nearbyint(minor / 10.0));
    for (int col = 2; col >= 1; --col) {
        for (const typFwEntry& e : g_FwTable[static_cast<size_t>(col)]) {
            if (major == e.Major && e.LowTenth <= tenths && tenths <= e.HighTenth) {
                g_FwVariant = static_cast<uint8_t>(col);
                return;
            }
        }
    }
}

typDataKind* gfn_FindKind(uint8_t code) {
    for (typDataKind& k : g_Kinds) {
        // The test for a non-zero NewCode keeps code 0 from matching the rows that have a single
        // code.
        if (k.OldCode == code || (k.NewCode != 0 && k.NewCode == code)) {
            return &k;
        }
    }
    return nullptr;
}

// Example in variant 1: 0x24 becomes 0x64 (group A), while 0x69 becomes 0x29 (group B). A code
// without a row comes back unchanged.
uint8_t gfn_KindCode(uint8_t code) {
    const typDataKind* k = gfn_FindKind(code);
    if (k == nullptr) {
        return code;
    }
    return k->NewCode != 0 && fn_UsesNewCode(k->Group) ? k->NewCode : k->OldCode;
}

// Goes by the variant passed in, not by g_FwVariant, so a length can be asked for any variant.
int16_t gfn_KindTextLen(uint8_t code, uint8_t variant) {
    const typDataKind* k = gfn_FindKind(code);
    return k != nullptr && k->TextLen != nullptr ? k->TextLen(variant) : int16_t{0};
}

uint8_t fn_SuccessorOf(uint8_t code) {
    const typDataKind* k = gfn_FindKind(code);
    if (k == nullptr) {
        return 0;
    }
    // The order is looked up by old code and the result translated back. In variant 1, 0x2D leads
    // to 0x32, which is returned as 0x72. The marks 0 and 0xFF are not kinds to translate and pass
    // through.
    const uint8_t next = fn_OldSuccessor(k->OldCode);
    return next == 0 || next == 0xFF ? next : gfn_KindCode(next);
}

void gsb_ForgetKindRows() {
    gsb_ForgetSfRows();
    gsb_ForgetEqRows();
    gsb_ForgetRmSwRows();
}

// Changes the shared row, so both codes of a pair get the new functions. A code without a row is
// ignored, and a null builder makes gfn_BuildKindText return -2 unless a prepare message applies.
void gsb_SetKindCoders(uint8_t oldCode, BuilderFn builder, ParserFn parser) {
    if (typDataKind* k = gfn_FindKind(oldCode)) {
        k->Builder = builder;
        k->Parser = parser;
    }
}

void sb_CtrlSendPhase() {
    const uint8_t next = fn_SuccessorOf(g_SCode);
    // Records of this kind remain, so g_SCode and the counters stay for the next call.
    if (g_RecIdx < g_RecCnt) {
        return;
    }
    g_SCode = next;
    g_DayHalf = 1;
    g_RecIdx = 0;
    // With g_RecIdx at 0, a count of -1 means that a kind whose builder sets no count ends after
    // one call.
    g_RecCnt = -1;
    // Makes up for frames that were expected but not built, so the steps still add up to
    // g_KindFrames. With 10 expected and 4 built, this one included, the first three count 1 each
    // and this one counts 7. It must run before g_FrameCnt is cleared.
    g_StepFrames = g_KindFrames - g_FrameCnt + 1;
    g_FrameCnt = 0;
}

// On return g_SCode may already name the next kind, so a caller that needs the code of the text
// just built must take it beforehand. The move is tried after -1 and -2 as well.
int16_t gfn_BuildKindText() {
    const typDataKind* k = gfn_FindKind(g_SCode);
    int16_t result = -2;
    // A kind with PrepareBytes 0 still counts as built: its prepare message is the two codes
    // alone. Only kNoPrepare falls through to the builder.
    if (k != nullptr && g_FCode == 0x22 && k->PrepareBytes != kNoPrepare) {
        // Every prepare message is its kind's zero bytes; the counters stay, so the kind
        // ends at once and the chain moves on.
        for (uint8_t i = 0; i < k->PrepareBytes; ++i) {
            sb_SetDataB(0);
        }
        result = 0;
    } else if (k != nullptr && k->Builder != nullptr) {
        result = k->Builder();
    }
    // Set before sb_CtrlSendPhase, which replaces it with the larger closing step when the kind
    // ends. The frame just built must also be counted by then.
    g_StepFrames = 1;
    if (result == 0) {
        ++g_FrameCnt;
    }
    sb_CtrlSendPhase();
    return result;
}

int16_t gfn_SprRcvDat(const uint8_t* text, int16_t length, uint8_t& errCode, uint8_t expFCode,
                      uint8_t misCode) {
    return gfn_Guard("gfn_SprRcvDat", int16_t{0}, [&]() -> int16_t {
        if (text == nullptr || length < 2) {
            errCode = 201;
            return 0;
        }
        if (text[0] != expFCode || text[1] != g_ReqSCode) {
            errCode = misCode;
            return 0;
        }
        // The parser stays null, and the reply is refused with 203, when a log reply does not
        // start with 'A' or when the requested code is not the one of the current set. In variant
        // 0 a request for 0x29 is refused this way, since the equaliser is 0x69 there.
        ParserFn parser = nullptr;
        if (g_ReqSCode == kKindLog) {
            if (text[0] == 'A') {
                parser = gfn_FindKind(kKindLog)->Parser;
            }
        } else if (const typDataKind* k = gfn_FindKind(g_ReqSCode);
                   k != nullptr && gfn_KindCode(g_ReqSCode) == g_ReqSCode) {
            parser = k->Parser;
        }
        // Parsers take no text argument; they read the reply, its two codes included, from these
        // globals, which hold it only during the call.
        g_RcvText.assign(text, text + length);
        g_RcvTextLen = length;
        uint8_t code = 0;
        const bool accepted = parser != nullptr && parser(code);
        g_RcvText.clear();
        g_RcvTextLen = 0;
        if (!accepted) {
            // A refusal always carries a code, so it can never end as a success.
            errCode = code != 0 ? code : 203;
            return 0;
        }
        // An accepting parser may set a code too; it is passed on beside the -1, so the return
        // value alone tells acceptance.
        errCode = code;
        return -1;
    });
}
