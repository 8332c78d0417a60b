// Start-up up to the splash, in process: the instance check, the records it resets and when
// it lets the program go on.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "ProgramFixture.h"
#include "ShellTest.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/LineBreaks.h"
#include "shell/IniSettings.h"
#include "shell/MsgTitleCaptions.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellMain.h"
#include "shell/Startup.h"
#include "support/MasterFixture.h"
#include "support/TempFolder.h"

namespace {

class StartupTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_MasterDb.CloseDB();
    }
};

TEST_F(StartupTest, AFirstStartWritesTheSettingsAndPutsTheStartState) {
    g_KzStatus = typKzStatus{};
    g_RmClipFlag = kTrue;
    g_DbErrFlag = 0;
    g_SetMode = kModeStartup;
    g_NewUploadFile = kTrue;
    g_ZoomFactor = 0.5F;
    SingleInstance instance;
    EXPECT_EQ(Main(instance, gfn_TakeStartLock(instance)), enmStartOutcome::ShowSplash);
    EXPECT_TRUE(g_MasterDb.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(gfn_IniFilePath()));
    EXPECT_EQ(g_StartupState, 2);  // until the splash is shown
    EXPECT_EQ(g_SplashCloseOk, 0);
    EXPECT_EQ(g_NameCol, "Name_Eng");
    EXPECT_EQ(g_KzStatus.KzCnt, 1);
    EXPECT_EQ(g_KzStatus.KzSf[0].SfMax, 8);
    EXPECT_EQ(g_RmClipFlag, 0);
    EXPECT_EQ(g_DbErrFlag, 1);
    EXPECT_EQ(g_SetMode, kModeConfig);
    EXPECT_EQ(g_ZoomFactor, 1.0F);
    EXPECT_EQ(g_CommState, 0);
    EXPECT_EQ(g_NewUploadFile, 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(StartupTest, ASecondInstanceIsRefusedWithoutTouchingTheSettings) {
    SingleInstance first;
    ASSERT_EQ(first.Acquire(Folder.Path()), enmInstanceLock::Taken);
    SingleInstance second;
    EXPECT_EQ(Main(second, gfn_TakeStartLock(second)), enmStartOutcome::End);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Title, "Teron");
    EXPECT_EQ(Presenter.Boxes[0].Text, "This System is starting already.");
    // In front of the running copy's window, which the second start has just raised.
    EXPECT_EQ(Presenter.Boxes[0].Style, kStyleCritical + kStyleOkOnly + kStyleForeground);
    EXPECT_FALSE(std::filesystem::exists(gfn_IniFilePath()));
    EXPECT_FALSE(g_MasterDb.IsOpen());
    // Once the first lets go, a new start is possible.
    first.Release();
    EXPECT_EQ(second.Acquire(Folder.Path()), enmInstanceLock::Taken);
}

// Each taking of the start lock tells who holds it now: a start after the lock was let go never
// hears what an earlier taking gave.
TEST_F(StartupTest, TheStartLockTellsWhoHoldsItNow) {
    SingleInstance first;
    ASSERT_EQ(gfn_TakeStartLock(first), enmInstanceLock::Taken);
    first.Release();
    SingleInstance other;
    ASSERT_EQ(gfn_TakeStartLock(other), enmInstanceLock::Taken);
    EXPECT_EQ(gfn_TakeStartLock(first), enmInstanceLock::Busy);
    other.Release();
    EXPECT_EQ(gfn_TakeStartLock(first), enmInstanceLock::Taken);
    SingleInstance probe;
    EXPECT_EQ(probe.Acquire(Folder.Path()), enmInstanceLock::Busy);
}

// The refusal speaks the settings' language; the settings file stays as it was.
TEST_F(StartupTest, ASecondInstanceIsRefusedInTheLanguageOfTheSettings) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "このシステムは既に起動しています。"},
        {"2", "Dieses System läuft bereits."},
        {"3", "Le programme est déjà lancé."}};
    SingleInstance first;
    ASSERT_EQ(first.Acquire(Folder.Path()), enmInstanceLock::Taken);
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        ASSERT_FALSE(gfn_IniWrite("System", "Language", language, gfn_IniFilePath()));
        const std::string before = TempFolder::ReadAll(gfn_IniFilePath());
        Presenter.Boxes.clear();
        SingleInstance second;
        EXPECT_EQ(Main(second, gfn_TakeStartLock(second)), enmStartOutcome::End);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, text);
        EXPECT_EQ(Presenter.Boxes[0].Style, kStyleCritical + kStyleOkOnly + kStyleForeground);
        EXPECT_EQ(TempFolder::ReadAll(gfn_IniFilePath()), before);
        EXPECT_FALSE(g_MasterDb.IsOpen());
    }
}

