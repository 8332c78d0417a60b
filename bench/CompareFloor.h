#pragma once
// The floors of the comparison and the listing (bench_compare.cpp), plain SQLite on the files:
// the benchmark runs them in its own process, and teron_compare_floor runs them as a process of
// its own, start-up counted, beside `Teron --compare` (compare_floor.cpp).
//
//   gate floor     the file's bytes copied, a fresh read-only connection on the copy, as the
//                  program's gate opens it, that runs the engine's quick check and steps every
//                  row once (PlainProjectRead.h)
//   EXCEPT floor   both files attached to one read-only connection and
//                  SELECT * FROM a.t EXCEPT SELECT * FROM b.t both ways for every table
//   text floor     every row of every table read and written out as text, its cells joined
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PlainProjectRead.h"
#include "data/project/ProjectSchema.h"

// The project's tables (gfn_ProjectTables), in the order a new project file holds them.
inline std::vector<std::string> FloorTables() {
    std::vector<std::string> tables;
    for (const typTableDef& t : gfn_ProjectTables()) {
        tables.push_back(t.Name);
    }
    return tables;
}

// The gate floor of the file at path, on its copy at copy. Ends the process when the quick
// check fails: the floor would then say nothing.
inline void GateFloor(const std::string& path, const std::string& copy) {
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    if (CheckAndRead(copy, true) == 0) {
        std::fprintf(stderr, "the floor's quick check of %s failed\n", copy.c_str());
        std::exit(1);
    }
}

// The EXCEPT floor of the files at a and b: the rows of either not in the other.
inline size_t ExceptFloor(const std::string& a, const std::string& b) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(a.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* attach = nullptr;
    sqlite3_prepare_v2(db, "ATTACH ?1 AS b", -1, &attach, nullptr);
    sqlite3_bind_text(attach, 1, b.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach) != SQLITE_DONE) {
        std::fprintf(stderr, "%s cannot be attached: %s\n", b.c_str(), sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_finalize(attach);
    size_t rows = 0;
    for (const std::string& t : FloorTables()) {
        const std::string q = "\"" + t + "\"";
        for (const std::string& sql :
             {"SELECT * FROM main." + q + " EXCEPT SELECT * FROM b." + q,
              "SELECT * FROM b." + q + " EXCEPT SELECT * FROM main." + q}) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++rows;
            }
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return rows;
}

// The text floor of the file at path: every row of every table written out as text, and to out
// when it is given.
inline size_t TextFloor(const std::string& path, FILE* out = nullptr) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    std::vector<std::string> lines;
    for (const std::string& t : FloorTables()) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t + "\"").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string line = t;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                line += " / ";
                line += sqlite3_column_name(st, c);
                line += " = ";
                line += text != nullptr ? text : "";
            }
            if (out != nullptr) {
                std::fwrite(line.data(), 1, line.size(), out);
                std::fputc('\n', out);
            }
            lines.push_back(std::move(line));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return lines.size();
}
