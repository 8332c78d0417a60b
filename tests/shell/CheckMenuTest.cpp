// The check dialogs from the real Tools menu on a real project and the delivered master text
// database: captions, geometry on the model, the link not open (message 100/10, idle again),
// Esc and the close box.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ModalProbe.h"
#include "ShellTest.h"
#include "checks/CheckFrame.h"
#include "checks/qt/frmCnctChk.h"
#include "checks/qt/frmCnfgChk.h"
#include "checks/qt/frmGenChk.h"
#include "checks/qt/frmSvChk.h"
#include "checks/qt/frmSvIni.h"
#include "comm/CommState.h"
#include "data/records/DspCtrlInf.h"
#include "platform/Twips.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/frmMain.h"
#include "ui/QtTestApp.h"

namespace {

class CheckMenuTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_ProjectPath = NewProject("site.md2");
        // A serial device of the test's own: another test may hold the machine's port.
        ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
        window = std::make_unique<frmMain>();
        window->Load();
        // The link stays closed, so that no check reaches a unit.
        g_CommState = 0;
        before = Presenter.Boxes.size();
    }
    void TearDown() override {
        window.reset();
        ShellTest::TearDown();
    }
    // Runs check on the modal dialog of type Form once it is shown.
    template <class Form>
    void OnDialog(std::function<void(Form&)> check) {
        gsb_OnModal<Form>(shows, std::move(check));
    }
    std::unique_ptr<frmMain> window;
    // Messages shown since the dialog's command started.
    BoxTexts Since() const { return gfn_ShownSince(Presenter, before); }
    int shows = 0;
    size_t before = 0;
};

QSize fn_Twips(int width, int height) {
    return {gfn_TwipsToPixels(width), gfn_TwipsToPixels(height)};
}

// A grid that only shows results: no input, no focus, and its header drawn in the text
// colour of an enabled widget, darker than the grey of a disabled one.
void fn_ExpectLegibleResultGrid(FlexGrid& grid) {
    EXPECT_TRUE(grid.IsReadOnly());
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
    const QImage shot = grid.viewport()->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < gfn_TwipsToPixels(grid.Model().RowHeight(0)); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            darkest = std::min(darkest, QColor(shot.pixel(x, y)).lightness());
        }
    }
    EXPECT_LT(darkest, grid.palette().color(QPalette::Disabled, QPalette::Text).lightness() - 40)
        << grid.objectName().toStdString();
}

}  // namespace

