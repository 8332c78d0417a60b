#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

// A program folder of its own, a recording presenter and a small master database opened in
// g_MasterDb, whose messages show their number and inserts ("1003:cin_tbl"), so that a test
// can tell which message was shown with what. Both connections are closed afterwards.
class ProjectFileTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a new project file in the folder through g_ProjectDb and closes it again.
    std::string NewProjectFile(const std::string& name);

    // The texts of the boxes shown so far.
    BoxTexts Shown() const { return Presenter.Texts(); }

    // The number of rows of a table of the open project matching a condition.
    static int Count(const std::string& table, const std::string& where);
    // Adds a row to a table of the open project through InsertDB, naming its columns; the
    // columns not given stay Null. Returns InsertDB's result.
    static int16_t Insert(const std::string& table,
                          const std::vector<std::pair<std::string, long>>& values);

    TempFolder Folder;
    RecordingPresenter Presenter;
};

// Runs SQL on a file through SQLite directly and returns the rows, each as its column texts
// ("" for Null).
std::vector<std::vector<std::string>> gfn_QueryRaw(const std::string& path, const std::string& sql);
