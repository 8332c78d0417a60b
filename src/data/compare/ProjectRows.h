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
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/db/DbValue.h"
#include "data/project/ProjectSchema.h"

// One table of one file.
struct typRowSet {
    const typTableDef* Def = nullptr;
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

class clsProjectRows {
  public:
    // Reads through db, which must stay open while this lives; onePass: the rows of a table go
    // when Done is told so.
    explicit clsProjectRows(sqlite3* db, bool onePass = false) : m_Db(db), m_OnePass(onePass) {}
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
    typRowSet& Edit(std::string_view name) { return const_cast<typRowSet&>(Table(name)); }

  private:
    typRowSet& Read(std::string_view name);

    sqlite3* m_Db;
    bool m_OnePass;
    // Found by a table's name as the views spell it, without a text made for each question.
    std::map<std::string, typRowSet, std::less<>> m_Tables;
};
