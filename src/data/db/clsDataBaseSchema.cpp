// Schema building of clsDataBase: tables, fields, keys and relations.
//
// A table is stored when its fields are appended. Keys and relations added later become
// named constraints of the table's definition, so the table is rebuilt with the added
// constraint (at that time the tables are new and hold few rows, if any). Every relation,
// enforced or not, is also recorded in the relations table of the file.
#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "platform/RuntimeFault.h"

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which the bytes
// of a non-ASCII name can be as plain char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The callers pass their lists and the count Cnt separately, so a count larger than a list ends in
// a fault here instead of a read past the end. The index stays signed until it is checked, so -1
// is refused as well.
template <class T>
const T& At(const std::vector<T>& v, int i) {
    if (i < 0 || static_cast<size_t>(i) >= v.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return v[static_cast<size_t>(i)];
}

// A text literal, quoted by the one quoting function of every statement.
std::string SqlText(const std::string& s) {
    return "'" + gfn_CnvSqlQuote(s) + "'";
}

}  // namespace

// A quote inside the name is doubled, so it cannot end the identifier early: a"b becomes "a""b".
std::string gfn_QuoteIdent(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

namespace {

// Joins the names in the order given, each quoted: A and B become "A", "B". No names give an empty
// text.
std::string IdentList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& n : names) {
        list += (list.empty() ? "" : ", ") + gfn_QuoteIdent(n);
    }
    return list;
}

}  // namespace

// Gives one item for the body of a table definition, not a whole statement, such as CONSTRAINT
// "PK" PRIMARY KEY ("A", "B"). SetKey hands it to AddTableConstraint.
std::string gfn_KeyConstraint(const std::string& IndexName, const std::vector<std::string>& columns,
                              bool primary) {
    return "CONSTRAINT " + gfn_QuoteIdent(IndexName) + (primary ? " PRIMARY KEY (" : " UNIQUE (") +
           IdentList(columns) + ")";
}

// The two field lists are matched by position: outFields[0] refers to priFields[0] and so on, so
// both need the same length and order.
std::string gfn_RelationConstraint(const std::string& name, const std::string& priTable,
                                   const std::vector<std::string>& priFields,
                                   const std::vector<std::string>& outFields, int32_t attributes) {
    std::string fk = "CONSTRAINT " + gfn_QuoteIdent(name) + " FOREIGN KEY (" +
                     IdentList(outFields) + ") REFERENCES " + gfn_QuoteIdent(priTable) + " (" +
                     IdentList(priFields) + ")";
    // The attributes are bit flags, so each is tested by itself and both actions may be added to
    // the same constraint.
    if (attributes & kRelCascadeUpdate) {
        fk += " ON UPDATE CASCADE";
    }
    if (attributes & kRelCascadeDelete) {
        fk += " ON DELETE CASCADE";
    }
    return fk;
}

// Writes the record of one field pair; a relation over two fields takes two records with the same
// name and different seq. The values go in by position, without a column list, so their order must
// agree with the columns in kRelationsTableBody.
std::string gfn_RelationRecord(const std::string& name, size_t seq, const std::string& priTable,
                               const std::string& priField, const std::string& outTable,
                               const std::string& outField, int32_t attributes) {
    return std::string("INSERT INTO ") + kRelationsTable + " VALUES (" + SqlText(name) + ", " +
           std::to_string(seq) + ", " + SqlText(priTable) + ", " + SqlText(priField) + ", " +
           SqlText(outTable) + ", " + SqlText(outField) + ", " + std::to_string(attributes) + ")";
}

