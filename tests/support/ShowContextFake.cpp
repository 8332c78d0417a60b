/*
 * Runs a declared Show function on rows held in memory, with captions read from the built master
 * database. The constructor finds the declared entry, checks every given column name and stores
 * the other tables' rows at full width, sorted by key. Show then hands this object to the declared
 * function, which calls back into Column, Caption, NameOf and Rows for what it needs. Those calls
 * change nothing in the object, so Show can be run repeatedly.
 */
#include "support/ShowContextFake.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/project/ProjectSchema.h"
#include "platform/RuntimeFault.h"

namespace {

// The columns of a table with every run spelled out, in file order.
std::vector<std::string> fn_ColumnNames(const std::string& table) {
    std::vector<std::string> names;
    for (const auto& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
        names.push_back(f.Name);
    }
    return names;
}

void fn_RequireColumn(const std::string& table, const std::vector<std::string>& names,
                      const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        throw RuntimeFault(kFaultItemNotFound, table + " has no column " + name + ".");
    }
}

const typSettingView& fn_DeclaredEntry(const std::string& table, const std::string& column) {
    for (const auto& e : gfn_TableView(table).Columns) {
        if (column == e.Column) {
            return e;
        }
    }
    throw RuntimeFault(kFaultItemNotFound, "No view of " + table + "." + column + " is declared.");
}

// The primary key of a row given by its full cells; every key cell must be given.
std::vector<int64_t> fn_KeyOf(const std::string& table, const std::vector<std::string>& names,
                              const std::vector<DbValue>& row) {
    // The position of a key column in names is used as the index into row, so row must hold one
    // cell for each name, in the same order.
    std::vector<int64_t> key;
    for (const auto& k : gfn_ProjectTable(table).Keys) {
        const auto at =
            static_cast<size_t>(std::find(names.begin(), names.end(), k) - names.begin());
        if (row[at].IsNull()) {
            throw std::invalid_argument("A row of " + table + " needs its key column " + k + ".");
        }
        key.push_back(row[at].AsLong());
    }
    return key;
}

}  // namespace

std::string showfake::gfn_EnglishCaption(typCaptionRef ref) {
    using typDb = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
    // Opened by the first call and kept until the program ends, so later captions reuse the
    // connection. Opening read-only also keeps SQLite from creating an empty file where none
    // exists.
    static const typDb master = [] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(TERON_BUILT_MASTERDB, &db, SQLITE_OPEN_READONLY, nullptr);
        return typDb(db, &sqlite3_close);
    }();
    if (ref.Empty()) {
        return {};
    }
    // Row counts from 0 in rowid order: Row 2 becomes OFFSET 2 and reads the third row, whatever
    // its rowid is.
    const std::string sql = std::string("SELECT Name_Eng FROM \"") + ref.Table +
                            "\" ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(ref.Row);
    sqlite3_stmt* st = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(master.get(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "No caption table " << ref.Table << " in " << TERON_BUILT_MASTERDB << ": "
                      << sqlite3_errmsg(master.get());
    } else if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
        // The text belongs to the statement, so it is copied before sqlite3_finalize releases it.
        // A missing row or a NULL name leaves text empty.
        text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    return text;
}

// Members are initialized in the order the class declares them: m_Table has to come before
// m_Setting, whose lookup reads it after table has been moved from. m_Setting is a reference to
// the declared entry, not a copy.
clsShowContextFake::clsShowContextFake(std::string table, const std::string& column,
                                       showfake::typCells cells, const showfake::typTables& others)
    : m_Table(std::move(table)),
      m_Setting(fn_DeclaredEntry(m_Table, column)),
      m_Cells(std::move(cells)) {
    const auto names = fn_ColumnNames(m_Table);
    for (const auto& [name, value] : m_Cells) {
        fn_RequireColumn(m_Table, names, name);
    }
    const auto& def = gfn_FindNamed(gfn_ProjectTable(m_Table).Columns, &typColumnDef::Name, column);
    // A Last of 0 marks a plain column, which keeps its name. For a run the first number is
    // appended: Name "Zone" with First 1 gives "Zone1", the cell that Value reads.
    m_First = def.Last == 0 ? def.Name : def.Name + std::to_string(def.First);

    for (const auto& [other, rows] : others) {
        const auto otherNames = fn_ColumnNames(other);
        std::vector<std::pair<std::vector<int64_t>, std::vector<DbValue>>> keyed;
        for (const auto& given : rows) {
            // Starts with a cell for every column, so those the case leaves out stay Null. A key
            // column left out makes fn_KeyOf throw below.
            std::vector<DbValue> row(otherNames.size());
            for (const auto& [name, value] : given) {
                fn_RequireColumn(other, otherNames, name);
                const auto at = std::find(otherNames.begin(), otherNames.end(), name);
                row[static_cast<size_t>(at - otherNames.begin())] = value;
            }
            // std::move here is only a cast: the row is emptied inside emplace_back, after
            // fn_KeyOf has read it.
            keyed.emplace_back(fn_KeyOf(other, otherNames, row), std::move(row));
        }
        // Keys compare number by number, so {2, 3, 1} comes before {2, 10, 1}. Rows with equal
        // keys keep the order given, and NameOf answers with the first of them.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto& sorted = m_Rows[other];
        for (auto& [key, row] : keyed) {
            sorted.push_back(std::move(row));
        }
    }
}

std::string clsShowContextFake::Show() const {
    if (m_Setting.Show == nullptr) {
        ADD_FAILURE() << m_Table << "." << m_Setting.Column << " declares no Show function.";
        return {};
    }
    // As the comparison and the listing show it: hidden where its window hides it.
    const std::string shown = m_Setting.Show(*this);
    if (m_Setting.ShownWhile != nullptr && !m_Setting.ShownWhile(*this)) {
        return gfn_HiddenText(*this, shown);
    }
    return shown;
}

const DbValue& clsShowContextFake::Column(const std::string& name) const {
    // Static, because the function returns a reference that must outlive the call.
    static const DbValue null;
    auto it = m_Cells.find(name);
    if (it != m_Cells.end()) {
        return it->second;
    }
    // Reached only for a cell the case did not give: an existing column then reads as Null, while
    // an unknown one throws.
    fn_RequireColumn(m_Table, fn_ColumnNames(m_Table), name);
    return null;
}

std::string clsShowContextFake::Caption(typCaptionRef ref) const {
    return showfake::gfn_EnglishCaption(ref);
}

std::string clsShowContextFake::NameOf(const std::string& table, const std::vector<int64_t>& key,
                                       bool& found) const {
    // Cleared first, so that each return without a match reports a miss.
    found = false;
    auto it = m_Rows.find(table);
    if (it == m_Rows.end()) {
        return {};
    }
    const auto names = fn_ColumnNames(table);
    const auto name = std::find(names.begin(), names.end(), "Name");
    for (const auto& row : it->second) {
        // The whole key has to match: {2, 3} does not find the row with key {2, 3, 1}. A match in
        // a table without a Name column still sets found and gives an empty text.
        if (fn_KeyOf(table, names, row) == key) {
            found = true;
            return name == names.end()
                       ? std::string()
                       : row[static_cast<size_t>(name - names.begin())].AsTextOrEmpty();
        }
    }
    return {};
}

const std::vector<std::vector<DbValue>>& clsShowContextFake::Rows(const std::string& table) const {
    static const std::vector<std::vector<DbValue>> none;
    auto it = m_Rows.find(table);
    return it == m_Rows.end() ? none : it->second;
}
