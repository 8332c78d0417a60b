#pragma once
// Adding and deleting KZ and SF units from the diagram: the edits of LastUnitEdits.h (units
// at the end only, no other unit's id changes), each one transaction (EditFrame.h), followed
// by the diagram's lists, controls and layout.
#include <cstdint>

// Adds a KZ unit (named "Local" and its id - 1) with eight empty slots and an SF unit.
void gsb_AddKZ();
// Adds an SF unit to the last KZ unit.
void gsb_AddSF();
// Deletes the last KZ unit with all its SF units. Any other unit is left alone.
void gsb_DelKZ(int32_t KZId);
// Deletes the last SF unit. With refuseLinked it refuses (message 2/50 or 2/51) while the SF
// unit before it has a watari module; the KZ unit dialog's sweep over every SF unit passes
// False. Any unit other than the last is left alone.
void gsb_DelSF(int32_t SFId, bool refuseLinked = true);

// Progress steps of deleting the SF unit (its own steps and the upkeep runs of its modules).
int32_t gfn_DelSFProgressTotal(int32_t SFId);

// Unloads the controls of a unit and of its items.
void gsb_UnloadControlKZ(int32_t KZId);
void gsb_UnloadControlSF(int32_t SFId);
