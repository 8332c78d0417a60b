#pragma once
// KZ slot edits: a slot becomes a remote-microphone input (microphones with their keys and
// priority rows) or an audio input (a music source with its priority row), or is emptied;
// microphones are added, their key counts follow their device and expansion units, and the
// microphones left after a deletion are renumbered from 1. Each edit is one transaction
// (CompoundEdit.h): on failure the file is as it was and the edit's code reaches the caller.
#include <cstdint>
#include <span>

#include "data/records/DeviceRecords.h"

// The number of keys of a microphone: 15 (device 0) or 5 (device 1) plus 10 per expansion unit.
int32_t gfn_RmKeyCount(int32_t Device, int32_t Unit);

// mode 1 adds rm as a further microphone; any other mode updates the stored one. 0, or -1 (no
// slot row), -2 (microphone or key rows), -4 (removing the audio input), -5 (adding the
// microphone after it), -6 (the slot row).
// The keys a stored microphone gains get their default names, unless the caller hands the
// key rows as they must end (the RM property save, which writes them next): when none of the
// gained keys stands in the file yet, each goes in as the last of Rows with its four keys,
// and First..Last tells the keys inserted so, which need no second write. Otherwise (and for
// a slot that was not a microphone input) First > Last and nothing differs from a call
// without the rows.
struct typRmFinalKeys {
    std::span<const typRmSw> Rows;
    int32_t First = 1;
    int32_t Last = 0;
};
int16_t fnc_RmUpdate(typRm& rm, int16_t mode, typRmFinalKeys* finalKeys = nullptr);
// module 2 to 18. 0, or -1 (module below 2, no slot row), -2 (adding the audio input),
// -3 (removing the microphones), -4 (updating the audio input), -5 (the slot row).
int16_t fnc_MusicUpdate(const typMusic& music, int32_t module);
// The same, the slot row then written whole as slotRow (its Module the new module): one write
// of the row where a caller would otherwise write it again after the edit.
int16_t fnc_MusicUpdate(const typMusic& music, const typKzSlot& slotRow);
// The microphone row, its priority row and its keys (unnamed). 0 or -2.
int16_t fnc_RmAdd(typRm& rm);
// The audio-input row and its priority row. 0 or -2.
int16_t fnc_MusicAdd(const typMusic& music);
// Removes the slot's microphones or audio input and marks it empty. 0, or -1 (no slot row),
// -2 (microphones), -3 (audio input), -4 (the slot row).
int16_t fnc_KzSlotDelete(int32_t KZId, int32_t KZSlotNo);
// Removes microphone RMNo (all of the slot for 0 or below) and renumbers the rest. 0 or -2.
int16_t fnc_RmDelete(int32_t KZId, int32_t KZSlotNo, int32_t RMNo);
// Removes the slot's audio input with the slot's priority rows. 0 or -2.
int16_t fnc_MusicDelete(int32_t KZId, int32_t KZSlotNo);
