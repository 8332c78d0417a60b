// The RM clipboard belongs to the run, not to a project: an RM copied from the diagram's RM
// popup in one project is pasted from the same popup after another project has been opened,
// and stays on offer when that project is read again.
#include <QMenu>
#include <QTest>

#include "JourneyTest.h"
#include "SampleProject.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/PopupService.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"

namespace {

// Picks one entry of the next popup menu, as the user would, and keeps which were enabled.
class PickingPopup : public IPopupService {
  public:
    void Popup(QMenu& menu, QWidget&) override {
        Enabled.clear();
        for (QAction* a : menu.actions()) {
            Enabled += !a->isVisible() ? '-' : (a->isEnabled() ? '1' : '0');
        }
        const auto actions = menu.actions();
        if (Pick >= 0 && Pick < actions.size() && actions[Pick]->isEnabled()) {
            actions[Pick]->trigger();
        }
    }
    int Pick = -1;
    std::string Enabled;
};

// Entries of the RM popup.
constexpr int kRmCopy = 3;
constexpr int kRmPaste = 4;

class ClipboardJourneyTest : public JourneyTest {
  protected:
    void SetUp() override {
        JourneyTest::SetUp();
        gsb_SetPopupService(&Popup);
    }
    void TearDown() override {
        gsb_SetPopupService(nullptr);
        JourneyTest::TearDown();
    }
    std::string Sample(const std::string& name, demo::enmSampleSize size) {
        const std::string path = Folder.File(name);
        std::string error;
        EXPECT_TRUE(demo::gfn_WriteSample(path, size, error)) << error;
        return path;
    }
    void Open(const std::string& path) {
        Dialog.Choose(path);
        Window->ItemAction(kMenuFile, 1)->trigger();
        QApplication::processEvents();
        ASSERT_EQ(g_ProjectPath, path);
    }
    // A right click on the picture of RM KZId-slot-RMNo that picks entry pick of its popup.
    void RmPopup(int32_t KZId, int32_t slot, int32_t RMNo, int pick) {
        const int16_t i = gfn_GetRMImgIndex(KZId, slot, RMNo);
        ASSERT_GT(i, 0);
        Popup.Pick = pick;
        QTest::mouseClick(Diagram->Window()->Canvas(), Qt::RightButton, Qt::NoModifier,
                          DiagramWindow::PixelRect(g_MainChild.imgRM(i)).center());
        Popup.Pick = -1;
    }
    PickingPopup Popup;
};

TEST_F(ClipboardJourneyTest, AnRmCopiedInOneProjectIsPastedInAnother) {
    // The copy: an ordinary RM of the medium sample (an RM-6400 with one expansion unit), named
    // by the user, one key monitoring a zone of SF unit 4, which the small sample does not
    // have, under its default name.
    const std::string medium = Sample("medium.md2", demo::enmSampleSize::Medium);
    const std::string small = Sample("small.md2", demo::enmSampleSize::Small);
    gsb_ExecRaw(medium, "UPDATE rm_tbl SET Name='Desk' WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2");
    gsb_ExecRaw(medium,
                "UPDATE rmsw_tbl SET Name='SW-2-2-2', Function=5, SFId=4, SFSlotNo=1, SSNo=1 WHERE "
                "KZId=1 AND KZSlotNo=2 AND RMNo=2 AND SWNo=2");
    const std::string copiedKeys = FileText(
        medium,
        "SELECT group_concat(SWNo||':'||Function||':'||SFId||'-'||SFSlotNo||'-'||SSNo, ' ') FROM "
        "(SELECT * FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2 ORDER BY SWNo)");
    Start();
    Open(medium);
    RmPopup(1, 2, 2, kRmCopy);
    ASSERT_EQ(g_RmClipFlag, -1);

    Open(small);
    // Pasted over the emergency RM on slot 1: its keys are replaced whole, the default key
    // names follow the target, and the copied settings come as they were.
    RmPopup(1, 1, 1, kRmPaste);
    EXPECT_EQ(Popup.Enabled[kRmPaste], '1') << Popup.Enabled;
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Device,Kind FROM rm_tbl WHERE KZId=1 AND KZSlotNo=1 "
                              "AND RMNo=1"),
              "Desk|0|0\n");
    const std::string keysSql =
        "SELECT group_concat(SWNo||':'||Function||':'||SFId||'-'||SFSlotNo||'-'||SSNo, ' ') FROM "
        "(SELECT * FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 ORDER BY SWNo)";
    EXPECT_EQ(gfn_ProjectText(keysSql), copiedKeys);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 "
                              "AND SWNo=2"),
              "SW-1-1-2");
    const int16_t i = gfn_GetRMImgIndex(1, 1, 1);
    EXPECT_EQ(g_MainChild.txtRM(i).Caption, "Desk");
    EXPECT_EQ(g_MainChild.lblRM(i).ForeColor, kDgmBlue);

    // The same file read again: the paste is stored, and still offered.
    Open(small);
    EXPECT_EQ(gfn_ProjectText(keysSql), copiedKeys);
    RmPopup(1, 2, 1, -1);
    EXPECT_EQ(Popup.Enabled[kRmPaste], '1') << Popup.Enabled;
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

}  // namespace
