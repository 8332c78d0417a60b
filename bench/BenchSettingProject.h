#pragma once
// Shared by the benchmarks of the setting dialogs' saves: a project made through File > New's
// writer, KZ unit 1 with one SF unit (the system information dialog's default).
#include <string>

#include "BenchFolder.h"
#include "BenchMadeProject.h"

// The File > New project `file` in the temporary folder `folder`, checked as File > Open
// checks it, open in g_ProjectDb with its model read. Ends the program when that fails.
inline std::string gfn_NewSettingBenchProject(const char* folder, const char* file) {
    return gfn_OpenFileNewProject((gfn_BenchFolder(folder) / file).string(), 1);
}
