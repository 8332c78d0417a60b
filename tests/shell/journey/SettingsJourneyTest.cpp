// A new project of three SF units; the KZ unit, RM property, RM key, SF unit, impedance,
// supervision and priority dialogs opened from their buttons and closed with OK after one
// change each (two on the SF unit and the impedance dialogs); the project opened again: every
// field changed is in the file, each read back on its own, and in the dialogs.
#include <QApplication>
#include <QScrollBar>

#include "JourneyTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "diagram/DgmState.h"
#include "diagram/edit/RmWindows.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/emergency/frmPrioritySet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/rm/frmRMProperty.h"
#include "settings/rm/frmRMSW.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvrcSet.h"
#include "support/ProjectQuery.h"

namespace {

using SettingsJourneyTest = JourneyTest;

TEST_F(SettingsJourneyTest, EachDialogStoresItsChangeAndTheReopenedProjectShowsIt) {
    Start();
    const std::string site = NewThroughFileMenu("site", 3);
    ASSERT_EQ(g_ProjectPath, site);
    ASSERT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl"), 3);

    Step("KZ unit", "SELECT Module FROM kzslot_tbl WHERE KZId=1 AND KZSlotNo=5",
         {"kzslot_tbl 1/5/ Name: Slot-5 / KZ-840RA", "kzslot_tbl 1/5/ Module: 0 / 1",
          "system_tbl 1/ Mixing: 0 / 1", "pri_tbl +1", "rm_tbl +1", "rmsw_tbl +15"},
         [this] {
             EXPECT_TRUE(ClickInto<frmKZProperty>(KzButton(1, 5, kKzCmdSlot), [](frmKZProperty& d) {
                 d.optSlotSet(kKzOptRm).click();
                 d.OkButton()->click();
             }));
         });
    // The RM added there has its property window open beside the diagram.
    frmRMProperty* rm = gfn_RmPropForm(0);
    ASSERT_NE(rm, nullptr);
    Step("RM key functions", "SELECT Function FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=5",
         {"rmsw_tbl 1/5/1/1/ Name: <null> / SW-5-1-1", "rmsw_tbl 1/5/1/1/ Function: 0 / 10"}, [&] {
             EXPECT_TRUE(ClickInto<frmRMSW>(rm->cmdRMSW(0), [](frmRMSW& d) {
                 ClickAnother([&d](int i) { return &d.optAbility(i); }, kRmSwOptions);
                 d.OkButton()->click();
             }));
         });
    Step("RM property", "SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=5",
         {"rm_tbl 1/5/1/ Name: RM-1 / Desk"}, [&] {
             rm->txtRMName().SetText("Desk");
             rm->OkButton()->click();
         });
    EXPECT_EQ(gfn_RmPropForm(0), nullptr);
    // OK of the RM windows asks once before it saves and closes them all.
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Shown()[0].rfind("The settings of the open remote microphone windows are saved", 0),
              0U);
    Presenter.Boxes.clear();
    Step("SF unit",
         {"SELECT Name FROM sf_tbl WHERE SFId=2",
          "SELECT Module FROM sfslot_tbl WHERE SFId=2 AND SFSlotNo=1",
          // The amplifier's row is new: it must hold the attenuator, not merely exist.
          "SELECT COUNT(*) FROM amp_tbl WHERE SFId=2 AND SFSlotNo=1 AND OutAtt=1"},
         {"sf_tbl 2/ Name: SF-2 / Stage", "sfslot_tbl 2/1/ Name: Slot-1 / KZ-840PA",
          "sfslot_tbl 2/1/ Module: 0 / 2", "system_tbl 1/ ImpIntv: 24 / 6",
          "system_tbl 1/ ImpUnit: 1 / 0", "amp_tbl +1", "ss_tbl +1", "zone_tbl +1"},
         [this] {
             EXPECT_TRUE(ClickInto<frmSFProperty>(SfButton(2), [this](frmSFProperty& d) {
                 d.txtSFName().SetText("Stage");
                 // An amplifier in slot 1, with its output attenuator.
                 d.msgSlot().Model().SetRow(1);
                 d.msgSlot_Click();
                 d.cmbModule().SetListIndex(1);
                 ASSERT_TRUE(d.chkOutAtt().isEnabled());
                 d.chkOutAtt().click();
                 // Impedance supervision, from the attenuator's Detail button.
                 Step("impedance",
                      {"SELECT ImpIntv FROM system_tbl", "SELECT ImpUnit FROM system_tbl"},
                      {"system_tbl 1/ ImpIntv: 24 / 6", "system_tbl 1/ ImpUnit: 1 / 0"},
                      [this, &d] {
                          EXPECT_TRUE(ClickInto<frmImpSvrcSet>(&d.cmdDtl(), [](frmImpSvrcSet& i) {
                              i.Interval().optInterval[0]->click();
                              i.Interval().cmbInterval->SetListIndex(5);
                              i.OkButton()->click();
                          }));
                      });
                 d.OkButton()->click();
             }));
         });
    Step("supervision", "SELECT BatCycle FROM system_tbl", {"system_tbl 1/ BatCycle: 0 / 1"},
         [this] {
             EXPECT_TRUE(ClickInto<frmSvrcSet>(KzButton(1, 1, kKzCmdSv), [](frmSvrcSet& d) {
                 d.cmbBaChkW().SetListIndex(d.cmbBaChkW().ListIndex() == 1 ? 2 : 1);
                 d.OkButton()->click();
             }));
         });
    // System mode, from the Edit menu, offers the priority button.
    Window->ItemAction(kMenuEdit, 5)->trigger();
    ASSERT_TRUE(KzButton(1, 1, kKzCmdPri)->isEnabled());
    Step(
        "priority", "SELECT * FROM pri_tbl ORDER BY KZId, KZSlotNo, RMNo",
        {"pri_tbl 1/5/1/0/ Pri: 64 / 65"}, [this] {
            EXPECT_TRUE(ClickInto<frmPrioritySet>(KzButton(1, 1, kKzCmdPri), [](frmPrioritySet& d) {
                d.OptPri(kPriDlgGym).click();
                d.SourceBtn(kPriDlgGym, 0).click();
                d.UpdPri().triggerAction(QAbstractSlider::SliderSingleStepAdd);
                d.OkButton()->click();
            }));
        });
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();

    ReopenAndExpectEveryChange(site);
    // And the dialogs show it (configuration mode again).
    Window->ItemAction(kMenuEdit, 4)->trigger();
    EXPECT_TRUE(ClickInto<frmKZProperty>(KzButton(1, 5, kKzCmdSlot), [](frmKZProperty& d) {
        EXPECT_TRUE(d.optSlotSet(kKzOptRm).isChecked());
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmSFProperty>(SfButton(2), [](frmSFProperty& d) {
        EXPECT_EQ(d.txtSFName().Text(), "Stage");
        d.OkButton()->click();
    }));
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

}  // namespace
