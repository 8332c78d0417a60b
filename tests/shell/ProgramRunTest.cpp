// The built program run in a program folder of its own, offscreen. The test hook records its
// message boxes (answered with their default button) and closes the main window once shown.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "ProgramProcess.h"
#include "PtyUnitRunner.h"
#include "ShellTest.h"
#include "data/app/DspMsg.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "shell/SingleInstance.h"
#include "shell/TestHook.h"
#include "support/ProcessWait.h"

namespace {

class ProgramRunTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_MasterDb.CloseDB();
        // The serial link opens a device that is no serial port, the same on every machine.
        Ini = Folder.File("Teron.ini");
        // The device pictures of the diagram lie beside the program.
        gsb_CopyDevicePictures(Folder.Path());
    }

    // Runs the program to its end; returns its exit code.
    int Run() { return gfn_RunProgram(Folder.Path(), Folder.File("messages.txt")); }
    // Starts the program; with record, its boxes are recorded and it ends once shown.
    void Start(QProcess& program, bool record) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(Folder.Path()));
        if (record) {
            env.insert("TERON_TEST_RECORD", QString::fromStdString(Folder.File("messages.txt")));
        }
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(TERON_PROGRAM, {});
    }

    // Starts the program named to device in Teron.ini by the device alone (the link then
    // runs at 19200 baud, even parity) and waits until it has the line open.
    void StartOnTheLine(QProcess& program, const std::string& device);

    std::string Messages() const { return TempFolder::ReadAll(Folder.File("messages.txt")); }
    std::string Key(const char* section, const char* key) const {
        return INIGetSettingString(section, key, Ini);
    }
    void WriteIni(const std::string& body) {
        TempFolder::WriteAll(Ini, body + "Device=" + Folder.File("no-port") + "\n");
    }

    std::string Ini;
};

TEST_F(ProgramRunTest, AFirstRunWritesTheSettingsShowsTheWindowAndEndsNormally) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(TempFolder::ReadAll(Ini),
              "[System]\nLanguage=1\n[File]\nDataBase=\n[Comm]\nPort=1\nBaud_Rate=3\nParity=1\n"
              "Stop_Bit=1\n");
    // The only message a first run may give is that the serial port cannot be opened.
    const std::string messages = Messages();
    EXPECT_TRUE(messages.empty() || messages.find("InitMSComm") != std::string::npos) << messages;
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), messages.empty() ? 0 : 1);
}

TEST_F(ProgramRunTest, SettingsPathsOfARunReopenRepairAndForget) {
    const std::string site = NewProject("site.md2");
    WriteIni("[System]\nLanguage=7\n[File]\nDataBase=" + site +
             "\n[Comm]\nPort=2\nBaud_Rate=9\nParity=1\nStop_Bit=1\n");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Key("System", "Language"), "7");
    EXPECT_EQ(Key("File", "DataBase"), site) << Messages();  // reopened, so kept for the next start
    EXPECT_EQ(Key("Comm", "Port"), "2");
    EXPECT_EQ(Key("Comm", "Baud_Rate"), "4");  // repaired by the link
    EXPECT_NE(Messages().find("InitMSComm"), std::string::npos);

    std::filesystem::remove(site);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Key("File", "DataBase"), "");  // a project that is gone is forgotten silently
    EXPECT_EQ(Messages().find("site.md2"), std::string::npos);
}

TEST_F(ProgramRunTest, ASecondInstanceOnlyShowsItsMessage) {
    SingleInstance first;
    ASSERT_EQ(first.Acquire(Folder.Path()), enmInstanceLock::Taken);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Messages(), "Teron\tThis System is starting already.\t" +
                              std::to_string(kStyleCritical + kStyleForeground) + "\n");
    EXPECT_FALSE(std::filesystem::exists(Ini));
}

TEST_F(ProgramRunTest, WithoutTheMasterDatabaseTheSettingsAreWrittenAndTheRunEnds) {
    std::filesystem::remove(Folder.File("Teron.mdb"));
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(std::filesystem::exists(Ini));
    EXPECT_NE(Messages().find("Teron.mdb"), std::string::npos);
}