// SQLite takes only a column's affinity from these words: text for TEXT and LONGTEXT, real for
// DOUBLE, none for BLOB, numeric for the others. It enforces neither the range nor the length they
// suggest, which is why gfn_ColumnDefinition adds CHECK clauses.
std::string gfn_ColumnTypeName(int16_t type, int16_t size) {
    switch (type) {
        case kFldBoolean:
            return "BIT";
        case kFldByte:
            return "BYTE";
        case kFldInteger:
            return "SHORT";
        case kFldLong:
            return "LONG";
        case kFldCurrency:
            return "CURRENCY";
        case kFldSingle:
            return "SINGLE";
        case kFldDouble:
            return "DOUBLE";
        case kFldDate:
            return "DATETIME";
        case kFldText: {
            // A size of 0 or less means the full 255 characters; 50 gives TEXT(50) and 300 is
            // refused.
            const int n = size <= 0 ? 255 : size;
            if (n > 255) {
                throw RuntimeFault(3259, "Invalid field data type.");
            }
            return "TEXT(" + std::to_string(n) + ")";
        }
        case kFldBinary:
            return "BLOB";
        case kFldMemo:
            return "LONGTEXT";
        default:
            throw RuntimeFault(3259, "Invalid field data type.");
    }
}

// Builds the strict definition used for tables of the file: a byte field Qty becomes "Qty" BYTE
// CHECK ("Qty" BETWEEN 0 AND 255). An unknown type or an oversized text throws in
// gfn_ColumnTypeName, before any SQL is run.
std::string gfn_ColumnDefinition(const std::string& name, int16_t type, int16_t size) {
    // Texts compare and sort without regard to letter case: WHERE Name='LOBBY' finds
    // "Lobby", and "apple" sorts before "Lobby".
    static constexpr const char* kNoCase = " COLLATE NOCASE";
    const std::string col = gfn_QuoteIdent(name);
    const std::string decl = col + " " + gfn_ColumnTypeName(type, size);
    // Null still passes these checks, because SQLite refuses a row only when a CHECK is false, and
    // a comparison with Null is neither true nor false.
    auto range = [&](const char* lo, const char* hi) {
        return decl + " CHECK (" + col + " BETWEEN " + lo + " AND " + hi + ")";
    };
    switch (type) {
        case kFldByte:
            return range("0", "255");
        case kFldInteger:
            return range("-32768", "32767");
        case kFldLong:
            return range("-2147483648", "2147483647");
        // The default of 255 must stay the same as in gfn_ColumnTypeName, or the declared length
        // and the checked length would differ. For text values length() counts characters, not
        // bytes.
        case kFldText:
            return decl + kNoCase + " CHECK (length(" + col +
                   ") <= " + std::to_string(size <= 0 ? 255 : size) + ")";
        case kFldMemo:
            return decl + kNoCase;
        default:
            return decl;
    }
}

namespace {

// The schema of the file together with the connection's temporary tables.
constexpr const char* kAllSchema =
    "(SELECT type, name, tbl_name, sql FROM sqlite_master UNION ALL "
    "SELECT type, name, tbl_name, sql FROM sqlite_temp_master)";

}  // namespace

// Unlike gfn_ColumnDefinition, this adds no CHECK, so a temporary table takes values that are too
// long or out of range. Nothing is refused here, not even an unknown type; CreateField has already
// run each field through the strict function.
std::string gfn_LenientColumnDefinition(const std::string& name, int16_t type) {
    const std::string col = gfn_QuoteIdent(name);
    switch (type) {
        case kFldText:
        case kFldMemo:
            return col + " TEXT COLLATE NOCASE";
        case kFldBinary:
            return col + " BLOB";
        case kFldSingle:
        case kFldDouble:
        case kFldCurrency:
            return col + " REAL";
        // Integer affinity does not cut off fractions: 1.5 stored in such a column stays 1.5, so a
        // date that lands here keeps a fractional part.
        default:
            return col + " INTEGER";
    }
}

// Both sides go through lower() because SQLite matches table names without regard to ASCII case,
// while a plain = on the stored name would not. Temporary tables count too. A failed query gives
// false, just like a missing table.
bool clsDataBase::TableExists(const std::string& name) {
    std::unique_ptr<clsRecordSet> rs;
    return SelectDB(rs, "name", kAllSchema, "",
                    "type='table' AND lower(name)=lower(" + SqlText(name) + ")", "") == kDbDone;
}

