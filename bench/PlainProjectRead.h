#pragma once
// The floor of reading a project as File > Open reads it: a fresh connection that runs the
// engine's quick check and steps every row of every table once, as a plain reader does, each
// cell read in place by the accessor of its column's type and nothing copied.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Steps every row of a query as a plain reader does: each cell taken by the accessor of its
// column's declared type (a whole number, a real, or a text with its length), read in place and
// not copied. The number of rows; sum keeps what was read.
inline size_t StepEveryCell(sqlite3* db, const std::string& sql, uint64_t& sum) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        return 0;
    }
    // The column's type as the engine's affinity rules read it (LONG and BYTE are numbers).
    enum class Kind { Whole, Real, Text };
    std::vector<Kind> kinds;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const char* declared = sqlite3_column_decltype(st, c);
        const std::string type = declared != nullptr ? declared : "";
        const auto has = [&type](const char* word) { return type.find(word) != std::string::npos; };
        kinds.push_back(has("CHAR") || has("CLOB") || has("TEXT")   ? Kind::Text
                        : has("REAL") || has("FLOA") || has("DOUB") ? Kind::Real
                                                                    : Kind::Whole);
    }
    size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < static_cast<int>(kinds.size()); ++c) {
            switch (kinds[static_cast<size_t>(c)]) {
                case Kind::Whole:
                    sum += static_cast<uint64_t>(sqlite3_column_int64(st, c));
                    break;
                case Kind::Real:
                    sum += static_cast<uint64_t>(sqlite3_column_double(st, c));
                    break;
                case Kind::Text:
                    if (const unsigned char* text = sqlite3_column_text(st, c); text != nullptr) {
                        sum += text[0] + static_cast<uint64_t>(sqlite3_column_bytes(st, c));
                    }
                    break;
            }
        }
    }
    sqlite3_finalize(st);
    return rows;
}

// Every row of every table of db stepped once; the number of rows.
inline size_t ReadEveryRow(sqlite3* db) {
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", -1,
        &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    size_t total = 0;
    uint64_t sum = 0;
    for (const std::string& table : tables) {
        total += StepEveryCell(db, "SELECT * FROM \"" + table + "\"", sum);
    }
    benchmark::DoNotOptimize(sum);
    return total;
}

// A fresh connection to path that runs the engine's quick check and reads every row of every
// table once; the number of rows, 0 when the check fails. Read-write, as File > Open opens a
// project; read-only, as the gate opens a file it only reads (the comparison's private copies).
[[gnu::noinline]] inline size_t CheckAndRead(const std::filesystem::path& path,
                                             bool readOnly = false) {
    sqlite3* db = nullptr;
    // One thread uses the connection, as the program's own: no mutex around each call.
    sqlite3_open_v2(path.c_str(), &db,
                    (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    const bool ok =
        sqlite3_step(st) == SQLITE_ROW &&
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok" &&
        sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    const size_t total = ok ? ReadEveryRow(db) : 0;
    sqlite3_close(db);
    return total;
}
