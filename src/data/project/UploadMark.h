#pragma once
// The mark of a project file made for an upload. The file carries it from the moment it is
// made until the upload has stored the unit's settings: the upload clears it inside the
// transaction that stores them, so the mark goes with the last write of a whole upload and
// with nothing less.
//
//   new file for the upload -> marked in the transaction that writes its schema, before it
//                              has its name (gfn_NewUploadMdb)
//   upload stored whole     -> mark cleared with the commit: an ordinary project
//   upload failed           -> rolled back, the file deleted
//   program killed          -> the file keeps its mark; the open check refuses it
//
// The mark is the file header's user version, which a project file leaves 0 otherwise.
#include <cstdint>

class clsDataBase;

inline constexpr int32_t kUploadPendingMark = 0x55504C44;  // "UPLD"

// Marks the file open in db as made for an upload that has not stored its settings yet
// (pending true), or clears the mark. Inside an open transaction it goes with that
// transaction. True (-1) or False (0).
int16_t gfn_MarkUploadPending(clsDataBase& db, bool pending);
