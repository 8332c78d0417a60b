#pragma once
// What came of handing a project file over to the copy of the program that runs
// (shell/ProjectHandOver.h), as a second start tells it. Kept apart from the hand-over's Qt
// side, so that what tells it (shell/Startup.h) needs no Qt.
#include "platform/OwnFile.h"

enum class enmHandOver {
    Taken,        // the running copy took the file
    NoAnswer,     // it did not answer in time (busy, or not listening): nothing was handed
    NotASocket,   // something other than a socket stands under the socket's name (Holds)
    NameTooLong,  // the socket's path is longer than a socket's name may be
};

struct typHandOver {
    enmHandOver Result = enmHandOver::NoAnswer;
    enmOwnFileHolds Holds = enmOwnFileHolds::Nothing;  // what stands under the socket's name
};
