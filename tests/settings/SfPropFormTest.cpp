// The SF unit property dialog on screen (offscreen), on the SF fixture and the built master
// text database: opening on the clicked slot, the module list, Apply and the diagram's names.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>

#include "../ui/QtTestApp.h"
#include "SettingFixture.h"
#include "SfPropTest.h"
#include "ShownForm.h"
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
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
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

TEST_F(SfPropFormTest, AListThatCannotBeReadLeavesOnlyTheNamesToEdit) {
    // The dialog opens after the box that names the list. A module change, a slot edit or the
    // standby option would renumber and rewrite rows of the list it lacks, so they are off;
    // the unit's name is still saved, and the unread table keeps every row.
    gsb_RegisterSfPropertyCommands(nullptr);
    const std::pair<std::string, std::string> cases[] = {
        {"amp_tbl", "The amplifier settings cannot be read."},
        {"ss_tbl", "The 5-station SS module settings cannot be read."},
        {"zone_tbl", "The output zone settings cannot be read."},
        {"cin_tbl", "The control input settings cannot be read."},
        {"cout_tbl", "The control output settings cannot be read."},
        {"watari_tbl", "The SF crossing module settings cannot be read."}};
    for (const auto& [table, box] : cases) {
        SCOPED_TRACE(table);
        gsb_ProjectExec("ALTER TABLE " + table + " RENAME TO gone_tbl");
        const std::string rows = gfn_ProjectRows("SELECT * FROM gone_tbl");
        const std::string slotRows = gfn_ProjectRows("SELECT * FROM sfslot_tbl");
        const std::string name = gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId=1");
        EXPECT_TRUE(gfn_WhileModal<frmSFProperty>(
            [] { gfn_Commands().Run(kCmdShell, 0, kShellSfProperty); },
            [&](frmSFProperty& form) {
                ASSERT_EQ(Presenter.Boxes.size(), 1U);
                EXPECT_EQ(Presenter.Boxes[0].Text, box);
                EXPECT_FALSE(form.cmbModule().isEnabled());
                EXPECT_FALSE(form.chkOption().isEnabled());
                EXPECT_EQ(form.Model().SetModule(5, 1), -2);
                form.txtSFName().end(false);  // the caret after the name, as End puts it
                form.txtSFName().TypeText("X");
                form.cmdOK_Click();
            }));
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId=1"), name + "X");
        EXPECT_EQ(gfn_ProjectRows("SELECT * FROM gone_tbl"), rows);
        EXPECT_EQ(gfn_ProjectRows("SELECT * FROM sfslot_tbl"), slotRows);
        gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO " + table);
        Presenter.Boxes.clear();
    }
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
    form.txtSFName().end(false);  // the caret after the name, as End puts it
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

TEST_F(SfPropFormTest, ModulePagesShowAndEditTheSlotsRecords) {
    frmSFProperty form(&Diagram);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    FlexGridModel& grid = form.msgSlot().Model();
    const auto show = [&](int32_t row) {
        grid.SetRow(row);
        form.msgSlot_Click();
    };
    show(1);  // an amplifier module: number, name, EQ and attenuator
    EXPECT_EQ(form.lblAmpNo(1).text().toStdString(), "1");
    EXPECT_EQ(form.txtAmpName(1).Text(), "Zone-1");
    EXPECT_TRUE(form.chkOutAtt().isVisible());
    EXPECT_FALSE(form.cmdDtl().isEnabled());
    EXPECT_FALSE(form.ApplyButton()->isEnabled());  // showing a slot changes nothing
    form.chkOutAtt().setChecked(true);
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    EXPECT_EQ(form.Model().Work().AmpRec[0].OutAtt, 1);

    show(3);  // control inputs: their numbers and the failure-detect list
    EXPECT_EQ(form.lblCInNo(0).text().toStdString(), "17");
    EXPECT_EQ(form.lblCInNo(1).text().toStdString(), "32");
    EXPECT_EQ(form.msgCin().Model().TextMatrix(1, 1).toStdString(), "17");
    form.msgCin().Model().SetRow(2);
    form.msgCin().Model().UserDblClick();
    QApplication::processEvents();
    EXPECT_EQ(form.msgCin().Model().TextMatrix(2, 3).toStdString(), "V");
    EXPECT_TRUE(form.Model().CinFault(3, 2));

    form.cmdApply_Click();
    EXPECT_EQ(gfn_ProjectText("SELECT OutAtt FROM amp_tbl WHERE SFId=1 AND SFSlotNo=1"), "1");
    EXPECT_EQ(gfn_ProjectInt("SELECT CinFaultCheck FROM cin_tbl WHERE SFId=1 AND TermNo=2"), 1);
}

// The failure-detect list as the user sees it: every SF module input belongs to KZ unit 1, so
// on an SF unit of KZ unit 2 all sixteen rows are greyed and nothing can be ticked, while on
// an SF unit of KZ unit 1 they stay white and tickable.
TEST_F(SfPropFormTest, ControlInputRowsAreGreyedOnAnSfUnitOfAnotherKzUnit) {
    struct typCase {
        int32_t Kz, Sf;
        bool Grey;
    };
    for (const typCase& c : {typCase{2, 3, true}, typCase{1, 1, false}}) {
        SCOPED_TRACE("SF " + std::to_string(c.Sf));
        g_CurKzId = c.Kz;
        g_CurSfId = c.Sf;
        g_CurSfSlot = 1;
        frmSFProperty form(&Diagram);
        ASSERT_TRUE(form.Form_Load());
        form.show();
        form.msgSlot().Model().SetRow(6);  // an empty slot takes a control input module
        form.msgSlot_Click();
        form.cmbModule().SetListIndex(3);
        ASSERT_TRUE(form.msgCin().isVisible());
        FlexGridModel& g = form.msgCin().Model();
        const QImage shown = form.msgCin().grab().toImage();
        const QColor face = form.msgCin().palette().color(QPalette::Button);
        for (int32_t r = 1; r <= 16; ++r) {
            for (int32_t col = 0; col <= 2; ++col) {
                EXPECT_EQ(g.BackColorAt(r, col) == kSysButtonFace, c.Grey) << r << "," << col;
            }
        }
        // The name cell of row 3 as drawn: left part of column 2 (350 + 350 twips in).
        const QPoint nameCell((700 + 60) / 15, 17 * 3 + 4);
        EXPECT_EQ(shown.pixelColor(nameCell) == face, c.Grey);
        form.cmdApply_Click();  // a slot change is saved; the grey stays
        EXPECT_EQ(g.BackColorAt(5, 2) == kSysButtonFace, c.Grey);
        g.SetRow(2);
        g.UserDblClick();
        QApplication::processEvents();
        EXPECT_EQ(g.TextMatrix(2, 3).isEmpty(), c.Grey);
        form.cmdCin(0).click();
        EXPECT_EQ(g.TextMatrix(7, 3).isEmpty(), c.Grey);
        EXPECT_EQ(form.ApplyButton()->isEnabled(), !c.Grey);
        EXPECT_TRUE(Presenter.Boxes.empty());
    }
}

TEST_F(SfPropFormTest, FiveStationPageShowsItsZones) {
    g_CurSfId = 2;
    g_CurSfSlot = 2;
    frmSFProperty form(&Diagram);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    EXPECT_TRUE(form.cmbZoneCnt(1).isVisible());
    EXPECT_EQ(form.cmbZoneCnt(1).ListIndex(), 2);
    EXPECT_TRUE(form.txtZoneName(9).isVisible());
    EXPECT_FALSE(form.txtZoneName(10).isVisible());
    form.txtZoneName(7).end(false);  // the caret after the name, as End puts it
    form.txtZoneName(7).TypeText("!");
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    // Enter goes down the zone rows shown and then to OK, never pressing it.
    form.activateWindow();
    form.txtZoneName(8).setFocus();
    QTest::keyClick(&form.txtZoneName(8), Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), &form.txtZoneName(9));
    QTest::keyClick(&form.txtZoneName(9), Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.OkButton());
    EXPECT_TRUE(form.isVisible());
    form.txtSFName().setFocus();
    QTest::keyClick(&form.txtSFName(), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), &form.msgSlot());
    form.cmbZoneCnt(1).SetListIndex(4);
    EXPECT_TRUE(form.txtZoneName(11).isVisible());
    form.cmdOK_Click();
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM zone_tbl WHERE SFId=2 AND SFSlotNo=2"), 5);
}

}  // namespace
