#pragma once
// The project a benchmark of an operation runs on when its command line names one, in place
// of its own (BenchMadeProject.h):
//
//     bench_del_sf --project=small.md2    a copy of a sample (build/bin/teron_demoproject)
//     bench_del_sf --project=new          a project made through File > New's writer: the
//                                         system row with its 315 supervision-factor rows,
//                                         KZ unit 1 and eight SF units
//
// The option is taken out of the command line before the benchmark library reads it.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "BenchMadeProject.h"

// What --project names ("new" or a file), taken out of argv; empty when it is not given.
inline std::string gfn_TakeProjectOption(int& argc, char** argv) {
    static constexpr const char* kOption = "--project=";
    const std::size_t length = std::strlen(kOption);
    std::string named;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, length) == 0) {
            named = argv[i] + length;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return named;
}

// Writes what --project names to path, closed and checked as File > Open checks it; ends the
// program when it cannot.
inline void gsb_WriteUserProject(const std::string& named, const std::string& path) {
    std::filesystem::remove(path);
    if (named == "new") {
        gfn_WriteFileNewProject(path, 8);
        return;
    }
    std::error_code error;
    if (!std::filesystem::copy_file(named, path, error)) {
        std::fprintf(stderr, "%s cannot be copied: %s\n", named.c_str(), error.message().c_str());
        std::exit(1);
    }
    gsb_RequireOpenable(path);
    gsb_PrintProject(named);
}

// The first value of a query of the closed project file at path (0 when none).
inline int gfn_ProjectValue(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int value = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        value = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}