// Looks only in the schema of the connection's temporary tables, so that AddTableConstraint can
// make a rebuilt table again in the place it came from.
bool clsDataBase::IsTemporaryTable(const std::string& name) {
    std::unique_ptr<clsRecordSet> rs;
    return SelectDB(rs, "name", "sqlite_temp_master", "",
                    "type='table' AND lower(name)=lower(" + SqlText(name) + ")", "") == kDbDone;
}

// Returns the CREATE TABLE text as the engine keeps it. AddTableConstraint takes it apart to
// rebuild the table, and SetKey searches it for a primary key.
std::string clsDataBase::TableSql(const std::string& name) {
    std::unique_ptr<clsRecordSet> rs;
    if (SelectDB(rs, "sql", kAllSchema, "",
                 "type='table' AND lower(name)=lower(" + SqlText(name) + ")", "") != kDbDone) {
        throw RuntimeFault(3265, "Item not found in this collection.");
    }
    return rs->Fields(0).AsText();
}

namespace {

// Sorting by cid gives the columns in the order of the table's definition. An unknown table gives
// an empty list, not a fault.
std::vector<std::string> ColumnNames(clsDataBase& db, const std::string& table) {
    std::unique_ptr<clsRecordSet> rs;
    std::vector<std::string> names;
    if (db.SelectDB(rs, "name", "pragma_table_info(" + SqlText(table) + ")", "", "", "cid") ==
        kDbDone) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            names.push_back(rs->Fields(0).AsText());
        }
    }
    return names;
}

// The column list is read afresh on each call, so fields added just before are found.
bool HasColumn(clsDataBase& db, const std::string& table, const std::string& column) {
    for (const auto& n : ColumnNames(db, table)) {
        if (Lower(n) == Lower(column)) {
            return true;
        }
    }
    return false;
}

// True when the table has a primary key or unique index over exactly these columns.
bool HasUniqueIndexOn(clsDataBase& db, const std::string& table,
                      const std::vector<std::string>& columns) {
    // Sets of lower-case names make the order and letter case of the columns irrelevant: an index
    // over (A, B) serves a relation that lists b, a.
    std::set<std::string> wanted;
    for (const auto& c : columns) {
        wanted.insert(Lower(c));
    }
    std::unique_ptr<clsRecordSet> idx;
    // The column name unique is an SQL keyword and has to be quoted. Primary keys are listed here
    // because LONG is not the exact word INTEGER: a single key column declared INTEGER would
    // become the rowid itself, have no index and not be found.
    if (db.SelectDB(idx, "name", "pragma_index_list(" + SqlText(table) + ")", "", "`unique`=1",
                    "") != kDbDone) {
        return false;
    }
    for (; !idx->IsEOF(); idx->MoveNext()) {
        std::unique_ptr<clsRecordSet> cols;
        std::set<std::string> have;
        if (db.SelectDB(cols, "name", "pragma_index_info(" + SqlText(idx->Fields(0).AsText()) + ")",
                        "", "", "") == kDbDone) {
            for (; !cols->IsEOF(); cols->MoveNext()) {
                have.insert(Lower(cols->Fields(0).AsText()));
            }
        }
        // The sets must be equal, not just overlap: a key over A and B does not make A unique by
        // itself.
        if (have == wanted) {
            return true;
        }
    }
    return false;
}

// The column definitions and constraints of a table definition's body, split at the
// commas that stand outside parentheses and quotes.
std::vector<std::string> DefinitionItems(const std::string& body) {
    // For "A" TEXT(5) CHECK (length("A") <= 5), "B" LONG the result is two items. The depth count
    // keeps a comma inside parentheses, as in PRIMARY KEY ("A", "B"), from splitting a constraint.
    std::vector<std::string> items;
    std::string item;
    int depth = 0;
    char quote = 0;
    for (char c : body) {
        // Inside quotes only the same quote character has a meaning, so commas and parentheses in
        // a quoted name are passed over.
        if (quote != 0) {
            quote = c == quote ? 0 : quote;  // a doubled quote closes and reopens: no matter
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            items.push_back(item);
            item.clear();
            continue;
        }
        item += c;
    }
    // No comma follows the last item, so it is added here; an empty body gives one empty item.
    items.push_back(item);
    for (auto& i : items) {
        // AddTableConstraint looks for a column name at the very start of an item, so the blank
        // left after each comma has to go.
        i.erase(0, i.find_first_not_of(' '));
        i.erase(i.find_last_not_of(' ') + 1);
    }
    return items;
}

}  // namespace

