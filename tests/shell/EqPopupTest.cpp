// The EQ dialog's curve popup is the real main window's EQ menu: a right press on the curve
// shows it with the recall items off until a memory is stored, and its items reach the
// dialog's commands.
#include <QApplication>
#include <QTest>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/records/DiagramLists.h"
#include "data/tables/TableAccess.h"
#include "settings/eq/frmEQSet.h"
#include "shell/IniSettings.h"
#include "shell/ShellGlobals.h"
#include "shell/frmMain.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"
#include "ui/UiDoubles.h"

namespace {

class EqPopupTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
    }
};

}  // namespace

TEST_F(EqPopupTest, TheRightPressOnTheCurveShowsTheMainWindowsEqMenu) {
    g_ProjectPath = NewProject("site.md2");
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    typAmp amp;
    amp.SFId = 1;
    amp.SFSlotNo = 1;
    amp.Name = "Amp";
    amp.EQ = 1;
    ASSERT_EQ(gfn_AmpAddRs(amp), 0);
    g_CurKzId = 1;
    g_CurSfId = 1;
    g_CurSfSlot = 1;
    frmEQSet form(&window);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    QApplication::processEvents();
    ScriptedPopup popup;
    popup.Script = {3};  // bypass all
    QTest::mousePress(&form.picEQ(), Qt::RightButton);
    QTest::mouseRelease(&form.picEQ(), Qt::RightButton);
    ASSERT_EQ(popup.Shown.size(), 1U);
    // Memory (the submenu), recall A and B off, bypass all, flat.
    EXPECT_EQ(popup.Shown[0], (std::vector<bool>{true, false, false, true, true}));
    EXPECT_TRUE(form.lblEQBypassAll(0).isVisibleTo(&form));
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    // A press on the bypass text pops the same menu up; flat keeps the bypass.
    popup.Script = {4};
    QTest::mousePress(&form.lblEQBypassAll(1), Qt::RightButton);
    QTest::mouseRelease(&form.lblEQBypassAll(1), Qt::RightButton);
    EXPECT_EQ(form.Model().Bypass(1), 1);
    EXPECT_TRUE(window.PopupMenu(kMenuEQ)->actions()[3]->isChecked());
    form.cmdApply_Click();
    EXPECT_EQ(gfn_ProjectText("SELECT EQBypass FROM amp_tbl"), "1");
}
