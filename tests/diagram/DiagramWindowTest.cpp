// The diagram in the main window, offscreen: a project reopened by the shell at start, drawn
// by the diagram host through the real window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "DemoProject.h"
#include "DiagramWindowFixture.h"
#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/DgmState.h"
#include "diagram/view/DgmHost.h"
#include "diagram/view/DgmNameBox.h"
#include "diagram/view/frmView.h"
#include "platform/Twips.h"
#include "platform/qt/FitText.h"
#include "shell/CommandRegistry.h"
#include "shell/ProjectModelSeam.h"
#include "shell/frmMain.h"
#include "support/ProjectQuery.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"
#include "ui/QtTestApp.h"

namespace {
using DiagramWindowTest = DiagramWindowFixture;

TEST_F(DiagramWindowTest, EveryShownElementStandsAtItsTwipsOverFifteen) {
    Start();
    typMainChild& f = g_MainChild;
    EXPECT_FALSE(View->Title()->isVisible());
    EXPECT_TRUE(View->Viewport()->isVisible());
    const int16_t p = gfn_GetKZPicIndex(g_KzMng, 2);
    QWidget* panel = View->WidgetOf(f.picKZBase, p);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), Px(f.picKZBase(p)));
    EXPECT_EQ(panel->geometry().top(), gfn_TwipsToPixels(f.picKZBase(p).Top));
    const int16_t b = gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdSv);
    auto* button = qobject_cast<QPushButton*>(View->WidgetOf(f.cmdKZ, b));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), panel);
    EXPECT_EQ(button->geometry(), Px(f.cmdKZ(b)));
    EXPECT_EQ(button->text(), "Superv.") << "caption from the master database";
    for (DgmArray* a : {&f.txtRM, &f.txtMusic, &f.txtSAmp, &f.txtZone, &f.cmdSF, &f.picSFBase}) {
        for (int16_t i = 1; i <= a->UBound(); ++i) {
            if (!a->IsLoaded(i)) {
                continue;
            }
            QWidget* w = View->WidgetOf(*a, i);
            ASSERT_NE(w, nullptr) << a->Name() << i;
            EXPECT_EQ(w->geometry(), Px((*a)(i))) << a->Name() << i;
            EXPECT_EQ(w->isVisibleTo(View), (*a)(i).Visible) << a->Name() << i;
        }
    }
    auto* name = qobject_cast<QLineEdit*>(View->WidgetOf(f.txtRM, g_RmMng.Dtl[0].CtlIdx));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->isReadOnly()) << "names are edited in place";
    EXPECT_EQ(name->text(), "RM-1");
    // A button shows enabled when its rule allows it and a dialog is registered for it.
    const int16_t slot = gfn_GetKZCmdIndex(g_KzCmdMng, 1, 3, kKzCmdSlot);
    EXPECT_TRUE(f.cmdKZ(slot).Enabled);
    gfn_Commands().Unregister(kCmdDialog, 0, kKzCmdSlot);  // the main window registers one
    Host.SetBtnEnabledAll();
    EXPECT_FALSE(View->WidgetOf(f.cmdKZ, slot)->isEnabled());
    gfn_Commands().Register(kCmdDialog, 0, kKzCmdSlot, [] {});
    Host.SetBtnEnabledAll();
    EXPECT_TRUE(View->WidgetOf(f.cmdKZ, slot)->isEnabled());
    EXPECT_FALSE(View->WidgetOf(f.cmdKZ, b)->isEnabled());
    EXPECT_TRUE(Presenter.Boxes.empty() || Shown().front().find("InitMSComm") != std::string::npos);
}

