// New and Properties from the running main window: its File menu, toolbar button 1 and the
// upload's new file, with the modal dialogs answered by their buttons.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "../KilledRun.h"
#include "../ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "platform/Twips.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/frmMain.h"
#include "shell/lifecycle/CtrlNew.h"
#include "shell/lifecycle/frmProperty1.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"

namespace {

class MainWindowLifecycleTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        // The window's load opens the serial port: one of its own, not the machine's.
        UsePrivatePort();
        Previous = NewProject("old.md2");
        g_ProjectPath = Previous;
    }
    void TearDown() override {
        g_ProjectPath.clear();
        g_KzStatus = typKzStatus{};
        g_KzUnitTbl.clear();
        g_SfUnitTbl.clear();
        ShellTest::TearDown();
    }
    std::string Previous;
};

TEST_F(MainWindowLifecycleTest, FileNewWithOkOpensTheNewProject) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    ASSERT_TRUE(window.ItemAction(kMenuFile, 0)->isEnabled());
    Dialog.Choose(Folder.File("hall"));
    // The project's name is what the user types first, without a click.
    AnswerModal<frmSystemInf>([](frmSystemInf& d) {
        EXPECT_TRUE(gfn_MakeActive(d));
        EXPECT_EQ(QApplication::focusWidget(), d.SystemBox(0));
        for (const char c : std::string("Hall")) {
            if (QWidget* focus = QApplication::focusWidget()) {
                QTest::keyClick(focus, c);
            }
        }
        d.OkButton()->click();
    });
    window.ItemAction(kMenuFile, 0)->trigger();
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(g_ProjectPath, Folder.File("hall.md2"));
    EXPECT_EQ(window.Panel(3)->text(), "hall.md2");
    EXPECT_EQ(gfn_ProjectText("SELECT ProjName FROM system_tbl"), "Hall");
    // An ordinary project from then on, without the mark of a File, New that never ended.
    EXPECT_EQ(gfn_ProjectInt("PRAGMA user_version"), 0);
    EXPECT_TRUE(window.ItemAction(kMenuFile, 4)->isEnabled());
}

// The program killed while the System Information dialog of File, New is open leaves a file
// that File, Open refuses, naming it and why; the project open before stays open.
TEST_F(MainWindowLifecycleTest, AFileLeftByFileNewKilledInItsDialogIsRefusedByName) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    const std::string hall = Folder.File("hall.md2");
    const enmKilledRun run = gfn_RunUntilKilled([this] {
        frmMain window;
        gsb_SetFileDialog(&Dialog);
        window.Load();
        Dialog.Choose(Folder.File("hall"));
        AnswerModal<frmSystemInf>([](frmSystemInf&) { gsb_KillThisProcess(); });
        window.ItemAction(kMenuFile, 0)->trigger();
    });
    ASSERT_EQ(run, enmKilledRun::Killed);
    ASSERT_TRUE(std::filesystem::exists(hall));

    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    Dialog.Choose(hall);
    window.ItemAction(kMenuFile, 1)->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The project file " + hall +
                            " cannot be opened.\rIt was made as a new project whose system "
                            "information was never stored, and holds nothing. It can be "
                            "deleted."}));
    EXPECT_EQ(g_ProjectDb.FileName(), Previous);
    EXPECT_EQ(window.Panel(3)->text(), "old.md2");
}

