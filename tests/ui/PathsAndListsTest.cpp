/*
 * Checks the helpers that shorten a date string, look a value up in a list and split a path into
 * folder, file name and extension. The tests also check which odd inputs pass silently and which
 * leave a report under the routine's name.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ProgramFolder.h"
#include "ui/common/PathsAndLists.h"

namespace {

class PathsAndListsTest : public UiTest {
  protected:
    void TearDown() override {
        // The path is global, and the folder test counts on finding it empty at its start.
        g_ProjectPath.clear();
        UiTest::TearDown();
    }
};

TEST_F(PathsAndListsTest, SummerTimeDatesShowMonthAndDay) {
    EXPECT_EQ(gfn_CnvStrToDate_ST("200403281000"), "03/28");
    EXPECT_EQ(gfn_CnvStrToDate_ST("20040315"), "03/15");
    // Characters 5 and 6 give the month, 7 and 8 the day; a missing part stays blank but the slash
    // remains.
    EXPECT_EQ(gfn_CnvStrToDate_ST("200403"), "03/");
    EXPECT_EQ(gfn_CnvStrToDate_ST(""), "/");
}

TEST_F(PathsAndListsTest, ListIndexIsTheFirstMatchOrZero) {
    EXPECT_EQ(gfn_GetListIndex({7, 3, 9, 3}, 3), 1);
    EXPECT_EQ(gfn_GetListIndex({7, 3}, 7), 0);
    // A missing value gives 0 just as a match at the first place does; only the empty list is
    // reported.
    EXPECT_EQ(gfn_GetListIndex({7, 3}, 4), 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(gfn_GetListIndex({}, 4), 0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"gfn_GetListIndex"});
}

TEST_F(PathsAndListsTest, FolderOfTheProjectOrOfTheProgram) {
    EXPECT_EQ(gfn_GetPath(), gfn_ProgramFolder(enmProgramFiles::Documents));
    g_ProjectPath = "/data/plant/site.md2";
    EXPECT_EQ(gfn_GetPath(), "/data/plant");
    g_ProjectPath = "/site.md2";
    // A file in the root keeps the slash as its folder, while a bare name has no folder.
    EXPECT_EQ(gfn_GetPath(), "/");
    g_ProjectPath = "site.md2";
    EXPECT_EQ(gfn_GetPath(), "");
    EXPECT_EQ(Reports(), std::vector<std::string>{"gfn_GetPath"});
}

TEST_F(PathsAndListsTest, FileNamesAndExtensions) {
    struct Case {
        const char* Path;
        const char* Name;
        const char* Extension;
    };
    for (const Case& c : {
             Case{"/data/log.csv", "log.csv", "csv"},
             Case{"plain", "plain", ""},
             Case{"/data/", "", ""},
             Case{"site.MD2", "site.MD2", "MD2"},
             Case{"/data/site.", "site.", ""},
             Case{"/data/archive.tar.md2", "archive.tar.md2", "md2"},
             // Mended: a dotted folder no longer lends its "extension" to a file without one.
             Case{"/home/u/my.data/site", "site", ""},
         }) {
        EXPECT_EQ(gfn_GetFileName(c.Path), c.Name) << c.Path;
        EXPECT_EQ(gfn_GetFileExtension(c.Path), c.Extension) << c.Path;
    }
}

}  // namespace
