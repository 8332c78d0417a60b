// The lookup tables of the download builders: read once while an operation runs, afresh
// once it has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MsgFixture.h"
#include "SeqFixture.h"
#include "comm/CommState.h"
#include "comm/messages/MsgLookups.h"
#include "data/db/DbGlobals.h"

namespace {

class MsgLookupsTest : public SeqTest {
  protected:
    // Deletes the last control output of the project.
    static void DropOneOutput() {
        ASSERT_EQ(g_ProjectDb.DeleteDB("cout_tbl", "rowid=(SELECT max(rowid) FROM cout_tbl)"),
                  kDbDone);
    }
};

TEST_F(MsgLookupsTest, AnOperationReadsThemOnceAndTheNextReadsThemAfresh) {
    gsb_NewUploadTarget(Folder.File("a.md2"));
    gsb_FillMsgProject(0);
    const int16_t all = gfn_LookCOuts().Count;
    ASSERT_GE(all, 4);
    DropOneOutput();
    EXPECT_EQ(gfn_LookCOuts().Count, all - 1) << "closed: every call reads the project";

    gsb_OpenMsgLookups();
    EXPECT_EQ(gfn_LookCOuts().Count, all - 1);
    DropOneOutput();
    EXPECT_EQ(gfn_LookCOuts().Count, all - 1) << "open: read once";
    gsb_CloseMsgLookups();
    EXPECT_EQ(gfn_LookCOuts().Count, all - 2);

    ASSERT_TRUE(Run(kCommDownload));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"msg0[2]"});
    DropOneOutput();
    EXPECT_EQ(gfn_LookCOuts().Count, all - 3) << "the download's end closed them";
}

}  // namespace