// A name File, New refuses before it makes anything (a file of this name exists) and one it
// cannot make the file under (its folder cannot be written to) both bring the dialog back,
// in the place of the name chosen; the next name makes the project, and the project open
// before stays open until then.
TEST_F(MainWindowLifecycleTest, FileNewOffersItsDialogAgainAfterANameItCouldNotUse) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    const std::string unwritable = Folder.File("no-such-folder/hall");
    Dialog.Choose(Previous);
    Dialog.Choose(unwritable);
    Dialog.Choose(Folder.File("hall"));
    AnswerModal<frmSystemInf>([this](frmSystemInf& d) {
        EXPECT_EQ(g_NewFilePath, Folder.File("hall.md2"));
        d.OkButton()->click();
    });
    window.ItemAction(kMenuFile, 0)->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"A file of this name exists already.\rChoose another name for the "
                            "new project.",
                            "The project file " + unwritable +
                                ".md2 cannot be created.\rThe file's folder cannot be written "
                                "to: the folder or the disk may have been made read-only."}));
    ASSERT_EQ(Dialog.Requests.size(), 3U);
    EXPECT_EQ(Dialog.Requests[2].InitDir, unwritable);
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(g_ProjectPath, Folder.File("hall.md2"));
    EXPECT_EQ(window.Panel(3)->text(), "hall.md2");
}

TEST_F(MainWindowLifecycleTest, ToolbarNewWithCancelDeletesTheFile) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    Dialog.Choose(Folder.File("gone.md2"));
    AnswerModal<frmSystemInf>([](frmSystemInf& d) { d.CancelButton()->click(); });
    window.ButtonAction(1)->trigger();
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_FALSE(std::filesystem::exists(Folder.File("gone.md2")));
    EXPECT_EQ(g_ProjectPath, Previous);
    EXPECT_EQ(g_ProjectDb.FileName(), Previous);
    EXPECT_EQ(window.Panel(3)->text(), "old.md2");
}

TEST_F(MainWindowLifecycleTest, FileNewRefusesAnotherExtension) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    Dialog.Choose(Folder.File("notes.txt"));
    Dialog.Choose("");
    window.ItemAction(kMenuFile, 0)->trigger();
    EXPECT_EQ(g_DlgResult, -3);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("not a project file"), std::string::npos);
    EXPECT_EQ(g_ProjectDb.FileName(), Previous);
}

TEST_F(MainWindowLifecycleTest, TheUploadsNewFileUsesTheCompactDialog) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    Dialog.Choose(Folder.File("up.md2"));
    QSize size;
    int underButtons = -1;
    AnswerModal<frmSystemInf>([&](frmSystemInf& d) {
        size = d.size();
        underButtons = d.height() - (d.OkButton()->geometry().bottom() + 1);
        d.OkButton()->click();
    });
    ASSERT_TRUE(gfn_Commands().Run(kCmdShell, 0, kShellNewForUpload));
    EXPECT_EQ(Dialog.Requests.back().Title, "New project file for the upload");
    EXPECT_EQ(size.width(), gfn_TwipsToPixels(6000));
    // The form ends one margin under its buttons, with no empty band below them.
    EXPECT_EQ(underButtons, gfn_TwipsToPixels(120));
    EXPECT_EQ(g_DlgResult, -4);
}

TEST_F(MainWindowLifecycleTest, FilePropertiesWritesOnOkOnly) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);
    window.Load();
    ASSERT_TRUE(window.ItemAction(kMenuFile, 4)->isEnabled());
    // The dialog learns the name last chosen in the window's file dialog.
    Dialog.Choose(Previous);
    ASSERT_FALSE(gfn_FileDialog().ShowOpen({}).Cancelled);
    AnswerModal<frmProperty1>([](frmProperty1& d) {
        d.SystemBox(0)->SetText("Skipped");
        d.CancelButton()->click();
    });
    window.ItemAction(kMenuFile, 4)->trigger();
    EXPECT_NE(gfn_ProjectText("SELECT ProjName FROM system_tbl"), "Skipped");
    AnswerModal<frmProperty1>([](frmProperty1& d) {
        d.SystemBox(0)->SetText("Renamed");
        d.OkButton()->click();
    });
    window.ItemAction(kMenuFile, 4)->trigger();
    EXPECT_EQ(gfn_ProjectText("SELECT ProjName FROM system_tbl"), "Renamed");
    EXPECT_EQ(g_System.ProjName, "Renamed");
    EXPECT_EQ(g_NewFilePath, Previous);
}

}  // namespace
