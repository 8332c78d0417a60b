// The running main window against the simulated unit on a pseudo-terminal: Download sends
// the open project behind the real communication dialog through QtCommLink at 19200 baud,
// and Upload reads it back into a new file, made and sized by the new-project command.
#include <QTest>

#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"
#include "shell/frmMain.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"

namespace {

class TransferOverPtyTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_CommSetting = {1, 4, 3, 1};
        UsePrivatePort();
        Serve();
    }
    // Runs a Communication menu item and waits until its operation has ended.
    void RunComm(frmMain& window, int16_t item) {
        ASSERT_TRUE(window.ItemAction(kMenuComm, item)->isEnabled());
        window.ItemAction(kMenuComm, item)->trigger();
        ASSERT_TRUE(gfn_CommEnds(60000));
    }
};

TEST_F(TransferOverPtyTest, DownloadThenUploadIntoANewFile) {
    const std::string site = NewProject("site.md2");
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    ASSERT_EQ(g_CommState, 1) << (Shown().empty() ? "" : Shown()[0]);
    Dialog.Choose(site);
    window.ItemAction(kMenuFile, 1)->trigger();
    ASSERT_EQ(g_ProjectPath, site);
    RunComm(window, 3);
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Unit->Records[0x20].size(), 1U);
    EXPECT_EQ(Unit->Records[0x21].size(), 8U);

    // Upload asks for a new file and sizes it in the system information dialog.
    Dialog.Choose(Folder.File("upload"));
    AnswerModal<frmSystemInf>([](frmSystemInf& d) { d.OkButton()->click(); });
    RunComm(window, 4);
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(g_ProjectPath, Folder.File("upload.md2"));
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "KZ-8400");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kzslot_tbl"), 8);
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The settings of this project are downloaded to the KZ main unit.\rDo "
                            "you want to start?",
                            "Download has finished.",
                            "The settings of the KZ main unit are uploaded into a new project "
                            "file.\rDo you want to create the file and start?",
                            "Upload has finished."}));
}

}  // namespace
