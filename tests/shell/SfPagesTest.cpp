// The module pages of the SF unit dialog, opened from a slot button of the running program's
// diagram on a project whose first SF unit holds a module of every page kind: which page
// shows, its title, the pilot-tone frame, the zone count that only the 5-station SS module
// offers, and the slot numbers of the grid.
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

#include "ProgramFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/SfEdits.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

class SfPagesTest : public ProgramFixture {
  protected:
    // SF unit 1 of the program's project: slot 1 an amplifier with a 5-station SS of two
    // zones (kind 4), slot 2 a standby amplifier module (1), slots 3 and 4 the pilot-tone
    // amplifiers (9, 11), slot 5 a 5-station SS of three zones (5); slot 6 stays empty.
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
        typAmp amp;
        amp.SFId = 1;
        amp.Name = "Zone-";
        for (const auto& [slot, zones, kind] :
             {std::tuple{1, 2, 4}, {2, 0, 1}, {3, 1, 9}, {4, 1, 11}}) {
            amp.SFSlotNo = slot;
            amp.StandbyFlg = kind == 1 ? 1 : 0;
            ASSERT_EQ(fnc_AmpAdd(amp, zones, kind), 0) << "slot " << slot;
        }
        ASSERT_EQ(fnc_SSAdd(typSS{1, 5, "SS-1-5", 3}, 5), 0);
        g_ProjectDb.CloseDB();
    }

    // Clicks the slot button of SF unit 1 on the diagram; act runs on the dialog it opens,
    // which is then closed without saving.
    void OnSlot(int32_t slot, const std::function<void(frmSFProperty&)>& act) {
        DiagramWindow* view = Wiring->Diagram().Window();
        ASSERT_NE(view, nullptr);
        QWidget* button =
            view->WidgetOf(g_MainChild.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, 1, slot, 1));
        ASSERT_NE(button, nullptr);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmSFProperty*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            seen = true;
            act(*form);
            if (form->isVisible()) {
                form->cmdCancel_Click();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(seen) << "the dialog opened on slot " << slot;
    }
};

TEST_F(SfPagesTest, EachSlotShowsThePageOfItsModuleUnderItsTitle) {
    Start();
    struct Case {
        int32_t slot;
        bool page;  // the page area shows a page
        const char* title;
        bool zoneCount;
        bool pilot;
    };
    // Kinds the module list does not offer (1, 4, 5) show its first entry, and so does the
    // title of their page.
    const Case cases[] = {
        {1, true, "None", false, false},       // amplifier with a 5-station SS
        {2, false, "", false, false},          // standby amplifier: the page has no size
        {3, true, "KZ-840PB", false, true},    // pilot-tone amplifier
        {4, true, "KZ-840PB-2", false, true},  // pilot-tone amplifier, second model
        {5, true, "None", true, false},        // 5-station SS
        {6, false, "", false, false},          // no module
    };
    OnSlot(1, [&](frmSFProperty& form) {
        FlexGridModel& grid = form.msgSlot().Model();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.slot);
            grid.SetRow(c.slot);
            form.msgSlot_Click();
            EXPECT_EQ(form.picModule().isVisible(), c.page);
            if (c.page) {
                EXPECT_TRUE(form.lblModule().isVisible());
                EXPECT_EQ(form.lblModule().text().toStdString(), c.title);
            }
            EXPECT_EQ(form.cmbZoneCnt().isVisible(), c.zoneCount);
            EXPECT_EQ(form.fraPilot().isVisible(), c.pilot);
            // Nothing of the standby amplifier module can be edited: no name box is seen.
            EXPECT_EQ(form.txtAmpName().isVisible(), c.page && c.slot != 5);
        }
        grid.SetRow(3);
        form.msgSlot_Click();
        EXPECT_EQ(form.fraPilot().title().toStdString(), "Pilot tone");
        EXPECT_EQ(form.lblPilot(0).text().toStdString(), "Pilot tone");
        EXPECT_EQ(form.lblPilot(1).text().toStdString(), "Level");
        EXPECT_TRUE(form.lblPilot(0).isVisible());
        EXPECT_TRUE(form.lblPilot(1).isVisible());
        EXPECT_FALSE(form.ApplyButton()->isEnabled()) << "showing pages changes nothing";
    });
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(SfPagesTest, OnlyTheFiveStationSsModuleChangesItsZoneCount) {
    Start();
    OnSlot(1, [&](frmSFProperty& form) {
        // The amplifier with a 5-station SS shows its two zones and no count to change; a
        // count set on the hidden list changes nothing either.
        EXPECT_FALSE(form.cmbZoneCnt().isVisible());
        EXPECT_TRUE(form.txtZoneName(1).isVisible());
        EXPECT_FALSE(form.txtZoneName(2).isVisible());
        form.cmbZoneCnt().SetListIndex(4);
        EXPECT_FALSE(form.txtZoneName(2).isVisible());
        EXPECT_FALSE(form.ApplyButton()->isEnabled());
        // The 5-station SS module offers its count, and OK stores it.
        form.msgSlot().Model().SetRow(5);
        form.msgSlot_Click();
        ASSERT_TRUE(form.cmbZoneCnt().isVisible());
        EXPECT_EQ(form.cmbZoneCnt().ListIndex(), 2);
        form.cmbZoneCnt().SetListIndex(3);
        EXPECT_TRUE(form.txtZoneName(3).isVisible());
        form.cmdOK_Click();
    });
    EXPECT_EQ(gfn_ProjectRows("SELECT SFSlotNo, SSNum FROM ss_tbl WHERE SFId = 1 AND SFSlotNo IN "
                              "(1, 5) ORDER BY SFSlotNo"),
              "1|2\n5|4\n");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(SfPagesTest, TheSlotNumbersStandCentred) {
    Start();
    OnSlot(2, [](frmSFProperty& form) {
        const FlexGridModel& grid = form.msgSlot().Model();
        for (int32_t r = 1; r <= 10; ++r) {
            EXPECT_EQ(grid.TextMatrix(r, 0).toStdString(), std::to_string(r));
            EXPECT_EQ(grid.AlignmentAt(r, 0), 4) << "slot " << r << " centred";
        }
    });
}

}  // namespace
