#pragma once
// The floor of a writing benchmark: the net change an operation made to a project file,
// replayed the fastest plain way.
//
// clsNetChange compares the file before an operation with the file the program left after
// it, table by table and keyed on each table's primary key (the rowid where a table has
// none): the rows deleted, the rows inserted, and for the rows kept the columns that differ.
// Replay() makes that change on a copy of the before-file with raw SQLite: one transaction,
// one prepared statement per shape (table and set of changed columns), the rows in file
// order, every value bound with its stored type. Foreign keys stay on, as on the program's
// connection; their cascades are the engine's work, so a row that a cascade deletes is not
// deleted again, and the checks are deferred to the commit so that the order of the
// statements does not matter. (The project's relations name primary keys, and a changed key
// is a delete and an insert, so no update of the replay cascades.) A schema with triggers is
// refused: their effects would be applied twice.
//
// With a source (a file of the same layout, attached to the replay's connection as "src"), a
// changed cell that holds the source's value is read from the source as it is written, as a
// plain writer that takes values over from another file reads them: one statement per row,
// `UPDATE t SET (a,b)=(SELECT a,b FROM src.t WHERE key) WHERE key`, and a row inserted as the
// source holds it, `INSERT INTO t SELECT ... FROM src.t WHERE key`. The other cells are bound.
//
// gfn_FileDifferences() compares two files cell by cell, types included; a floor is only a
// floor when its file equals the program's.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One stored value with its type.
struct typNetCell {
    int Type = SQLITE_NULL;
    int64_t Int = 0;
    double Real = 0;
    std::string Bytes;  // a text or a blob

    bool operator==(const typNetCell& o) const {
        return Type == o.Type && Int == o.Int && Bytes == o.Bytes &&
               (Type != SQLITE_FLOAT || Real == o.Real);
    }
    bool operator!=(const typNetCell& o) const { return !(*this == o); }

    static typNetCell Read(sqlite3_stmt* st, int c) {
        typNetCell v;
        v.Type = sqlite3_column_type(st, c);
        if (v.Type == SQLITE_INTEGER) {
            v.Int = sqlite3_column_int64(st, c);
        } else if (v.Type == SQLITE_FLOAT) {
            v.Real = sqlite3_column_double(st, c);
        } else if (v.Type != SQLITE_NULL) {
            const void* p = v.Type == SQLITE_TEXT
                                ? static_cast<const void*>(sqlite3_column_text(st, c))
                                : sqlite3_column_blob(st, c);
            v.Bytes.assign(static_cast<const char*>(p),
                           static_cast<size_t>(sqlite3_column_bytes(st, c)));
        }
        return v;
    }

    void Bind(sqlite3_stmt* st, int at) const {
        switch (Type) {
            case SQLITE_INTEGER:
                sqlite3_bind_int64(st, at, Int);
                break;
            case SQLITE_FLOAT:
                sqlite3_bind_double(st, at, Real);
                break;
            case SQLITE_TEXT:
                sqlite3_bind_text(st, at, Bytes.data(), static_cast<int>(Bytes.size()),
                                  SQLITE_STATIC);
                break;
            case SQLITE_BLOB:
                sqlite3_bind_blob(st, at, Bytes.data(), static_cast<int>(Bytes.size()),
                                  SQLITE_STATIC);
                break;
            default:
                sqlite3_bind_null(st, at);
                break;
        }
    }

    std::string Show() const {
        switch (Type) {
            case SQLITE_INTEGER:
                return std::to_string(Int);
            case SQLITE_FLOAT:
                return std::to_string(Real) + " (real)";
            case SQLITE_TEXT:
                return "'" + Bytes + "'";
            case SQLITE_BLOB:
                return "blob of " + std::to_string(Bytes.size()) + " bytes";
            default:
                return "NULL";
        }
    }
};

using typNetRow = std::vector<typNetCell>;

