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
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/db/DbValue.h"
#include "data/project/ProjectSchema.h"

// One table of one file.
struct typRowSet {
    const typTableDef* Def = nullptr;
    std::vector<std::string> Fields;         // every column, runs spelt out, in file order
    std::vector<int> KeyFields;              // the primary key's columns in Fields
    std::vector<std::vector<int64_t>> Keys;  // each row's key, ascending
    std::vector<std::vector<DbValue>> Rows;  // each row's cells, in Fields' order
    std::unordered_map<std::string, int> ByName;
    int NameAt = -1;  // the column "Name", by which other rows name a row; -1 when none

    // The position of a column in Fields; -1 when the table has none of that name.
    int Index(const std::string& name) const;
    // The row whose key is key, or nullptr.
    const std::vector<DbValue>* Find(const std::vector<int64_t>& key) const;
};

class clsProjectRows {
  public:
    // Reads through db, which must stay open while this lives.
    explicit clsProjectRows(sqlite3* db) : m_Db(db) {}
    // The table's rows. Throws RuntimeFault 3265 for a table the project has not,
    // std::bad_alloc when the engine has no memory for the read, and std::runtime_error
    // with the engine's refusal in words (gfn_DbFileWords) when the file cannot be read.
    const typRowSet& Table(const std::string& name);

  private:
    sqlite3* m_Db;
    std::map<std::string, typRowSet> m_Tables;
};