// Takes the stored definition apart, marks the given columns NOT NULL, appends the constraint and
// replaces the table under the same name. All that is needed from the old table's schema is read
// before the savepoint, since dropping the table removes those entries. A failure inside the
// savepoint leaves the old table in place.
void clsDataBase::AddTableConstraint(const std::string& table, const std::string& constraint,
                                     const std::vector<std::string>& notNullColumns) {
    std::string sql = TableSql(table);
    size_t open = sql.find('(');
    size_t close = sql.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        throw RuntimeFault(kFaultInternal, "Unreadable table definition of " + table);
    }
    const std::string tmp = "teron_rebuild_" + table;
    // A temporary table rebuilt with a plain CREATE TABLE would move into the file.
    const std::string create = IsTemporaryTable(table) ? "CREATE TEMP TABLE " : "CREATE TABLE ";
    std::string body = "(";
    for (auto item : DefinitionItems(sql.substr(open + 1, close - open - 1))) {
        for (const auto& column : notNullColumns) {
            // This is a test for a prefix. The closing quote and the blank belong to it, so "Id"
            // does not match "IdNo". Constraints begin with the word CONSTRAINT and so are left
            // alone.
            if (Lower(item).rfind(Lower(gfn_QuoteIdent(column)) + " ", 0) == 0) {
                item += " NOT NULL";
            }
        }
        // Each old item can end in a comma because the new constraint always follows. It must come
        // last: SQLite wants table constraints after all columns.
        body += item + ", ";
    }
    body += constraint + ")";
    // An empty table (every table of a file being built) is simply made again: renaming a
    // copy makes the engine re-read the whole schema, which is slow for a file of many
    // tables.
    std::unique_ptr<clsRecordSet> anyRow;
    // LIMIT can ride along in the table argument because no condition or order follows it. Only
    // kDbNoRows counts as empty, so a failed read leads to the path that copies rows, not to the
    // one that simply drops the table.
    const bool empty =
        SelectDB(anyRow, "1", gfn_QuoteIdent(table) + " LIMIT 1", "", "", "") == kDbNoRows;
    // The indexes and triggers that are not part of the table's definition go with the old
    // table.
    std::vector<std::string> indexSql;
    {
        std::unique_ptr<clsRecordSet> rs;
        // Indexes the engine makes for PRIMARY KEY and UNIQUE constraints have a Null sql and come
        // back with the definition, so they are left out here. For a temporary table the list
        // includes the number triggers made by CreateField.
        if (SelectDB(rs, "sql", kAllSchema, "",
                     "type IN ('index','trigger') AND sql IS NOT NULL AND "
                     "lower(tbl_name)=lower(" +
                         SqlText(table) + ")",
                     "") == kDbDone) {
            for (; !rs->IsEOF(); rs->MoveNext()) {
                indexSql.push_back(rs->Fields(0).AsText());
            }
        }
    }

    InSchemaSavepoint("teron_rebuild", [&] {
        // Inside a transaction the relation checks stay on, and dropping a table that holds
        // rows would run the cascading deletes of the tables below it: such a rebuild is
        // refused rather than losing rows.
        if (!empty && ForeignKeysEnforced()) {
            throw RuntimeFault(kFaultInternal, "Table " + table +
                                                   " holds rows and cannot be rebuilt inside a "
                                                   "transaction.");
        }
        if (empty) {
            ExecOrThrow("DROP TABLE " + gfn_QuoteIdent(table));
            ExecOrThrow(create + gfn_QuoteIdent(table) + " " + body);
        } else {
            // The rows are copied before the old table is dropped, and the rename comes after the
            // drop because until then the name is taken. SELECT * fits because the rebuilt body
            // keeps the columns in their old order.
            ExecOrThrow(create + gfn_QuoteIdent(tmp) + " " + body);
            ExecOrThrow("INSERT INTO " + gfn_QuoteIdent(tmp) + " SELECT * FROM " +
                        gfn_QuoteIdent(table));
            ExecOrThrow("DROP TABLE " + gfn_QuoteIdent(table));
            ExecOrThrow("ALTER TABLE " + gfn_QuoteIdent(tmp) + " RENAME TO " +
                        gfn_QuoteIdent(table));
        }
        // These statements name the table, so they can run only once it exists again under its own
        // name.
        for (const auto& s : indexSql) {
            ExecOrThrow(s);
        }
    });
}

