/*
 * Sets up a fresh master database for project file tests and gives them ways to make, fill and
 * read a project file. Count and Insert go through g_ProjectDb, which NewProjectFile leaves
 * closed, so a test opens the returned path there first. gfn_QueryRaw instead opens its own
 * read-only connection to a path and uses neither global.
 */
#include "ProjectFileTest.h"

#include <sqlite3.h>

#include <stdexcept>

#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"

namespace {

// The number opening each text repeats the row's second value, so a shown box can be traced to its
// message.
std::vector<MsgRow> fn_Messages() {
    return {
        {0, 102, "102:**:(**) **", 0, 0}, {99, 1001, "1001:**", 0, 0}, {99, 1002, "1002:**", 0, 0},
        {99, 1003, "1003:**", 0, 0},      {99, 1004, "1004:**", 0, 0}, {99, 1005, "1005:**", 0, 0},
        {0, 110, "110:**", 2, 0},         {0, 111, "111:**", 2, 0},    {0, 112, "112:**:**", 2, 0},
        {0, 117, "117:**:**", 0, 0},      {0, 118, "118:**:**", 3, 0}, {0, 123, "123:**:**", 3, 0},
    };
}

}  // namespace

void ProjectFileTest::SetUp() {
    gsb_SetLanguage(kLangEng);
    gfn_WriteMasterFixture(Folder.File("Teron.mdb"), fn_Messages());
    // A fatal failure here makes GoogleTest skip the test body, yet TearDown still runs.
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
}

void ProjectFileTest::TearDown() {
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
}

std::string ProjectFileTest::NewProjectFile(const std::string& name) {
    const std::string path = Folder.File(name);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the path is returned
    // even on failure.
    EXPECT_EQ(gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    g_ProjectDb.CloseDB();
    return path;
}

int ProjectFileTest::Count(const std::string& table, const std::string& where) {
    std::unique_ptr<clsRecordSet> rs;
    const int16_t r = g_ProjectDb.SelectDB(rs, "count(*)", table, "", where, "");
    // Throwing fails the test, so a failed query is never taken for a count.
    if (r != kDbDone) {
        throw std::runtime_error("count failed: " + g_ProjectDb.LastError());
    }
    return static_cast<int>(rs->Fields(0).AsLong());
}

int16_t ProjectFileTest::Insert(const std::string& table,
                                const std::vector<std::pair<std::string, long>>& values) {
    std::string fields;
    std::string list;
    // The pairs {a, 1} and {b, 2} give "a,b" and "(1,2)".
    for (const auto& [name, value] : values) {
        fields += (fields.empty() ? "" : ",") + name;
        list += (list.empty() ? "" : ",") + std::to_string(value);
    }
    return g_ProjectDb.InsertDB(table, fields, "(" + list + ")");
}

std::vector<std::vector<std::string>> gfn_QueryRaw(const std::string& path,
                                                   const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it must still be
        // closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        // Copied before closing, as the message belongs to the connection.
        std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(error + " in: " + sql);
    }
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            row.emplace_back(t != nullptr ? t : "");
        }
        rows.push_back(std::move(row));
    }
    // An unfinalized statement would make sqlite3_close refuse with SQLITE_BUSY.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}
