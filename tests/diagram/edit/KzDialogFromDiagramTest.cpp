// The KZ unit property dialog opened from the real diagram: the slot button selects its slot,
// an RM added in the dialog gets its property window afterwards, and the button shows the
// saved name.
#include <QApplication>
#include <QTimer>

#include "../../ui/QtTestApp.h"
#include "EditTest.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/DgmCommands.h"
#include "settings/kz/KzSlotKinds.h"
#include "settings/kz/frmKZProperty.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

class KzDialogFromDiagramTest : public EditTest {
  protected:
    void SetUp() override {
        QtTestAppEnvironment::App();
        EditTest::SetUp();
    }
};

TEST_F(KzDialogFromDiagramTest, TheSlotButtonOpensItsSlotAndNewRmsGetTheirWindows) {
    AddSystem();
    AddKz(1, {1});
    AddKz(2);
    AddSf(1, 1);
    AddSf(2, 2);
    AddRm(1, 1, 1);
    Draw();
    UseRmWindows();
    gsb_RegisterKzPropertyCommands(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmKZProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->msgSlot().Model().Row(), 3);
        EXPECT_TRUE(form->optSlotSet(0).isChecked());
        form->optSlotSet(kKzOptRm).click();  // slot 3 becomes an RM input: a second RM
        form->cmdOK_Click();
    });
    const int16_t button = gfn_GetKZCmdIndex(g_KzCmdMng, 1, 3, 1);
    cmdKZ_Click(button);
    ASSERT_TRUE(seen);
    EXPECT_EQ(g_DlgResult, 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,RMNo,Name FROM rm_tbl ORDER BY KZSlotNo"),
              "1|1|RM-1\n3|1|RM-2\n");
    // The new RM, the unit's second, gets its property window; the button its new caption.
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"open 1-3-1 0"}));
    EXPECT_EQ(g_MainChild.cmdKZ(button).Caption, "KZ-840RA");
    gsb_CtrlRMClose(1, 4);
}

}  // namespace
