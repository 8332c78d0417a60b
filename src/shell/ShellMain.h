#pragma once
// The program's start: refuses a second instance, reads the settings file, puts the shared
// state into its start values and opens the master text database. The caller then shows
// the splash, or ends the program at once.
#include "shell/SingleInstance.h"

enum class enmStartOutcome { ShowSplash, End };

// Start-up up to the splash. instance receives the lock of this run.
enmStartOutcome Main(SingleInstance& instance);