// Runs body so that its changes are kept as a whole or undone as a whole, and passes its exception
// on. Calls may nest: AddRelation's body reaches this method again through AddTableConstraint, and
// the inner savepoint then lies within the outer one.
void clsDataBase::InSchemaSavepoint(const std::string& name, const std::function<void()>& body) {
    // Outside a transaction the relation checks are switched off for the whole schema
    // change, so that dropping a rebuilt table runs no cascading action. Inside one they
    // cannot be switched off (the engine ignores the switch there).
    const bool outside = !InTransaction();
    // This must come before SAVEPOINT, which itself opens a transaction when none is open; after
    // it the switch would have no effect.
    if (outside) {
        ExecOrThrow("PRAGMA foreign_keys=OFF");
    }
    auto restore = [&] {
        if (outside) {
            Execute("PRAGMA foreign_keys=ON");
        }
    };
    // With no savepoint there is nothing to roll back, but the relation checks must still be
    // switched on again.
    if (Execute("SAVEPOINT " + name) != ExecOutcome::Done) {
        restore();
        throw RuntimeFault(kFaultInternal, m_LastError);
    }
    try {
        body();
        // The release is inside the try block, so a release that fails is rolled back like a
        // failing body.
        ExecOrThrow("RELEASE " + name);
    } catch (...) {
        // The message is saved because the statements of the clean-up may replace m_LastError
        // before the caller reads it.
        std::string error = m_LastError;
        MarkEveryTable();
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE must follow.
        // Otherwise the transaction would remain open and switching the relation checks back on in
        // restore would be ignored.
        Execute("ROLLBACK TO " + name);
        Execute("RELEASE " + name);
        restore();
        m_LastError = error;
        throw;
    }
    restore();
}

// Asks the engine for the actual state instead of using InTransaction. Under AddRelation a
// savepoint is already open, yet the checks may have been switched off before it, and then a table
// with rows can still be rebuilt.
bool clsDataBase::ForeignKeysEnforced() {
    std::unique_ptr<clsRecordSet> rs;
    return SelectDB(rs, "foreign_keys", "pragma_foreign_keys", "", "", "") == kDbDone &&
           rs->Fields(0).AsLong() != 0;
}

// Writes nothing to the file: the name is kept in m_TableDef until CreateField stores the table. A
// second call replaces a definition that is still waiting.
int16_t clsDataBase::CreateTable(const std::string& TableName, bool Temporary) {
    if (m_Database == nullptr || TableName.empty()) {
        sb_DspDBErr(kSchemaCreateTable, TableName);
        return kFalse;
    }
    m_TableDef = std::make_unique<TableDef>(TableDef{TableName, {}, Temporary});
    return kTrue;
}

