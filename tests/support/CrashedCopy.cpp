/*
 * Starts a transaction that spills into the file, copies the database and its journal while it is
 * open, then rolls back.
 */
#include "support/CrashedCopy.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace {

void fn_Exec(sqlite3* db, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

}  // namespace

std::string gfn_CrashedCopy(const std::string& path) {
    const std::string crashed = path + ".crashed.md2";
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A small cache makes the engine write changed pages into the file before the commit.
    fn_Exec(db,
            "PRAGMA cache_size=10; BEGIN; UPDATE system_tbl SET ProjName='Half saved';"
            "CREATE TABLE spill (x); INSERT INTO spill VALUES (zeroblob(400000));");
    // Both copies come before the ROLLBACK, which restores the old pages and finishes with the
    // journal.
    std::filesystem::copy_file(path, crashed);
    std::filesystem::copy_file(path + "-journal", crashed + "-journal");
    fn_Exec(db, "ROLLBACK");
    sqlite3_close(db);
    // With 4096-byte pages the blob needs about 98, far beyond the 10 cached; equal files would
    // mean nothing spilled.
    EXPECT_NE(TempFolder::ReadAll(crashed), TempFolder::ReadAll(path)) << "no page was written";
    return crashed;
}
