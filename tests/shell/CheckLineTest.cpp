// The checks end to end in the main window over a pseudo-terminal to the simulated unit at
// 19200 8E1: the dialogs from the Tools menu (the general check by its command), the
// unit's results from a check script, and a link fault.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <thread>

#include "CheckScript.h"
#include "ModalProbe.h"
#include "PtyUnitRunner.h"
#include "ShellTest.h"
#include "checks/CheckFrame.h"
#include "checks/qt/frmCnctChk.h"
#include "checks/qt/frmCnfgChk.h"
#include "checks/qt/frmGenChk.h"
#include "checks/qt/frmSvChk.h"
#include "comm/CommSettings.h"
#include "comm/CommState.h"
#include "comm/sim/SimKzUnit.h"
#include "shell/CommandRegistry.h"
#include "shell/frmMain.h"
#include "support/TempFolder.h"
#include "ui/QtTestApp.h"

namespace {

// The project of ShellTest::NewProject as the unit reports it, written by hand: KZ unit
// code 0 and eight empty slots; SF 1 present with ten empty slots (no state); SF 2 to 8 and
// RMs 1 to 8 absent.
std::string fn_MatchingReply() {
    std::string hex = "00" + std::string(16, '0') + "01";
    for (int s = 0; s < 10; ++s)
        hex += "00FE";
    for (int sf = 2; sf <= 8; ++sf) {
        hex += "00";
        for (int s = 0; s < 10; ++s)
            hex += "FEFE";
    }
    for (int rm = 1; rm <= 8; ++rm)
        hex += "00FEFE";
    return hex;
}

class CheckLineTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_ProjectPath = NewProject("site.md2");
        std::ofstream(Folder.File("Teron.ini")) << "[Comm]\nDevice=" << runner.DevicePath() << "\n";
        kz.Mode = 1;
    }
    void TearDown() override {
        window.reset();
        runner.Stop();
        if (m_Thread.joinable())
            m_Thread.join();
        ShellTest::TearDown();
    }
    // Loads the check script, starts the unit and the main window with its link open.
    void Start(const std::string& script) {
        std::ofstream(Folder.File("checks.txt")) << script;
        std::string error;
        ASSERT_TRUE(gfn_LoadCheckScript(Folder.File("checks.txt"), kz, error)) << error;
        m_Thread = std::thread([this] { runner.Run(); });
        g_CommSetting = {1, 4, 3, 1, runner.DevicePath()};
        window = std::make_unique<frmMain>();
        window->Load();
        ASSERT_EQ(g_CommState, 1);
        before = Presenter.Boxes.size();
    }
    template <class Form>
    void OnDialog(std::function<void(Form&)> check) {
        gsb_OnModal<Form>(shows, std::move(check));
    }
    static bool WaitState(uint8_t state, int ms = 20000) {
        return QTest::qWaitFor([state] { return g_CheckRunState == state; }, ms);
    }
    bool WaitMessages(size_t n, int ms = 20000) {
        return QTest::qWaitFor([&] { return Presenter.Boxes.size() >= before + n; }, ms);
    }
    BoxTexts Since() const { return gfn_ShownSince(Presenter, before); }

    PtyUnitRunner runner{19200, 11};
    SimKzUnit kz{runner.Unit(),
                 [this](int64_t d, std::function<void()> t) { runner.After(d, std::move(t)); },
                 [this] { return runner.NowUs(); }};
    std::unique_ptr<frmMain> window;
    int shows = 0;
    size_t before = 0;

  private:
    std::thread m_Thread;
};

}  // namespace

// The initialisation waits for a second frame; the connection check then streams an RM
// fault until End.
TEST_F(CheckLineTest, ConnectionCheckWithItsInitialisation) {
    Start(
        "svini 0100000000000000\nsvini 0200000000000000\n"
        "record 41FF 00000000000000 71 22 01 04 01 00 000000\n");
    OnDialog<frmCnctChk>([this](frmCnctChk& d) {
        QTest::mouseClick(d.cmdStart(), Qt::LeftButton);
        ASSERT_TRUE(WaitState(2));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !d.Grid(0)->Model().TextMatrix(1, 1).isEmpty(); }, 20000));
        EXPECT_EQ(d.Grid(0)->Model().TextMatrix(1, 1), "Fault");
        EXPECT_EQ(d.Grid(0)->Model().TextMatrix(1, 2), "Remote microphone line fault");
        QTest::mouseClick(d.cmdEnd(), Qt::LeftButton);
        ASSERT_TRUE(WaitState(0));
        EXPECT_TRUE(d.cmdCancel()->isVisible());
        d.close();
    });
    window->ItemAction(kMenuTool, 4)->trigger();
    EXPECT_EQ(shows, 1);
    const BoxTexts shown = Since();
    // ask, the initialisation ended, the check ended
    EXPECT_THAT(shown, testing::ElementsAre(testing::HasSubstr("Do you want to start?"),
                                            testing::HasSubstr("Supervision initialisation"),
                                            testing::HasSubstr("Connection check")));
}

