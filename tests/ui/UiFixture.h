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
            file, {{0, 99, "Save the changes?", 1, 3}, {0, 102, "Failure in **.//(**) **", 0, 0}});
        gsb_ExecRaw(file,
                    "CREATE TABLE Font (Id INTEGER, Dat_Jap, Dat_Eng, Dat_Ger, Dat_Fra, Dat_Other);"
                    "INSERT INTO Font VALUES (1,'j','Header Font','g','f','o');"
                    "INSERT INTO Font VALUES (2,'j','Cell Font','g','f','o');");
        ASSERT_EQ(g_MasterDb.OpenDB(file), kTrue);
    }
    void TearDown() override { g_MasterDb.CloseDB(); }

    // The routine names of the failure reports shown, in order (another box by its whole
    // text), compared as a whole list (support/BoxList.h).
    BoxParts Reports() const {
        return Presenter.Texts().Parts([](const std::string& text) {
            const size_t at = text.find("Failure in ");
            if (at == std::string::npos) {
                return text;
            }
            const size_t start = at + 11;
            return text.substr(start, text.find('.', start) - start);
        });
    }

    TempFolder Folder;
    RecordingPresenter Presenter;
};
