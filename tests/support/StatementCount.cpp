/*
 * Collects the text of each statement SQLite reports through its trace hook and counts those texts
 * by prefix. The connection holds a plain pointer to the object, so the destructor removes the
 * hook while the project is still open.
 */
#include "support/StatementCount.h"

#include <sqlite3.h>

#include <algorithm>

#include "data/db/DbGlobals.h"

StatementCount::StatementCount() {
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, Record, this);
}

StatementCount::~StatementCount() {
    if (g_ProjectDb.Handle() != nullptr) {
        sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
    }
}

int StatementCount::Record(unsigned /*kind*/, void* self, void* statement, void* /*text*/) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<StatementCount*>(self)->m_Texts.emplace_back(sql != nullptr ? sql : "");
    return 0;
}

int StatementCount::Count(const std::string& prefix) const {
    // rfind with position 0 tests only the start of the text, and case matters.
    return static_cast<int>(
        std::count_if(m_Texts.begin(), m_Texts.end(),
                      [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
}
