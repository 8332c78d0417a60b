#pragma once
#include <string>

#include "platform/OwnFile.h"
#include "shell/HandOverResult.h"

// Start-up up to the main window: reads Teron.ini in the settings folder (writing it when it is
// missing), chooses the language columns and Qt's translation of its own texts
// (platform/qt/QtTranslation.h), resets the display-control record and the unit
// counts record, and opens the master text database; then tells what the settings file met
// (data/app/OwnFileProblem.h). False when the program cannot go on; the reason has then been
// shown.
bool gfn_StartUp();

// Tells, in the language of the settings file (Qt's buttons too), that the program does not start
// because of its lock file at lockPath: something other than a file (holds) stands under its
// name, or a file stands there that cannot be opened (the system's error number error).
// Writes nothing; the master text database is open only while the box shows.
void gsb_TellStartRefused(const std::string& lockPath, enmOwnFileHolds holds, int error);

// Tells, in the language of the settings file (Qt's buttons too), that another copy of the
// program runs for this user. Writes nothing; the master text database is open only for the
// read of the words, which stay English when it cannot be read.
void gsb_TellAlreadyStarting();

// Tells, the same way, that the project file was not handed over to the copy that runs, and
// why (handed: what came of the hand-over through the socket at socketPath).
void gsb_TellNotHanded(const std::string& file, const std::string& socketPath,
                       const typHandOver& handed);
