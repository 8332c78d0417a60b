#include "TableTest.h"

#include <sqlite3.h>

#include "data/app/DbErrLog.h"
#include "data/project/CreateDb.h"

// The base set-up comes first because the file is created in its Folder. A fatal failure here
// keeps the test body from running.
void TableTest::SetUp() {
    DataTest::SetUp();
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("tables.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
}

// No column list is given, so the values have to cover the table's columns in their order.
void TableTest::Exec(const std::string& table, const std::string& values) {
    ASSERT_EQ(g_ProjectDb.InsertDB(table, "", values), kDbDone) << table << values;
}

void TableTest::Raw(const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "") << " in: " << sql;
}

// The trigger is named after the table, so a second call for the same table in one test fails on
// the duplicate name. ABORT undoes the refused statement but leaves a surrounding transaction
// open.
void TableTest::FailInsertWhen(const std::string& table, const std::string& condition) {
    Raw("CREATE TRIGGER fail_" + table + " BEFORE INSERT ON " + table + " WHEN " + condition +
        " BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
}

std::vector<std::vector<std::string>> TableTest::Query(const std::string& what,
                                                       const std::string& table,
                                                       const std::string& where,
                                                       const std::string& order) {
    std::unique_ptr<clsRecordSet> rs;
    std::vector<std::vector<std::string>> rows;
    // A failed query looks the same as one without rows.
    if (g_ProjectDb.SelectDB(rs, what, table, "", where, order) != kDbDone) {
        return rows;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        std::vector<std::string> row;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            // Null is written as "<null>", which keeps it apart from an empty text.
            row.push_back(rs->Fields(i).IsNull() ? "<null>" : rs->Fields(i).AsText());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int TableTest::Count(const std::string& table, const std::string& where) {
    auto rows = Query("count(*)", table, where);
    // count(*) gives a row even when nothing matches, so 0 means no rows and -1 means that the
    // query failed.
    return rows.empty() ? -1 : std::stoi(rows[0][0]);
}

std::string TableTest::Value(const std::string& column, const std::string& table,
                             const std::string& where) {
    auto rows = Query(column, table, where);
    // Takes the first row without an order, so the condition should select a single row.
    return rows.empty() ? "<none>" : rows[0][0];
}

void TableTest::AddKz(int kz) {
    ASSERT_EQ(g_ProjectDb.InsertDB("kz_tbl", "KZId", "(" + std::to_string(kz) + ")"), kDbDone);
}

void TableTest::AddKzSlot(int kz, int slot) {
    ASSERT_EQ(g_ProjectDb.InsertDB("kzslot_tbl", "KZId,KZSlotNo",
                                   "(" + std::to_string(kz) + "," + std::to_string(slot) + ")"),
              kDbDone);
}

void TableTest::AddRm(int kz, int slot, int rm) {
    ASSERT_EQ(g_ProjectDb.InsertDB("rm_tbl", "KZId,KZSlotNo,RMNo",
                                   "(" + std::to_string(kz) + "," + std::to_string(slot) + "," +
                                       std::to_string(rm) + ")"),
              kDbDone);
}

// Needs the KZ row first; note the argument order, AddSf(2, 1) writes SF 2 under KZ 1.
void TableTest::AddSf(int sf, int kz) {
    ASSERT_EQ(g_ProjectDb.InsertDB("sf_tbl", "SFId,KZId",
                                   "(" + std::to_string(sf) + "," + std::to_string(kz) + ")"),
              kDbDone);
}

void TableTest::AddSfSlot(int sf, int slot) {
    ASSERT_EQ(g_ProjectDb.InsertDB("sfslot_tbl", "SFId,SFSlotNo",
                                   "(" + std::to_string(sf) + "," + std::to_string(slot) + ")"),
              kDbDone);
}

void TableTest::AddSs(int sf, int slot) {
    ASSERT_EQ(g_ProjectDb.InsertDB("ss_tbl", "SFId,SFSlotNo",
                                   "(" + std::to_string(sf) + "," + std::to_string(slot) + ")"),
              kDbDone);
}

bool TableTest::Reported(const std::string& proc) const {
    // The full stop closes the name, so a longer name that starts with proc does not match.
    return !Reports().NextUnseen(testing::StartsWith("Failure in " + proc + ".")).empty();
}

bool TableTest::ReportedDamaged(const std::string& proc) const {
    const std::string told = "The project file " + g_ProjectDb.FileName() + " cannot be read.";
    // The box is read first and stays read even if the log then lacks the entry.
    return !Reports().NextUnseen(testing::StartsWith(told)).empty() && LoggedDamaged(proc);
}

bool TableTest::LoggedDamaged(const std::string& proc) {
    // The quote before the name and the colon after it make this match the whole name. Looking
    // does not use up the entry.
    return TempFolder::ReadAll(gfn_DbErrLogPath()).find("\"" + proc + ": ") != std::string::npos;
}
