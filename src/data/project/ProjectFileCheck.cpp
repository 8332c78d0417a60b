#include "data/project/ProjectFileCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/project/ProjectSchema.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool fn_HasSqliteHeader(const std::string& path, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "The file cannot be read.";
        return false;
    }
    static const char kHeader[] = "SQLite format 3";  // followed by a zero byte
    char head[sizeof kHeader] = {};
    in.read(head, sizeof kHeader);
    if (in.gcount() != static_cast<std::streamsize>(sizeof kHeader) ||
        !std::equal(head, head + sizeof kHeader, kHeader)) {
        reason = "The file is not a database of this program.";
        return false;
    }
    return true;
}

enum class TableRead { Done, Locked, Failed };

TableRead fn_ReadTableNames(const std::string& path, std::set<std::string>& names,
                            std::string& reason) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st,
                                nullptr);
    }
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const auto* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            names.insert(Lower(n != nullptr ? n : ""));
        }
    }
    if (rc != SQLITE_DONE) {
        reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return TableRead::Locked;
    }
    return rc == SQLITE_DONE ? TableRead::Done : TableRead::Failed;
}

}  // namespace

bool gfn_IsProjectFile(const std::string& path, std::string& reason) {
    reason.clear();
    if (!fn_HasSqliteHeader(path, reason)) {
        return false;
    }
    std::set<std::string> names;
    switch (fn_ReadTableNames(path, names, reason)) {
        case TableRead::Locked:
            return true;
        case TableRead::Failed:
            return false;
        case TableRead::Done:
            break;
    }
    for (const auto& t : gfn_ProjectTables()) {
        if (names.count(Lower(t.Name)) == 0) {
            reason = "The table " + t.Name + " is missing.";
            return false;
        }
    }
    return true;
}

int16_t gfn_CheckProjectFile(const std::string& path) {
    std::string reason;
    if (gfn_IsProjectFile(path, reason)) {
        return kTrue;
    }
    gfn_DspMsg(0, kMsgNotProjectFile, kTrue, path, reason, "");
    return kFalse;
}
