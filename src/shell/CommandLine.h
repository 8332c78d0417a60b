#pragma once
// The program's command line, read before anything else of the program starts: a project file
// to open ("Teron FILE", as a file manager starts the program for a project a user opens);
// --help and --version, which print and end without a window, a lock or a settings file; and
// the commands on project files (--compare, --dump, --check, --take, shell/FileCommands.h), which
// run without a window too, in the language of the settings or of --language. Any other option
// is a mistake, told on standard error with the usage. Reading the line needs nothing but the
// arguments: what a mistake is, is named here (enmCommandFault with its inserts), and the help
// and the mistakes are worded when they are printed, in the language --language names or
// else the settings' (shell/CommandLineWords.h).
//
//   Teron                   Run, no file: the last project opens, as before
//   Teron ../site.md2       Run, File "/home/ann/projects/site.md2" (made absolute here, since a
//                           running copy in another folder may be the one that opens it)
//   Teron --version         Version: "Teron 0.1.1252" on standard output, exit code 0, the
//                           version the splash and version windows show (FileCommands.h)
//   Teron --help --language de
//                           Help, Language 2: the usage in German on standard output, 0
//   Teron -x                Wrong, UnknownOption {"x"}: the mistake and the usage on standard
//                           error, 2
//   Teron ""                Wrong, EmptyFile: an empty argument names no file, 2
//   Teron x.md2             Wrong, FolderGone when the current folder is gone and x.md2 cannot
//                           be made absolute: the file named with the reason, 2
//   Teron --compare a b     Compare, Files {"a", "b"}, Language -1 (the settings')
//   Teron --dump a --language de
//                           Dump, Files {"a"}, Language 2 (German)
//   Teron --check a b       Wrong, CheckFile: "--check takes one project file." and the usage, 2
//   Teron --take b a        Take, Files {"b", "a"}: a takes b's settings (FileCommands.h)
//   Teron --dump a --check a
//                           Wrong, OneCommand: one command at a time, 2
//   Teron --language xx a   Wrong, LanguageName {"xx"}: the names --language takes, 2
// The files of a command are taken as given (relative to the current folder): they are read
// here and now, not handed to another copy.
// A file argument is taken as the bytes the system gave, whatever their encoding: of
// "Teron --compare 東館.md2 西館.md2" in Shift-JIS, which no UTF-8 decoder tells apart, each file
// is the one its own bytes name. A text printed here shows such bytes as \xHH.
#include <cstdint>
#include <string>
#include <vector>

enum class enmCommandLine { Run, Help, Version, Wrong, Compare, Dump, Check, Take };

// The mistakes of a command line (Wrong), each worded by a row of the master caption table
// CmdLine (shell/CommandLineWords.h) with the inserts named.
enum class enmCommandFault {
    None,
    UnknownOption,    // an option the program does not know: its name (once per option)
    MissingValue,     // --language without its value: the option
    UnexpectedValue,  // a value given to an option that takes none: the option
    OneCommand,       // more than one of --compare, --dump, --check and --take
    LanguageName,     // a --language value that names no language: the value
    LanguageAlone,    // --language without a command
    CompareFiles,     // --compare without exactly two files
    DumpFile,         // --dump without exactly one file
    CheckFile,        // --check without exactly one file
    EmptyFile,        // an empty file argument
    OneFile,          // more than one file to open
    FolderGone,       // a relative file while the current folder cannot be read: the file and
                      // the system's reason
    TakeFiles,        // --take without exactly two files
};

struct typCommandLine {
    enmCommandLine Action = enmCommandLine::Run;
    std::string File;  // the project file to open, absolute; empty for none
    enmCommandFault Fault = enmCommandFault::None;  // Wrong: the mistake
    std::vector<std::string> Inserts;               // ...and what its words name
    // The project files of Compare and Take (two), Dump and Check (one), as the system gave
    // them.
    std::vector<std::string> Files;
    // The language index --language names (DspCtrlInf.h, kLangJap ...); -1 when it names none
    // and the settings' language holds.
    int16_t Language = -1;
};

typCommandLine gfn_ReadCommandLine(int argc, char* argv[]);

// True for the actions that run a command on project files and end.
bool gfn_IsFileCommand(enmCommandLine action);

// The language index a --language value names, or -1 for none: the number the settings file
// keeps ("0" Japanese, "1" English, "2" German, "3" French, "4" the translator's column) or a
// language code ("ja", "en", "de", "fr").
int16_t gfn_LanguageOfName(const std::string& name);

// Prints what a command line that ends the program prints, to standard output (Help) or
// standard error (Wrong), the help and the mistakes in the language of the line or of the
// settings, and gives the exit code: 0, or 2 for Wrong and for words that cannot be read (the
// master text database missing, told on standard error).
int gfn_EndByCommandLine(const typCommandLine& line);