// Needs a CreateTable call first. The table stored is the one named there; TableName serves only
// the error report. Faults do not leave this method: they are reported and become kFalse.
int16_t clsDataBase::CreateField(const std::string& TableName,
                                 const std::vector<std::string>& FieldName,
                                 const std::vector<int16_t>& Ftype,
                                 const std::vector<int16_t>& Fsize, int16_t Cnt) {
    try {
        if (m_Database == nullptr || !m_TableDef) {
            throw RuntimeFault(kFaultInternal, "No table definition.");
        }
        for (int i = 0; i < Cnt; ++i) {
            FieldDef f{At(FieldName, i), At(Ftype, i), At(Fsize, i)};
            gfn_ColumnDefinition(f.Name, f.Type, f.Size);  // refuses a type it does not know
            m_TableDef->Fields.push_back(f);
        }
        if (m_TableDef->Fields.empty() || TableExists(m_TableDef->Name)) {
            throw RuntimeFault(3010, "Table '" + m_TableDef->Name + "' already exists.");
        }
        const bool temp = m_TableDef->Temporary;
        const std::string table = gfn_QuoteIdent(m_TableDef->Name);
        std::string sql = (temp ? "CREATE TEMP TABLE " : "CREATE TABLE ") + table + " (";
        // Collects one assignment for each number column of a temporary table. The CASE has no
        // ELSE, so a value whose type is neither integer nor real yields Null. Column affinity
        // acts first: '12' is already the number 12, while 'abc' is still text and becomes Null.
        std::string toNull;
        for (size_t i = 0; i < m_TableDef->Fields.size(); ++i) {
            const auto& f = m_TableDef->Fields[i];
            sql += (i > 0 ? ", " : "") + (temp ? gfn_LenientColumnDefinition(f.Name, f.Type)
                                               : gfn_ColumnDefinition(f.Name, f.Type, f.Size));
            if (temp && f.Type != kFldText && f.Type != kFldMemo && f.Type != kFldBinary) {
                const std::string c = gfn_QuoteIdent(f.Name);
                toNull += std::string(toNull.empty() ? "" : ", ") + c + "=CASE WHEN typeof(" + c +
                          ") IN ('integer','real') THEN " + c + " END";
            }
        }
        ExecOrThrow(sql + ")");
        if (!toNull.empty()) {
            // A value that is no number in a number column becomes Null; the row stays.
            for (const char* when : {"INSERT", "UPDATE"}) {
                // AFTER triggers see the stored row, and rowid=NEW.rowid limits the correction to
                // it. The table must exist first, so this follows its CREATE statement.
                ExecOrThrow("CREATE TEMP TRIGGER " +
                            gfn_QuoteIdent(m_TableDef->Name + "_" + when + "_numbers") + " AFTER " +
                            when + " ON " + table + " BEGIN UPDATE " + table + " SET " + toNull +
                            " WHERE rowid=NEW.rowid; END");
            }
        }
        return kTrue;
    } catch (const std::exception&) {
        sb_DspDBErr(kSchemaCreateField, TableName);
        return kFalse;
    }
}

int16_t clsDataBase::SetKey(const std::string& TableName, const std::vector<std::string>& KeyName,
                            const std::vector<int16_t>& Primary, const std::vector<int16_t>& Unique,
                            int16_t Cnt, const std::string& IndexName) {
    // Holds the field being worked on for the error report; starting with the first name lets a
    // failure before the loop name a field too.
    std::string current = KeyName.empty() ? std::string() : KeyName.front();
    try {
        if (m_Database == nullptr || !TableExists(TableName) || IndexName.empty()) {
            throw RuntimeFault(3265, "Item not found in this collection.");
        }
        std::vector<std::string> keyNames;
        bool primary = false;
        bool unique = false;
        for (int i = 0; i < Cnt; ++i) {
            current = At(KeyName, i);
            if (!HasColumn(*this, TableName, current)) {
                throw RuntimeFault(3265, "Item not found in this collection.");
            }
            keyNames.push_back(current);
            // The flags of the last field decide.
            primary = At(Primary, i) != 0;
            unique = At(Unique, i) != 0;
        }
        if (keyNames.empty()) {
            throw RuntimeFault(3264, "No field defined--cannot append TableDef or Index.");
        }
        // A primary or unique key becomes a constraint and needs the table rebuilt; a plain index
        // is a statement of its own and leaves the table as it is.
        if (primary || unique) {
            // The search relies on the capitals that gfn_KeyConstraint writes, so the two must be
            // changed together.
            if (primary && TableSql(TableName).find("PRIMARY KEY") != std::string::npos) {
                throw RuntimeFault(3283, "Primary key already exists.");
            }
            // A key field never holds Null: a row without its key is refused like a
            // duplicate.
            AddTableConstraint(TableName, gfn_KeyConstraint(IndexName, keyNames, primary),
                               primary ? keyNames : std::vector<std::string>());
        } else {
            // Index names share one namespace across the tables of a schema, so the table name
            // goes in front: two tables may each have an index ByName.
            ExecOrThrow("CREATE INDEX " + gfn_QuoteIdent(TableName + "." + IndexName) + " ON " +
                        gfn_QuoteIdent(TableName) + " (" + IdentList(keyNames) + ")");
        }
        return kTrue;
    } catch (const std::exception&) {
        sb_DspDBErr(kSchemaSetKey, TableName + "(" + current + ")");
        return kFalse;
    }
}

