#pragma once
// Control inputs and outputs of SF modules that a file keeps under their SF unit's KZ unit,
// brought under KZ unit 1 (kSfTerminalKzId, SfModules.h) as the file is opened.
//
// The program stores the 16 rows of cin_tbl or cout_tbl of every SF module under KZId 1,
// whatever KZ unit the SF unit hangs on: the unit numbers them among KZ unit 1's terminals.
// Uploads of earlier versions stored the rows of a module on KZ unit 2, 3, ... under that KZ
// unit's KZId, and some files keep part of a module under one KZId and part under another.
// Left so, the diagram, the SF dialog and a download would not find them among KZ unit 1's.
// Every row of such a terminal takes KZId 1, keeping its rowid and every other cell, and each
// terminal of KZ unit 1 whose number within its KZ unit the move changed takes the default
// name of its new number when its name is a default name, as the program's edits renumber
// them (DefaultNames.h). Nothing else is written; a file without such rows is not written.
//
// The move is made only on a file the open check accepted, and kept only when the model's
// read accepts it too: the opener hands its read in, and the move and the read run in one
// transaction of the open connection, committed once both succeeded. A file that the read
// refuses, or whose move cannot be stored (a full disk), stays byte for byte as it was.
//
//   terminals away from KZ unit 1?  no  -> read                      (nothing written)
//   yes: BEGIN, move every such row     -> read refuses?  ROLLBACK   (the read's message)
//                                       -> COMMIT fails?  ROLLBACK   (0/112, the cause)
//                                       -> committed: message 0/118 and Teron.log name the
//                                          SF units whose lines were moved
//
// Example: SF unit 1 hangs on KZ unit 1 and SF unit 2 on KZ unit 2, each with a control-input
// module in slot 5. SF unit 1's inputs are stored under KZId 1 after KZ unit 1's own sixteen,
// as "Cin-17" to "Cin-32"; SF unit 2's under KZId 2 after KZ unit 2's own sixteen, also as
// "Cin-17" to "Cin-32", its second renamed "Door". Moved, SF unit 2's inputs are KZ unit 1's
// 33 to 48, named "Cin-33", "Door", "Cin-35" to "Cin-48"; SF unit 1's inputs and KZ unit 2's
// own sixteen keep their numbers and names, and the user is told that SF unit 2's control
// lines were brought under KZ unit 1.
//
// Two rows of one terminal (one under each KZId) cannot both be kept under KZ unit 1: the
// open check (ProjectFileRules.h) refuses such a file, naming the module, before it is opened.
// A read-only file never gets here: the open refuses it as it refuses every read-only project.
#include <cstdint>
#include <functional>

#include "data/db/DbGlobals.h"

// Message 0/kMsgSfTerminalsMoved: the control lines of SF units were brought under KZ unit 1
// as the project file was opened. Inserts: the SF units and the file's path.
inline constexpr int16_t kMsgSfTerminalsMoved = 118;

enum class enmKeyedRead {
    Read,      // the model was read, and the move, when the file needed one, is stored
    Refused,   // the read refused the file with its own message; nothing of the move stays
    NotMoved,  // the move could not be made or stored (message 0/112 naming the file and
               // why); nothing of it stays
};

struct typKeyedRead {
    enmKeyedRead Result = enmKeyedRead::Refused;
    // True when the read replaced the model in memory although the open failed (the move's
    // commit failed after it): the caller reads the project it goes back to again.
    bool ModelReplaced = false;
};

// Reads the project open in db with read (0: read; anything else: refused after its own
// message) and brings its SF module terminals under KZ unit 1, as above.
typKeyedRead gfn_ReadKeyingSfTerminals(const std::function<int16_t()>& read,
                                       clsDataBase& db = g_ProjectDb);