namespace netfloor {

inline std::string Quote(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return q + "\"";
}

inline std::string Literal(const std::string& text) {
    std::string q = "'";
    for (char c : text) {
        q += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return q + "'";
}

// A read-only connection to a file, closed with the object.
class ReadDb {
  public:
    explicit ReadDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(m_Db);
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~ReadDb() { sqlite3_close(m_Db); }
    ReadDb(const ReadDb&) = delete;
    ReadDb& operator=(const ReadDb&) = delete;
    sqlite3* Db() const { return m_Db; }

    // Every row of sql, each cell with its type.
    std::vector<typNetRow> Rows(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_Db));
        }
        std::vector<typNetRow> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            typNetRow row;
            for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
                row.push_back(typNetCell::Read(st, c));
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return rows;
    }

  private:
    sqlite3* m_Db = nullptr;
};

// A table's columns and its key (the primary key's columns in key order, or the rowid).
struct TableShape {
    std::string Name;
    std::vector<std::string> Columns;
    std::vector<size_t> Key;  // positions in Columns; empty when keyed on the rowid

    static TableShape Of(const ReadDb& db, const std::string& table) {
        TableShape t{table, {}, {}};
        std::map<int64_t, size_t> keyAt;
        for (const auto& r :
             db.Rows("SELECT name, pk FROM pragma_table_info(" + Quote(table) + ")")) {
            if (r[1].Int > 0) {
                keyAt[r[1].Int] = t.Columns.size();
            }
            t.Columns.push_back(r[0].Bytes);
        }
        for (const auto& [order, at] : keyAt) {
            t.Key.push_back(at);
        }
        return t;
    }
    // The rows keyed: the key's cells written out (type and bytes) in key order.
    std::map<std::string, typNetRow> KeyedRows(const ReadDb& db) const {
        std::string sql = "SELECT rowid";
        for (const auto& c : Columns) {
            sql += ", " + Quote(c);
        }
        std::map<std::string, typNetRow> rows;
        for (auto& r : db.Rows(sql + " FROM " + Quote(Name))) {
            std::string key;
            if (Key.empty()) {
                key = KeyText(r[0]);
            }
            for (size_t k : Key) {
                key += KeyText(r[k + 1]);
            }
            rows.emplace(std::move(key), std::move(r));  // the rowid is cell 0
        }
        return rows;
    }
    static std::string KeyText(const typNetCell& v) {
        const std::string value = v.Type == SQLITE_INTEGER ? std::to_string(v.Int)
                                  : v.Type == SQLITE_FLOAT ? std::to_string(v.Real)
                                                           : v.Bytes;
        return std::to_string(v.Type) + ":" + std::to_string(value.size()) + ":" + value + "|";
    }
};

inline std::vector<std::string> UserTables(const ReadDb& db) {
    std::vector<std::string> names;
    for (const auto& r : db.Rows("SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                                 "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")) {
        names.push_back(r[0].Bytes);
    }
    return names;
}

// The rows of each table by key, in both files.
struct TablePair {
    TableShape Shape;
    std::map<std::string, typNetRow> Before;
    std::map<std::string, typNetRow> After;
};

inline std::vector<TablePair> ReadPairs(const std::string& before, const std::string& after) {
    const ReadDb a(before);
    const ReadDb b(after);
    const auto schema = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";
    if (a.Rows(schema) != b.Rows(schema)) {
        throw std::runtime_error("the two files have different schemas");
    }
    if (!a.Rows("SELECT name FROM sqlite_master WHERE type='trigger'").empty()) {
        throw std::runtime_error("the schema has triggers: their effects would be replayed twice");
    }
    std::vector<TablePair> pairs;
    for (const auto& name : UserTables(a)) {
        TablePair p{TableShape::Of(a, name), {}, {}};
        p.Before = p.Shape.KeyedRows(a);
        p.After = p.Shape.KeyedRows(b);
        pairs.push_back(std::move(p));
    }
    return pairs;
}

// The cascading deletes of the schema: child table, its columns, the parent table and the
// parent's columns they name.
struct CascadeRule {
    std::string Child;
    std::vector<std::string> ChildColumns;
    std::string Parent;
    std::vector<std::string> ParentColumns;
};

inline std::vector<CascadeRule> CascadeRules(const std::string& file) {
    const ReadDb db(file);
    std::vector<CascadeRule> rules;
    for (const auto& table : UserTables(db)) {
        std::map<int64_t, CascadeRule> byId;
        for (const auto& r : db.Rows("SELECT id, \"table\", \"from\", \"to\", on_delete FROM "
                                     "pragma_foreign_key_list(" +
                                     Quote(table) + ") ORDER BY id, seq")) {
            if (r[4].Bytes != "CASCADE") {
                continue;
            }
            CascadeRule& rule = byId[r[0].Int];
            rule.Child = table;
            rule.Parent = r[1].Bytes;
            rule.ChildColumns.push_back(r[2].Bytes);
            rule.ParentColumns.push_back(r[3].Bytes);
        }
        for (auto& [id, rule] : byId) {
            rules.push_back(std::move(rule));
        }
    }
    return rules;
}

// How many cascading relations lie above table: 0 for a table that is no child; a parent's rows
// come back before its children's when the keys are checked at once.
inline int ParentDepth(const std::vector<CascadeRule>& rules, const std::string& table,
                       int guard = 0) {
    int depth = 0;
    for (const auto& rule : rules) {
        if (rule.Child == table && rule.Parent != table && guard < 64) {
            depth = std::max(depth, 1 + ParentDepth(rules, rule.Parent, guard + 1));
        }
    }
    return depth;
}

inline size_t ColumnAt(const TableShape& t, const std::string& name) {
    for (size_t c = 0; c < t.Columns.size(); ++c) {
        if (sqlite3_stricmp(t.Columns[c].c_str(), name.c_str()) == 0) {
            return c;
        }
    }
    throw std::runtime_error("no column " + name + " in " + t.Name);
}

}  // namespace netfloor

