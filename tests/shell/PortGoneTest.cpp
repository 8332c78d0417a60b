// The running main window when the serial device goes away (a USB adapter pulled, a unit
// switched off at the far end of a virtual line): the operation ends with one message that
// names the device and the cause, and once the device is back at the same path the next
// operation opens the port again and runs.
#include <QTest>
#include <filesystem>

#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "log/qt/frmLog.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ShellGlobals.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "ui/QtTestApp.h"

namespace {

const char* const kDownloadAsk =
    "The settings of this project are downloaded to the KZ main unit.\rDo you want to start?";
const char* const kUploadAsk =
    "The settings of the KZ main unit are uploaded into a new project file.\rDo you want to "
    "create the file and start?";

class PortGoneTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_CommSetting = {1, 4, 3, 1};
        PlugIn();
    }
    // A device at one path each time it comes, as a USB adapter's stable name: a link in the
    // program folder to a new pseudo-terminal on which the simulated unit answers.
    void PlugIn() {
        UsePrivatePort();
        std::filesystem::remove(Device);
        std::filesystem::create_symlink(Port->DevicePath(), Device);
        INIWriteSetting("Comm", "Device", Device, gfn_IniFilePath());
        g_CommSetting.Device = Device;
        Serve();
    }
    // The main window on the project site.md2, its port open.
    void LoadOnSite(frmMain& window) {
        const std::string site = NewProject("site.md2");
        gsb_SetFileDialog(&Dialog);
        window.Load();
        ASSERT_EQ(g_CommState, 1) << ::testing::PrintToString(Shown());
        Dialog.Choose(site);
        window.ItemAction(kMenuFile, 1)->trigger();
        ASSERT_EQ(g_ProjectPath, site);
    }
    // The device goes away once the unit has taken bytes bytes of the program's, its name with
    // it: the freed pseudo-terminal number may be taken by another test's line at once.
    void Unplug(uint64_t bytes) {
        Port->HangUpAfter(bytes, [device = Device] { std::filesystem::remove(device); });
    }
    // The device goes away while no operation runs; the program notices it by itself.
    void UnplugWhileIdle() {
        Unplug(0);
        ASSERT_TRUE(QTest::qWaitFor([] { return g_CommDrv.PortLost(); }, 10000));
        EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
    }
    void Download(frmMain& window) {
        window.ItemAction(kMenuComm, 3)->trigger();
        WaitForTheEnd();
    }
    void Upload(frmMain& window) {
        Dialog.Choose(Folder.File("upload"));
        AnswerModal<frmSystemInf>([](frmSystemInf& d) { d.OkButton()->click(); });
        window.ItemAction(kMenuComm, 4)->trigger();
        WaitForTheEnd();
    }
    void ReadLog(frmMain& window) {
        AnswerModal<frmLog>([](frmLog& log) {
            log.cmdRcv()->click();
            log.cmdClose()->click();
        });
        window.ItemAction(kMenuTool, 8)->trigger();
        WaitForTheEnd();
    }
    static void WaitForTheEnd() {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, 60000));
    }
    // What a send and what a read tell of a port that did not open.
    std::string NotOpened(bool read = false) const {
        return (read ? "Nothing could be read from the KZ main unit: the request to read could "
                       "not be sent."
                     : "Nothing could be sent to the KZ main unit.") +
               std::string("\rThe serial port ") + Device +
               " cannot be opened: No such file or directory";
    }
    std::string Lost() const {
        return "The link to the KZ main unit was lost before the operation ended.\rThe serial "
               "port " +
               Device + " is gone: its device was removed or switched off.";
    }

    // What Options, Communication shows of the device: the port list's chosen entry, and that
    // entry as the closed list draws it, once the clock read the dialog starts has ended and
    // said how it went.
    struct typPortShown {
        std::string Entry;
        typFitText Closed;
        int Room = 0;
        std::string Tip;
    };
    typPortShown ShowPortList() {
        typPortShown shown;
        AnswerModal<frmOptions>([&shown](frmOptions& d) {
            WaitForTheEnd();
            const VbComboBox& list = *d.List(kListPort);
            shown = {list.currentText().toStdString(), list.ClosedText(), list.ClosedRoom(),
                     list.toolTip().toStdString()};
            d.CancelButton()->click();
        });
        const size_t before = Presenter.Boxes.size();
        gfn_Commands().Run(kCmdShell, 0, kShellOptions);
        (void)QTest::qWaitFor([&] { return Presenter.Boxes.size() > before; }, 5000);
        return shown;
    }

    // The stable name of a USB adapter, as long as those names are.
    const std::string Device = Folder.File("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
};

enum class enmOp { Download, Upload, ReadLog };

struct typGoneCase {
    const char* Name;
    enmOp Op;
    uint64_t BytesBefore;  // the PC's bytes the device takes before it goes; 0: gone before
};

class PortGoneTableTest : public PortGoneTest, public ::testing::WithParamInterface<typGoneCase> {};