// The line as a second opening finds it, or nothing while it is busy.
struct typLineSeen {
    bool At19200 = false;
    bool Exclusive = true;
};
std::optional<typLineSeen> fn_SeeLine(const std::string& device) {
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    termios t{};
    int exclusive = 1;
    const bool read = tcgetattr(fd, &t) == 0 && ::ioctl(fd, TIOCGEXCL, &exclusive) == 0;
    ::close(fd);
    if (!read) {
        return std::nullopt;
    }
    return typLineSeen{cfgetospeed(&t) == B19200, exclusive != 0};
}

// Waits up to 30 s until the line is seen as wanted.
bool fn_WaitForLine(const std::string& device, const std::function<bool(typLineSeen)>& wanted) {
    for (int n = 0; n < 3000; ++n) {
        const std::optional<typLineSeen> seen = fn_SeeLine(device);
        if (seen && wanted(*seen)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void ProgramRunTest::StartOnTheLine(QProcess& program, const std::string& device) {
    TempFolder::WriteAll(Ini, "[Comm]\nDevice=" + device + "\n");
    Start(program, false);
    ASSERT_TRUE(fn_WaitForLine(device, [](typLineSeen s) { return s.At19200; }));
}

// The simulated unit's line as its tool makes it, named in Teron.ini by its device alone (the
// link then runs at 19200 baud, even parity). A run killed while it has the line open closes
// nothing: the terminal keeps that run's settings as long as the unit holds its end. The run
// leaves no exclusive mark on it that would keep the next run out (but for the administrator),
// and the next run opens it without a message.
TEST_F(ProgramRunTest, ARunKilledOnTheSimulatedUnitsLineLeavesTheLineToTheNextRun) {
    PtyUnitRunner unit(0, 11);
    const std::string device = unit.DevicePath();
    QProcess killed;
    StartOnTheLine(killed, device);
    EXPECT_TRUE(fn_WaitForLine(device, [](typLineSeen s) { return !s.Exclusive; }));
    killed.kill();
    ASSERT_TRUE(gfn_WaitForExit(killed));

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Messages(), "");
}

// A second copy of the program, from a program folder of its own, named to the device the
// first copy has open: its start says that another program uses the device, not that a lock
// lacks a permission.
TEST_F(ProgramRunTest, ASecondCopyOnTheDeviceTheFirstHoldsSaysTheDeviceIsInUse) {
    PtyUnitRunner unit(0, 11);
    const std::string device = unit.DevicePath();
    QProcess first;
    StartOnTheLine(first, device);

    TempFolder second;
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, second.File("Teron.mdb"));
    gsb_CopyDevicePictures(second.Path());
    TempFolder::WriteAll(second.File("Teron.ini"),
                         "[System]\nLanguage=1\n[Comm]\nDevice=" + device + "\n");
    EXPECT_EQ(gfn_RunProgram(second.Path(), second.File("messages.txt")), 0);
    first.kill();
    ASSERT_TRUE(gfn_WaitForExit(first));
    const std::string messages = TempFolder::ReadAll(second.File("messages.txt"));
    EXPECT_NE(messages.find("The serial port " + device +
                            " cannot be opened: it is in use by another program."),
              std::string::npos)
        << messages;
    EXPECT_EQ(messages.find("Permission"), std::string::npos) << messages;
}

// The hook's record of a box writes each line break of the text as "\n": the master text's
// break (CR) as well as a composed CR LF.
using TestHookRecordTest = ShellTest;

TEST_F(TestHookRecordTest, EachLineBreakOfABoxIsRecordedOnce) {
    const std::string file = Folder.File("messages.txt");
    RecordingFilePresenter recorder(file);
    gsb_SetPresenter(&recorder);
    gfn_DspMsg(0, 97, kFalse, "", "", "");
    recorder.Show("Teron", "The file a.md2 cannot be opened.\r\nfile is not a database", 16);
    gsb_SetPresenter(&Presenter);
    EXPECT_EQ(TempFolder::ReadAll(file),
              "Teron\tThe settings of the open remote microphone windows are saved and the "
              "windows are closed.\\nDo you want to continue?\t33\n"
              "Teron\tThe file a.md2 cannot be opened.\\nfile is not a database\t16\n");
}

}  // namespace
