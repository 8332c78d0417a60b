// The new-project command over a scripted file dialog, the real system information dialog
// driven by its buttons, and the recording diagram host and status bar: every outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "shell/ProjectModelSeam.h"
#include "shell/lifecycle/CtrlNew.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "ui/QtTestApp.h"

namespace {

// SetUp leaves old.md2 open as the current project, the state a cancelled command has to bring
// back. Dialog scripts the file names chosen and Buttons the clicks in the system information
// dialog.
class CtrlNewTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        Previous = NewProject("old.md2", "Old site");
        ASSERT_EQ(g_ProjectDb.OpenDB(Previous), kTrue);
        // The path is kept apart from the open database, so both are set here and the tests
        // compare both.
        g_ProjectPath = Previous;
        // Takes the place of showing the dialog: a real one is built and its buttons are clicked
        // from code. The function holds this, so TearDown must put the default seam back before
        // the fixture goes.
        gfn_NewProjectSeam().ShowSystemInf = [this] {
            frmSystemInf d;
            ++Shown;
            // Noted while the command is running, so that a test can check the flag as the dialog
            // found it.
            Upload = g_DspCtrlInf.g_NewForUpload;
            // One click per letter, in order: "A" is Apply, "O" is OK and any other letter is
            // Cancel, so "AC" applies and then cancels.
            for (const char* s = Buttons; *s != 0; ++s) {
                (*s == 'A'   ? d.ApplyButton()
                 : *s == 'O' ? d.OkButton()
                             : d.CancelButton())
                    ->click();
            }
        };
    }
    void TearDown() override {
        gfn_NewProjectSeam() = typNewProjectSeam{};
        g_ProjectPath.clear();
        g_KzStatus = typKzStatus{};
        g_KzUnitTbl.clear();
        g_SfUnitTbl.clear();
        ShellTest::TearDown();
    }
    void New(int16_t mode = 0) { gsb_CtrlNew(mode); }
    std::string OpenFile() const { return g_ProjectDb.IsOpen() ? g_ProjectDb.FileName() : ""; }

    std::string Previous;
    const char* Buttons = "O";
    int Shown = 0;
    // Stays -1 when the dialog never ran, which differs from both flag values the tests expect.
    int16_t Upload = -1;
};

TEST_F(CtrlNewTest, OkLoadsTheNewProjectAndRebuildsTheDiagram) {
    Dialog.Choose(Folder.File("hall"));
    New();
    const std::string made = Folder.File("hall.md2");
    // The results told apart here are -4 after OK, 0 when Cancel follows Apply, and -3 when the
    // command is cancelled or the read fails.
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(g_ProjectPath, made);
    EXPECT_EQ(OpenFile(), made);
    EXPECT_EQ(Ui.FileName, "hall.md2");
    EXPECT_EQ(g_KzStatus.SfCnt, 1);
    EXPECT_EQ(Host.Scroll, (std::vector<int>{100, 200}));
    EXPECT_EQ(Host.TitleHidden, 1);
    EXPECT_EQ(g_NewFilePath, made);
    ASSERT_EQ(Dialog.Requests.size(), 1U);
    EXPECT_EQ(Dialog.Requests[0].Title, "New project");
    EXPECT_EQ(Dialog.Requests[0].FileName, "*.md2");
    EXPECT_EQ(Dialog.Requests[0].InitDir, Folder.Path());
    EXPECT_EQ(Upload, 0);
}

TEST_F(CtrlNewTest, ApplyThenCancelKeepsTheProject) {
    Buttons = "AC";
    Dialog.Choose(Folder.File("kept.md2"));
    New();
    EXPECT_EQ(g_DlgResult, 0);
    EXPECT_EQ(g_ProjectPath, Folder.File("kept.md2"));
    // Cancel deletes the new file only when nothing was applied before it.
    EXPECT_TRUE(std::filesystem::exists(Folder.File("kept.md2")));
}

TEST_F(CtrlNewTest, CancelDeletesTheNewFileAndReopensThePrevious) {
    Buttons = "C";
    Dialog.Choose(Folder.File("gone"));
    New();
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_FALSE(std::filesystem::exists(Folder.File("gone.md2")));
    EXPECT_EQ(g_ProjectPath, Previous);
    EXPECT_EQ(OpenFile(), Previous);
}

