#pragma once
// The commands on project files that the command line runs without a window (CommandLine.h):
//
//   Teron --compare A B     each setting that differs, one line each (data/compare/
//                           ProjectCompare.h), or "No differences."; 0 none, 1 some, 2 when a
//                           file cannot be compared (the gate's words on standard error) or
//                           the comparison cannot be completed (0/187 and why, out of memory
//                           among the reasons: never "No differences.")
//   Teron --dump FILE       every setting, one line each; 0, or 2 with the gate's words, or
//                           with 0/188 and why when the file cannot be read completely
//   Teron --check FILE      the open's gate, whose rules on rows are those a download relies
//                           on (data/project/ProjectFileCheck.h): 0 and a line that the file
//                           passes; 1 and the rules it breaks, in the words File, Open shows
//                           (message 0/113); 2 when it is no project file the program can read
//                           at all (0/110, 0/112) or one of an older version, which the program
//                           converts on a copy before anything else reads it; 2 with 0/188
//                           and why when the file cannot be read completely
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