TEST_F(DiagramWindowTest, ZoomFromTheMenuAndTheCombo) {
    Start();
    typMainChild& f = g_MainChild;
    const int16_t p = gfn_GetSFPicIndex(g_SfMng, 3);
    Window->ItemAction(kMenuZoom, 0)->trigger();
    EXPECT_EQ(g_ZoomFactor, 1.5F);
    EXPECT_EQ(f.picSFBase(p).Width, 2572);
    EXPECT_EQ(View->WidgetOf(f.picSFBase, p)->geometry(), Px(f.picSFBase(p)));
    EXPECT_TRUE(View->Canvas()->isVisible());
    Window->ZoomCombo()->setCurrentIndex(4);
    EXPECT_EQ(g_ZoomFactor, 0.5F);
    EXPECT_EQ(View->WidgetOf(f.picSFBase, p)->width(), gfn_TwipsToPixels(938));
}

TEST_F(DiagramWindowTest, ScrollBarsMoveTheCanvasAndResizeRefits) {
    Start(14);
    typMainChild& f = g_MainChild;
    ASSERT_LE(View->ScrollH()->minimum(), 250);
    View->ScrollH()->setValue(250);
    EXPECT_EQ(f.picBase.Left, -2500);
    EXPECT_EQ(View->Canvas()->x(), gfn_TwipsToPixels(-2500));
    View->ScrollV()->setValue(View->ScrollV()->maximum());
    EXPECT_EQ(View->Canvas()->y(), gfn_TwipsToPixels(-10.0 * View->ScrollV()->maximum()));
    Window->resize(Window->width() + 150, Window->height() + 90);
    EXPECT_EQ(f.picMain.Width, gfn_PixelsToTwips(View->width()) - 255);
    EXPECT_EQ(View->Viewport()->width(), gfn_TwipsToPixels(f.picMain.Width));
    EXPECT_EQ(View->ScrollH()->geometry().top(), View->Viewport()->height());
    EXPECT_EQ(g_ViewOpen, 0);
    EXPECT_EQ(Host.Navigator(), nullptr) << "scrolling never creates the navigator";
}