// The first reply is incomplete; the whole one matches, then one with slot 2 differing.
TEST_F(CheckLineTest, ConfigurationCheckWithAndWithoutADifference) {
    kz.Mode = 0;
    Start("cnfg " + fn_MatchingReply() + "\n");
    OnDialog<frmCnfgChk>([this](frmCnfgChk& d) {
        QTest::mouseClick(d.cmdStart(), Qt::LeftButton);
        ASSERT_TRUE(WaitMessages(1));
        ASSERT_TRUE(WaitState(0));
        EXPECT_EQ(Since(), (std::vector<std::string>{"Configuration check has ended."}));
        EXPECT_EQ(d.lblDiffCnt(0)->text() + d.lblDiffCnt(1)->text() + d.lblDiffCnt(2)->text(),
                  "000");
        runner.Post([this] { kz.CnfgPayload[2] = 5; });
        QTest::mouseClick(d.cmdStart(), Qt::LeftButton);
        ASSERT_TRUE(WaitMessages(2));
        ASSERT_TRUE(WaitState(0));
        EXPECT_EQ(Since(), (std::vector<std::string>{"Configuration check has ended.",
                                                     "Configuration check has ended."}));
        EXPECT_EQ(d.lblDiffCnt(1)->text(), "1");
        EXPECT_EQ(d.Grid(1)->Model().BackColorAt(3, 4), kCheckRed);
        d.close();
    });
    window->ItemAction(kMenuTool, 3)->trigger();
    EXPECT_EQ(shows, 1);
}

// Both modes, one result record each.
TEST_F(CheckLineTest, SupervisionCheckInBothModes) {
    Start(
        "record 41FF 00000000000000 61 22 02 01 01 00 000000\n"
        "record 41FF 00000000000000 61 27 1E 02 01 00 000000\n");
    OnDialog<frmSvChk>([](frmSvChk& d) {
        for (int mode = 0; mode < 2; ++mode) {
            d.optMode(mode)->click();
            QTest::mouseClick(d.cmdStart(), Qt::LeftButton);
            EXPECT_FALSE(d.optMode(0)->isEnabled());
            ASSERT_TRUE(WaitState(2));
            QTest::qWait(1500);
            const QString rm = d.Grid("msgRM", 0)->Model().TextMatrix(2, 2);
            const QString sp = d.Grid("msgSP", 1)->Model().TextMatrix(2, 5);
            EXPECT_EQ(rm, mode == 0 ? "Fault" : "-");
            EXPECT_EQ(sp, mode == 0 ? "-" : "Fault");
            QTest::mouseClick(d.cmdEnd(), Qt::LeftButton);
            ASSERT_TRUE(WaitState(0));
            EXPECT_TRUE(d.optMode(0)->isEnabled());
        }
        d.close();
    });
    window->ItemAction(kMenuTool, 6)->trigger();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(Since(), (std::vector<std::string>{"Supervision check has ended.",
                                                 "Supervision check has ended."}));
}

// The general check by its command; then the unit stops answering: message, idle, log line.
TEST_F(CheckLineTest, GeneralCheckAndALinkFault) {
    Start("");
    OnDialog<frmGenChk>([this](frmGenChk& d) {
        QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
        ASSERT_TRUE(WaitState(2));
        EXPECT_TRUE(d.cmdEnd()->isVisible());
        runner.Post([this] { runner.Unit().Inject(SimFault::NakEnq, kSimAlways); });
        QTest::mouseClick(d.cmdEnd(), Qt::LeftButton);
        ASSERT_TRUE(WaitState(0, 60000));
        EXPECT_TRUE(d.cmdOK()->isVisible() && d.cmdOK()->isEnabled());
        d.close();
    });
    EXPECT_TRUE(gfn_Commands().Run(kCmdShell, 0, kShellGenChk));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(
        Since(),
        (std::vector<std::string>{"The KZ main unit refused the PC's request to send (NAK)."}));
    EXPECT_FALSE(TempFolder::ReadAll(Folder.File("TeronComm.log")).empty());
}