// A master text database that cannot be read leaves a second start its English words, each
// message its own and worded as the database's English: a file that was not handed over is
// never told as a start refused.
TEST_F(StartupTest, ASecondStartThatCannotReadItsWordsTellsEachOutcomeInEnglish) {
    const std::string file = Folder.File("site.md2");
    const std::string socket = Folder.File("Teron.sock");
    const std::string inRunning = "\rOpen the file in the running program with File, Open.";
    const std::string refused = "The program is running already, but the project file " + file +
                                " could not be handed over to it: ";
    using testing::Eq;
    struct typTold {
        std::function<void()> Tell;
        testing::Matcher<std::string> Text;
    };
    const typTold cases[] = {
        {[] { gsb_TellAlreadyStarting(); }, Eq("This System is starting already.")},
        {[&] { gsb_TellNotHanded(file, socket, {enmHandOver::NoAnswer}); },
         Eq("The program is running already and is busy: the project file " + file +
            " was not handed over to it.\rOpen the file again once the program is free.")},
        {[&] { gsb_TellNotHanded(file, socket, {enmHandOver::NameTooLong}); },
         Eq(refused + "the name " + socket + " is too long for a socket." + inRunning)},
        // What stands there is named in words of the same database, which cannot be read.
        {[&] {
             gsb_TellNotHanded(file, socket, {enmHandOver::NotASocket, enmOwnFileHolds::Folder});
         },
         testing::AllOf(testing::StartsWith(refused + socket + " is "),
                        testing::EndsWith(", not a socket." + inRunning))},
    };
    // Read from the database in English, then, in German settings, without it.
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(language);
        if (language == std::string("2")) {
            ASSERT_TRUE(std::filesystem::remove(Folder.File("Teron.mdb")));
        }
        ASSERT_FALSE(gfn_IniWrite("System", "Language", language, gfn_IniFilePath()));
        for (const typTold& c : cases) {
            Presenter.Boxes.clear();
            c.Tell();
            ASSERT_EQ(Presenter.Boxes.size(), 1U);
            // Read as the user reads it; a path in it breaks only after a separator.
            EXPECT_THAT(gfn_WithoutPathJoiners(Presenter.Boxes[0].Text), c.Text);
            if (&c != &cases[0]) {
                EXPECT_THAT(Presenter.Boxes[0].Text, testing::HasSubstr(gfn_PathInBox(file)));
            }
            EXPECT_NE(Presenter.Boxes[0].Style & kStyleForeground, 0) << "behind other windows";
        }
    }
}

