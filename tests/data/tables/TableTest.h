#pragma once
// A new, empty project file open in g_ProjectDb, with the presenter and master database of
// DataTest, and small helpers to put rows in and look at them without the table functions.
#include <string>
#include <utility>
#include <vector>

#include "support/DataTest.h"

class TableTest : public DataTest {
  protected:
    void SetUp() override;

    // Runs a statement on the open project through the database class; fails the test when
    // it does not run.
    static void Exec(const std::string& table, const std::string& values);
    // Runs SQL on the open project directly (work tables, triggers that make a write fail).
    static void Raw(const std::string& sql);
    // Makes every insert into table whose condition on NEW holds fail.
    static void FailInsertWhen(const std::string& table, const std::string& condition);
    // The rows of a query on the open project, each as its column texts ("" for Null).
    static std::vector<std::vector<std::string>> Query(const std::string& what,
                                                       const std::string& table,
                                                       const std::string& where = "",
                                                       const std::string& order = "");
    static int Count(const std::string& table, const std::string& where = "");
    // One value of a query, as text ("<null>" for Null, "<none>" without a row).
    static std::string Value(const std::string& column, const std::string& table,
                             const std::string& where);

    // The parent rows that keys 1 need: KZ unit 1 with slot 1 and RM 1, SF unit 1 of unit 1
    // with slot 1 and its SS row.
    static void AddKz(int kz);
    static void AddKzSlot(int kz, int slot);
    static void AddRm(int kz, int slot, int rm);
    static void AddSf(int sf, int kz);
    static void AddSfSlot(int sf, int slot);
    static void AddSs(int sf, int slot);

    // The texts of the boxes shown so far; a box counts as looked at only when the test
    // reads it (support/BoxList.h).
    BoxTexts Reports() const { return Presenter.Texts(); }
    // Whether a failure report named the procedure: reads one such report not read yet, so
    // that a report shown once more than the test asks for stays unseen and fails the test.
    bool Reported(const std::string& proc) const;
    // Whether a reader's failure on a value of the file was reported: the user told that the
    // open project is damaged (one such box read, as Reported reads one), and the database
    // error log naming the procedure.
    bool ReportedDamaged(const std::string& proc) const;
    // Whether the database error log names the procedure's failure on a value of the file.
    static bool LoggedDamaged(const std::string& proc);
};
