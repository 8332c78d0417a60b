#pragma once
// The marks of a new project file that holds no project yet. A file made for an upload
// carries its mark from the moment it is made until the upload has stored the unit's
// settings: the upload clears it inside the transaction that stores them, so the mark goes
// with the last write of a whole upload and with nothing less.
//
//   new file for the upload -> marked in the transaction that writes its schema, before it
//                              has its name (gfn_NewUploadMdb)
//   upload stored whole     -> mark cleared with the commit: an ordinary project
//   upload failed           -> rolled back, the file deleted
//   program killed          -> the file keeps its mark; the open check refuses it
//
// A file made by File, New carries a mark of its own the same way until the system
// information dialog first writes the system row and the units into it: the mark is cleared
// in that write's transaction (gfn_ClearNewProjectMark), so that a program ended while the
// dialog is open leaves a file the open check refuses by name instead of an empty project
// that only fails when its units are read. The upload's file keeps its own mark through that
// write.
//
// The copy of an older project file carries a mark of its own from its first bytes until the
// transaction that converts it clears it, and is given its name only then (ConvertProject.h):
// a copy a program ended in the middle of its conversion is known for a leftover, never taken
// for a project.
//
// A mark is the file header's user version, which a project file leaves 0 otherwise.
#include <cstdint>

class clsDataBase;

inline constexpr int32_t kUploadPendingMark = 0x55504C44;      // "UPLD"
inline constexpr int32_t kNewProjectPendingMark = 0x4E455750;  // "NEWP"
inline constexpr int32_t kConversionPendingMark = 0x434F4E56;  // "CONV"

// Marks the file open in db as made for an upload that has not stored its settings yet
// (pending true), or clears the mark. Inside an open transaction it goes with that
// transaction. True (-1) or False (0).
int16_t gfn_MarkUploadPending(clsDataBase& db, bool pending);
// Gives the file open in db the mark (kUploadPendingMark, kNewProjectPendingMark, or 0 for
// none); inside an open transaction it goes with that transaction. True (-1) or False (0).
int16_t gfn_SetNewFileMark(clsDataBase& db, int32_t mark);
// Clears the mark of File, New from the file open in db, inside the caller's transaction;
// any other mark stays. True (-1), also when there was no such mark, or False (0).
int16_t gfn_ClearNewProjectMark(clsDataBase& db);
