// The module pages of the SF unit dialog, opened from a slot button of the running program's
// diagram on a project whose first SF unit holds a module of every page kind: which page
// shows with which frames and captions, the zone count that only the 5-station SS module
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
#include "support/SfModules.h"

namespace {

class SfPagesTest : public ProgramFixture {
  protected:
    // SF unit 1 of the program's project holds a module of every page in slots 1 to 10,
    // page n in slot n + 1 (gfn_SfModulePerPage).
    void SetUp() override {
        ProgramFixture::SetUp();
        Place(gfn_SfModulePerPage());
    }

    void Place(const std::vector<typSfModuleAt>& modules) {
        ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
        ASSERT_EQ(gfn_PlaceSfModules(1, modules), 0);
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

    static void Show(frmSFProperty& form, int32_t slot) {
        form.msgSlot().Model().SetRow(slot);
        form.msgSlot_Click();
    }
};

// On screen: shown, and every widget up to the dialog has a size (the standby amplifier
// module's page has none).
bool Seen(const QWidget& w) {
    for (const QWidget* p = &w; p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        if (p->width() <= 0 || p->height() <= 0) {
            return false;
        }
    }
    return w.isVisible();
}

// The captions of the module pages that a user sees, as "control=text", in control order.
std::string SeenCaptions(frmSFProperty& form) {
    std::string seen;
    const auto add = [&](const QWidget& w, const std::string& name, const QString& text) {
        if (Seen(w)) {
            seen += name + "=" + text.toStdString() + "; ";
        }
    };
    const auto idx = [](const char* name, int i) {
        return std::string(name) + "(" + std::to_string(i) + ")";
    };
    for (int n = 0; n < 10; ++n) {
        add(form.lblModule(n), idx("lblModule", n), form.lblModule(n).text());
    }
    for (int i = 0; i < 6; ++i) {
        add(form.fraAmp(i), idx("fraAmp", i), form.fraAmp(i).title());
    }
    for (int i = 0; i < 4; ++i) {
        add(form.fraZone(i), idx("fraZone", i), form.fraZone(i).title());
    }
    for (int i = 0; i <= 36; ++i) {
        add(form.lblSlotSet(i), idx("lblSlotSet", i), form.lblSlotSet(i).text());
    }
    add(form.fraPilot(), "fraPilot", form.fraPilot().title());
    for (int i = 0; i < 2; ++i) {
        add(form.lblPilot(i), idx("lblPilot", i), form.lblPilot(i).text());
    }
    for (int i = 0; i < 2; ++i) {
        add(form.chkEQAmp(i), idx("chkEQAmp", i), form.chkEQAmp(i).text());
    }
    add(form.chkEQAmp5SS(), "chkEQAmp5SS", form.chkEQAmp5SS().text());
    add(form.chkOutAtt(), "chkOutAtt", form.chkOutAtt().text());
    add(form.cmdDtl(), "cmdDtl", form.cmdDtl().text());
    return seen;
}

TEST_F(SfPagesTest, EachModuleKindShowsItsPageWithItsFramesAndCaptions) {
    Start();
    struct Case {
        int32_t slot;
        int16_t page;
        const char* captions;
    };
    // Kinds the module list does not offer (1, 3, 4, 5, 8) show its first entry, and so does
    // the title of their page. A standby amplifier and an amplifier precede every SS and
    // crossing module here, so the "Name" captions of their rows stand.
    const Case cases[] = {
        {1, 0, ""},
        {2, 1, ""},  // the standby amplifier module's page has no size
        {3, 2,
         "lblModule(2)=KZ-840PA-2; fraAmp(0)=Amplifier; lblSlotSet(4)=Number; "
         "lblSlotSet(5)=Name; chkEQAmp(0)=EQ; chkOutAtt=External attenuator; "
         "cmdDtl=Detail...; "},
        {4, 3,
         "lblModule(3)=None; fraAmp(1)=Amplifiers; fraZone(1)=Zone; "
         "lblSlotSet(8)=Standby amplifier; lblSlotSet(9)=Name; lblSlotSet(10)=Amplifier; "
         "lblSlotSet(11)=Name; lblSlotSet(12)=Number; lblSlotSet(13)=Name; "},
        {5, 4,
         "lblModule(4)=None; fraAmp(2)=Amplifiers; fraZone(2)=Zones; "
         "lblSlotSet(14)=Standby amplifier; lblSlotSet(15)=Name; lblSlotSet(16)=Amplifier; "
         "lblSlotSet(17)=Name; chkEQAmp5SS=EQ; "},
        {6, 5,
         "lblModule(5)=None; fraAmp(3)=Amplifiers; fraZone(3)=Zones; "
         "lblSlotSet(19)=Standby amplifier; lblSlotSet(20)=Name; lblSlotSet(21)=Amplifier; "
         "lblSlotSet(22)=Name; lblSlotSet(23)=Zones; "},
        {7, 6,
         "lblModule(6)=KZ-840PC; lblSlotSet(24)=Control inputs; lblSlotSet(25)=to; "
         "lblSlotSet(36)=Failure detection; "},
        {8, 7, "lblModule(7)=KZ-840PD; lblSlotSet(26)=Control outputs; lblSlotSet(27)=to; "},
        {9, 8,
         "lblModule(8)=None; fraAmp(4)=Amplifiers; lblSlotSet(28)=Standby amplifier; "
         "lblSlotSet(29)=Name; lblSlotSet(30)=Amplifier; lblSlotSet(31)=Name; "},
        {10, 9,
         "lblModule(9)=KZ-840PB; fraAmp(5)=Amplifier; lblSlotSet(32)=Number; "
         "lblSlotSet(33)=Name; lblSlotSet(34)=Zone; lblSlotSet(35)=Named as the amplifier; "
         "fraPilot=Pilot tone; lblPilot(0)=Pilot tone; lblPilot(1)=Level; chkEQAmp(1)=EQ; "},
    };
    OnSlot(1, [&](frmSFProperty& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.slot);
            Show(form, c.slot);
            EXPECT_EQ(form.PageIdx(), c.page);
            EXPECT_EQ(SeenCaptions(form), c.captions);
            // Only the 5-station SS module offers its zone count.
            EXPECT_EQ(Seen(form.cmbZoneCnt(1)), c.page == 5);
            EXPECT_FALSE(Seen(form.cmbZoneCnt(0)));
        }
        EXPECT_FALSE(form.ApplyButton()->isEnabled()) << "showing pages changes nothing";
    });
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(SfPagesTest, ARowWithoutItsAmplifierHidesItsNameCaption) {
    // An SS module in slot 1 of the first SF unit: no standby amplifier and no amplifier
    // precede it, so both rows stand with their captions but without number, name or "Name".
    Place({{1, 3}});
    Start();
    OnSlot(1, [&](frmSFProperty& form) {
        EXPECT_EQ(form.PageIdx(), 3);
        EXPECT_EQ(SeenCaptions(form),
                  "lblModule(3)=None; fraAmp(1)=Amplifiers; fraZone(1)=Zone; "
                  "lblSlotSet(8)=Standby amplifier; lblSlotSet(10)=Amplifier; "
                  "lblSlotSet(12)=Number; lblSlotSet(13)=Name; ");
        EXPECT_EQ(form.lblStandbyAmpNo(2).text().toStdString(), "");
        EXPECT_EQ(form.lblAmpNo(2).text().toStdString(), "");
        EXPECT_EQ(form.lblZoneNo(1).text().toStdString(), "1");
    });
}

TEST_F(SfPagesTest, OnlyTheFiveStationSsModuleChangesItsZoneCount) {
    Start();
    OnSlot(5, [&](frmSFProperty& form) {
        // The amplifier with a 5-station SS shows its two zones and no count to change; a
        // count set on the other page's list changes nothing either.
        EXPECT_FALSE(Seen(form.cmbZoneCnt(0)));
        EXPECT_TRUE(Seen(form.txtZoneName(3)));
        EXPECT_FALSE(Seen(form.txtZoneName(4)));
        form.cmbZoneCnt(1).SetListIndex(4);
        EXPECT_FALSE(Seen(form.txtZoneName(4)));
        EXPECT_FALSE(form.ApplyButton()->isEnabled());
        // The 5-station SS module offers its count, and OK stores it.
        Show(form, 6);
        ASSERT_TRUE(Seen(form.cmbZoneCnt(1)));
        EXPECT_EQ(form.cmbZoneCnt(1).ListIndex(), 2);
        form.cmbZoneCnt(1).SetListIndex(3);
        EXPECT_TRUE(Seen(form.txtZoneName(10)));
        form.cmdOK_Click();
    });
    EXPECT_EQ(gfn_ProjectRows("SELECT SFSlotNo, SSNum FROM ss_tbl WHERE SFId = 1 AND SFSlotNo IN "
                              "(5, 6) ORDER BY SFSlotNo"),
              "5|2\n6|4\n");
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