// The mouse wheel over the diagram, on whatever stands there, scrolls it as the bars' arrows
// do: a notch moves the vertical bar by its small change (the horizontal bar with Shift, or
// with a horizontal wheel), a fine wheel's turns add up to notches, and the canvas and the
// navigator's frame follow.
TEST_F(DiagramWindowTest, TheWheelScrollsTheDiagram) {
    Start(14);
    Window->ItemAction(kMenuDisp, 2)->trigger();
    ASSERT_NE(Host.Navigator(), nullptr);
    typMainChild& f = g_MainChild;
    QWidget* panel = View->WidgetOf(f.picKZBase, gfn_GetKZPicIndex(g_KzMng, 1));
    ASSERT_NE(panel, nullptr);
    // As the window system delivers a wheel turn: to the widget under the pointer, and on to
    // its parents while none takes it.
    const auto wheel = [panel](QPoint turned, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        const QPointF at(5, 5);
        QWheelEvent e(at, panel->mapToGlobal(at), QPoint(), turned, Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(panel, &e);
    };
    View->ScrollV()->setValue(View->ScrollV()->minimum());
    View->ScrollH()->setValue((View->ScrollH()->minimum() + View->ScrollH()->maximum()) / 2);
    const int v = f.scbV.Value();
    const int h = f.scbH.Value();
    const float top = g_Navigator.shpDsp.Top;
    const float left = g_Navigator.shpDsp.Left;
    ASSERT_GE(f.scbV.Max() - v, 2 * f.scbV.SmallChange);
    ASSERT_GE(f.scbH.Max() - h, f.scbH.SmallChange);

    wheel({0, -240});  // two notches towards the user: down
    EXPECT_EQ(f.scbV.Value(), v + 2 * f.scbV.SmallChange);
    EXPECT_EQ(View->ScrollV()->value(), f.scbV.Value());
    EXPECT_EQ(View->Canvas()->y(), gfn_TwipsToPixels(-10.0 * f.scbV.Value()));
    EXPECT_GT(g_Navigator.shpDsp.Top, top);
    wheel({0, 60});
    EXPECT_EQ(f.scbV.Value(), v + 2 * f.scbV.SmallChange) << "half a notch moves nothing yet";
    wheel({0, 60});
    EXPECT_EQ(f.scbV.Value(), v + f.scbV.SmallChange);

    wheel({0, -120}, Qt::ShiftModifier);  // right
    EXPECT_EQ(f.scbH.Value(), h + f.scbH.SmallChange);
    EXPECT_EQ(View->ScrollH()->value(), f.scbH.Value());
    EXPECT_EQ(View->Canvas()->x(), gfn_TwipsToPixels(-10.0 * f.scbH.Value()));
    EXPECT_GT(g_Navigator.shpDsp.Left, left);
    wheel({120, 0});  // a horizontal wheel turned left
    EXPECT_EQ(f.scbH.Value(), h);
    EXPECT_EQ(f.scbV.Value(), v + f.scbV.SmallChange);
}

// However tall the miniature, the navigator stays on the screen and every KZ and SF unit of
// it can be brought into view.
void ExpectNavigatorOnScreenWithEveryUnitWithinReach(frmMain& window, DgmHost& host, int units) {
    window.ItemAction(kMenuDisp, 2)->trigger();
    frmView* nav = host.Navigator();
    ASSERT_NE(nav, nullptr);
    QApplication::processEvents();
    const QRect screen = nav->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(nav->frameGeometry())) << "the window on the screen";
    QScrollArea* area = nav->PictureArea();
    const QRect shown(QPoint(0, 0), area->viewport()->size());
    int seen = 0;
    auto reach = [&](const DgmCtl& unit) {
        if (!unit.Visible) {
            return;
        }
        ++seen;
        const QRect at(gfn_TwipsToPixels(unit.Left), gfn_TwipsToPixels(unit.Top),
                       gfn_TwipsToPixels(unit.Width), gfn_TwipsToPixels(unit.Height));
        // The margins reach one pixel past the rectangle's far edges.
        area->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 1,
                            at.height() / 2 + 1);
        const QRect onScreen(nav->Picture()->mapTo(area->viewport(), at.topLeft()), at.size());
        EXPECT_TRUE(shown.contains(onScreen)) << "unit " << seen;
    };
    std::for_each(g_Navigator.shpKZ.begin(), g_Navigator.shpKZ.end(), reach);
    std::for_each(g_Navigator.shpSF.begin(), g_Navigator.shpSF.end(), reach);
    EXPECT_EQ(seen, units);
}

TEST_F(DiagramWindowTest, NavigatorOfTheLargeSampleStaysOnTheScreen) {
    FillProject = [] {
        return demo::gfn_FillSample(demo::gfn_SampleShape(demo::enmSampleSize::Large)) == 0;
    };
    Start();
    ExpectNavigatorOnScreenWithEveryUnitWithinReach(*Window, Host, 7 + 8);
}

// Four KZ units whose amplifiers have three zones each: a miniature far taller than a screen.
TEST_F(DiagramWindowTest, NavigatorTallerThanTheScreenScrollsItsMiniature) {
    FillProject = [] { return demo::AddSample({2, 2, 2, 2}, 1, 10, 3); };
    Start();
    ExpectNavigatorOnScreenWithEveryUnitWithinReach(*Window, Host, 4 + 8);
    const frmView* nav = Host.Navigator();
    EXPECT_GT(nav->Picture()->height(), nav->height()) << "the miniature is the taller";
    EXPECT_TRUE(nav->PictureArea()->verticalScrollBar()->isVisible());
}

