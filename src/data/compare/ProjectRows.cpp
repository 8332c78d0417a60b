/*
 * Loads whole tables of a project database into memory and finds their rows by primary key. Table,
 * Named and Edit go through Read, which returns a set already held, shares one from an earlier
 * reading whose change mark still matches, or has fn_RowsRead fetch it. Keys and Rows are parallel
 * vectors in ascending key order, which the binary searches of Find and NameOf rely on. In a
 * one-pass reading, Done swaps a table's rows for its names; NameOf still answers then, and Table
 * reads the rows again.
 */
#include "data/compare/ProjectRows.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <stdexcept>

#include "data/db/DbFileWords.h"
#include "data/db/clsDataBase.h"

int typRowSet::Index(const std::string& name) const {
    const auto it = ByName.find(name);
    return it == ByName.end() ? -1 : it->second;
}

// Keys compare part by part, so {1, 5} comes before {2, 0}. The position found in Keys is used in
// Rows, so the rows must still be held; a set obtained from Table has them.
const std::vector<DbValue>* typRowSet::Find(const std::vector<int64_t>& key) const {
    const auto it = std::lower_bound(Keys.begin(), Keys.end(), key);
    if (it == Keys.end() || *it != key) {
        return nullptr;
    }
    return &Rows[static_cast<size_t>(it - Keys.begin())];
}

const DbValue* typRowSet::NameOf(const std::vector<int64_t>& key, bool& found) const {
    const auto it = std::lower_bound(Keys.begin(), Keys.end(), key);
    found = it != Keys.end() && *it == key;
    // A row can exist in a table without a Name column: found is then true though the result is
    // nullptr, so callers must look at found to tell the two cases apart.
    if (!found || NameAt < 0) {
        return nullptr;
    }
    const auto at = static_cast<size_t>(it - Keys.begin());
    return Released ? &Names[at] : &Rows[at][static_cast<size_t>(NameAt)];
}

namespace {

std::string fn_RowsQuoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The number of rows of the table: its rows are kept in blocks made once, so that the memory
// a table's rows leave when they go serves the next table whole.
size_t fn_RowsCount(sqlite3* db, const typRowSet& set) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT count(*) FROM " + fn_RowsQuoted(set.Def->Name);
    size_t count = 0;
    // A failure here just gives 0: the count serves only to reserve space, and the read that
    // follows reports the error.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        count = static_cast<size_t>(sqlite3_column_int64(st, 0));
    }
    sqlite3_finalize(st);
    return count;
}

// Reads every row of the table through db, ordered by its key; counted first for a one-pass
// read, whose tables' rows come and go one after another.
void fn_RowsRead(sqlite3* db, typRowSet& set, bool counted) {
    if (counted) {
        const size_t count = fn_RowsCount(db, set);
        set.Rows.reserve(count);
        set.Keys.reserve(count);
    }
    // Selects the columns in Fields' order, so result column c is cell c of the row.
    std::string sql = "SELECT ";
    for (size_t i = 0; i < set.Fields.size(); ++i) {
        sql += (i == 0 ? "" : ",") + fn_RowsQuoted(set.Fields[i]);
    }
    sql += " FROM " + fn_RowsQuoted(set.Def->Name) + " ORDER BY ";
    for (size_t i = 0; i < set.Def->Keys.size(); ++i) {
        sql += (i == 0 ? "" : ",") + fn_RowsQuoted(set.Def->Keys[i]);
    }
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const int n = static_cast<int>(set.Fields.size());
    // A failed prepare skips the loop and keeps its code in rc, so it reaches the same checks
    // below as a failed step.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) {
            break;
        }
        std::vector<DbValue>& row = set.Rows.emplace_back(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    row[static_cast<size_t>(c)].SetLong(sqlite3_column_int64(st, c));
                    break;
                case SQLITE_FLOAT:
                    row[static_cast<size_t>(c)].SetReal(sqlite3_column_double(st, c));
                    break;
                case SQLITE_NULL:
                    break;
                // Text and blobs both end up here, passed on with their length in bytes.
                default:
                    row[static_cast<size_t>(c)].SetText(
                        reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                        static_cast<size_t>(sqlite3_column_bytes(st, c)));
                    break;
            }
        }
        std::vector<int64_t>& key = set.Keys.emplace_back();
        key.reserve(set.KeyFields.size());
        for (int k : set.KeyFields) {
            const int64_t* v = row[static_cast<size_t>(k)].LongIf();
            // A key cell not held as an integer is converted, so Keys holds numbers whatever type
            // the file stored.
            key.push_back(v != nullptr ? *v : row[static_cast<size_t>(k)].AsLong());
        }
    }
    // Finalized before the checks, so neither throw below leaves the statement open.
    sqlite3_finalize(st);
    if (rc == SQLITE_NOMEM) {
        throw std::bad_alloc();
    }
    if (rc != SQLITE_DONE) {
        throw std::runtime_error(gfn_DbFileWords(rc));
    }
    // The engine orders by the key's index; a key stored as text would sort apart from the
    // numbers, so the rows are put in the numbers' order whatever the file holds.
    if (!std::is_sorted(set.Keys.begin(), set.Keys.end())) {
        // Sorts positions rather than the keys themselves, so that keys and rows move together.
        // Keys stored as the texts '10' and '9' arrive in that order; as numbers they are out of
        // order, so order goes from {0, 1} to {1, 0} and both vectors are rebuilt from it.
        std::vector<size_t> order(set.Keys.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return set.Keys[a] < set.Keys[b]; });
        std::vector<std::vector<int64_t>> keys;
        std::vector<std::vector<DbValue>> rows;
        for (size_t i : order) {
            keys.push_back(std::move(set.Keys[i]));
            rows.push_back(std::move(set.Rows[i]));
        }
        set.Keys = std::move(keys);
        set.Rows = std::move(rows);
    }
}

}  // namespace

