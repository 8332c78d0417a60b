#pragma once
// The RMs of a KZ slot form a chain numbered from 1: an RM is added at the chain's end and only
// the chain's last RM is removed, so that no RM is renumbered. Each edit is one transaction
// (CompoundEdit.h) with its upkeep: the unit's RMs get their default names by position again,
// the maps that name RMs by position make room for the new RM or close over the removed one,
// and unit 1's mixing is set again. A chain left without RMs is an empty slot again (module 0,
// "Slot-" and its number, initial volume 0), in the file and in g_KzSlotTbl and g_KzUnitTbl.
//
//     chain 1 2 3    fnc_RmAppend(kz, slot, 4, ...)       chain 1 2 3 4
//     chain 1 2 3    fnc_RmRemoveLast(kz, slot, 3, ...)   chain 1 2
//     chain 1        fnc_RmRemoveLast(kz, slot, 1, ...)   the slot is empty
//
// The diagram's item popup and a take over both run them.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/records/DeviceRecords.h"

// Advances the caller's progress by the steps given; empty for none.
using typRmChainSteps = std::function<void(int32_t)>;

// Appends RM RMNo (the chain's last number plus one) to the slot: a business RM-6400 with its
// keys and priority. rows and n are then the unit's RMs as written. 0, or the failing step's
// code with nothing written.
int16_t fnc_RmAppend(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, std::vector<typRm>& rows,
                     int16_t& n, const typRmChainSteps& step = {});
// Removes RM RMNo, the slot's last, with its keys and priority. rows and n as fnc_RmAppend.
int16_t fnc_RmRemoveLast(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, std::vector<typRm>& rows,
                         int16_t& n, const typRmChainSteps& step = {});
// Whether the unit's RM rows hold an RM on the slot.
bool gfn_SlotHasRm(const std::vector<typRm>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo);
