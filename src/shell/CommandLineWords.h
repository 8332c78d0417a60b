#pragma once
// The words of the command line (CommandLine.h): its help and its mistakes, rows of the master
// caption table CmdLine in the language of the line or of the settings, and the language and
// master text database the commands on project files print with (FileCommands.h).
//
// The help is laid out here, as a terminal of 80 columns shows it: each row is one paragraph
// or one option's description, written whole, and is broken into lines where the language
// allows a break (between words; in Japanese between most characters, never before "、" or
// "。"), a Japanese character taking two columns. An option's description stands beside its
// name and continues under itself:
//
//     Options:
//       -h, --help         Show this help and end.
//       --language <name>  The language of a command's texts: 0 or ja Japanese, 1 or en
//                          English, ...
//
// A mistake is told by its row with its inserts (the option, the value), then the help:
//
//     Unknown option 'x'.
//
//     Usage: Teron [options] [file] | --compare A B | --dump FILE | --check FILE | --take OTHER
//     FILE
#include <cstdint>
#include <string>

#include "shell/CommandLine.h"

// The rows of CmdLine, in its order.
enum typCmdLineWord : int16_t {
    kCmdUsage = 0,       // the usage line
    kCmdAbout = 1,       // what the program is
    kCmdCommands = 2,    // what the commands do, up to their exit codes
    kCmdEndCompare = 3,  // the exit codes of --compare, --dump and --check
    kCmdEndDump = 4,
    kCmdEndCheck = 5,
    kCmdReasons = 6,  // where the reasons go
    kCmdOptions = 7,  // "Options:"
    kCmdHelp = 8,     // the options' descriptions
    kCmdVersion = 9,
    kCmdCompare = 10,
    kCmdDump = 11,
    kCmdCheck = 12,
    kCmdLanguageValue = 13,  // the name of --language's value
    kCmdLanguage = 14,
    kCmdArguments = 15,  // "Arguments:"
    kCmdFileValue = 16,  // the name of the file argument
    kCmdFile = 17,
    kCmdFirstFault = 18,  // the mistakes, in the order of enmCommandFault from UnknownOption
    kCmdEndTake = 31,     // after the mistakes: the exit codes of --take
    kCmdTake = 32,        // and its description
};

// Sets the language of the words, language (a --language index) or else the settings' (read
// without writing the settings file), and opens the master text database read-only where the
// program finds it. False, with the reason told on standard error, when it cannot be opened.
bool gfn_OpenCommandWords(int16_t language);
// Closes what gfn_OpenCommandWords opened.
void gsb_CloseCommandWords();

// What a command line that ends the program prints (Help, Wrong) in the language set: the
// help, or the mistake and the help, each line ended by a line feed.
std::string gfn_CommandLineText(const typCommandLine& line);

// The columns of a terminal the UTF-8 text fills: two for each East Asian wide or full-width
// character, one for any other.
int gfn_TerminalColumns(const std::string& text);
