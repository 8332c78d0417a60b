#include "CompoundTest.h"

#include <sqlite3.h>

#include <sstream>
#include <vector>

#include "data/db/DbGlobals.h"

namespace {

std::vector<std::vector<std::string>> Query(const std::string& sql) {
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

std::vector<std::string> g_Triggers;

}  // namespace

void CompoundTest::TearDown() {
    g_Triggers.clear();
    ModelTest::TearDown();
}

int64_t CompoundTest::Int(const std::string& sql) {
    const auto rows = Query(sql);
    return rows.empty() || rows[0][0] == "<null>" ? -999 : std::stoll(rows[0][0]);
}

std::string CompoundTest::Text(const std::string& sql) {
    const auto rows = Query(sql);
    return rows.empty() ? "<none>" : rows[0][0];
}

std::string CompoundTest::Rows(const std::string& sql) {
    std::ostringstream out;
    for (const auto& row : Query(sql)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            out << (i > 0 ? "|" : "") << row[i];
        }
        out << "\n";
    }
    return out.str();
}

std::string CompoundTest::Dump() {
    std::string out;
    for (const auto& t : Query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        out += "== " + t[0] + "\n" + Rows("SELECT * FROM \"" + t[0] + "\" ORDER BY rowid");
    }
    return out;
}

void CompoundTest::Inject(const std::string& table, const std::string& op,
                          const std::string& when) {
    const std::string name = "fail_" + std::to_string(g_Triggers.size());
    Exec("CREATE TRIGGER " + name + " BEFORE " + op + " ON " + table + " WHEN " + when +
         " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    g_Triggers.push_back(name);
}

void CompoundTest::ClearInjections() {
    for (const auto& name : g_Triggers) {
        Exec("DROP TRIGGER " + name);
    }
    g_Triggers.clear();
}

void CompoundTest::ExpectUndone(const std::vector<typInjected>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.op + " " + c.when);
        const std::string before = Dump();
        Inject(c.table, c.op, c.when);
        EXPECT_EQ(c.edit(), c.code);
        ClearInjections();
        EXPECT_EQ(Dump(), before);
        EXPECT_FALSE(g_ProjectDb.InTransaction());
        // Without the injected failure the same edit goes through (and is undone here).
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        EXPECT_EQ(c.edit(), 0) << "without the injected failure";
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
        EXPECT_EQ(Dump(), before);
    }
}
