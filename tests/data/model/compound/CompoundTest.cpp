/*
 * Lets tests run compound edits on the project database and show that a failed one leaves no
 * trace. Failures come from triggers that abort a chosen statement; their names sit in one
 * file-wide list, which Inject extends and ClearInjections drains. ExpectUndone ties this
 * together: dump, inject, edit, clear, compare, then the same edit again without the trigger,
 * inside a transaction that is rolled back so the next case starts from the same rows.
 */
#include "CompoundTest.h"

#include <vector>

#include "data/db/DbGlobals.h"
#include "support/ProjectQuery.h"

namespace {

std::vector<std::string> g_Triggers;

}  // namespace

void CompoundTest::TearDown() {
    g_Triggers.clear();
    ModelTest::TearDown();
}

int64_t CompoundTest::Int(const std::string& sql) {
    return gfn_ProjectInt(sql);
}

std::string CompoundTest::Text(const std::string& sql) {
    return gfn_ProjectText(sql);
}

std::string CompoundTest::Rows(const std::string& sql) {
    return gfn_ProjectRows(sql);
}

std::string CompoundTest::Dump() {
    return gfn_ProjectDump();
}

void CompoundTest::Inject(const std::string& table, const std::string& op,
                          const std::string& when) {
    // The list size numbers the trigger, fail_0 first and then fail_1, so names stay distinct
    // until the list is emptied.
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
