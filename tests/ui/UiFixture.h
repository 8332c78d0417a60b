#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "QtTestApp.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

// English columns, a recording presenter and a small master database open in g_MasterDb with
// the common messages 0/99 and 0/102 and font 1 "Header Font", font 2 "Cell Font".
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gfn_TestApp();
        gsb_SetLanguage(kLangEng);
        const std::string file = Folder.File("Teron.mdb");
        gfn_WriteMasterFixture(
            file, {{0, 99, "Save the changes?", 1, 3}, {0, 102, "Failure in **.//**", 0, 0}});
        gsb_ExecRaw(file,
                    "CREATE TABLE Font (Id INTEGER, Dat_Jap, Dat_Eng, Dat_Ger, Dat_Fra, Dat_Other);"
                    "INSERT INTO Font VALUES (1,'j','Header Font','g','f','o');"
                    "INSERT INTO Font VALUES (2,'j','Cell Font','g','f','o');");
        ASSERT_EQ(g_MasterDb.OpenDB(file), kTrue);
    }
    void TearDown() override { g_MasterDb.CloseDB(); }

    // The routine names of the failure reports shown, in order.
    std::vector<std::string> Reports() const {
        std::vector<std::string> names;
        for (const std::string& text :
             Presenter.Texts().Matching(testing::HasSubstr("Failure in "))) {
            const size_t start = text.find("Failure in ") + 11;
            names.push_back(text.substr(start, text.find('.', start) - start));
        }
        return names;
    }

    TempFolder Folder;
    RecordingPresenter Presenter;
};
