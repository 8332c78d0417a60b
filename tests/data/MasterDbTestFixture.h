#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

// A small master database with the messages the readers show, open in g_MasterDb with the
// English columns for the length of a test. Tests add their own tables with Exec.
class MasterDbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gsb_SetLanguage(kLangEng);
        m_Path = gfn_WriteMasterFixture(
            m_Folder.File("Teron.mdb"),
            {{0, 102, "Failure in **.//(**) **", 0, 0}, {32, 1, "No report texts.", 0, 0}});
    }
    void TearDown() override {
        g_MasterDb.CloseDB();
        gsb_SetLanguage(kLangEng);
    }
    // Runs SQL on the file before it is opened, then opens it.
    void Exec(const std::string& sql) {
        g_MasterDb.CloseDB();
        gsb_ExecRaw(m_Path, sql);
    }
    void Open() { ASSERT_EQ(g_MasterDb.OpenDB(m_Path), kTrue); }

    // The procedure named in the first failure report shown, "" when none was shown.
    std::string ReportedProc() const {
        const std::string text = m_Shown.Texts().FirstMatching(testing::StartsWith("Failure in "));
        return text.empty() ? "" : text.substr(11, text.find('.') - 11);
    }

    TempFolder m_Folder;
    RecordingPresenter m_Shown;
    std::string m_Path;
};
