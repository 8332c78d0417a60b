#pragma once
// The comparison's tests: a sample project made as a user makes one (teron_demoproject's
// writer), written once for the whole run, copies of it to change, raw SQLite on the copies
// (the changes a test makes are the file's, not the program's), and the delivered master texts
// open in g_MasterDb.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectRows.h"
#include "data/records/DspCtrlInf.h"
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

// The languages a text is written in.
inline constexpr int16_t kLanguages[] = {kLangJap, kLangEng, kLangGer, kLangFra};

// A caption in the language set, as the master text database open in g_MasterDb holds it.
std::string gfn_CaptionText(typCaptionRef ref);

// Small views of the comparison's own over real tables: KZ units named and slots with a name,
// a module and an initial volume, so that the engine's steps can be run on what a test names.
std::vector<typTableView> gfn_FixtureViews();

// Answers a Show or ShownWhile function of the declaration from one row, and notes what it
// reads: the row's columns by name, and whether the shown column's own value.
class clsReadingContext : public clsShowContext {
  public:
    clsReadingContext(const typRowSet& set, const std::vector<DbValue>& row,
                      const typSettingView& setting, const DbValue& value)
        : m_Set(set), m_Row(row), m_Setting(setting), m_Value(value) {}
    const std::string& Table() const override { return m_Set.Def->Name; }
    const typSettingView& Setting() const override { return m_Setting; }
    const DbValue& Value() const override;
    const DbValue& Column(const std::string& name) const override;
    // The columns of the setting's own run make one setting with it: not noted.
    const DbValue& RunColumn(int16_t n) const override;
    std::string Caption(typCaptionRef ref) const override;
    std::string NameOf(const std::string& table, const std::vector<int64_t>& key,
                       bool& found) const override;

    mutable std::set<std::string> Read;
    mutable bool ValueRead = false;

  private:
    const typRowSet& m_Set;
    const std::vector<DbValue>& m_Row;
    const typSettingView& m_Setting;
    const DbValue& m_Value;
};

// The whole file's bytes.
std::string gfn_FileBytes(const std::string& path);
