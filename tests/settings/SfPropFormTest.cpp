// The SF unit property dialog on screen (offscreen), on the SF fixture and the built master
// text database: opening on the clicked slot, the module list, Apply and the diagram's names.
#include <QApplication>
#include <QTimer>

#include "../ui/QtTestApp.h"
#include "SfPropTest.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"

namespace {

class SfPropFormTest : public SfPropTest {
  protected:
    void SetUp() override {
        QtTestAppEnvironment::App();
        SfPropTest::SetUp();
        g_MasterDb.CloseDB();
        ASSERT_EQ(g_MasterDb.OpenDB(TERON_BUILT_MASTERDB), kTrue);
        g_CurKzId = 1;
        g_CurSfId = 1;
        g_CurSfSlot = 2;
    }
    void TearDown() override {
        gfn_Commands().Clear();
        SfPropTest::TearDown();
    }
};

TEST_F(SfPropFormTest, OpenedThroughTheRegistryOnTheClickedSlot) {
    gsb_RegisterSfPropertyCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 2));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSFProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "SF Unit Properties");
        EXPECT_EQ(form->msgSlot().Model().Row(), 2);
        EXPECT_EQ(form->cmbModule().ListIndex(), 2);  // kind 9
        EXPECT_EQ(form->msgSlot().Model().TextMatrix(2, 1).toStdString(), "KZ-840PB");
        EXPECT_EQ(form->msgSlot().Model().TextMatrix(5, 1).toStdString(), "None");
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdShell, 0, kShellSfProperty);
    EXPECT_TRUE(seen);
}

TEST_F(SfPropFormTest, ModuleListNameAndApply) {
    frmSFProperty form(&Diagram);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    FlexGridModel& grid = form.msgSlot().Model();
    grid.SetRow(6);
    form.msgSlot_Click();
    EXPECT_EQ(form.cmbModule().ListIndex(), 0);
    form.cmbModule().SetListIndex(1);
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    EXPECT_EQ(grid.TextMatrix(6, 1).toStdString(), "KZ-840PA");
    form.txtSFName().TypeText("X");
    form.cmdApply_Click();
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId=1"), "SF-1X");
    EXPECT_EQ(gfn_ProjectText("SELECT Module FROM sfslot_tbl WHERE SFId=1 AND SFSlotNo=6"), "2");
    ASSERT_FALSE(Diagram.Calls.empty());
    EXPECT_EQ(Diagram.Calls[0], "captions 1 SF-1X");

    // Another module for the same slot, saved by OK.
    form.cmbModule().SetListIndex(3);
    EXPECT_EQ(form.cmbModule().ListIndex(), 3);
    form.cmdOK_Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT Module FROM sfslot_tbl WHERE SFId=1 AND SFSlotNo=6"), "6");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cin_tbl WHERE SFId=1 AND SFSlotNo=6"), 16);
}

}  // namespace
