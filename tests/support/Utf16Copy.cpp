/*
 * Rebuilds a database in a second file whose encoding is UTF-16le. The source is opened read-only;
 * its application id and table definitions go over first, then the rows, all inside one
 * transaction. SQLite converts the texts as they are stored, and the encoding is read back at the
 * end to confirm it.
 */
#include "support/Utf16Copy.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

namespace {

void fn_Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
}

// Copies every row of table from src to dst, value for value.
void fn_CopyRows(sqlite3* src, sqlite3* dst, const std::string& table) {
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(src, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &read, nullptr),
        SQLITE_OK);
    const int columns = sqlite3_column_count(read);
    // One placeholder for each column: three columns give VALUES (?, ?, ?), with the closing
    // parenthesis added when the statement is prepared.
    std::string insert = "INSERT INTO \"" + table + "\" VALUES (?";
    for (int i = 1; i < columns; ++i) {
        insert += ", ?";
    }
    sqlite3_stmt* write = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(dst, (insert + ")").c_str(), -1, &write, nullptr), SQLITE_OK);
    while (sqlite3_step(read) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            // Parameters count from 1 and result columns from 0. Binding the value itself keeps
            // its type, so NULLs, numbers and blobs need no case of their own.
            sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
        }
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE) << table;
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(write);
    }
    sqlite3_finalize(write);
    sqlite3_finalize(read);
}

}  // namespace

std::vector<std::string> gfn_ColumnTexts(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
    std::vector<std::string> texts;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        texts.emplace_back(t != nullptr ? t : "");
    }
    sqlite3_finalize(st);
    return texts;
}

void gsb_Utf16Copy(const std::string& from, const std::string& to) {
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    ASSERT_EQ(sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(to.c_str(), &dst), SQLITE_OK);
    // The encoding has to be set before the first table is created, because SQLite fixes it from
    // then on.
    fn_Exec(dst, "PRAGMA encoding='UTF-16le'; PRAGMA application_id=" +
                     gfn_ColumnTexts(src, "PRAGMA application_id").at(0) + "; BEGIN");
    for (const std::string& create : gfn_ColumnTexts(
             src, "SELECT sql FROM sqlite_master WHERE type='table' AND sql IS NOT NULL")) {
        fn_Exec(dst, create);
    }
    for (const std::string& table :
         gfn_ColumnTexts(src, "SELECT name FROM sqlite_master WHERE type='table'")) {
        fn_CopyRows(src, dst, table);
    }
    fn_Exec(dst, "COMMIT");
    EXPECT_EQ(gfn_ColumnTexts(dst, "PRAGMA encoding"), std::vector<std::string>{"UTF-16le"});
    sqlite3_close(dst);
    sqlite3_close(src);
}
