#pragma once
// Shared by the benchmarks of the setting dialogs' saves: a new project with the system row
// and KZ unit 1.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

// A new project `file` in the temporary folder `folder`, with the system row and KZ unit 1
// ("KZ-1", with its default rows), open in g_ProjectDb. Ends the program when that fails.
inline std::string gfn_NewSettingBenchProject(const char* folder, const char* file) {
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / file).string();
    std::filesystem::remove(path);
    typSystem sys;
    sys.Id = 1;
    typKz unit;
    unit.KZId = 1;
    unit.Name = "KZ-1";
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue ||
        gfn_SystemAddRs(sys) != 0 || fnc_KzAdd(unit) != 0) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
    return path;
}
