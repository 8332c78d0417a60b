#pragma once
// Adding and deleting KZ and SF units from the diagram. Units come and go at the end only: a
// KZ unit with its first SF unit is appended after the last KZ unit, an SF unit after the last
// SF unit (of the last KZ unit); only the last KZ unit (never KZ unit 1) and the last SF unit
// can be deleted, so no other unit's id changes. Each edit is one transaction (EditFrame.h).
//
// Deleting an SF unit removes each of its modules from its slot the way the SF property dialog
// does (SfEdits.h): an amplifier's and an SS module's zones leave every zone map at their real
// positions, an output module's block leaves every output map, and the references to them are
// cleared; then the unit's rows go and the supervision factors of its KZ unit's control inputs
// are masked again.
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