void clsDataBase::EnsureRelationsTable() {
    ExecOrThrow(std::string("CREATE TABLE IF NOT EXISTS ") + kRelationsTable + kRelationsTableBody);
}

// All checks come before the savepoint, so a refused relation leaves no record and no constraint;
// only the relations table may have been created. The two tables are taken from the first pair,
// and the fields of every pair are looked up in them.
void clsDataBase::AddRelation(const std::string& name, const std::vector<RelationPair>& pairs,
                              int32_t attributes) {
    if (m_Database == nullptr || name.empty() || pairs.empty()) {
        throw RuntimeFault(3265, "Item not found in this collection.");
    }
    const std::string& pri = pairs.front().PriTable;
    const std::string& out = pairs.front().OutTable;
    if (!TableExists(pri) || !TableExists(out)) {
        throw RuntimeFault(3265, "Item not found in this collection.");
    }
    std::vector<std::string> priCols;
    std::vector<std::string> outCols;
    for (const auto& p : pairs) {
        if (!HasColumn(*this, pri, p.PriField) || !HasColumn(*this, out, p.OutField)) {
            throw RuntimeFault(3265, "Item not found in this collection.");
        }
        priCols.push_back(p.PriField);
        outCols.push_back(p.OutField);
    }
    const bool enforced = (attributes & kRelNotEnforced) == 0;
    // SQLite accepts a foreign key whose target is not unique and fails only later, when rows are
    // written, so this is checked up front. A relation that is not enforced is only recorded and
    // needs no such index.
    if (enforced && !HasUniqueIndexOn(*this, pri, priCols)) {
        throw RuntimeFault(3367,
                           "No unique index found for the referenced field of the "
                           "primary table.");
    }
    // Must come before the name query, which expects kDbNoRows and not a missing table.
    EnsureRelationsTable();
    std::unique_ptr<clsRecordSet> rs;
    if (SelectDB(rs, "Name", kRelationsTable, "", "lower(Name)=lower(" + SqlText(name) + ")", "") !=
        kDbNoRows) {
        throw RuntimeFault(3012, "Object '" + name + "' already exists.");
    }
    // One savepoint covers the records and the rebuild, so a relation is never recorded as
    // enforced without its constraint.
    InSchemaSavepoint("teron_relation", [&] {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const auto& p = pairs[i];
            ExecOrThrow(gfn_RelationRecord(name, i, p.PriTable, p.PriField, p.OutTable, p.OutField,
                                           attributes));
        }
        if (enforced) {
            // The constraint belongs to the table that refers to the other, so out is rebuilt and
            // pri stays as it is.
            AddTableConstraint(out,
                               gfn_RelationConstraint(name, pri, priCols, outCols, attributes));
        }
    });
}

