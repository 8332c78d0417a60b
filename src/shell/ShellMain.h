#pragma once
// The program's start: refuses a second instance, reads the settings file, puts the shared
// state into its start values and opens the master text database. The caller then shows
// the splash, or ends the program at once.
#include <string>

#include "shell/SingleInstance.h"

class ProjectHandOver;

// Handed: another copy runs and has taken file; this start ends without a message. End: this
// start ends; what ended it has been told (a file not handed over says why).
enum class enmStartOutcome { ShowSplash, End, Handed };

// Takes the lock of this run in the settings folder, made first where it can be: main does so
// once, before anything else of the start (SingleInstance.h).
enmInstanceLock gfn_TakeStartLock(SingleInstance& instance);

// Start-up up to the splash. lock is what taking the lock of this run into instance gave
// (gfn_TakeStartLock); handOver, when given, listens for the files of later starts once the lock
// is taken and the master text database is open (a socket that cannot be listened on is named).
// file is the project file this start was given: while another copy runs, it is handed to that
// copy.
enmStartOutcome Main(const SingleInstance& instance, enmInstanceLock lock,
                     ProjectHandOver* handOver = nullptr, const std::string& file = {});
