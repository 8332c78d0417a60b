#pragma once
// The program's start: refuses a second instance, reads the settings file, puts the shared
// state into its start values and opens the master text database. The caller then shows
// the splash, or ends the program at once.
#include <string>

#include "shell/SingleInstance.h"

class ProjectHandOver;

// Handed: another copy runs and has taken file; this start ends without a message.
enum class enmStartOutcome { ShowSplash, End, Handed };

// Start-up up to the splash. instance receives the lock of this run; handOver, when given,
// listens for the files of later starts once the lock is taken. file is the project file this
// start was given: while another copy runs, it is handed to that copy.
enmStartOutcome Main(SingleInstance& instance, ProjectHandOver* handOver = nullptr,
                     const std::string& file = {});
