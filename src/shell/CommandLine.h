#pragma once
// The program's command line, read before anything else of the program starts: a project file
// to open ("Teron FILE", as a file manager starts the program for a project a user opens), and
// --help and --version, which print and end without a window, a lock or a settings file. Any
// other option is a mistake, told on standard error with the usage. These texts are for a
// terminal and stay English.
//
//   Teron                   Run, no file: the last project opens, as before
//   Teron ../site.md2       Run, File "/home/ann/projects/site.md2" (made absolute here, since a
//                           running copy in another folder may be the one that opens it)
//   Teron --version         Version: "Teron 0.1" on standard output, exit code 0
//   Teron -x                Wrong: "Unknown option 'x'." and the usage on standard error, 2
//   Teron ""                Wrong: an empty argument names no file, 2
//   Teron x.md2             Wrong when the current folder is gone and x.md2 cannot be made
//                           absolute: the file named with the reason, 2
// A file argument is taken as the bytes the system gave, whatever their encoding.
#include <string>

enum class enmCommandLine { Run, Help, Version, Wrong };

struct typCommandLine {
    enmCommandLine Action = enmCommandLine::Run;
    std::string File;  // the project file to open, absolute; empty for none
    std::string Text;  // what Help, Version or Wrong print
};

typCommandLine gfn_ReadCommandLine(int argc, char* argv[]);

// Prints what a command line that ends the program prints, to standard output (Help,
// Version) or standard error (Wrong), and gives the exit code: 0, or 2 for Wrong.
int gfn_EndByCommandLine(const typCommandLine& line);