class clsNetChange {
  public:
    // The net change from the file before to the file after, its cells read from source where
    // it holds them (none when empty); throws std::runtime_error when the files cannot be
    // compared.
    clsNetChange(const std::string& before, const std::string& after,
                 const std::string& source = "") {
        auto pairs = netfloor::ReadPairs(before, after);
        ReadSource(source, pairs);
        std::map<std::string, std::set<std::string>> deleted;  // table -> parent-side texts
        const auto rules = netfloor::CascadeRules(before);
        for (auto& p : pairs) {
            for (const auto& [key, row] : p.Before) {
                if (p.After.count(key) == 0) {
                    for (const auto& rule : rules) {
                        if (rule.Parent == p.Shape.Name) {
                            deleted[RuleId(rule)].insert(Cells(p.Shape, row, rule.ParentColumns));
                        }
                    }
                }
            }
        }
        const auto left = MovedAway(pairs, rules, deleted);
        // The runs point at the cells of the rows, which are kept with the change.
        for (auto& p : pairs) {
            AddTable(*m_Rows.emplace_back(std::make_unique<netfloor::TablePair>(std::move(p))),
                     rules, deleted, left);
        }
        for (Shape& s : m_Late) {
            m_Shapes.push_back(std::move(s));
        }
        m_Late.clear();
    }

    // Makes the change on db (a copy of the before-file) in one transaction; false with the
    // reason in error when a statement fails.
    bool Replay(sqlite3* db, std::string& error) const {
        bool ok = Exec(db, "BEGIN", error) && Exec(db, "PRAGMA defer_foreign_keys=ON", error);
        for (const auto& s : m_Shapes) {
            ok = ok && RunShape(db, s, error);
        }
        return Finish(db, ok, error);
    }

