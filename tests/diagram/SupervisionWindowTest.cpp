// The supervision dialogs in the started program: the main window registers them, the
// diagram's buttons open them under their rules, and what they save is there when the project
// is opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "DiagramWindowFixture.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "diagram/DgmLists.h"
#include "platform/qt/VbComboBox.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/SvIntervalControls.h"
#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvFact.h"
#include "settings/sv/frmSvrcSet.h"
#include "support/ProjectQuery.h"

namespace {

using SupervisionWindowTest = DiagramWindowFixture;

// Clicks the widget of a diagram button; the dialog it opens is handled by onOpen.
template <class Form>
bool ClickAndHandle(QWidget* button, const std::function<void(Form&)>& onOpen) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        onOpen(*form);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return seen;
}

TEST_F(SupervisionWindowTest, AllThreeOpenFromTheDiagramAndTheirSavesStand) {
    Start();
    typMainChild& f = g_MainChild;
    QWidget* sv = View->WidgetOf(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdSv));
    QWidget* fact = View->WidgetOf(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdSvFact));
    ASSERT_NE(sv, nullptr);
    ASSERT_NE(fact, nullptr);
    // Configuration mode: the supervision settings, not the factor editor.
    EXPECT_TRUE(sv->isEnabled());
    EXPECT_FALSE(fact->isEnabled());
    // The save renews the default names and the diagram's boxes take them.
    auto& ampBox = f.txtAmp(g_AmpMng.Dtl.at(0).CtlIdx);
    auto& zoneBox = f.txtZone(g_ZoneMng.Dtl.at(0).CtlIdx);
    ampBox.Caption = "stale";
    zoneBox.Caption = "stale";
    EXPECT_TRUE(ClickAndHandle<frmSvrcSet>(sv, [](frmSvrcSet& form) {
        form.optBatteryCheck(2).click();
        form.cmdOK_Click();
    }));
    EXPECT_EQ(ampBox.Caption,
              gfn_ProjectText("SELECT Name FROM amp_tbl ORDER BY SFId, SFSlotNo LIMIT 1"));
    EXPECT_EQ(zoneBox.Caption,
              gfn_ProjectText("SELECT Name FROM zone_tbl ORDER BY SFId, SFSlotNo, SSNo LIMIT 1"));
    EXPECT_NE(ampBox.Caption, "stale");
    EXPECT_TRUE(f.picBase.Visible);

    // The SF dialog's Detail, on an amplifier with its external attenuator on.
    QWidget* sfButton = View->WidgetOf(f.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, 1, 4, 1));
    ASSERT_NE(sfButton, nullptr);
    bool impSeen = false;
    EXPECT_TRUE(ClickAndHandle<frmSFProperty>(sfButton, [&](frmSFProperty& sf) {
        sf.cmbModule().SetListIndex(1);
        sf.chkOutAtt().setChecked(true);
        ASSERT_TRUE(sf.cmdDtl().isEnabled());
        impSeen = ClickAndHandle<frmImpSvrcSet>(&sf.cmdDtl(), [](frmImpSvrcSet& imp) {
            imp.Interval().optInterval[0]->click();
            imp.cmdOK_Click();
        });
        sf.cmdOK_Click();
    }));
    EXPECT_TRUE(impSeen);

    // Operation mode: the factor editor on KZ unit 1 only.
    g_SetMode = kModeOperation;
    Host.SetBtnEnabledAll();
    EXPECT_FALSE(sv->isEnabled());
    ASSERT_TRUE(fact->isEnabled());
    EXPECT_FALSE(
        View->WidgetOf(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdSvFact))->isEnabled());
    EXPECT_TRUE(ClickAndHandle<frmSvFact>(fact, [](frmSvFact& form) {
        form.Grid(kSvGridKZ).Model().UserDblClick();
        form.cmdOK_Click();
    }));

    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(g_System.BatIntvl, 2);
    EXPECT_EQ(g_System.ImpUnit, 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, Name, KZ FROM svfact_tbl WHERE Use=1"),
              "1|1|SAVPF-1|1\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT OutAtt FROM amp_tbl WHERE SFId=1 AND SFSlotNo=4"), "1\n");
}

}  // namespace
