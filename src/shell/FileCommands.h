#pragma once
// The commands on project files that the command line runs without a window (CommandLine.h):
//
//   Teron --compare A B     each setting that differs, one line each (data/compare/
//                           ProjectCompare.h), or "No differences."; 0 none, 1 some
//   Teron --dump FILE       every setting, one line each; 0
//   Teron --check FILE      the open's gate, whose rules on rows are those a download relies
//                           on (data/project/ProjectFileCheck.h): 0 and a line that the file
//                           passes
//
// A file the gate refuses ends each of them alike, with 2 and the words File, Open shows on
// standard error: the rules it breaks (0/113), or why it is no project file the program can
// read at all (0/110, 0/112). So does, for --check alone, a project of an older version, which
// the program converts on a copy before anything else reads it: --compare and --dump read that
// copy. Git's text conversion by --dump thus stops only at a file the program refuses. A file
// that cannot be read completely (0/188 and why) or a comparison that cannot be completed
// (0/187 and why, out of memory among the reasons) ends them with 2 too: never "No
// differences.".
//
// They print UTF-8 text in the language --language names, or else the settings' (Teron.ini
// [System] Language, read without writing the file; none gives the locale's, as a first start
// takes it), from the master text database opened read-only where the program finds it. They
// make no application object and need no screen, and write no settings, take no start lock and
// touch no hand-over socket: a running copy of the program goes on undisturbed, and a file it
// holds open is read without waiting on its lock (a file the gate finds held is checked on a
// private copy of its bytes in a private temporary folder, platform/PrivateTemp.h, removed
// again). A file name's bytes that are no UTF-8 are printed as \xHH.
#include "shell/CommandLine.h"

// Runs the command of line (gfn_IsFileCommand) and gives the program's exit code.
int gfn_RunFileCommand(const typCommandLine& line);

// --version: prints "Teron " and the version of the master text database, the one the splash
// and version windows show (the build writes it there, cmake/TeronVersion.cmake), and gives 0;
// or says why the database cannot be read and gives 2.
int gfn_RunVersionCommand();
