// A project file that stops taking writes while the running program has it open: the
// switches of the diagram's popups say so and show what the file holds, and a dialog opened
// while the file cannot be read names the file once, not each of its lists.
#include <QApplication>
#include <QTest>
#include <tuple>

#include "ModalProbe.h"
#include "ProgramFixture.h"
#include "data/db/DbGlobals.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DiagramWindow.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/ShellGlobals.h"
#include "support/FaultVfs.h"
#include "support/ProjectQuery.h"
#include "ui/UiDoubles.h"

namespace {

constexpr int kAmpEq = 1;
constexpr int kUseAsBgm = 2;

// A way in which the disk under the open project stops taking writes, and the cause that
// the message gives for it.
struct typDiskFault {
    const char* Name;
    void (*Set)(bool on);
    const char* Cause;
};

void PrintTo(const typDiskFault& f, std::ostream* os) {
    *os << f.Name;
}

const typDiskFault kDiskFaults[] = {
    // The change reaches the file at its commit, and the disk refuses it there.
    {"FileRefusesWrites", gsb_RefuseDbWrites, "The file cannot be read or written."},
    // The journal that keeps a change undoable cannot be made beside the file.
    {"FolderRefusesJournals", gsb_RefuseJournals,
     "The file's folder cannot be written to: the folder or the disk may have been made "
     "read-only."},
};

// A switch of a diagram popup: the item picture, the popup item, the file's flag.
struct typSwitch {
    const char* Name;
    bool Amp;  // the amplifier's popup, else the music source's
    int Item;
    const char* Flag;
};

const typSwitch kSwitches[] = {
    {"AmpEq", true, kAmpEq, "SELECT EQ FROM amp_tbl"},
    {"UseAsBgm", false, kUseAsBgm, "SELECT BGM FROM music_tbl"},
};

class FailedWritesBase : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        gsb_InstallFaultVfs();  // the program's connection opens through the shim
        Start();
        ASSERT_TRUE(Presenter.Boxes.empty());
    }
    void TearDown() override {
        gsb_RefuseDbWrites(false);
        gsb_RefuseJournals(false);
        ProgramFixture::TearDown();
        gsb_RemoveFaultVfs();
    }
    // Right-clicks an item picture of the diagram and picks item of its popup.
    void Pick(DgmCtl& picture, int item) {
        DiagramWindow* view = Wiring->Diagram().Window();
        ASSERT_NE(view, nullptr);
        ScriptedPopup popup;
        popup.Script = {item};
        QTest::mouseClick(view->Canvas(), Qt::RightButton, {},
                          DiagramWindow::PixelRect(picture).center());
        ASSERT_EQ(popup.Shown.size(), 1U);
    }
    void Pick(const typSwitch& s) {
        Pick(s.Amp ? g_MainChild.imgAmp(g_AmpMng.Dtl[0].CtlIdx)
                   : g_MainChild.imgMusic(g_MusicMng.Dtl[0].CtlIdx),
             s.Item);
    }
};

class FailedWritesTest : public FailedWritesBase,
                         public ::testing::WithParamInterface<std::tuple<typDiskFault, typSwitch>> {
};

// A failed switch is logged and shown, the diagram keeps the flag the file holds, and once
// the disk takes writes again the same switch is written.
TEST_P(FailedWritesTest, ASwitchThatIsNotWrittenIsShownAndTheDiagramFollowsTheFile) {
    const auto& [fault, sw] = GetParam();
    const std::string before = gfn_ProjectText(sw.Flag);
    fault.Set(true);
    Pick(sw);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText(fault.Cause));
    EXPECT_EQ(g_AmpMng.Dtl[0].Key5, 0) << "the diagram shows EQ off, as the file holds it";
    const std::string log = TempFolder::ReadAll(Folder.File("Teron.log"));
    EXPECT_NE(log.find("The project database cannot be updated."), std::string::npos) << log;
    fault.Set(false);
    EXPECT_EQ(gfn_ProjectText(sw.Flag), before);
    Pick(sw);
    EXPECT_NE(gfn_ProjectText(sw.Flag), before) << "written once the disk takes it";
    EXPECT_EQ(g_AmpMng.Dtl[0].Key5, sw.Amp ? 1 : 0);
    EXPECT_EQ(Presenter.Boxes.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedWritesTest,
    ::testing::Combine(::testing::ValuesIn(kDiskFaults), ::testing::ValuesIn(kSwitches)),
    [](const ::testing::TestParamInfo<std::tuple<typDiskFault, typSwitch>>& p) {
        return std::string(std::get<0>(p.param).Name) + "_" + std::get<1>(p.param).Name;
    });

using UnreadableFileTest = FailedWritesBase;

// After a switch failed at its commit the file cannot be read until it takes writes again:
// each opening of the SF dialog names the file and the cause in one box.
TEST_F(UnreadableFileTest, TheSfDialogNamesTheFileOnceForAllItsLists) {
    gsb_RefuseDbWrites(true);
    Pick(kSwitches[0]);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText("The file cannot be read or written."));
    const std::string unreadable = "The project file " + g_ProjectPath +
                                   " cannot be read.\rThe file cannot be read or written.";
    int shows = 0;
    g_CurSfId = 1;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        gsb_OnModal<frmSFProperty>(shows, [](frmSFProperty&) {});
        Window->PopupMenu(kMenuSF)->actions()[3]->trigger();
        EXPECT_EQ(shows, opening);
        EXPECT_EQ(gfn_ShownSince(Presenter, static_cast<size_t>(opening)),
                  (std::vector<std::string>{unreadable}));
    }
}

}  // namespace
