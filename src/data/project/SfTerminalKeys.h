#pragma once
// Control inputs and outputs of SF modules that a file keeps under their SF unit's KZ unit,
// brought under KZ unit 1 (kSfTerminalKzId, SfModules.h) as the file is opened.
//
// The program stores the 16 rows of cin_tbl or cout_tbl of every SF module under KZId 1,
// whatever KZ unit the SF unit hangs on: the unit numbers them among KZ unit 1's terminals.
// Uploads of earlier versions stored the rows of a module on KZ unit 2, 3, ... under that KZ
// unit's KZId, and some files keep part of a module under one KZId and part under another.
// Left so, the diagram, the SF dialog and a download would not find them among KZ unit 1's.
// The opener calls this right after opening a file: in one transaction of the open
// connection every such row takes KZId 1, keeping its rowid and every other cell, and each
// terminal of KZ unit 1 whose number within its KZ unit the move changed takes the default
// name of its new number when its name is a default name, as the program's edits renumber
// them (DefaultNames.h). Nothing else is written; a file without such rows is not written.
//
// Example: SF unit 3 hangs on KZ unit 2 and has a control-input module in slot 5, stored
// under KZId 2 after KZ unit 2's own inputs as "Cin-17" to "Cin-32"; SF unit 4, on KZ unit 1,
// has one in slot 2, stored after SF unit 1's 17 to 32 as "Cin-33" to "Cin-48", its first
// renamed "Door". Moved, SF unit 3's inputs are KZ unit 1's 33 to 48, named "Cin-33" to
// "Cin-48"; SF unit 4's are 49 to 64, named "Door" and "Cin-50" to "Cin-64"; KZ unit 2 keeps
// its own sixteen as they were.
//
// Two rows of one terminal (one under each KZId) cannot both be kept under KZ unit 1: the
// open check (ProjectFileRules.h) refuses such a file, naming the module, before it is opened.
// A read-only file never gets here: the open refuses it as it refuses every read-only project.
#include <cstdint>

#include "data/db/DbGlobals.h"

// True (-1) when db holds no SF module terminal under a KZ unit other than 1, or when every
// one was moved as above and the move committed. False (0) after message 0/112 naming the
// file and why; the file is then as it was.
int16_t gfn_KeySfTerminalsUnderKzOne(clsDataBase& db = g_ProjectDb);
