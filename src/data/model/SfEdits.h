#pragma once
// SF unit and SF slot module edits: an SF unit with its ten slots, and the module of a slot
// (standby amplifier, amplifier, SS, crossing, control inputs, control outputs) with the rows
// it owns and its positions in the selection maps of the project (BitRenumber.h). Each edit is
// one transaction (CompoundEdit.h): 0, or the code of the failing step (-2 for a row or a map
// run), with the file as it was.
//
// Positions come from the slot rows in key order over all SF units: a slot's amplifier
// position counts the amplifier modules before it, its control-output block is 1 plus the
// control-output modules before it, and its zone position sums the zones of the SS rows
// before its own.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"

int16_t fnc_SfAdd(const typSf& rec);
int16_t fnc_SfDelete(int32_t SFId);
// kind 1, 2, 4, 9, 10 or 11; zoneCount zones for the kinds with an SS.
int16_t fnc_AmpAdd(const typAmp& amp, int32_t zoneCount, int32_t kind);
// kind 3 or 5.
int16_t fnc_SSAdd(const typSS& ss, int32_t kind);
int16_t fnc_WatariAdd(const typWatari& watari);
// kind 6 or 12.
int16_t fnc_CtrInAdd(int32_t SFId, int32_t SFSlotNo, int32_t kind);
// The 16 outputs of a new output module, each named by its number within its KZ unit as the
// unit's other outputs are ("Cout-17" to "Cout-32" after the unit's own sixteen).
int16_t fnc_CtrOutAdd(int32_t SFId, int32_t SFSlotNo);
// Removes the slot's module and marks it empty; a failed removal ends the edit.
int16_t fnc_SfSlotDelete(int32_t SFId, int32_t SFSlotNo);

// Takes the modules of the slots, in the order given, out of every selection map as
// fnc_SfSlotDelete does, in one walk over the map tables, and leaves their rows and the slots
// as they are: for the deletion of a whole SF unit, which takes its modules out last slot first
// (the positions of the slots before stay valid) and then deletes every row of the unit at
// once (fnc_SfDelete).
int16_t fnc_SfSlotsMapsOut(int32_t SFId, const std::vector<int32_t>& SFSlotNos);

// The removals of one module family.
int16_t fnc_StadbyAmpDelete(int32_t SFId, int32_t SFSlotNo);
int16_t fnc_AmpDelete(int32_t SFId, int32_t SFSlotNo, int32_t ampPos);
int16_t fnc_SSDelete(int32_t SFId, int32_t SFSlotNo);
int16_t fnc_WatariDelete(int32_t SFId, int32_t SFSlotNo);
int16_t fnc_CtrInDelete(int32_t SFId, int32_t SFSlotNo);
// Removes the slot's block from every control-output map (only when the slot holds a
// control-output module) and deletes its 16 outputs.
int16_t fnc_CtrOutDelete(int32_t SFId, int32_t SFSlotNo);
