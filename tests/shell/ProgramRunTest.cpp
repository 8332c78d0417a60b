// The built program run in a program folder of its own, offscreen. The test hook records its
// message boxes (answered with their default button) and closes the main window once shown.
#include <filesystem>

#include "ProgramProcess.h"
#include "ShellTest.h"
#include "data/app/DspMsg.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "shell/SingleInstance.h"
#include "shell/TestHook.h"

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
    ASSERT_TRUE(first.Acquire(Folder.Path()));
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Messages(), "Teron\tThis System is starting already.\t16\n");
    EXPECT_FALSE(std::filesystem::exists(Ini));
}

TEST_F(ProgramRunTest, WithoutTheMasterDatabaseTheSettingsAreWrittenAndTheRunEnds) {
    std::filesystem::remove(Folder.File("Teron.mdb"));
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(std::filesystem::exists(Ini));
    EXPECT_NE(Messages().find("Teron.mdb"), std::string::npos);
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
