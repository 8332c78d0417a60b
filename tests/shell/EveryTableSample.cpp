#include "EveryTableSample.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "support/MasterFixture.h"
#include "support/SfModules.h"

std::string gfn_EveryTableSample(const std::string& path) {
    std::string error;
    EXPECT_TRUE(demo::gfn_WriteSample(path, demo::enmSampleSize::Medium, error)) << error;
    EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue);
    // The kinds the sample leaves out, in the slots its amplifiers leave free: on SF unit 1 a
    // module of every other page of the SF dialog, on SF unit 2 control inputs and outputs,
    // and control inputs on SF unit 3, the first of KZ unit 2.
    EXPECT_EQ(gfn_PlaceSfModules(1, {{5, 1}, {6, 3}, {7, 4, 2}, {8, 5, 5}, {9, 8}, {10, 9}}), 0);
    EXPECT_EQ(gfn_PlaceSfModules(2, {{5, 6}, {6, 7}}), 0);
    EXPECT_EQ(gfn_PlaceSfModules(3, {{5, 6}}), 0);
    g_ProjectDb.CloseDB();
    gsb_ExecRaw(
        path,
        "INSERT INTO log_tbl VALUES (1, '2026/12/01', '10:00:00', 0, 1, 0, 0, 0, 0, 0, 0, 0, "
        "0)");
    return path;
}

std::string gfn_SfLinesUnderKzTwoSql() {
    return "UPDATE cin_tbl SET KZId=2, Name='Cin-' || (16 + TermNo) WHERE SFId=3";
}

std::string gfn_QueryText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = t != nullptr ? t : "";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}