TEST_F(CheckMenuTest, SupervisionInitialisationWithTheLinkClosed) {
    OnDialog<frmSvIni>([this](frmSvIni& d) {
        EXPECT_EQ(d.windowTitle(), "Supervision Initialisation");
        EXPECT_EQ(d.cmdStart()->text(), "Start");
        EXPECT_EQ(d.size(), fn_Twips(5460, 4155));
        EXPECT_TRUE(d.cmdCancel()->isVisible());
        EXPECT_FALSE(d.lblComment()->isVisible());
        // The states take no input, but are not greyed as disabled labels would be.
        EXPECT_TRUE(d.lblState(0)->isEnabled());
        EXPECT_TRUE(d.lblState(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTest::mouseClick(d.cmdStart(), Qt::LeftButton);
        EXPECT_EQ(g_CheckRunState, 0);
        EXPECT_TRUE(d.cmdStart()->isEnabled() && d.cmdCancel()->isEnabled());
        EXPECT_TRUE(d.lblComment()->isVisible());
        EXPECT_EQ(d.lblComment()->text(), "");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    ASSERT_TRUE(window->ItemAction(kMenuTool, 2)->isEnabled());
    window->ItemAction(kMenuTool, 2)->trigger();
    EXPECT_EQ(shows, 1);
    ASSERT_EQ(Since().size(), 1U);
    EXPECT_NE(Since()[0].find("Supervision initialisation"), std::string::npos) << Since()[0];
}

TEST_F(CheckMenuTest, ConfigurationCheckShowsTheProjectColumn) {
    OnDialog<frmCnfgChk>([](frmCnfgChk& d) {
        EXPECT_EQ(d.windowTitle(), "Configuration Check");
        EXPECT_EQ(d.size(), fn_Twips(11910, 7950));
        const FlexGridModel& kz = d.Grid(1)->Model();
        EXPECT_EQ(kz.Rows(), 10);
        EXPECT_EQ(kz.ColWidth(0), 0);
        EXPECT_EQ(kz.TextMatrix(0, 3), "Project");
        EXPECT_EQ(kz.TextMatrix(3, 1), "Slot-2");
        EXPECT_EQ(kz.TextMatrix(3, 3), "Empty") << "a module code shows by its text";
        fn_ExpectLegibleResultGrid(*d.Grid(1));
        EXPECT_FALSE(d.Grid(0)->IsReadOnly());
        const FlexGridModel& sf = d.Grid(2)->Model();
        EXPECT_EQ(sf.Rows(), 169);
        EXPECT_EQ(sf.TextMatrix(1, 3), "Yes");  // the new project's SF unit
        EXPECT_EQ(sf.TextMatrix(22, 3), "No");
        EXPECT_FALSE(d.lblRes(0)->isVisible());
        // The close box closes an idle dialog.
        d.close();
    });
    window->ItemAction(kMenuTool, 3)->trigger();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Since().empty());
}

// The count of differences stands a blank after its caption ("Differences: 18"), and right
// after a full-width colon, which holds its own room ("相違数：18").
TEST_F(CheckMenuTest, TheCountOfDifferencesStandsApartFromItsCaption) {
    const struct {
        int16_t Language;
        const char* Caption;
        bool Blank;
    } cases[] = {{kLangEng, "Differences:", true},
                 {kLangGer, "Unterschiede:", true},
                 {kLangFra, "Différences\u00a0:", true},
                 {kLangJap, "相違数：", false}};
    for (const auto& c : cases) {
        gsb_SetLanguage(c.Language);
        OnDialog<frmCnfgChk>([&c](frmCnfgChk& d) {
            for (int i = 0; i < 3; ++i) {
                QLabel& caption = *d.lblRes(i);
                EXPECT_EQ(caption.text().toStdString(), c.Caption);
                const int blank = QFontMetrics(caption.font()).horizontalAdvance(' ');
                EXPECT_EQ(d.lblDiffCnt(i)->x() - caption.geometry().right() - 1,
                          c.Blank ? blank : 0)
                    << c.Caption << " " << i;
            }
            d.close();
        });
        window->ItemAction(kMenuTool, 3)->trigger();
    }
    EXPECT_EQ(shows, 4);
    gsb_SetLanguage(kLangEng);
}

// Start asks first, then runs the initialisation in its own dialog; with the link closed
// that is refused and closes itself, and the connection check does not start.
TEST_F(CheckMenuTest, ConnectionCheckRunsTheInitialisationFirst) {
    OnDialog<frmCnctChk>([this](frmCnctChk& d) {
        EXPECT_EQ(d.windowTitle(), "Connection Check");
        EXPECT_EQ(d.size(), fn_Twips(11910, 7950));
        const FlexGridModel& samp = d.Grid(2)->Model();
        EXPECT_EQ(samp.TextMatrix(1, 0), "SF1");
        EXPECT_EQ(samp.BackColorAt(2, 1), kCheckTeal);
        EXPECT_EQ(d.Grid(3)->Model().Rows(), 81);
        EXPECT_FALSE(d.cmdEnd()->isVisible());
        OnDialog<frmSvIni>([](frmSvIni& sv) {
            EXPECT_FALSE(sv.cmdCancel()->isVisible());
            EXPECT_EQ(sv.height(), gfn_TwipsToPixels(4155 - 500));
        });
        QTest::mouseClick(d.cmdStart(), Qt::LeftButton);
        EXPECT_EQ(g_CheckRunState, 0);
        EXPECT_TRUE(d.cmdStart()->isEnabled());
        d.close();
    });
    window->ItemAction(kMenuTool, 4)->trigger();
    EXPECT_EQ(shows, 2);
    // ask, the initialisation not sent without a unit, the check not done
    EXPECT_THAT(Since(), testing::ElementsAre(
                             testing::HasSubstr("Do you want to start?"),
                             testing::HasSubstr("Supervision initialisation was not started"),
                             testing::HasSubstr("did not succeed")));
}

TEST_F(CheckMenuTest, SupervisionCheckPagesAndModes) {
    OnDialog<frmSvChk>([](frmSvChk& d) {
        EXPECT_EQ(d.windowTitle(), "Supervision Check");
        EXPECT_EQ(d.size(), fn_Twips(11910, 7950));
        EXPECT_EQ(d.tabSvChk()->tabText(4), "Control inputs");
        EXPECT_TRUE(d.optMode(0)->isChecked());
        EXPECT_EQ(d.Grid("msgSAmp", 0)->Model().TextMatrix(0, 1), "SF1");
        EXPECT_EQ(d.Grid("msgRM", 0)->Model().RowHeight(6), 0);
        fn_ExpectLegibleResultGrid(*d.Grid("msgKZ", 0));
        // The options carry the colours of their modes' cells.
        const QRadioButton* mode0 = d.optMode(0);
        EXPECT_TRUE(mode0->autoFillBackground());
        EXPECT_EQ(mode0->palette().color(mode0->backgroundRole()), QColor(128, 255, 255));
        EXPECT_EQ(d.optMode(1)->palette().color(d.optMode(1)->backgroundRole()),
                  QColor(255, 255, 128));
        // SF units 1 to 8 do not fit the SF grid: its bar across brings in the last ones.
        FlexGrid* sf = d.Grid("msgSF", 0);
        EXPECT_FALSE(sf->IsReadOnly());
        ASSERT_TRUE(sf->horizontalScrollBar()->isVisibleTo(&d));
        EXPECT_GT(sf->Model().MouseColAt(4000), 0);
        EXPECT_LT(sf->Model().MouseColAt(4000), 8);
        sf->horizontalScrollBar()->setValue(sf->horizontalScrollBar()->maximum());
        EXPECT_EQ(sf->Model().MouseColAt(4000), 8) << "SF 8 at the right edge";
        EXPECT_FALSE(d.picBase(1)->isVisibleTo(&d));
        d.tabSvChk()->setCurrentIndex(1);
        EXPECT_TRUE(d.picBase(1)->isVisibleTo(&d));
        EXPECT_FALSE(d.Grid("msgAmp", 2)->Model().Visible());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    window->ItemAction(kMenuTool, 6)->trigger();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Since().empty());
}

// The general check's menu item stays hidden and disabled; its registered command opens it.
TEST_F(CheckMenuTest, GeneralCheckByItsCommand) {
    EXPECT_FALSE(window->ItemAction(kMenuTool, 5)->isEnabled());
    OnDialog<frmGenChk>([](frmGenChk& d) {
        EXPECT_EQ(d.windowTitle(), "General Check");
        EXPECT_EQ(d.optKind(2)->text(), "General check 3");
        EXPECT_TRUE(d.optKind(0)->isChecked());
        EXPECT_FALSE(d.cmdEnd()->isVisible());
        EXPECT_EQ(d.size(), fn_Twips(5790, 2280));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_TRUE(gfn_Commands().Run(kCmdShell, 0, kShellGenChk));
    EXPECT_EQ(shows, 1);
}
