#pragma once
// The data kinds of unit messages and the one table that drives the three dispatchers.
//
// Every kind is keyed by its old code. A paired kind also has a new code (old + 0x40, or
// + 0x10 for the two checks); the firmware variant read at the start of each operation
// picks the code set: variant 0 uses new codes for groups A, B and C, variant 1 for group A
// only, variant 2 nowhere. The table gives for each kind its codes and group, the zero
// bytes of its prepare message (download), its builder and its parser; its successor in
// the transfer order is fn_SuccessorOf. Example: in variant 0 the equaliser goes out as
// 0x69; gfn_SendData finds its row through either code, the builder appends the record,
// and sb_CtrlSendPhase moves g_SCode to the day programs 0x6A once the equaliser's records
// are all built. A reply is dispatched only by the code of the current set.
//
// A configuration kind also has its text length in each variant (the length its records go
// out with and its replies must have: 13 bytes for the equaliser) and what the unit answers
// when asked for a record of the kind it holds none of after a download: the number 0, its
// "nothing here" (a holiday not in use), or the record asked for with every setting 0 (a
// supervision-factor pattern not in use), or, for the equaliser, the latter for each of the
// unit's amplifiers and the former beyond them.
#include <array>
#include <cstdint>

enum class enmKindGroup : uint8_t { None, A, B, C };

using BuilderFn = int16_t (*)();
using ParserFn = bool (*)(uint8_t& errCode);
using TextLenFn = int16_t (*)(uint8_t variant);

inline constexpr uint8_t kNoPrepare = 0xFF;

// What the unit answers for a record of a configuration kind that no download sent it.
enum class enmUnsent : uint8_t {
    Nothing,  // the record number 0 and nothing else: no such record
    Blank,    // the number asked for, then every byte 0: the record as a prepare leaves it
    // Blank for the numbers of the unit's amplifiers (the amplifier modules of the SF unit
    // records it holds), Nothing beyond them: the equaliser of each amplifier
    PerAmplifier,
};

struct typDataKind {
    uint8_t OldCode = 0;
    uint8_t NewCode = 0;  // 0 when the kind has one code
    enmKindGroup Group = enmKindGroup::None;
    uint8_t PrepareBytes = kNoPrepare;  // zero bytes of the prepare message; kNoPrepare: none
    BuilderFn Builder = nullptr;
    ParserFn Parser = nullptr;
    TextLenFn TextLen = nullptr;  // a configuration kind's text length; nullptr for the others
    enmUnsent Unsent = enmUnsent::Nothing;
};

// Data-kind codes (old codes) named by the sequencer.
enum enmDataKind : uint8_t {
    kKindKz = 0x20,
    kKindSf = 0x3C,
    kKindIniVol = 0x25,
    kKindEq = 0x29,
    kKindAfterMsg = 0x4B,
    kKindVersion = 0x2F,
    kKindClock = 0x3F,
    kKindMode = 0x54,
    kKindFlash = 0x10,
    kKindSvIni = 0xA0,
    kKindGenChk = 0xA1,
    kKindSvChk = 0xA2,
    kKindCnfgChk = 0xA3,
    kKindCnctChk = 0xA4,
    kKindLog = 0xFF,
    kKindNone = 0xFF,
};

// The firmware variant and its version table: [column][row] = {major, highest tenth,
// lowest tenth}.
struct typFwEntry {
    int16_t Major = 0;
    int16_t HighTenth = 0;
    int16_t LowTenth = 0;
};
extern uint8_t g_FwVariant;
extern std::array<std::array<typFwEntry, 3>, 3> g_FwTable;
void gsb_InitVerTbl();
// Sets g_FwVariant from the version reply's major and minor bytes.
void gsb_ChooseFwVariant(uint8_t major, uint8_t minor);

// The table row of a code (either code of a pair); nullptr when none.
typDataKind* gfn_FindKind(uint8_t code);
// The code of a kind (given by either code) in the code set of g_FwVariant.
uint8_t gfn_KindCode(uint8_t code);
// The text length of a configuration kind (given by either code) in a variant, the two codes
// included; 0 for a code of no configuration kind.
int16_t gfn_KindTextLen(uint8_t code, uint8_t variant);
// The successor of a kind in the transfer order, in the current code set; 255 none.
uint8_t fn_SuccessorOf(uint8_t code);
// Forgets the rows the builders and parsers keep from one text of a kind to the next: they
// belong to the operation that read them, and one that ended part-way (a refusal, a lost link,
// a cancel) must not hand them to the next operation, which may run on another project.
void gsb_ForgetKindRows();
// Gives a kind its builder and parser (the message families register here).
void gsb_SetKindCoders(uint8_t oldCode, BuilderFn builder, ParserFn parser);

// Builds the data-kind message of g_FCode and g_SCode behind the two codes already in the
// send text: 0 built, -1 the kind has no further record, -2 failed. Moves the counters and
// the transfer order on.
int16_t gfn_BuildKindText();
// Moves g_SCode to the next data kind when the current one is exhausted.
void sb_CtrlSendPhase();
// Checks a reply's codes against expFCode and g_ReqSCode and hands it to its parser. -1
// accepted, 0 refused with errCode set: misCode for other codes, 201 for a reply too short
// to hold its codes, the parser's code, or 203 when the parser gave none or there is none.
int16_t gfn_SprRcvDat(const uint8_t* text, int16_t length, uint8_t& errCode, uint8_t expFCode,
                      uint8_t misCode);