TEST_P(PortGoneTableTest, TheOperationEndsWithOneMessageThatNamesTheDevice) {
    const typGoneCase& c = GetParam();
    frmMain window;
    LoadOnSite(window);
    if (c.BytesBefore == 0) {
        UnplugWhileIdle();
    } else {
        Unplug(c.BytesBefore);
    }
    const std::string ended = c.BytesBefore == 0 ? NotOpened(c.Op != enmOp::Download) : Lost();
    switch (c.Op) {
        case enmOp::Download:
            Download(window);
            EXPECT_EQ(Shown(), (std::vector<std::string>{kDownloadAsk, ended}));
            break;
        case enmOp::Upload:
            Upload(window);
            EXPECT_EQ(Shown(), (std::vector<std::string>{kUploadAsk, ended}));
            // The user's project is back, and the new file is not left behind.
            EXPECT_EQ(g_ProjectPath, Folder.File("site.md2"));
            EXPECT_TRUE(g_ProjectDb.IsOpen());
            EXPECT_FALSE(std::filesystem::exists(Folder.File("upload.md2")));
            break;
        case enmOp::ReadLog:
            ReadLog(window);
            // The log dialog then says, as after any failed receive, what the project keeps.
            EXPECT_EQ(Shown(),
                      (std::vector<std::string>{ended,
                                                "The history log was not received.\rThe project "
                                                "keeps the log it held before."}));
            break;
    }
    EXPECT_EQ(g_CommResult, c.BytesBefore == 0 ? 24 : 25);
    EXPECT_TRUE(g_CommDrv.PortLost());
    const std::string log = TempFolder::ReadAll(Folder.File("TeronComm.log"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

INSTANTIATE_TEST_SUITE_P(Operations, PortGoneTableTest,
                         ::testing::Values(typGoneCase{"BeforeTheFirstEnq", enmOp::Download, 0},
                                           typGoneCase{"DuringADownload", enmOp::Download, 200},
                                           typGoneCase{"DuringAnUpload", enmOp::Upload, 60},
                                           typGoneCase{"DuringALogRead", enmOp::ReadLog, 60}),
                         [](const ::testing::TestParamInfo<typGoneCase>& p) {
                             return p.param.Name;
                         });

// Options, Communication marks the device the program holds open, and only while it does;
// the long path gives way in its middle in the closed list, never the mark nor the end of the
// device's name. Once the device has gone it is
// listed plain (the dialog's clock read says that it cannot be opened).
TEST_F(PortGoneTest, OptionsMarkTheDeviceOnlyWhileTheProgramHoldsItOpen) {
    frmMain window;
    LoadOnSite(window);
    const typPortShown open = ShowPortList();
    EXPECT_EQ(open.Entry, Device + " (in use)");
    EXPECT_TRUE(open.Closed.Cut);
    // Cut in its middle: the start and the end of the device's file name show, the end with
    // the serial number and the port.
    EXPECT_TRUE(open.Closed.Text.startsWith("usb-") &&
                open.Closed.Text.contains(QString(QChar(0x2026))) &&
                open.Closed.Text.endsWith("BI-if00-port0 (in use)"))
        << open.Closed.Text.toStdString();
    EXPECT_LE(gfn_FitAdvance(open.Closed.Font, open.Closed.Text), open.Room);
    EXPECT_EQ(open.Tip, open.Entry);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Reading the clock has finished."});
    Presenter.Boxes.clear();

    UnplugWhileIdle();
    EXPECT_EQ(ShowPortList().Entry, Device);
    EXPECT_EQ(Shown(), std::vector<std::string>{NotOpened(true)});  // the clock's read
}

// A device that did not open when the program started is not in use either.
TEST_F(PortGoneTest, OptionsDoNotMarkADeviceThatDidNotOpen) {
    std::filesystem::remove(Device);
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    const auto opening = Shown();
    ASSERT_EQ(opening.size(), 1U);
    EXPECT_NE(opening[0].find(Device), std::string::npos) << opening[0];
    Presenter.Boxes.clear();
    EXPECT_EQ(ShowPortList().Entry, Device);
    EXPECT_EQ(Shown(), std::vector<std::string>{NotOpened(true)});  // the clock's read
}

// Device gone, Download: one message; device back at the same path, Download: it runs,
// with nothing of the failed download sent ahead of it.
TEST_F(PortGoneTest, ADeviceThatIsBackServesTheNextOperationWithoutARestart) {
    frmMain window;
    LoadOnSite(window);
    UnplugWhileIdle();
    Download(window);
    EXPECT_EQ(Shown(), (std::vector<std::string>{kDownloadAsk, NotOpened()}));

    EndServing();
    PlugIn();
    Presenter.Boxes.clear();
    Download(window);
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{kDownloadAsk, "Download has finished."}));
    EXPECT_FALSE(g_CommDrv.PortLost());
    ASSERT_FALSE(Port->Unit().Received.empty());
    EXPECT_EQ(Port->Unit().Received.front(), (std::vector<uint8_t>{'P', 'T'}));
    EXPECT_EQ(Unit->Records[0x20].size(), 1U);
}

}  // namespace
