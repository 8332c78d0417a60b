#pragma once
// Shared by the benchmarks that run on the large sample (BenchMadeProject.h): the sample
// written into a temporary folder of the benchmark's name and loaded, and raw SQLite reads
// and statements on the open project.
#include <sqlite3.h>

#include <string>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "data/db/DbGlobals.h"

// The large sample (seven KZ units, eight SF units with 78 amplifiers and zones, eight RMs on
// KZ unit 1 and two on every other) written as large.md2 into the temporary folder
// folderName, checked as File > Open checks it, and open with its model read. Its path.
inline std::string gfn_OpenLargeSample(const char* folderName) {
    return gfn_OpenBenchSample((gfn_BenchFolder(folderName) / "large.md2").string(),
                               demo::enmSampleSize::Large);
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
