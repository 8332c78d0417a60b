// The main window's serial link on a device that cannot be opened: start-up says which port
// and why, the driver lets go of the window's port and timers when the window goes, and an
// operation ends with one message at its first write that names the port and the cause.
#include <gmock/gmock.h>

#include <QTest>
#include <algorithm>

#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "data/app/IniFile.h"
#include "shell/IniSettings.h"
#include "shell/frmMain.h"
#include "ui/QtTestApp.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class MainWindowLinkTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        INIWriteSetting("Comm", "Device", Device, gfn_IniFilePath());
        g_CommSetting.Device = Device;
    }
    // The start-up's report of the port that did not open, taken off the boxes.
    void TakePortOpenReport() {
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, "An error occurred in InitMSComm.\r(8002) " + Cause);
        Presenter.Boxes.clear();
    }
    const std::string Device = Folder.File("no-such-tty");
    const std::string Cause =
        "The serial port " + Device + " cannot be opened: No such file or directory";
};

// The driver lives for the whole run, the window's port and link timers only as long as the
// window: an operation ended after the window went must not reach them.
TEST_F(MainWindowLinkTest, TheDriverLetsGoOfThePortAndTimersOfAWindowThatWent) {
    {
        frmMain window;
        window.Load();
        TakePortOpenReport();
        ASSERT_NE(g_CommDrv.Timers(), nullptr);
        ASSERT_NE(g_CommDrv.Port(), nullptr);
    }
    EXPECT_EQ(g_CommDrv.Timers(), nullptr);
    EXPECT_EQ(g_CommDrv.Port(), nullptr);
}

TEST_F(MainWindowLinkTest, ADownloadWithoutAPortEndsWithOneMessageAndOneLogLine) {
    const std::string site = NewProject("site.md2");
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    TakePortOpenReport();
    Dialog.Choose(site);
    window.ItemAction(kMenuFile, 1)->trigger();
    ASSERT_EQ(g_ProjectPath, site);

    window.ItemAction(kMenuComm, 3)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, 60000));
    EXPECT_EQ(g_CommResult, 24);
    EXPECT_THAT(Shown(), ElementsAre(HasSubstr("Do you want to start?"),
                                     "Nothing could be sent to the KZ main unit.\r" + Cause));
    const std::string log = TempFolder::ReadAll(Folder.File("TeronComm.log"));
    EXPECT_THAT(
        log, HasSubstr("Error: Nothing could be sent to the KZ main unit. " + Cause + " (ApiHdl="));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

}  // namespace