TEST_F(CtrlNewTest, CancelWithoutAPreviousProjectLeavesNoneOpen) {
    // With no project open beforehand, Cancel has nothing to go back to.
    g_ProjectDb.CloseDB();
    g_ProjectPath.clear();
    Buttons = "C";
    Dialog.Choose(Folder.File("gone.md2"));
    New();
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_FALSE(g_ProjectDb.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(Folder.File("gone.md2")));
}

TEST_F(CtrlNewTest, CancelInTheFileDialogChangesNothing) {
    // An empty name stands for Cancel in the file dialog.
    Dialog.Choose("");
    New();
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_EQ(OpenFile(), Previous);
    EXPECT_EQ(Shown, 0);
}

TEST_F(CtrlNewTest, RefusedNamesAskAgain) {
    // One byte of content, so that the size check at the end shows whether the file was
    // overwritten.
    std::ofstream(Folder.File("taken.md2")) << "x";
    // Three names in turn: the upper-case extension is refused, "taken" is completed to the
    // existing taken.md2 and refused, and "abc." has an empty extension and becomes "abc..md2".
    Dialog.Choose(Folder.File("abc.MD2"));
    Dialog.Choose(Folder.File("taken"));
    Dialog.Choose(Folder.File("abc."));
    New();
    // Qualified because the fixture's own counter Shown hides the base class's function.
    const auto shown = this->ShellTest::Shown();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NE(shown[0].find("not a project file"), std::string::npos);
    EXPECT_NE(shown[1].find("exists already"), std::string::npos);
    ASSERT_EQ(Dialog.Requests.size(), 3U);
    // After a refusal the dialog starts again from the refused name.
    EXPECT_EQ(Dialog.Requests[1].InitDir, Folder.File("abc.MD2"));
    EXPECT_EQ(Dialog.Requests[1].FileName, "abc.MD2");
    EXPECT_EQ(g_ProjectPath, Folder.File("abc..md2"));
    // The existing file was refused before anything was closed or created.
    EXPECT_EQ(std::filesystem::file_size(Folder.File("taken.md2")), 1U);
}

// The extension is the file name's own: a dot in a folder's name refuses nothing.
TEST_F(CtrlNewTest, ADottedFolderWithABareFileNameIsCompletedToMd2) {
    std::filesystem::create_directory(Folder.File("my.dir"));
    Dialog.Choose(Folder.File("my.dir/abc"));
    New();
    EXPECT_TRUE(this->ShellTest::Shown().empty());
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(g_ProjectPath, Folder.File("my.dir/abc.md2"));
    EXPECT_TRUE(std::filesystem::exists(Folder.File("my.dir/abc.md2")));
}

TEST_F(CtrlNewTest, UploadModeTitleAndFlag) {
    Dialog.Choose(Folder.File("up.md2"));
    New(1);
    ASSERT_EQ(Dialog.Requests.size(), 1U);
    EXPECT_EQ(Dialog.Requests[0].Title, "New project file for the upload");
    EXPECT_EQ(Upload, 1);
    EXPECT_EQ(g_DlgResult, -4);
}

TEST_F(CtrlNewTest, AFailedReadShowsTheReopenedProject) {
    int reads = 0;
    // The first read, of the new project, fails with -2; the second, of the project opened again,
    // succeeds.
    gfn_ProjectModel().ReadData = [&reads] {
        ++reads;
        return int16_t(reads == 1 ? -2 : 0);
    };
    // Set to the new name beforehand, so that the check for "old.md2" proves the name was written
    // again.
    Ui.FileName = "new.md2";
    Dialog.Choose(Folder.File("new.md2"));
    New();
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(OpenFile(), Previous);
    EXPECT_EQ(Ui.FileName, "old.md2");
    EXPECT_GE(Host.Redraws, 1);
    // Unlike after Cancel, the new file stays on disk when its read fails.
    EXPECT_TRUE(std::filesystem::exists(Folder.File("new.md2")));
}

}  // namespace