// Start-up takes the title of every box and the progress captions in the settings' language
// before the main window exists.
TEST_F(StartupTest, StartUpTakesTheBoxTitleAndTheProgressCaptionsWithoutTheMainWindow) {
    ASSERT_FALSE(gfn_IniWrite("System", "Language", "2", gfn_IniFilePath()));
    g_MsgTitle.clear();
    g_MainProgress.PrgCaption = {};
    EXPECT_TRUE(gfn_StartUp());
    EXPECT_EQ(g_MsgTitle, "Teron");
    EXPECT_EQ(g_MainProgress.PrgCaption,
              (std::array<std::string, 5>{"Speichern...", "Lesen...", "Löschen...", "Hinzufügen...",
                                          ""}));
    EXPECT_TRUE(Presenter.Boxes.empty());

    // In every language they are the rows the main window's caption walk takes.
    for (int16_t language : {kLangJap, kLangEng, kLangGer, kLangFra}) {
        SCOPED_TRACE(language);
        gsb_SetLanguage(language);
        g_MsgTitle.clear();
        g_MainProgress.PrgCaption = {};
        gsb_TakeMsgTitle();
        const auto startUps = std::pair(g_MsgTitle, g_MainProgress.PrgCaption);
        g_MsgTitle.clear();
        g_MainProgress.PrgCaption = {};
        MainMenuState menu;
        ASSERT_EQ(gfn_CaptionSelectRs("Main"), 0);
        gsb_SetMainCaptions(menu);
        EXPECT_EQ(startUps, std::pair(g_MsgTitle, g_MainProgress.PrgCaption));
        EXPECT_NE(g_MainProgress.PrgCaption[0], "");
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(StartupTest, AMasterDatabaseWithoutCapFileEndsTheStartAfterTheSettingsWereWritten) {
    gsb_ExecRaw(Folder.File("Teron.mdb"), "DROP TABLE CapFile");
    SingleInstance instance;
    EXPECT_EQ(Main(instance, gfn_TakeStartLock(instance)), enmStartOutcome::End);
    EXPECT_TRUE(std::filesystem::exists(gfn_IniFilePath()));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "This System File is too old to start this system.");
}

// The start-up steps after the instance check, on a small master database.
class StartUpStepsTest : public ::testing::Test {
  protected:
    void TearDown() override { g_MasterDb.CloseDB(); }
    TempFolder m_Folder;  // the program folder
    RecordingPresenter m_Shown;
};

TEST_F(StartUpStepsTest, ResetsTheUnitCountsAndTheDisplayStateAndOpensTheMasterDatabase) {
    gfn_WriteMasterFixture(m_Folder.File("Teron.mdb"), {});
    typKzStatus reset;
    gsb_InitKZStatus(reset);
    g_KzStatus = typKzStatus{};
    g_KzStatus.KzCnt = 7;
    g_KzStatus.KzSlotCnt = 40;
    g_SetMode = kModeOperation;
    g_DbErrFlag = 0;

    EXPECT_TRUE(gfn_StartUp());
    EXPECT_EQ(g_KzStatus, reset);
    EXPECT_EQ(g_SetMode, kModeConfig);
    EXPECT_EQ(g_DbErrFlag, 1);
    EXPECT_TRUE(g_MasterDb.IsOpen());
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(StartUpStepsTest, AMissingMasterDatabaseIsNamedBeforeTheProgramEnds) {
    EXPECT_FALSE(gfn_StartUp());
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find(m_Folder.File("Teron.mdb")), std::string::npos);
    EXPECT_FALSE(g_MasterDb.IsOpen());
}

// A program folder that is not there: the settings file cannot be written, but only the master
// text database holds the words to say so in, and it is missing too. The missing master
// database is named; a later start that has it tells what the settings file met.
TEST_F(StartUpStepsTest, AProgramFolderThatIsNotThereNamesTheMasterDatabaseFirst) {
    std::filesystem::remove_all(m_Folder.Path());
    EXPECT_FALSE(gfn_StartUp());
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find(m_Folder.File("Teron.mdb")), std::string::npos);

    std::filesystem::create_directories(m_Folder.Path());
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, m_Folder.File("Teron.mdb"));
    std::filesystem::create_directory(m_Folder.File("Teron.ini"));
    EXPECT_TRUE(gfn_StartUp());
    ASSERT_EQ(m_Shown.Boxes.size(), 2U);
    EXPECT_EQ(m_Shown.Boxes[1].Text,
              "The settings cannot be kept: " + gfn_PathInBox(m_Folder.File("Teron.ini")) +
                  " is a folder, not a file.\rRemove it or give it another "
                  "name; the next save then keeps the settings again.");
}

// The project named in the settings file, met at start as something that is no file: the
// program starts without a project and says once what it met; a missing file is forgotten
// without a word. Start-up reads the settings file as the program does (Main), and the main
// window then loads.
class StartupProjectPathTest : public ProgramFixture {
  protected:
    // Names path as the project in Teron.ini and starts the program up to its main window.
    void StartWith(const std::string& path) {
        const std::string ini = gfn_IniFilePath();
        INIWriteSetting("System", "Language", "1", ini);
        INIWriteSetting("File", "DataBase", path, ini);
        g_ProjectPath.clear();
        g_MasterDb.CloseDB();
        ASSERT_EQ(Main(m_Instance, gfn_TakeStartLock(m_Instance)), enmStartOutcome::ShowSplash);
        ASSERT_EQ(g_ProjectPath, path);
        Start();
    }
    SingleInstance m_Instance;
};

TEST_F(StartupProjectPathTest, AFolderPipeOrDeviceIsNamedOnceAndForgotten) {
    const auto [folder, pipe, device] = Folder.MakeNoFiles();
    const std::pair<std::string, std::string> cases[] = {{folder, "a folder"},
                                                         {pipe, "a pipe"},
                                                         {device, "a device"},
                                                         {Folder.File("gone.md2"), ""}};
    for (const auto& [path, what] : cases) {
        StartWith(path);
        if (what.empty()) {
            EXPECT_TRUE(Presenter.Boxes.empty()) << path;
        } else {
            ASSERT_EQ(Presenter.Boxes.size(), 1U) << path;
            // No dialog is open at start-up: nothing asks to choose.
            EXPECT_EQ(Presenter.Boxes[0].Text,
                      path + " is " + what + ", not a project file, and cannot be opened.");
            EXPECT_EQ(Presenter.Boxes[0].Style & 0x70, kStyleExclamation);
        }
        EXPECT_TRUE(g_ProjectPath.empty()) << path;
        EXPECT_FALSE(g_ProjectDb.IsOpen()) << path;
        Window->close();
        EXPECT_EQ(INIGetSettingString("File", "DataBase", gfn_IniFilePath()), "") << path;
        Presenter.Boxes.clear();
        Window.reset();
        Wiring.reset();
        m_Instance.Release();
    }
}

}  // namespace
