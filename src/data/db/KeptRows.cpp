#include "data/db/KeptRows.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>

#include "data/db/DbNotices.h"

std::size_t clsKeptRows::typKeyHash::operator()(const typKey& key) const {
    std::size_t h = key.size();
    for (const DbValue& v : key) {
        h = h * 1000003U ^ v.Hash();
    }
    return h;
}

bool clsKeptRows::typKeyEqual::operator()(const typKey& a, const typKey& b) const {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].SameAs(b[i])) {
            return false;
        }
    }
    return true;
}

void clsKeptRows::Attach(sqlite3* db) {
    m_Tables.clear();
    m_LastFound = nullptr;
    m_Stored = 0;
    m_Own.Spoiled = true;
    m_Db = db;
    m_Named = false;
    m_TriggersKnown = false;
}

bool clsKeptRows::HasTrigger(const std::string& table) {
    if (!m_TriggersKnown) {
        m_TriggerTables.clear();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_Db,
                           "SELECT tbl_name FROM main.sqlite_master WHERE type='trigger' UNION "
                           "ALL SELECT tbl_name FROM temp.sqlite_master WHERE type='trigger'",
                           -1, &st, nullptr);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            m_TriggerTables.emplace_back(name != nullptr ? name : "");
        }
        sqlite3_finalize(st);
        // Unknown when the schema cannot be read: nothing is kept then.
        m_TriggersKnown = rc == SQLITE_DONE;
        if (!m_TriggersKnown) {
            return true;
        }
    }
    for (const auto& t : m_TriggerTables) {
        if (strcasecmp(t.c_str(), table.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

void clsKeptRows::NameEveryChange() {
    if (!m_Named && m_Db != nullptr) {
        gsb_NameEveryChange(*this);
        m_Named = true;
    }
}

void clsKeptRows::SchemaChanged() {
    DropAll();
    m_TriggersKnown = false;
}

clsKeptRows::typTable* clsKeptRows::TableOf(const char* name) {
    // A run of writes names one table over and over, spelled the same way each time.
    if (m_LastFound != nullptr && m_LastFound->Name == name) {
        return m_LastFound;
    }
    for (auto& t : m_Tables) {
        if (strcasecmp(t->Name.c_str(), name) == 0) {
            m_LastFound = t.get();
            return m_LastFound;
        }
    }
    return nullptr;
}

namespace {

// The tables declared never kept (one or two: a scan is the quickest look-up).
std::vector<std::string>& fn_NeverKept() {
    static std::vector<std::string> tables;
    return tables;
}

}  // namespace

void clsKeptRows::NeverKeep(const std::string& table) {
    if (!NeverKept(table.c_str())) {
        fn_NeverKept().push_back(table);
    }
}

bool clsKeptRows::NeverKept(const char* table) {
    // The engine names a table as a statement spells it.
    return table != nullptr &&
           std::any_of(fn_NeverKept().begin(), fn_NeverKept().end(),
                       [table](const std::string& t) { return strcasecmp(t.c_str(), table) == 0; });
}

clsKeptRows::typTable* clsKeptRows::TableFor(const std::string& table, const void* kind) {
    if (m_Db == nullptr) {
        return nullptr;  // nothing tells the store of changes to a connection it is not held by
    }
    if (NeverKept(table.c_str())) {
        return nullptr;
    }
    NameEveryChange();
    if (HasTrigger(table)) {
        return nullptr;
    }
    if (m_Stored >= kMaxRows) {
        m_Tables.clear();  // the rows of old reads, current or not, go
        m_LastFound = nullptr;
        m_Stored = 0;
    }
    typTable* t = TableOf(table.c_str());
    if (t == nullptr) {
        t = m_Tables.emplace_back(std::make_unique<typTable>()).get();
        t->Name = table;
    }
    if (t->Kind != kind) {
        m_Stored -= t->Rows.size();
        t->Rows.clear();
        t->Kind = kind;
    }
    return t;
}

clsKeptRows::typCells* clsKeptRows::KeepCells(typTable& table, const typKey& key) {
    auto [it, added] = table.Rows.try_emplace(key);
    m_Stored += added ? 1 : 0;
    if (!added && it->second.Generation == table.Generation) {
        return nullptr;  // nothing has changed the row since it was kept
    }
    it->second.Generation = table.Generation;
    return &it->second.Cells;
}

clsKeptRows::typCells* clsKeptRows::Find(const std::string& table, const void* kind,
                                         const typKey& key) {
    typTable* t = m_Named && !NeverKept(table.c_str()) ? TableOf(table.c_str()) : nullptr;
    if (t == nullptr || t->Kind != kind) {
        return nullptr;
    }
    auto it = t->Rows.find(key);
    if (it == t->Rows.end() || it->second.Generation != t->Generation || HasTrigger(table)) {
        return nullptr;
    }
    return &it->second.Cells;
}

void clsKeptRows::Keep(const std::string& table, const void* kind, const typKey& key,
                       typCells cells) {
    if (typTable* t = TableFor(table, kind)) {
        auto [it, added] = t->Rows.try_emplace(key);
        m_Stored += added ? 1 : 0;
        it->second.Generation = t->Generation;
        it->second.Cells = std::move(cells);
    }
}

void clsKeptRows::Drop(const std::string& table, const void* kind, const typKey& key) {
    typTable* t = TableOf(table.c_str());
    if (t != nullptr && t->Kind == kind) {
        m_Stored -= t->Rows.erase(key);
    }
}

std::size_t clsKeptRows::Size() const {
    std::size_t n = 0;
    for (const auto& t : m_Tables) {
        for (const auto& [key, row] : t->Rows) {
            n += row.Generation == t->Generation ? 1 : 0;
        }
    }
    return n;
}

void clsKeptRows::DropTable(const char* name) {
    if (typTable* t = TableOf(name)) {
        ++t->Generation;
    }
}

void clsKeptRows::DropAll() {
    for (auto& t : m_Tables) {
        ++t->Generation;
    }
    m_Own.Spoiled = true;  // a rollback may have taken back the keeper's own write too
}

void clsKeptRows::BeginOwnWrite(const std::string& table, int op) {
    m_Own.Active = true;
    m_Own.Table = table;
    m_Own.Op = op;
    m_Own.Seen = 0;
    m_Own.Spoiled = false;
}

bool clsKeptRows::EndOwnWrite() {
    const bool one = m_Own.Active && m_Own.Seen == 1 && !m_Own.Spoiled;
    m_Own.Active = false;
    return one;
}

void clsKeptRows::RowChanged(int op, const char* table) {
    if (m_Own.Active && strcasecmp(m_Own.Table.c_str(), table) == 0) {
        // The statement changes one row by its key: its first change of the table is that
        // row; any further one (a cascade back into the table) is another row's.
        if (op == m_Own.Op && m_Own.Seen++ == 0) {
            return;
        }
        m_Own.Spoiled = true;
    }
    DropTable(table);
}
