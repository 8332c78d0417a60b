#pragma once
// KZ and SF units come and go at the end only, as the diagram adds and deletes them and as a
// take over of another side's units does. SF units are numbered on through the KZ units in KZ
// order (KZ unit 1's first, then KZ unit 2's, ...): a KZ unit with its first SF unit is
// appended after the last KZ unit, an SF unit after the last SF unit on the last KZ unit; only
// the last KZ unit (never KZ unit 1) with its SF units, and the last SF unit, are deleted. So
// no other unit's id changes.
//
//     KZ 1: SF 1, SF 2    KZ 2: SF 3         fnc_SfUnitAppend()   -> SF 4 on KZ 2
//                                            fnc_KzUnitAppend()   -> KZ 3 with SF 4
//                                            fnc_LastKzUnitDelete(2) -> KZ 2 and SF 3 go
//
// Each edit is one transaction (CompoundEdit.h) writing the rows with all their upkeep, and
// then brings the topology (Topology.h) up to date; on failure file and topology are as they
// were. The diagram's lists and controls are the caller's.
//
// Deleting an SF unit removes each of its modules from its slot the way the SF property dialog
// does (SfEdits.h): an amplifier's and an SS module's zones leave every zone map at their real
// positions, an output module's block leaves every output map, and the references to them are
// cleared; then the unit's rows go and the supervision factors of the control inputs are
// masked again.
#include <cstdint>
#include <vector>

// Whether SFId is the last SF unit.
bool gfn_IsLastSfUnit(int32_t SFId);
// Whether KZId is the last KZ unit and not KZ unit 1: the only KZ unit that may go.
bool gfn_KzUnitDeletable(int32_t KZId);
// Whether the SF unit before SFId has a watari module, which links the two: the diagram then
// deletes SFId only in the KZ unit dialog's sweep. A failed read counts as linked.
bool gfn_SfUnitLinkedBefore(int32_t SFId);
// The SF units of a KZ unit, last first.
std::vector<int32_t> gfn_SfUnitsOfKz(int32_t KZId);

// Appends a KZ unit (named "Local" and its id - 1) with eight empty slots and an SF unit.
// 0, or the failing step's code.
int16_t fnc_KzUnitAppend();
// Appends an SF unit to the last KZ unit, its link flags following the unit before it.
// 0, -1 without a KZ unit, or the failing step's code.
int16_t fnc_SfUnitAppend();
// Deletes the last SF unit (no refusal: the caller asks gfn_SfUnitLinkedBefore). 0, -1 when
// SFId is not the last, or the failing step's code.
int16_t fnc_LastSfUnitDelete(int32_t SFId);
// Deletes the last KZ unit with all its SF units. 0, -1 when KZId may not go
// (gfn_KzUnitDeletable), or the failing step's code.
int16_t fnc_LastKzUnitDelete(int32_t KZId);
