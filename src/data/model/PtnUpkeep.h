#pragma once
// Pattern reference upkeep: after EV messages, a music source, zone positions or a block of
// control outputs went (or a block came), the stored patterns drop what they referred to, and a
// pattern in use that is left empty falls out of use, with every reference to it cleared
// (PtnRefClear.h). Two routines repair the voice-monitor RM keys and control inputs of a
// removed SF slot and the output terminals of control inputs.
//
// A KZId of 0 walks every unit's patterns. Each reset and each clearing reaches only the rows
// of the pattern's own unit, since patterns, music slots and EV numbers are numbered per unit;
// emergency patterns and the emergency sequence are one set for the whole system. Each
// routine runs in one transaction and returns 0, or -2 with the file as it was.
#include <cstdint>
#include <vector>

// enmPtnUpkeepMode
// The progress steps (owner 2) of one run of each pattern upkeep: one per pattern of its table.
inline constexpr int32_t kOutPtnSteps = 50;
inline constexpr int32_t kIntPtnSteps = 50;
inline constexpr int32_t kEvPtnSteps = 20;
inline constexpr int32_t kBasePtnSteps = 20;
inline constexpr int32_t kVolPtnSteps = 156;
inline constexpr int32_t kEmrPtnSteps = 150;

enum enmPtnUpkeepMode : int16_t {
    kPtnUpkeepSource = 0,  // a music source, or EV numbers, went
    kPtnUpkeepZones = 1,   // zone positions went
    kPtnUpkeepCout = 2,    // a control-output block went
};

int16_t sb_UpdReldatCoutPtn(int32_t KZId);
int16_t sb_UpdReldatIntPtn(int32_t KZId, int32_t KZSlotNo, int16_t mode);
// hi -1 means lo and is set to it.
int16_t sb_UpdReldatEvPtn(int32_t KZId, int32_t lo, int32_t& hi, int16_t mode);
// The EV patterns of the unit after the EV numbers evNos went, in one run: the file ends and the
// bar moves as one run of sb_UpdReldatEvPtn per number leaves them (each run resets the patterns
// naming its number, whose references the others do not touch).
int16_t sb_UpdReldatEvPtnOf(int32_t KZId, const std::vector<int32_t>& evNos);
int16_t sb_UpdReldatBasePtn(int32_t KZId, int32_t KZSlotNo);
int16_t sb_UpdReldatVolPtn(int32_t KZId, int32_t KZSlotNo, int16_t mode);

// Emergency patterns after EV messages lo..hi went.
int16_t sb_UpdReldatEmgPtn(int32_t lo, int32_t& hi);
// Emergency patterns after zone positions or an output block went.
int16_t sb_UpdReldatEmgPtnEX();
// Empties the emergency patterns of an EV option: 1 ids 1 to 50, 3 ids 51 to 150, 10 all.
int16_t sb_UpdReldatEmgPtnEv(int32_t option);
// Phases 1 and 2 of the emergency sequence lose their EV numbers (continue 1 and 0).
int16_t sb_ResetEmgSeq();

// Voice-monitor RM keys of a removed SF slot.
int16_t sb_UpdReldatRmSw(int32_t SFId, int32_t SFSlotNo);
// firstTerm 0: voice-monitor control inputs of a removed SF slot; otherwise the output terminal
// of control inputs when the block of 16 at firstTerm went (mode 0) or came.
int16_t sb_UpdReldatCin(int32_t SFId, int32_t SFSlotNo, int32_t firstTerm, int16_t mode);
