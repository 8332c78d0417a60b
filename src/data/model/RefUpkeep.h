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

#include "data/records/SettingRecords.h"

int16_t gsb_UpdReldatRm(int32_t n, int16_t mode);
int16_t gsb_UpdReldatSAmp(int32_t n, int16_t mode);
// Removal only: the SF bit, the standby amplifier of the SF unit and its DS pair.
int16_t gsb_UpdReldatSf(int32_t SFId, int16_t mode);
// The control-input position firstInput (from 1) in the external-fault and input-fault maps.
int16_t gsb_UpdReldatCin(int32_t firstInput, int16_t mode);
// The RM keys lose every pattern whose Use went from 1 (oldUse) to 0 (rows as saved).
int16_t gsb_UpdReldatSvFact(std::span<const int32_t> oldUse, std::span<const typSavPF> rows);