// Makes a separate relation of one field pair for each index. It stops at the first failure and
// keeps what came before: if index 2 fails, relations 0 and 1 stay.
int16_t clsDataBase::SetRelation(const std::vector<std::string>& PriTableName,
                                 const std::vector<std::string>& PriFieldName,
                                 const std::vector<std::string>& OutTableName,
                                 const std::vector<std::string>& OutFieldName,
                                 const std::vector<std::string>& RelationName, int32_t Attributes,
                                 int16_t Cnt) {
    for (int i = 0; i < Cnt; ++i) {
        try {
            AddRelation(At(RelationName, i),
                        {{At(PriTableName, i), At(PriFieldName, i), At(OutTableName, i),
                          At(OutFieldName, i)}},
                        Attributes);
        } catch (const std::exception&) {
            // The fault may have come from a list that is too short, so the sizes are tested here
            // before the names are read for the report.
            std::string pri = static_cast<size_t>(i) < PriTableName.size() ? PriTableName[i] : "";
            std::string out = static_cast<size_t>(i) < OutTableName.size() ? OutTableName[i] : "";
            sb_DspDBErr(kSchemaSetRelation, pri + "-" + out);
            return kFalse;
        }
    }
    return kTrue;
}

// Makes a single relation over Cnt field pairs. Only entry 0 of the table and relation names is
// read, so these lists need just one entry, while the field lists need Cnt. A count of 0 is
// refused by AddRelation.
int16_t clsDataBase::SetPluralRelation(const std::vector<std::string>& PriTableName,
                                       const std::vector<std::string>& PriFieldName,
                                       const std::vector<std::string>& OutTableName,
                                       const std::vector<std::string>& OutFieldName,
                                       const std::vector<std::string>& RelationName,
                                       int32_t Attributes, int16_t Cnt) {
    try {
        std::vector<RelationPair> pairs;
        for (int i = 0; i < Cnt; ++i) {
            pairs.push_back({At(PriTableName, 0), At(PriFieldName, i), At(OutTableName, 0),
                             At(OutFieldName, i)});
        }
        AddRelation(At(RelationName, 0), pairs, Attributes);
        return kTrue;
    } catch (const std::exception&) {
        std::string pri = PriTableName.empty() ? "" : PriTableName.front();
        std::string out = OutTableName.empty() ? "" : OutTableName.front();
        sb_DspDBErr(kSchemaSetRelation, pri + "-" + out);
        return kFalse;
    }
}

// Adds columns in place, without a rebuild. Rows already in the table get Null in the new column,
// which its CHECK lets through.
int16_t clsDataBase::AddField(const std::string& TableName,
                              const std::vector<std::string>& FieldName,
                              const std::vector<int16_t>& Ftype, const std::vector<int16_t>& Fsize,
                              int16_t Cnt) {
    try {
        if (m_Database == nullptr || !TableExists(TableName)) {
            throw RuntimeFault(3265, "Item not found in this collection.");
        }
        for (int i = 0; i < Cnt; ++i) {
            // Each field is stored at once; fields added before a failure stay.
            ExecOrThrow("ALTER TABLE " + gfn_QuoteIdent(TableName) + " ADD COLUMN " +
                        gfn_ColumnDefinition(At(FieldName, i), At(Ftype, i), At(Fsize, i)));
        }
        return kTrue;
    } catch (const std::exception&) {
        sb_DspDBErr(kSchemaCreateField, TableName);
        return kFalse;
    }
}

int16_t clsDataBase::RunSchemaScript(const std::string& script) {
    if (m_Database == nullptr) {
        m_LastError = "No database is open.";
        return kFalse;
    }
    MarkEveryTable();  // a change of the schema
    char* error = nullptr;
    // The statements run one after another up to the first that fails. No savepoint is set here,
    // so earlier ones stay in effect unless the script opens a transaction itself.
    if (sqlite3_exec(m_Database, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        NoteFailure();
        if (error != nullptr) {
            m_LastError = error;
        }
        // The message was allocated by SQLite and must be freed with its own function, after the
        // text has been copied; a null pointer is allowed.
        sqlite3_free(error);
        return kFalse;
    }
    return kTrue;
}
