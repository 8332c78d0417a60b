#pragma once
// The comparison's tests: a sample project made as a user makes one (teron_demoproject's
// writer), written once for the whole run, copies of it to change, raw SQLite on the copies
// (the changes a test makes are the file's, not the program's), and the delivered master texts
// open in g_MasterDb.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectRows.h"
#include "support/DataTest.h"

// A raw read-write connection on a project file and its rows as the comparison reads them.
class RawProject {
  public:
    explicit RawProject(const std::string& path);
    ~RawProject();
    RawProject(const RawProject&) = delete;
    RawProject& operator=(const RawProject&) = delete;
    // Runs sql; fails the test when it fails.
    void Exec(const std::string& sql);
    int64_t Number(const std::string& sql);
    sqlite3* Handle() const { return m_Db; }
    // The rows, read afresh from the file's present state.
    clsProjectRows& Rows();

  private:
    sqlite3* m_Db = nullptr;
    std::unique_ptr<clsProjectRows> m_Rows;
};

class CompareTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    static void TearDownTestSuite();

    // A fresh copy of the sample named name in the test's folder.
    std::string SampleCopy(const std::string& name);
    // The sample the copies are made of.
    static const std::string& Sample();

    std::string m_Tmp;  // TMPDIR while the test runs

  private:
    std::string m_OldTmp;
    bool m_HadTmp = false;
};

// Small views of the comparison's own over real tables: KZ units named and slots with a name,
// a module and an initial volume, so that the engine's steps can be run on what a test names.
std::vector<typTableView> gfn_FixtureViews();

// The whole file's bytes.
std::string gfn_FileBytes(const std::string& path);
