/*
 * Runs SQL directly on the handle of g_ProjectDb, which must be open. The integer, text, row and
 * dump readers all build on gfn_ProjectQuery, so they share its conversion of values to text and
 * its "<null>" marker.
 */
#include "support/ProjectQuery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "data/db/DbGlobals.h"

std::vector<std::vector<std::string>> gfn_ProjectQuery(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::vector<std::vector<std::string>> out;
    if (sqlite3_prepare_v2(g_ProjectDb.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(g_ProjectDb.Handle()) << "\n" << sql;
        return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = sqlite3_column_text(st, i);
            row.emplace_back(t == nullptr ? "<null>" : reinterpret_cast<const char*>(t));
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return out;
}

int64_t gfn_ProjectInt(const std::string& sql) {
    const auto rows = gfn_ProjectQuery(sql);
    // stoll reads the leading integer, so "2.5" gives 2; text that does not start with a number
    // makes it throw.
    return rows.empty() || rows[0][0] == "<null>" ? -999 : std::stoll(rows[0][0]);
}

std::string gfn_ProjectText(const std::string& sql) {
    const auto rows = gfn_ProjectQuery(sql);
    return rows.empty() ? "<none>" : rows[0][0];
}

std::string gfn_ProjectRows(const std::string& sql) {
    std::ostringstream out;
    for (const auto& row : gfn_ProjectQuery(sql)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            out << (i > 0 ? "|" : "") << row[i];
        }
        out << "\n";
    }
    return out.str();
}

void gsb_ProjectExec(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, &err);
    // Copied before sqlite3_free releases the message, because the assertion below still prints
    // it.
    const std::string text = err != nullptr ? err : "";
    sqlite3_free(err);
    // A fatal assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(rc, SQLITE_OK) << text << "\n" << sql;
}

std::string gfn_ProjectDump() {
    std::string out;
    for (const auto& t :
         gfn_ProjectQuery("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        // The fixed order by rowid lets two dumps be compared as plain strings.
        out +=
            "== " + t[0] + "\n" + gfn_ProjectRows("SELECT * FROM \"" + t[0] + "\" ORDER BY rowid");
    }
    return out;
}

std::string gfn_WriteFailedText(const std::string& cause) {
    return "The project database cannot be updated.\rProject file: " + g_ProjectDb.FileName() +
           "\r" + cause;
}
