#pragma once
// Telling the user what keeps one of the program's own files from being used: which file, what
// stands under its name when that is no file (platform/OwnFile.h), else the system's reason,
// what the program cannot do because of it and what the user can do. Each problem is told once
// in a run, however often the file is tried again (every settings save, every logged failure):
//
//   start-up: Teron.ini.tmp is a link      -> held (no master text database is open yet)
//   the master text database opens         -> told: "The settings cannot be kept:
//                                              /t/Teron.ini.tmp is a link to another file, ..."
//   shutdown: the settings save fails so   -> not told again
//
// Start-up tells what is held once the master text database is open; when it cannot be opened
// the program ends, and what is held is dropped, since it cannot be told in the user's words.
#include <cstdint>
#include <string>
#include <vector>

#include "data/app/CodeWords.h"
#include "platform/OwnFile.h"
#include "platform/ProgramFolder.h"

// The messages of form 0 for each role: the role's number when something other than a file
// (for the socket, other than a socket) stands under the name, the next one when the file
// cannot be used for a reason of the system's.
enum class enmOwnFileRole {
    Settings = 130,  // Teron.ini and Teron.ini.tmp
    ErrorLog = 132,  // Teron.log
    CommLog = 134,   // TeronComm.log
    Lock = 136,      // Teron.lock: refuses the start
    HandOver = 138,  // Teron.sock, which later starts hand their files through
};

// What keeps one of the program's own files from being used. Its words are composed when the
// box shows, in the box's language, so that what start-up holds until the master text database
// opens is told in full.
struct typOwnFileFault {
    // What stands under the name: what is no file is told as what it is. A file, or nothing,
    // is told by the system's error number, or by the folder of the file that could not be
    // made.
    enmOwnFileHolds Holds = enmOwnFileHolds::File;
    int Error = 0;
    typFolderFault Folder;
    // The temporary file a save is written into first, when it is what could not be made, and
    // whether a file left under its name by a save that did not end could not be removed.
    std::string Temporary;
    bool LeftOver = false;
};

// The language of a box that shows in the program's language.
inline constexpr int16_t kOwnFileBoxInProgramsLanguage = -1;

// Tells once in a run that the file at path cannot be used as role, for fault, in the language
// language (the program's when kOwnFileBoxInProgramsLanguage).
void gsb_TellOwnFileProblem(enmOwnFileRole role, const std::string& path,
                            const typOwnFileFault& fault,
                            int16_t language = kOwnFileBoxInProgramsLanguage);

// The same for a failed open: what stood there, or the system's reason for its error number.
void gsb_TellOwnFileProblem(enmOwnFileRole role, const std::string& path, const typOwnFile& file);

// The fault of a failed open.
typOwnFileFault gfn_OwnFileFault(const typOwnFile& file);

// The words that say why the file cannot be used, in the chosen language (the second insert of
// the role's message when the file is a file, or nothing).
std::string gfn_OwnFileFaultWords(const typOwnFileFault& fault);

// The message of form 0 that says what holds is, a regular file ("a file") included; 0 for
// nothing.
int16_t gfn_HoldsWordsMsgNo(enmOwnFileHolds holds);

// Tells what was held while the master text database was not open, if it is open now; either
// way nothing stays held.
void gsb_TellHeldOwnFileProblems();

// What holds is, in the user's words ("a pipe", "a link to a missing file"); empty for a file or
// nothing.
std::string gfn_OwnFileHoldsWords(enmOwnFileHolds holds);

// The system's words for an error number in the chosen language (code words 260-299).
std::string gfn_SystemReason(int error);

// The error numbers that have words of their own; any other is told by its number.
struct typSystemReason {
    int Error;
    enmWords Words;
};
const std::vector<typSystemReason>& gfn_SystemReasons();

// What kept a folder of the program's own files from being made, in the user's words; empty for
// none.
std::string gfn_FolderFaultWords(const typFolderFault& fault);

// What kept a private temporary folder (platform/PrivateTemp.h) from being made, in the user's
// words (0/191): the folder it was to be made in, and why.
class clsPrivateTempFolder;
std::string gfn_PrivateFolderWords(const clsPrivateTempFolder& folder);

// Makes the folder of kind as gfn_MakeProgramFolder does: empty when it is there, else what
// kept it from being made, in the user's words.
std::string gfn_MakeProgramFolderWords(enmProgramFiles kind);
