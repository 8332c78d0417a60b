#pragma once
// The rows of a project file as the comparison and the listing read them: every declared
// column of a table (gfn_ProjectTables, runs spelt out), its rows in the order of the table's
// primary key taken as numbers, each table read once, when first asked for, through one
// connection that is only read (no statement writes, none is left open).
//
//     clsProjectRows rows(db);
//     const typRowSet& kz = rows.Table("kz_tbl");   // SELECT KZId, Name, ... ORDER BY KZId
//     kz.Find({2})                                  // KZ unit 2's cells, or nullptr
//
// A row is found by its key, never by its position, so that two files whose rows are stored
// in another order compare as equal.
//
// Read for one pass (the comparison and the listing go through the tables once, in order), a
// table's rows go when the pass is done with them (Done), and only its keys and names stay for
// the rows of later tables that name it; a later read of its rows reads them again. So the
// rows of the whole file are never held at once, and the memory one table held serves the next.
//
// Read through the program's own connection (a clsDataBase), each table is marked with the
// table's change mark as it is read (clsDataBase::ChangeMark). A reading made later of the same
// connection, after an earlier one, takes from it every table whose mark has not moved since:
// the same rows, shared, not read again. A take reads the project again after each round of
// its edits, and most tables are not touched by a round.
//
//     clsProjectRows before(g_ProjectDb);           // every table read as asked for
//     ... edits of amp_tbl ...
//     clsProjectRows now(g_ProjectDb, &before);     // amp_tbl read again; kz_tbl is before's
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/db/DbValue.h"
#include "data/project/ProjectSchema.h"

// One table of one file.
struct typRowSet {
    const typTableDef* Def = nullptr;
    // The table's change mark on its connection when it was read (clsDataBase::ChangeMark);
    // 0 for rows read through a bare connection.
    uint64_t Mark = 0;
    bool Released = false;                   // the rows went (clsProjectRows::Done)
    std::vector<std::string> Fields;         // every column, runs spelt out, in file order
    std::vector<int> KeyFields;              // the primary key's columns in Fields
    std::vector<std::vector<int64_t>> Keys;  // each row's key, ascending
    std::vector<std::vector<DbValue>> Rows;  // each row's cells, in Fields' order
    std::unordered_map<std::string, int> ByName;
    int NameAt = -1;             // the column "Name", by which other rows name a row; -1 when none
    std::vector<DbValue> Names;  // each row's Name, beside Keys, once the rows went

    // The position of a column in Fields; -1 when the table has none of that name.
    int Index(const std::string& name) const;
    // The row whose key is key, or nullptr.
    const std::vector<DbValue>* Find(const std::vector<int64_t>& key) const;
    // The Name of the row whose key is key (nullptr when the table has no Name column); found
    // says whether there is such a row. Answered after the rows went as well.
    const DbValue* NameOf(const std::vector<int64_t>& key, bool& found) const;
};

class clsDataBase;

class clsProjectRows {
  public:
    // Reads through db, which must stay open while this lives; onePass: the rows of a table go
    // when Done is told so.
    explicit clsProjectRows(sqlite3* db, bool onePass = false) : m_Db(db), m_OnePass(onePass) {}
    // Reads the project open on db, each table marked; with earlier (a reading of the same
    // connection, which need not outlive this one), the tables it has read whose marks have
    // not moved since are its rows.
    explicit clsProjectRows(const clsDataBase& db, const clsProjectRows* earlier = nullptr);
    // The table's rows. Throws RuntimeFault 3265 for a table the project has not,
    // std::bad_alloc when the engine has no memory for the read, and std::runtime_error
    // with the engine's refusal in words (gfn_DbFileWords) when the file cannot be read.
    const typRowSet& Table(std::string_view name);
    // The table's keys and names (typRowSet::NameOf), its rows as well unless they went.
    const typRowSet& Named(std::string_view name);
    // The pass is done with the table's rows: in a one-pass read they go.
    void Done(std::string_view name);
    // The same rows to change in memory: a test shows many values of one cell this way
    // without writing a file for each.
    // Rows shared with another reading are copied first: that one keeps what it read.
    typRowSet& Edit(std::string_view name);

  private:
    using typTables = std::map<std::string, std::shared_ptr<typRowSet>, std::less<>>;

    typRowSet& Read(std::string_view name);
    // The earlier reading's rows of the table, when its mark has not moved since; else null.
    std::shared_ptr<typRowSet> Unchanged(std::string_view name) const;

    sqlite3* m_Db;
    bool m_OnePass = false;
    const clsDataBase* m_Marks = nullptr;
    // Found by a table's name as the views spell it, without a text made for each question.
    typTables m_Tables;
    // The tables an earlier reading had read when this one was made, with their marks.
    typTables m_Earlier;
};