TEST_F(DiagramWindowTest, NavigatorFromViewAndToolbarScrollsOnAPress) {
    Start(14);
    Window->ItemAction(kMenuDisp, 2)->trigger();
    ASSERT_NE(Host.Navigator(), nullptr);
    EXPECT_TRUE(Host.Navigator()->isVisible());
    EXPECT_EQ(Host.Navigator()->windowTitle(), "View");
    EXPECT_EQ(g_ViewOpen, -1);
    EXPECT_TRUE(Window->ItemAction(kMenuDisp, 2)->isChecked());
    QWidget* pic = Host.Navigator()->Picture();
    const int x = gfn_TwipsToPixels(2000);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 2), pic->mapToGlobal(QPointF(x, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &press);
    // The frame's left edge comes to the pointer less half the frame (zoom 1.0: X0 13000).
    const double X = gfn_PixelsToTwips(x);
    const double px = std::nearbyint(X - g_Navigator.shpDsp.Width / 2);
    const int expected =
        static_cast<int>(std::nearbyint(std::nearbyint((px - 20) * 7.5 + 13000) / 10));
    EXPECT_EQ(View->ScrollH()->value(), expected);
    EXPECT_EQ(g_MainChild.scbH.Value(), expected);
    EXPECT_EQ(g_MainChild.picBase.Left, -10.0F * expected);
    Window->ItemAction(kMenuDisp, 2)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Host.Navigator(), nullptr);
    EXPECT_EQ(g_ViewOpen, 0);
    Window->ButtonAction(26)->trigger();
    ASSERT_NE(Host.Navigator(), nullptr);
    // Its close box raises the button and clears the check mark.
    Host.Navigator()->close();
    QApplication::processEvents();
    EXPECT_FALSE(Window->ButtonAction(26)->isChecked());
    EXPECT_FALSE(Window->ItemAction(kMenuDisp, 2)->isChecked());
    Window->ButtonAction(3)->trigger();
    EXPECT_NE(Host.Navigator(), nullptr);
}

// The large sample with names far wider than the boxes and labels that show them.
const std::string kLongKz = "Main building north wing announcement unit";
const std::string kLongSf = "Basement parking amplifier rack";
const std::string kLongRm = "Reception desk microphone ground floor";
const std::string kLongMusic = "Background music player of the lobby";
const std::string kLongSAmp = "Standby amplifier of the east stairwell";

bool fn_FillLongNames() {
    if (demo::gfn_FillSample(demo::gfn_SampleShape(demo::enmSampleSize::Large)) != 0) {
        return false;
    }
    gsb_ProjectExec("UPDATE kz_tbl SET Name='" + kLongKz + "'; UPDATE sf_tbl SET Name='" + kLongSf +
                    "', SAmpName='" + kLongSAmp + "'; UPDATE rm_tbl SET Name='" + kLongRm +
                    "'; UPDATE music_tbl SET Name='" + kLongMusic + "'");
    return true;
}

// Shown is the start of name and "…", nothing more: no letter cut off, no end of the name.
void ExpectStartAndEllipsis(const QString& shown, const std::string& name) {
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_GT(shown.size(), 2) << "some of the name is shown";
    EXPECT_TRUE(QString::fromStdString(name).startsWith(shown.chopped(1))) << shown.toStdString();
}