clsProjectRows::clsProjectRows(const clsDataBase& db, const clsProjectRows* earlier)
    : m_Db(db.Handle()), m_Marks(&db) {
    // Marks are compared only within one connection, so a reading of another one is ignored. Sets
    // with mark 0, such as the copies Edit makes, and sets whose rows went are not taken over.
    if (earlier != nullptr && earlier->m_Marks == &db) {
        for (const auto& [name, set] : earlier->m_Tables) {
            if (set->Mark != 0 && !set->Released) {
                m_Earlier.emplace(name, set);
            }
        }
    }
}

const typRowSet& clsProjectRows::Table(std::string_view name) {
    typRowSet& set = Read(name);
    if (set.Released) {
        // Asked for again after the pass went past it: read again, and kept.
        set.Keys.clear();
        // The read appends, so it needs both vectors empty: Keys was just cleared, and Done had
        // emptied Rows.
        fn_RowsRead(m_Db, set, m_OnePass);
        set.Released = false;
    }
    return set;
}

typRowSet& clsProjectRows::Edit(std::string_view name) {
    Table(name);
    std::shared_ptr<typRowSet>& set = m_Tables.find(name)->second;
    // A set taken from an earlier reading is also held by m_Earlier, so it counts as shared even
    // after that reading is gone. References handed out before the copy still show the unedited
    // rows.
    if (set.use_count() > 1) {
        set = std::make_shared<typRowSet>(*set);
        // With mark 0 a later reading will not take the edited copy for the project's own rows.
        set->Mark = 0;
    }
    return *set;
}

std::shared_ptr<typRowSet> clsProjectRows::Unchanged(std::string_view name) const {
    const auto found = m_Earlier.find(name);
    // The mark is compared when the table is first asked for, not when this reading was made, so a
    // write between the two makes Read fetch the table again.
    if (found == m_Earlier.end() || m_Marks == nullptr ||
        found->second->Mark != m_Marks->ChangeMark(found->first)) {
        return nullptr;
    }
    return found->second;
}

const typRowSet& clsProjectRows::Named(std::string_view name) {
    // Unlike Table, this leaves released rows released, which suffices for NameOf and avoids a
    // second read.
    return Read(name);
}

void clsProjectRows::Done(std::string_view name) {
    const auto found = m_Tables.find(name);
    if (!m_OnePass || found == m_Tables.end() || found->second->Released) {
        return;
    }
    typRowSet& set = *found->second;
    set.Names.clear();
    if (set.NameAt >= 0) {
        set.Names.reserve(set.Rows.size());
        // Copied in row order before the rows go, so Names[i] belongs to Keys[i].
        for (const std::vector<DbValue>& row : set.Rows) {
            set.Names.push_back(row[static_cast<size_t>(set.NameAt)]);
        }
    }
    // Swapping with an empty vector gives the memory back; clear would keep the capacity.
    std::vector<std::vector<DbValue>>().swap(set.Rows);
    set.Released = true;
}

typRowSet& clsProjectRows::Read(std::string_view name) {
    const auto found = m_Tables.find(name);
    if (found != m_Tables.end()) {
        // May be a set whose rows went; Table checks for that, and Named accepts it.
        return *found->second;
    }
    if (std::shared_ptr<typRowSet> same = Unchanged(name)) {
        return *m_Tables.emplace(name, std::move(same)).first->second;
    }
    auto made = std::make_shared<typRowSet>();
    typRowSet& set = *made;
    set.Def = &gfn_ProjectTable(std::string(name));
    // Taken before the read: no write can come between the two.
    set.Mark = m_Marks != nullptr ? m_Marks->ChangeMark(set.Def->Name) : 0;
    for (const typFieldDef& f : gfn_ExpandColumns(set.Def->Columns)) {
        set.ByName.emplace(f.Name, static_cast<int>(set.Fields.size()));
        set.Fields.push_back(f.Name);
    }
    for (const std::string& k : set.Def->Keys) {
        // Index looks in ByName, so the loop over the columns has to come first.
        set.KeyFields.push_back(set.Index(k));
    }
    set.NameAt = set.Index("Name");
    fn_RowsRead(m_Db, set, m_OnePass);
    // Stored only once the read has succeeded: if it throws, the partly filled set is dropped and
    // the next request starts afresh. The map holds pointers, so references to other sets stay
    // valid as tables are added.
    return *m_Tables.emplace(name, std::move(made)).first->second;
}