    // Replay() with the keys checked at each statement, as the connection has them: the
    // deletes, then the inserts parents first, then the updates. A pragma would make the
    // engine prepare every statement of the connection again, so this is how a change is
    // undone on the program's own connection without cooling its prepared statements.
    bool ReplayKeysInOrder(sqlite3* db, std::string& error) const {
        std::vector<const Shape*> order;
        for (const auto& s : m_Shapes) {
            order.push_back(&s);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const Shape* a, const Shape* b) { return a->Step < b->Step; });
        bool ok = Exec(db, "BEGIN", error);
        for (const Shape* s : order) {
            ok = ok && RunShape(db, *s, error);
        }
        return Finish(db, ok, error);
    }

    // "46 deletes (12 more by cascade), 3 inserts, 208 updates of 412 columns in 5 tables;
    // 9 statement shapes".
    std::string Summary() const {
        return std::to_string(m_Deletes) + " deletes (" + std::to_string(m_Cascaded) +
               " more by cascade), " + std::to_string(m_Inserts) + " inserts, " +
               std::to_string(m_Updates) + " updates of " + std::to_string(m_Columns) +
               " columns in " + std::to_string(m_Tables.size()) + " tables; " +
               std::to_string(m_Shapes.size()) + " statement shapes" +
               (m_Sourced == 0 ? ""
                               : "; " + std::to_string(m_Sourced) + " cells read from the source");
    }
    // Every table the change touches, with its counts.
    std::string Detail() const {
        std::string text;
        for (const auto& [table, counts] : m_Tables) {
            text += "  " + table + ": " + counts + "\n";
        }
        return text;
    }
    bool Empty() const { return m_Shapes.empty() && m_Cascaded == 0; }
    // The tables the change touches.
    std::vector<std::string> Tables() const {
        std::vector<std::string> names;
        for (const auto& [table, counts] : m_Tables) {
            names.push_back(table);
        }
        return names;
    }

  private:
    using typKeyedRows = std::map<std::string, typNetRow>;

    // The source's rows of each table the change touches that has the same columns there.
    void ReadSource(const std::string& source, const std::vector<netfloor::TablePair>& pairs) {
        if (source.empty()) {
            return;
        }
        const netfloor::ReadDb src(source);
        for (const auto& p : pairs) {
            if (p.Before == p.After) {
                continue;
            }
            const netfloor::TableShape shape = netfloor::TableShape::Of(src, p.Shape.Name);
            if (shape.Columns == p.Shape.Columns && shape.Key == p.Shape.Key) {
                m_Source.emplace(p.Shape.Name, shape.KeyedRows(src));
            }
        }
    }
    // The source's row of the table by key, or nullptr.
    const typNetRow* SourceRow(const std::string& table, const std::string& key) const {
        const auto t = m_Source.find(table);
        if (t == m_Source.end()) {
            return nullptr;
        }
        const auto row = t->second.find(key);
        return row == t->second.end() ? nullptr : &row->second;
    }
    // The source's table as the replay's statements name it.
    static std::string SourceTable(const netfloor::TableShape& t) {
        return netfloor::Quote("src") + "." + netfloor::Quote(t.Name);
    }
    static std::string ColumnList(const netfloor::TableShape& t, const std::vector<size_t>& at) {
        std::string list;
        for (size_t c : at) {
            list += (list.empty() ? "" : ", ") + netfloor::Quote(t.Columns[c]);
        }
        return list;
    }
    // "UPDATE t SET (a, b)=(SELECT a, b FROM src.t WHERE key), c=? WHERE key".
    std::string UpdateSql(const netfloor::TableShape& t, const std::vector<size_t>& sourced,
                          const std::vector<size_t>& bound) const {
        std::string set;
        if (!sourced.empty()) {
            const std::string list = ColumnList(t, sourced);
            set = "(" + list + ")=(SELECT " + list + " FROM " + SourceTable(t) + Where(t) + ")";
        }
        for (size_t c : bound) {
            set += (set.empty() ? "" : ", ") + netfloor::Quote(t.Columns[c]) + "=?";
        }
        return "UPDATE " + netfloor::Quote(t.Name) + " SET " + set + Where(t);
    }

    // One statement text and the values of each of its runs.
    struct Shape {
        std::string Sql;
        std::vector<std::vector<const typNetCell*>> Runs;
        std::vector<std::pair<int64_t, size_t>> Order;  // each run's rowid, and the run
        int Step = 0;  // its place when keys are checked at once: deletes, inserts, updates

        void Add(const typNetRow& row, std::vector<const typNetCell*> cells) {
            Order.emplace_back(row[0].Int, Runs.size());
            Runs.push_back(std::move(cells));
        }
        // The runs in the order of the rows in the file, as a plain writer goes through them.
        void SortByRowid() {
            std::sort(Order.begin(), Order.end());
            std::vector<std::vector<const typNetCell*>> sorted;
            for (const auto& [rowid, at] : Order) {
                sorted.push_back(std::move(Runs[at]));
            }
            Runs = std::move(sorted);
            Order.clear();
        }
    };

    static std::string RuleId(const netfloor::CascadeRule& r) {
        std::string id = r.Child + ">" + r.Parent;
        for (const auto& c : r.ChildColumns) {
            id += "," + c;
        }
        return id;
    }
    // The named cells of a row as one text (the row's cell 0 is its rowid).
    static std::string Cells(const netfloor::TableShape& t, const typNetRow& row,
                             const std::vector<std::string>& names) {
        std::string text;
        for (const auto& n : names) {
            text += netfloor::TableShape::KeyText(row[netfloor::ColumnAt(t, n) + 1]);
        }
        return text;
    }
    // The deleted parent rows (as in deleted) that a row which stays moves away from, an SF
    // unit given to another KZ unit: their deletes wait for the updates, or their cascade would
    // take that row along.
    static std::map<std::string, std::set<std::string>> MovedAway(
        const std::vector<netfloor::TablePair>& pairs,
        const std::vector<netfloor::CascadeRule>& rules,
        const std::map<std::string, std::set<std::string>>& deleted) {
        std::map<std::string, std::set<std::string>> left;
        for (const auto& p : pairs) {
            for (const auto& rule : rules) {
                const auto gone = deleted.find(RuleId(rule));
                if (rule.Child != p.Shape.Name || gone == deleted.end()) {
                    continue;
                }
                for (const auto& [key, row] : p.Before) {
                    const auto after = p.After.find(key);
                    if (after == p.After.end()) {
                        continue;
                    }
                    const std::string was = Cells(p.Shape, row, rule.ChildColumns);
                    if (gone->second.count(was) > 0 &&
                        was != Cells(p.Shape, after->second, rule.ChildColumns)) {
                        left[RuleId(rule)].insert(was);
                    }
                }
            }
        }
        return left;
    }
    // Whether no row inserted takes the rowid of a row that stays or is deleted late.
    static bool RowidsFree(const netfloor::TablePair& p, const Shape& late) {
        std::set<int64_t> held;
        for (const auto& [key, row] : p.Before) {
            if (p.After.count(key) != 0) {
                held.insert(row[0].Int);
            }
        }
        for (const auto& [rowid, at] : late.Order) {
            held.insert(rowid);
        }
        for (const auto& [key, row] : p.After) {
            if (p.Before.count(key) == 0 && held.count(row[0].Int) != 0) {
                return false;
            }
        }
        return true;
    }
    // Whether a row that stays moves away from the parent row.
    static bool Left(const netfloor::TableShape& t, const typNetRow& row,
                     const std::vector<netfloor::CascadeRule>& rules,
                     const std::map<std::string, std::set<std::string>>& left) {
        for (const auto& rule : rules) {
            const auto it = left.find(RuleId(rule));
            if (rule.Parent == t.Name && it != left.end() &&
                it->second.count(Cells(t, row, rule.ParentColumns)) > 0) {
                return true;
            }
        }
        return false;
    }
    // Whether a cascade from a deleted parent row removes row.
    static bool Cascades(const netfloor::TableShape& t, const typNetRow& row,
                         const std::vector<netfloor::CascadeRule>& rules,
                         const std::map<std::string, std::set<std::string>>& deleted) {
        for (const auto& rule : rules) {
            if (rule.Child != t.Name) {
                continue;
            }
            const auto it = deleted.find(RuleId(rule));
            if (it != deleted.end() && it->second.count(Cells(t, row, rule.ChildColumns)) > 0) {
                return true;
            }
        }
        return false;
    }

    std::string Where(const netfloor::TableShape& t) const {
        if (t.Key.empty()) {
            return " WHERE rowid=?";
        }
        std::string where;
        for (size_t k : t.Key) {
            where += (where.empty() ? " WHERE " : " AND ") + netfloor::Quote(t.Columns[k]) + "=?";
        }
        return where;
    }
    // The key's values of a row, in the order of Where().
    static std::vector<const typNetCell*> KeyCells(const netfloor::TableShape& t,
                                                   const typNetRow& row) {
        std::vector<const typNetCell*> cells;
        if (t.Key.empty()) {
            cells.push_back(&row[0]);
        }
        for (size_t k : t.Key) {
            cells.push_back(&row[k + 1]);
        }
        return cells;
    }

    void AddTable(const netfloor::TablePair& p, const std::vector<netfloor::CascadeRule>& rules,
                  const std::map<std::string, std::set<std::string>>& deleted,
                  const std::map<std::string, std::set<std::string>>& left) {
        const netfloor::TableShape& t = p.Shape;
        Shape del{"DELETE FROM " + netfloor::Quote(t.Name) + Where(t), {}};
        Shape late{del.Sql, {}};
        late.Step = 3000;
        size_t cascaded = 0;
        for (const auto& [key, row] : p.Before) {
            if (p.After.count(key) == 0) {
                if (Cascades(t, row, rules, deleted)) {
                    ++cascaded;
                } else {
                    (Left(t, row, rules, left) ? late : del).Add(row, KeyCells(t, row));
                }
            }
        }
        // The rows inserted keep their rowids, unless one is held by a row that stays (the
        // program deleted a row and inserted it again, and gave its rowid to another): the
        // rows of a keyed table are then inserted with the rowids the engine gives.
        const bool rowids = t.Key.empty() || RowidsFree(p, late);
        const size_t deletes = del.Runs.size() + late.Runs.size();
        if (!late.Runs.empty()) {
            late.SortByRowid();
            m_Late.push_back(std::move(late));
        }
        std::string cols = rowids ? "rowid" : "";
        std::string marks = rowids ? "?" : "";
        for (const auto& c : t.Columns) {
            cols += (cols.empty() ? "" : ", ") + netfloor::Quote(c);
            marks += marks.empty() ? "?" : ",?";
        }
        Shape ins{
            "INSERT INTO " + netfloor::Quote(t.Name) + " (" + cols + ") VALUES (" + marks + ")",
            {}};
        std::vector<size_t> all(t.Columns.size());
        for (size_t c = 0; c < all.size(); ++c) {
            all[c] = c;
        }
        Shape sourcedIns{"INSERT INTO " + netfloor::Quote(t.Name) + " (" + cols + ") SELECT " +
                             (rowids ? "?, " : "") + ColumnList(t, all) + " FROM " +
                             SourceTable(t) + Where(t),
                         {}};
        const size_t skip = rowids ? 0 : 1;  // the rowid cell of a run left out
        // Keyed on the columns read from the source, then those bound.
        std::map<std::pair<std::vector<size_t>, std::vector<size_t>>, Shape> updates;
        size_t updated = 0;
        size_t columns = 0;
        for (const auto& [key, row] : p.After) {
            const auto old = p.Before.find(key);
            const typNetRow* src = SourceRow(t.Name, key);
            if (old == p.Before.end()) {
                if (src != nullptr &&
                    std::equal(row.begin() + 1, row.end(), src->begin() + 1, src->end())) {
                    std::vector<const typNetCell*> cells;
                    if (rowids) {
                        cells.push_back(&row[0]);
                    }
                    for (const typNetCell* k : KeyCells(t, row)) {
                        cells.push_back(k);
                    }
                    m_Sourced += t.Columns.size();
                    sourcedIns.Add(row, std::move(cells));
                    continue;
                }
                std::vector<const typNetCell*> cells;
                for (auto cell = row.begin() + static_cast<std::ptrdiff_t>(skip); cell != row.end();
                     ++cell) {
                    cells.push_back(&*cell);
                }
                ins.Add(row, std::move(cells));
                continue;
            }
            std::vector<size_t> changed;
            for (size_t c = 0; c < t.Columns.size(); ++c) {
                if (row[c + 1] != old->second[c + 1]) {
                    changed.push_back(c);
                }
            }
            if (changed.empty()) {
                continue;
            }
            ++updated;
            columns += changed.size();
            std::vector<size_t> sourced;
            std::vector<size_t> bound;
            for (size_t c : changed) {
                (src != nullptr && (*src)[c + 1] == row[c + 1] ? sourced : bound).push_back(c);
            }
            m_Sourced += sourced.size();
            Shape& s = updates[{sourced, bound}];
            if (s.Runs.empty()) {
                s.Sql = UpdateSql(t, sourced, bound);
            }
            // The key of the source's row, the bound cells, the key of the row written.
            std::vector<const typNetCell*> cells;
            if (!sourced.empty()) {
                cells = KeyCells(t, row);
            }
            for (size_t c : bound) {
                cells.push_back(&row[c + 1]);
            }
            for (const typNetCell* k : KeyCells(t, row)) {
                cells.push_back(k);
            }
            s.Add(row, std::move(cells));
        }
        if (deletes == 0 && ins.Runs.empty() && sourcedIns.Runs.empty() && updates.empty() &&
            cascaded == 0) {
            return;
        }
        m_Deletes += deletes;
        m_Cascaded += cascaded;
        m_Inserts += ins.Runs.size() + sourcedIns.Runs.size();
        m_Updates += updated;
        m_Columns += columns;
        m_Tables[t.Name] = std::to_string(deletes) + " deletes, " + std::to_string(cascaded) +
                           " by cascade, " +
                           std::to_string(ins.Runs.size() + sourcedIns.Runs.size()) + " inserts, " +
                           std::to_string(updated) + " updates (" + std::to_string(updates.size()) +
                           " column sets)";
        ins.Step = 1 + netfloor::ParentDepth(rules, t.Name);
        sourcedIns.Step = ins.Step;
        for (auto* s : {&del, &ins, &sourcedIns}) {
            if (!s->Runs.empty()) {
                s->SortByRowid();
                m_Shapes.push_back(std::move(*s));
            }
        }
        for (auto& [changed, s] : updates) {
            s.Step = 1000;
            s.SortByRowid();
            m_Shapes.push_back(std::move(s));
        }
    }

    static bool Finish(sqlite3* db, bool ok, std::string& error) {
        if (ok && Exec(db, "COMMIT", error)) {
            return true;
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    static bool Exec(sqlite3* db, const char* sql, std::string& error) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
            return true;
        }
        error = std::string(sql) + ": " + sqlite3_errmsg(db);
        return false;
    }

    static bool RunShape(sqlite3* db, const Shape& s, std::string& error) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, s.Sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            error = s.Sql + ": " + sqlite3_errmsg(db);
            return false;
        }
        for (const auto& run : s.Runs) {
            for (size_t i = 0; i < run.size(); ++i) {
                run[i]->Bind(st, static_cast<int>(i + 1));
            }
            if (sqlite3_step(st) != SQLITE_DONE || sqlite3_changes(db) != 1) {
                error = s.Sql + ": " + sqlite3_errmsg(db) +
                        " (rows changed: " + std::to_string(sqlite3_changes(db)) + ")";
                sqlite3_finalize(st);
                return false;
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        return true;
    }

    std::vector<std::unique_ptr<netfloor::TablePair>> m_Rows;
    std::map<std::string, typKeyedRows> m_Source;  // the source's rows, by table
    size_t m_Sourced = 0;                          // the cells read from the source
    std::vector<Shape> m_Shapes;
    std::vector<Shape> m_Late;  // deletes after every update (MovedAway), while building
    std::map<std::string, std::string> m_Tables;
    size_t m_Deletes = 0;
    size_t m_Cascaded = 0;
    size_t m_Inserts = 0;
    size_t m_Updates = 0;
    size_t m_Columns = 0;
};

// What differs between two project files: their schema, their marks and every cell (types
// included) of every table, keyed as clsNetChange keys them. Empty when they are equal.
inline std::string gfn_FileDifferences(const std::string& a, const std::string& b) {
    try {
        const netfloor::ReadDb x(a);
        const netfloor::ReadDb y(b);
        for (const char* mark : {"PRAGMA user_version", "PRAGMA application_id"}) {
            const auto left = x.Rows(mark);
            const auto right = y.Rows(mark);
            if (left != right) {
                return std::string(mark) + " differs: " + left.at(0).at(0).Show() + " and " +
                       right.at(0).at(0).Show();
            }
        }
        const clsNetChange change(a, b);
        return change.Empty() ? std::string() : change.Summary() + "\n" + change.Detail();
    } catch (const std::exception& e) {
        return e.what();
    }
}