TEST_F(DiagramWindowTest, LongNamesInTheDiagramShowTheirStartAndAnEllipsis) {
    FillProject = fn_FillLongNames;
    Start();
    typMainChild& f = g_MainChild;
    const std::pair<DgmArray*, const std::string*> boxes[] = {
        {&f.txtRM, &kLongRm}, {&f.txtMusic, &kLongMusic}, {&f.txtSAmp, &kLongSAmp}};
    for (const auto& [array, name] : boxes) {
        SCOPED_TRACE(array->Name());
        int16_t shown = 0;
        for (int16_t i = 1; i <= array->UBound(); ++i) {
            if (!array->IsLoaded(i) || !(*array)(i).Visible) {
                continue;
            }
            ++shown;
            auto* box = dynamic_cast<DgmNameBox*>(View->WidgetOf(*array, i));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), *name) << "the box holds the whole name";
            ExpectStartAndEllipsis(box->ShownText(), *name);
            // Editing shows and edits the whole name.
            box->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(box->hasFocus());
            EXPECT_EQ(box->ShownText().toStdString(), *name);
            View->Canvas()->setFocus();
            QApplication::processEvents();
            ExpectStartAndEllipsis(box->ShownText(), *name);
            break;
        }
        EXPECT_EQ(shown, 1);
    }
    // A name that fits is shown as it is.
    DgmNameBox fits(nullptr);
    fits.setFrame(false);
    fits.setGeometry(Px(f.txtRM(0)));
    fits.setText("RM-1");
    EXPECT_EQ(fits.ShownText(), "RM-1");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DiagramWindowTest, NavigatorShowsTheStartOfLongNamesWithinItsWindow) {
    FillProject = fn_FillLongNames;
    Start();
    Window->ItemAction(kMenuDisp, 2)->trigger();
    frmView* nav = Host.Navigator();
    ASSERT_NE(nav, nullptr);
    QApplication::processEvents();
    QScrollArea* area = nav->PictureArea();
    const QRect seen(QPoint(0, 0), area->viewport()->size());
    int labels = 0;
    const auto check = [&](const DgmCtl& label, const std::string& name) {
        if (!label.Visible) {
            return;
        }
        ++labels;
        ExpectStartAndEllipsis(frmView::ShownText(label), name);
        // The label lies inside the part of the picture the window shows, across.
        const QRect at = Px(label);
        const QPoint left = nav->Picture()->mapTo(area->viewport(), at.topLeft());
        EXPECT_GE(left.x(), seen.left()) << name;
        EXPECT_LE(left.x() + at.width(), seen.right() + 1) << name;
    };
    for (const DgmCtl& l : g_Navigator.lblKZ) {
        check(l, kLongKz);
    }
    for (const DgmCtl& l : g_Navigator.lblSF) {
        check(l, kLongSf);
    }
    EXPECT_EQ(labels, 7 + 8);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DiagramWindowTest, MissingPictureFilesAreReportedAndTheBuildCompletes) {
    Start(2, {"TeronRM.bmp", "TeronCMusic.bmp"});
    // One report for each missing picture, and no other box.
    EXPECT_THAT(Shown(),
                testing::ElementsAre(testing::ContainsRegex("Form_Load.*TeronRM\\.bmp"),
                                     testing::ContainsRegex("Form_Load.*TeronCMusic\\.bmp")));
    typMainChild& f = g_MainChild;
    EXPECT_EQ(f.imgRM(0).Width, 480) << "the built-in picture stays";
    EXPECT_FALSE(View->Pictures().Get(kPicRM).isNull());
    EXPECT_FALSE(View->Pictures().Get(kPicCMusicFile).isNull());
    // Every music item was built, those on contact slots included, and the scroll bounds set.
    EXPECT_EQ(g_MusicMng.Cnt, 4);
    for (const typKzDtl& e : g_MusicMng.Dtl) {
        EXPECT_TRUE(f.imgMusic(e.CtlIdx).Visible);
    }
    EXPECT_EQ(g_KzMusicCnt[0], 2);
    EXPECT_GT(f.scbV.Max(), 0);
}
// The caption a diagram button shows for caption: the whole caption, or its start and "…" with
// the whole caption as tooltip; in the diagram's font for the button's control, condensed no
// further than the fit allows, and within the room the button's style gives its text.
void ExpectFittedCaption(const QPushButton& button, const DgmCtl& c) {
    const QString caption = QString::fromStdString(c.Caption);
    SCOPED_TRACE(caption.toStdString());
    const QFont expected = gfn_DgmFont(c.FontSize, c.Bold, false);
    EXPECT_EQ(button.font().pixelSize(), expected.pixelSize());
    EXPECT_EQ(button.font().family(), expected.family());
    EXPECT_GE(button.font().stretch() == 0 ? 100 : button.font().stretch(), kMinFitStretch);
    const QString shown = button.text();
    if (shown != caption) {
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(caption.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_EQ(button.toolTip(), caption);
    } else {
        EXPECT_TRUE(button.toolTip().isEmpty());
    }
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.text = caption;
    const int room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button).width();
    const int width = QFontMetrics(button.font())
                          .boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, shown)
                          .width();
    EXPECT_LE(width, room) << shown.toStdString();
}

