#pragma once
// The place of the data record the PC sent last: its data kind, and the KZ unit, SF unit and
// slot of the project row it carries, so that the unit's refusal of the record names it.
//
// The sequencer starts a place for each data text it builds (the kind, the operation's unit);
// the data walk (gfn_BldRows, MsgShapes.h) then notes the row it appended. A refusal of the
// record says, for a KZ slot record of slot 3 on KZ unit 1, "KZ slots, KZ unit 1, slot 3", and
// for the record of SF unit 2 on KZ unit 1, "SF units, KZ unit 1, SF unit 2". A control input
// adds its input: "Control inputs, KZ unit 1, input 5" for the unit's own input 5, "Control
// inputs, KZ unit 1, SF unit 1, slot 4, input 3" for input 3 of an SF slot's module. A row of
// an SF unit (its record, an amplifier, a module's control input) names the KZ unit that SF
// unit hangs on: "Control inputs, KZ unit 2, SF unit 3, slot 5, input 2", though the input
// is stored and sent among KZ unit 1's. A kind of one record names its kind and the
// operation's unit.
#include <cstdint>
#include <string>

#include "data/records/DeviceRecords.h"

struct typRecordPlace {
    uint8_t Kind = 0xFF;  // the data-kind code the record went out under; 0xFF none
    int32_t KZId = 0;     // the KZ unit of its row (of its SF unit for an SF unit's row)
    int32_t SFId = 0;     // its SF unit; 0 for a row of the KZ unit itself
    int32_t SlotNo = 0;   // its KZ slot, or its SF slot when SFId is set; 0 for none
    int32_t InputNo = 0;  // a control input's number on its unit or slot module; 0 for none
};

extern typRecordPlace g_RecordPlace;

// The place of the next data record of kind: the operation's unit, no SF unit and no slot.
void gsb_StartRecordPlace(uint8_t kind);
// Forgets the place (every operation's start and end).
void gsb_ClearRecordPlace();

// The rows whose record belongs to a slot or an SF unit.
void gsb_NoteRecordRow(const typKzSlot& row);
void gsb_NoteRecordRow(const typRm& row);
void gsb_NoteRecordRow(const typRmSw& row);
void gsb_NoteRecordRow(const typSf& row);
void gsb_NoteRecordRow(const typCIn& row);
void gsb_NoteRecordRow(const typAmp& row);
// Any other row: its KZ unit, when it names one.
template <class Row>
void gsb_NoteRecordRow(const Row& row) {
    if constexpr (requires { row.KZId; }) {
        g_RecordPlace.KZId = row.KZId;
    }
}

// The place in the user's words, as above; empty without one.
std::string gfn_RecordPlaceWords();
