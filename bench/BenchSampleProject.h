#pragma once
// The maximal sample project of the diagram benchmarks: seven KZ units, eight SF units (two
// on KZ unit 1) with ten amplifiers of one zone each, and rmPerSlot RMs on slots 1 and 2 of
// every KZ unit; written into a temporary folder of that name and loaded. Its path.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/project/CreateDb.h"

inline std::string gfn_MakeSampleProject(const char* folderName, int rmPerSlot) {
    const auto folder = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "maximal.md2").string();
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
    g_ProjectDb.BeginTrans();
    const bool ok = demo::AddSample({2, 1, 1, 1, 1, 1, 1}, rmPerSlot, 10, 1);
    g_ProjectDb.CommitTrans();
    if (!ok || gfn_ReadData() != 0) {
        std::fprintf(stderr, "project rows could not be added\n");
        std::exit(1);
    }
    return path;
}

// Steps through a query on the open project the way a raw SQLite reader would; the number of
// non-empty cells it saw, so that the work cannot be optimised away.
inline size_t gfn_RawReadCells(const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(g_ProjectDb.Handle(), sql, -1, &st, nullptr);
    size_t cells = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            cells += sqlite3_column_bytes(st, c) > 0 ? 1 : 0;
        }
    }
    sqlite3_finalize(st);
    return cells;
}

// Runs sql on the open project, its result unread.
inline void gsb_RawExec(const char* sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql, nullptr, nullptr, nullptr);
}