// Every label that sizes itself is as wide as its caption in its font.
void ExpectLabelsSizedToTheirCaptions() {
    for (DgmArray* a : g_MainChild.Arrays()) {
        if (a->Kind() != DgmKind::Label) {
            continue;
        }
        for (int16_t i = 1; i <= a->UBound(); ++i) {
            if (!a->IsLoaded(i) || !(*a)(i).AutoSize || !(*a)(i).Visible) {
                continue;
            }
            const DgmCtl& c = (*a)(i);
            const QFontMetricsF m(gfn_DgmFont(c.FontSize, c.Bold, false));
            EXPECT_FLOAT_EQ(
                c.Width, static_cast<float>(m.horizontalAdvance(QString::fromStdString(c.Caption)) *
                                            kTwipsPerPixel))
                << a->Name() << i << " " << c.Caption;
        }
    }
}

// A caption fitted or a label measured once is not fitted or measured again for as long as
// its text, font and width stay the same; a renamed unit, a zoom step and another font each
// show the right caption, fully fitted, and labels sized to it.
TEST_F(DiagramWindowTest, CaptionsFollowRenamesZoomAndFont) {
    FillProject = fn_FillLongNames;
    Start();
    typMainChild& f = g_MainChild;
    const int16_t name = gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName);
    const auto button = [&] { return qobject_cast<QPushButton*>(View->WidgetOf(f.cmdKZ, name)); };
    ASSERT_NE(button(), nullptr);
    ASSERT_EQ(f.cmdKZ(name).Caption, kLongKz);
    const auto expectAll = [&](const char* step) {
        SCOPED_TRACE(step);
        ExpectFittedCaption(*button(), f.cmdKZ(name));
        for (int16_t i = 1; i <= f.cmdKZ.UBound(); ++i) {
            if (f.cmdKZ.IsLoaded(i) && f.cmdKZ(i).Visible) {
                ExpectFittedCaption(*qobject_cast<QPushButton*>(View->WidgetOf(f.cmdKZ, i)),
                                    f.cmdKZ(i));
            }
        }
        ExpectLabelsSizedToTheirCaptions();
    };
    expectAll("opened");
    EXPECT_EQ(button()->toolTip().toStdString(), kLongKz) << "the long name does not fit";

    const QString before = button()->text();
    g_KzUnitTbl.at(0).Name = "Main building south wing paging unit";
    Host.DspControls();
    EXPECT_NE(button()->text(), before);
    expectAll("renamed");
    g_KzUnitTbl.at(0).Name = "KZ-1";
    Host.DspControls();
    EXPECT_EQ(button()->text(), "KZ-1");
    expectAll("renamed short");
    g_KzUnitTbl.at(0).Name = kLongKz;
    Host.DspControls();
    EXPECT_EQ(button()->text(), before);

    for (int index : {0, 4, 2}) {
        Window->ZoomCombo()->setCurrentIndex(index);
        expectAll("zoomed");
    }

    const QFont appFont = QApplication::font();
    QFont other = appFont;
    other.setFamily(appFont.family() == "DejaVu Serif" ? "Nimbus Mono PS" : "DejaVu Serif");
    QApplication::setFont(other);
    QApplication::processEvents();
    Host.DspControls();
    EXPECT_EQ(button()->font().family(), other.family());
    expectAll("another font");
    QApplication::setFont(appFont);
}

}  // namespace
