#pragma once
// Reference upkeep after device changes: when a device or a supervision-factor pattern goes
// or comes, the stored references that no longer fit are cleared or moved. Each routine runs
// in one transaction inside the caller's save and returns 0, or -2 with the file as it was.
//
// mode 0 means the item was removed, any other value that it was added. RM, SF and standby-
// amplifier numbers 1 to 8 address one bit of a supervision-factor byte; a higher number is a
// failure of the run.
#include <cstdint>
#include <span>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"

int16_t gsb_UpdReldatRm(int32_t n, int16_t mode);
int16_t gsb_UpdReldatSAmp(int32_t n, int16_t mode);
// Removal only: the SF bit, the standby amplifier of the SF unit and its DS pair.
int16_t gsb_UpdReldatSf(int32_t SFId, int16_t mode);
// The control-input position firstInput (from 1) in the external-fault and input-fault maps.
int16_t gsb_UpdReldatCin(int32_t firstInput, int16_t mode);
// The RM keys lose every pattern whose Use went from 1 (oldUse) to 0 (rows as saved).
int16_t gsb_UpdReldatSvFact(std::span<const int32_t> oldUse, std::span<const typSavPF> rows);

// A unit's EV option changed from oldOption to newOption: the EV messages that went, with their
// priority rows, patterns, RM keys and places in the emergency sequence and patterns.
int16_t gsb_UpdReldatEvOpt(const typKz& unit, int32_t oldOption, int32_t newOption);
// EV messages whose kind changed (old kinds as loaded, rows as saved).
int16_t gsb_UpdReldatEvMsg(std::span<const int32_t> oldKinds, std::span<const typEVMsg> rows);
// Phases 1 and 2 of the emergency sequence lose EV numbers lo..hi (hi -1: lo, set to it).
int16_t sb_UpdReldatEmgSeq(int32_t lo, int32_t& hi);
// A music source went (mode 0) or stopped being a BGM source (any other mode).
int16_t gsb_UpdReldatMusic(int32_t KZId, int32_t KZSlotNo, int16_t mode);
// Zone position p (from 1) of an amplifier went (mode 0) or came.
//
// When zones or outputs went, the upkeep first resets the patterns left in use with no zone
// or output (PtnUpkeep.h). patternsKeptUp tells that the same pattern upkeeps ran already and
// no map lost a position since (an SF unit's deletion runs one upkeep per module after the
// maps of all of them): they would find nothing, so they are not run again and their progress
// steps are counted as done.
int16_t gsb_UpdReldatZone(int32_t SFId, int32_t SFSlotNo, int32_t p, int16_t mode,
                          bool patternsKeptUp = false);
// A block of 16 control outputs went (mode 0) or came; firstOutput is the position (from 1)
// of its first output, firstTermNo the terminal of its first output row. patternsKeptUp as
// for gsb_UpdReldatZone.
int16_t gsb_UpdReldatCout(int32_t SFId, int32_t SFSlotNo, int32_t firstOutput, int16_t mode,
                          int32_t firstTermNo, bool patternsKeptUp = false);
