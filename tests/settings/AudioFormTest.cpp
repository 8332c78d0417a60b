// The EQ and initial volume dialogs on screen (offscreen), on the audio project (AudioTest.h)
// and the built master text database: opened through the diagram's dialog codes, captions,
// the gestures by keys and clicks, the grid popup, Send and the close question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "AudioTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbTextBox.h"
#include "settings/eq/frmEQSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"

namespace {

constexpr int16_t kKeyUp = 38;  // key codes of the grid's arrow keys
constexpr int16_t kKeyDown = 40;
constexpr uint32_t kLightYellow = 0x80FFFF;  // changed, selected

class AudioFormTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        OpenFormMaster();
    }
    void TearDown() override {
        gsb_SetUnitLink(nullptr);
        gfn_Commands().Clear();
        AudioTest::TearDown();
    }
    template <class Form>
    std::unique_ptr<Form> Load() {
        auto form = std::make_unique<Form>();
        EXPECT_TRUE(form->Form_Load());
        form->show();
        QApplication::processEvents();
        return form;
    }
    // Runs the grid's pending events.
    static void Settle() { QApplication::processEvents(); }
    static float RowY(int32_t row) { return static_cast<float>(255 * row + 120); }
    static std::string Text(FlexGridModel& g, int32_t row, int32_t col) {
        return g.TextMatrix(row, col).toStdString();
    }
};

// ---- EQ ----

TEST_F(AudioFormTest, EqOpensFromItsDiagramCodeInAmpMode) {
    gsb_RegisterEqCommands(nullptr);
    EXPECT_TRUE(gfn_KzCmdDlgReady(5));  // the KZ panel's EQ button
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmEQSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "EQ Setting");
        EXPECT_EQ(form->fraLst().title().toStdString(), "Output (amplifiers)");
        FlexGridModel& g = form->msgLst().Model();
        EXPECT_EQ(Text(g, 0, 1), "Amplifier");
        EXPECT_EQ(Text(g, 3, 1), "Amp-2-1");
        // The grey row of the amplifier whose EQ is off.
        EXPECT_EQ(g.BackColorAt(2, 1), kSysButtonFace);
        EXPECT_EQ(g.ForeColorAt(2, 1), kSysWindowText) << "greyed, yet legible";
        EXPECT_EQ(form->ShownRow(), 3);  // the amplifier the popup was opened on
        EXPECT_EQ(form->lblComment(0).text().toStdString(), "Curve of each band");
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        form->cmdCancel_Click();
    });
    g_CurSfId = 2;  // as the amplifier popup leaves them
    g_CurSfSlot = 1;
    gfn_Commands().Run(kCmdDialog, 0, 7);
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 7);
}

TEST_F(AudioFormTest, EqBandSliderStoresAtOnceAndRedrawsWhenTheMoveEnds) {
    auto form = Load<frmEQSet>();
    const int32_t before = form->CurveView().Computations();
    EqBandSlider& slider = form->sldEQset(4);
    QTest::keyPress(&slider, Qt::Key_Up);
    EXPECT_EQ(form->Model().Gains(1)[4], 2);
    EXPECT_EQ(form->updEQSet(4).value(), 2);
    EXPECT_EQ(form->CurveView().Computations(), before);
    QTest::keyRelease(&slider, Qt::Key_Up);
    EXPECT_EQ(form->CurveView().Computations(), before + 1);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(form->msgLst().Model().ForeColorAt(1, 1), kLightYellow);
    // While the knob is held the tip shows the gain, level with the knob.
    slider.Logic().KnobPress(0.5);
    EXPECT_TRUE(form->picValue().isVisible());
    EXPECT_EQ(form->picValue().text().toStdString(), "2");
    EXPECT_EQ(form->picValue().y(), (-2 * 80 + 1620) / 15);
    slider.Logic().KnobRelease();
    EXPECT_FALSE(form->picValue().isVisible());

    // The up-down steps by 2 and stops at 12; each step redraws.
    form->updEQSet(0).setValue(10);
    form->updEQSet(0).stepUp();
    form->updEQSet(0).stepUp();
    EXPECT_EQ(form->Model().Gains(1)[0], 12);
    EXPECT_EQ(form->sldEQset(0).Value(), -12);
    // The text cannot be typed in.
    QTest::keyClicks(&form->updEQSet(0), "4");
    EXPECT_EQ(form->Model().Gains(1)[0], 12);

    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectRows(kAmpEqs), "1|1|12|2|0|0\n1|2|0|0|0|0\n1|3|0|0|0|0\n2|1|2|2|2|0\n");
    EXPECT_NE(form->msgLst().Model().ForeColorAt(1, 1), kLightYellow);
}

TEST_F(AudioFormTest, EqSelectionStepsOverGreyRowsAndShowsTheRow) {
    auto form = Load<frmEQSet>();
    FlexGridModel& g = form->msgLst().Model();
    g.UserKeyDown(kKeyDown, 0);
    Settle();
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(form->ShownRow(), 3);
    EXPECT_EQ(form->updEQSet(8).value(), 2);  // Amp-2-1's gains
    // A click on the grey row puts the selection back.
    g.UserMouseDown(1, 0, 500, RowY(2));
    g.UserMouseUp(1, 0, 500, RowY(2));
    Settle();
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(form->ShownRow(), 3);
    EXPECT_TRUE(form->cmdSend().isEnabled() == form->Model().CanSend(gfn_UnitLink(), 3));
}

// Each band's name ("125Hz", "12kHz") stands whole between the border lines of its frame,
// all nine in one font: the names that need narrower letters do not look smaller.
TEST_F(AudioFormTest, EqBandNamesFitInsideTheirFrames) {
    auto form = Load<frmEQSet>();
    const char* const names[9] = {"80Hz", "125Hz", "250Hz", "500Hz", "1kHz",
                                  "2kHz", "4kHz",  "8kHz",  "12kHz"};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(names[i]);
        const QLabel& name = form->lblEQSet(i + 1);
        EXPECT_EQ(name.text().toStdString(), names[i]) << "shown whole";
        EXPECT_EQ(name.font(), form->lblEQSet(1).font());
        EXPECT_LE(QFontMetrics(name.font()).horizontalAdvance(name.text()),
                  name.contentsRect().width());
        // Clear of the frame's border lines by a gap.
        const QRect inside = form->fraEQ(i).contentsRect();
        EXPECT_GT(name.geometry().left(), inside.left());
        EXPECT_LT(name.geometry().right(), inside.right());
        EXPECT_GT(inside.left(), 0) << "the frame's border line lies outside";
    }
}

// A line edit keeps 2 pixels a side inside its field and scrolls its text, cutting the first
// character, once the text and the cursor's pixel do not fit between them.
TEST_F(AudioFormTest, EqGainBoxesShowMinusTwelveWhole) {
    auto form = Load<frmEQSet>();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        QSpinBox& upd = form->updEQSet(i);
        const auto* field = upd.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        const QFontMetrics fm(field->font());
        EXPECT_LE(fm.horizontalAdvance("-12") + 1 + 2 * 2, field->contentsRect().width());
        EXPECT_LE(fm.height(), field->contentsRect().height());
        EXPECT_TRUE(upd.parentWidget()->rect().contains(upd.geometry())) << "inside its band";
    }
}

TEST_F(AudioFormTest, EqMemoriesBypassAndFlatFromThePopupCommands) {
    auto form = Load<frmEQSet>();
    FlexGridModel& g = form->msgLst().Model();
    g.UserKeyDown(kKeyDown, 0);
    Settle();
    form->sb_CtrlEQMenu(kEqStoreA);  // Amp-2-1: 2 in every band
    EXPECT_TRUE(form->lblEQMem(0).isVisibleTo(form.get()));
    EXPECT_FALSE(form->lblEQMem(1).isVisibleTo(form.get()));
    EXPECT_FALSE(form->ApplyButton()->isEnabled());  // storing changes no row
    g.UserKeyDown(kKeyUp, 0);
    Settle();
    ASSERT_EQ(form->ShownRow(), 1);
    form->sb_CtrlEQMenu(kEqRecallA);
    EXPECT_EQ(form->updEQSet(3).value(), 2);
    EXPECT_EQ(form->sldEQset(3).Value(), -2);
    form->sb_CtrlEQMenu(kEqBypassAll);
    EXPECT_TRUE(form->lblEQBypassAll(0).isVisibleTo(form.get()));
    form->sb_CtrlEQMenu(kEqFlat);
    EXPECT_EQ(form->updEQSet(3).value(), 0);
    EXPECT_TRUE(form->lblEQBypassAll(1).isVisibleTo(form.get()));  // flat keeps the bypass
    EXPECT_TRUE(form->CurveView().FlatDrawn());
    form->cmdApply_Click();
    EXPECT_FALSE(form->lblEQMem(0).isVisibleTo(form.get()));  // Apply empties the memories
    EXPECT_EQ(gfn_ProjectText("SELECT EQBypass FROM amp_tbl WHERE SFId=1 AND SFSlotNo=1"), "1");
}

TEST_F(AudioFormTest, EqDisplayButtonSwitchesTheCurveAndItsColourKey) {
    g_EqCurveMode = 0;
    auto form = Load<frmEQSet>();
    const auto rgb = [](const QColor& c) { return c.rgb() & 0xFFFFFFu; };
    // Per band each value box and legend line takes its band's colour; combined, band 1's.
    struct Case {
        int16_t mode;
        const char* comment;
        uint32_t band4, band8;
    };
    const Case cases[] = {{0, "Curve of each band", 0xFFFF00, 0xFF0000},
                          {1, "Combined curve", 0x00FFFF, 0x00FFFF},
                          {0, "Curve of each band", 0xFFFF00, 0xFF0000}};
    int plots = form->picEQ().Plots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        if (&c != &cases[0]) {
            QTest::mouseClick(&form->cmdEqDsp(), Qt::LeftButton);
            EXPECT_EQ(form->picEQ().Plots(), ++plots);  // the row is plotted again
        }
        EXPECT_EQ(g_EqCurveMode, c.mode);
        EXPECT_EQ(form->lblComment(0).text().toStdString(), c.comment);
        EXPECT_EQ(rgb(form->updEQSet(4).palette().color(QPalette::Base)), c.band4);
        EXPECT_EQ(rgb(form->updEQSet(8).palette().color(QPalette::Base)), c.band8);
        EXPECT_EQ(rgb(form->linExpl(8).palette().color(QPalette::Window)), c.band8);
    }
    // The legend names its ends.
    EXPECT_EQ(form->lblComment(1).text().toStdString(), "80Hz");
    EXPECT_EQ(form->lblComment(2).text().toStdString(), "12kHz");
}

TEST_F(AudioFormTest, EqListPopupCopiesARowsSettingsOntoAnother) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Load<frmEQSet>();
    FlexGridModel& g = form->msgLst().Model();
    g.UserKeyDown(kKeyDown, 0);
    Settle();
    popup.Script = {0};  // copy Amp-2-1
    form->msgLst_MouseDown(2, 0, RowY(3));
    g.UserKeyDown(kKeyUp, 0);
    Settle();
    popup.Script = {3};  // paste on Amp-1-1
    form->msgLst_MouseDown(2, 0, RowY(1));
    ASSERT_EQ(popup.Shown.size(), 2U);
    EXPECT_EQ(popup.Shown[1], (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(form->updEQSet(0).value(), 2);
    EXPECT_EQ(Text(g, 1, 1), "Amp-1-1");  // the row keeps its amplifier
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(g.ForeColorAt(1, 1), kLightYellow);
}

TEST_F(AudioFormTest, EqUnitModeListsTheSlotsAndOffersNoSend) {
    FakeAudioLink link(kCommEq);
    gsb_SetUnitLink(&link);
    g_System.RunType = 1;
    auto form = Load<frmEQSet>();
    FlexGridModel& g = form->msgLst().Model();
    EXPECT_EQ(form->fraLst().title().toStdString(), "EQ slots");
    EXPECT_EQ(Text(g, 1, 1) + Text(g, 2, 1), "13");
    EXPECT_EQ(form->updEQSet(1).value(), 2);  // EQNo 1: band b at b
    EXPECT_FALSE(form->cmdSend().isEnabled());
    // Enter in a band's up-down moves on to the next band; from the last, past the disabled
    // Send to OK, without pressing it.
    form->updEQSet(7).setFocus();
    QTest::keyClick(&form->updEQSet(7), Qt::Key_Return);
    EXPECT_TRUE(form->updEQSet(8).hasFocus());
    QTest::keyClick(&form->updEQSet(8), Qt::Key_Return);
    EXPECT_TRUE(form->OkButton()->hasFocus());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(AudioFormTest, EqWithoutAmplifiersShowsTheEmptyList) {
    gsb_ProjectExec("DELETE FROM amp_tbl");
    auto form = Load<frmEQSet>();
    EXPECT_EQ(Text(form->msgLst().Model(), 1, 0), " * ");
    EXPECT_FALSE(form->fraLst().isEnabled());
    EXPECT_FALSE(form->fraEQSet().isEnabled());
}

TEST_F(AudioFormTest, EqSendCarriesThePendingRowAndKeepsItPending) {
    FakeAudioLink link(kCommEq);
    gsb_SetUnitLink(&link);
    auto form = Load<frmEQSet>();
    const std::string stored = gfn_ProjectRows(kAmpEqs);
    FlexGridModel& g = form->msgLst().Model();
    g.UserKeyDown(kKeyDown, 0);
    Settle();
    form->updEQSet(4).stepDown();
    ASSERT_TRUE(form->cmdSend().isEnabled());
    form->cmdSend_Click();
    ASSERT_EQ(link.Calls, (std::vector<std::string>{"5/1/4"}));  // the fourth amplifier
    EXPECT_NE(link.SentAmps.find("2|1|2|0|2|0"), std::string::npos);
    EXPECT_EQ(gfn_ProjectRows(kAmpEqs), stored);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(g.ForeColorAt(3, 1), kLightYellow);
}

TEST_F(AudioFormTest, EqAFailedSaveKeepsTheDialogOpenAndDirty) {
    auto form = Load<frmEQSet>();
    form->updEQSet(2).stepUp();
    Inject("amp_tbl");
    Presenter.Expect("The project database cannot be updated.");
    form->cmdOK_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectText("SELECT EQBand3 FROM amp_tbl WHERE SFId=1 AND SFSlotNo=1"), "0");
}

// ---- Initial volume ----

TEST_F(AudioFormTest, InitVolOpensOnTheMusicSourceAndTheAmplifierOfThePopup) {
    gsb_RegisterInitVolCommands(nullptr);
    EXPECT_TRUE(gfn_KzCmdDlgReady(11));  // the KZ panel's volume button
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmInitVolSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Initial Volume Setting");
        FlexGridModel& m = form->msgList(kVolListM).Model();
        EXPECT_EQ(m.Row(), 7);
        EXPECT_EQ(form->sldInitVol(kVolListM).value(), -7);
        EXPECT_EQ(Text(m, 5, 1), "(not fitted)");
        EXPECT_EQ(Text(m, 5, 2), "0");
        EXPECT_EQ(Text(m, 9, 1), "EV message (alarm)");
        EXPECT_EQ(Text(m, 11, 2), "-11");
        // The amplifier of the popup is selected and its value is on the slider.
        FlexGridModel& a = form->msgList(kVolListA).Model();
        EXPECT_EQ(a.Row(), 3);
        EXPECT_EQ(Text(a, 3, 1), "Amp-2-1");
        EXPECT_EQ(form->sldInitVol(kVolListA).value(), -6);
        form->cmdCancel_Click();
    });
    g_CurKzSlot = 7;
    g_CurSfId = 2;
    gfn_Commands().Run(kCmdDialog, 0, 22);
    EXPECT_TRUE(seen);
}

TEST_F(AudioFormTest, InitVolSliderFillsTheFittedRowsOfTheRange) {
    auto form = Load<frmInitVolSet>();
    FlexGridModel& g = form->msgList(kVolListM).Model();
    g.SetRow(2);
    g.SetRowSel(6);
    Settle();
    EXPECT_EQ(form->SelFirst(kVolListM), 2);
    EXPECT_EQ(form->SelLast(kVolListM), 6);
    EXPECT_TRUE(form->sldInitVol(kVolListM).isEnabled());
    form->sldInitVol(kVolListM).setValue(-10);
    EXPECT_EQ(gfn_ProjectRows(std::string(kKzVols) + "1"), "-1|-2|-3|-4|-5|-6|-7|-8|-9|-10|-11\n");
    const typInitVolWork& w = form->Model().Work();
    EXPECT_EQ(std::vector<int32_t>(w.Kz.InitVol.begin() + 1, w.Kz.InitVol.begin() + 6),
              (std::vector<int32_t>{-10, -10, -10, -5, -6}));
    EXPECT_EQ(Text(g, 4, 2), "-10");
    EXPECT_EQ(Text(g, 5, 2), "0");  // unfitted: keeps its value and flag
    EXPECT_FALSE(form->Model().Changed(kVolListM, 5));
    EXPECT_TRUE(form->ApplyButton()->isEnabled());

    // A range of unfitted rows turns the slider off.
    g.SetRow(5);
    g.SetRowSel(6);
    Settle();
    EXPECT_FALSE(form->sldInitVol(kVolListM).isEnabled());

    form->cmdApply_Click();
    EXPECT_EQ(gfn_ProjectRows(std::string(kKzVols) + "1"),
              "-1|-10|-10|-10|-5|-6|-7|-8|-9|-10|-11\n");
    EXPECT_EQ(g_KzUnitTbl[0].InitVol[2], -10);
}

TEST_F(AudioFormTest, InitVolEditorTakesFilteredKeysAndRefusesAnOutOfRangeDeletion) {
    auto form = Load<frmInitVolSet>();
    FlexGridModel& g = form->msgList(kVolListM).Model();
    ASSERT_EQ(g.Row(), 1);
    // A press on the name column opens nothing; one on the value cell opens the editor.
    g.UserMouseDown(1, 0, 1000, RowY(1));
    g.UserMouseUp(1, 0, 1000, RowY(1));
    EXPECT_FALSE(form->txtVol(kVolListM).isVisible());
    g.UserMouseDown(1, 0, 3000, RowY(1));
    g.UserMouseUp(1, 0, 3000, RowY(1));
    VbTextBox& box = form->txtVol(kVolListM);
    ASSERT_TRUE(box.isVisible());
    EXPECT_TRUE(box.hasFocus());
    // Both boxes lie over the value cell of row 1, at their twips offsets from its corner.
    const int32_t x0 = g.Left() + g.ColWidth(0) + g.ColWidth(1);
    const int32_t y0 = g.Top() + g.RowHeight(0);
    const int32_t w = g.ColWidth(2);
    const int32_t h = g.RowHeight(1);
    const auto px = [](int32_t l, int32_t t, int32_t wd, int32_t ht) {
        return QRect(l / 15, t / 15, wd / 15, ht / 15);
    };
    EXPECT_EQ(form->VolBase(kVolListM).geometry(), px(x0, y0 + 65, w - 10, h - 30));
    EXPECT_EQ(box.geometry(), px(x0 + 40, y0 + 75, w - 70, h - 40));
    box.TypeText("5");  // the whole "-1" is selected: 5 is above 0
    EXPECT_EQ(box.Text(), "-1");
    box.TypeText("-");
    EXPECT_EQ(Text(g, 1, 2), "0");
    box.TypeText("12");
    EXPECT_EQ(box.Text(), "-12");
    EXPECT_EQ(form->Model().Value(kVolListM, 1), -12);
    EXPECT_EQ(form->sldInitVol(kVolListM).value(), -12);
    box.TypeText("3");  // length limit
    EXPECT_EQ(box.Text(), "-12");
    // Deleting the minus would leave 12: refused, the box keeps -12.
    box.SetSelStart(1);
    box.SetSelLength(0);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "-12");
    EXPECT_EQ(form->Model().Value(kVolListM, 1), -12);
    // Backspace at the end leaves -1.
    box.SetSelStart(3);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(Text(g, 1, 2), "-1");
    EXPECT_EQ(form->Model().Value(kVolListM, 1), -1);
    // The box's own cut and undo shortcuts are deletions too: what they leave is stored when
    // it is a value, else refused.
    box.SetSelStart(0);
    box.SetSelLength(1);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);  // would leave 1
    EXPECT_EQ(box.Text(), "-1");
    box.SetSelStart(1);
    box.SetSelLength(1);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "-");
    EXPECT_EQ(Text(g, 1, 2), "0");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "-1");
    EXPECT_EQ(form->Model().Value(kVolListM, 1), -1);
    // Enter closes the editor without pressing OK.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(g.ForeColorAt(1, 2), kLightYellow);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
}

TEST_F(AudioFormTest, InitVolListsKeepTheirOwnClipboards) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Load<frmInitVolSet>();
    FlexGridModel& m = form->msgList(kVolListM).Model();
    m.SetRow(1);
    m.SetRowSel(3);
    Settle();
    popup.Script = {0};  // copy three source values
    form->msgList_MouseDown(kVolListM, 2, 1000, RowY(2));
    // The amplifier list offers no Paste.
    popup.Script = {-1};
    form->msgList_MouseDown(kVolListA, 2, 1000, RowY(1));
    ASSERT_EQ(popup.Shown.size(), 2U);
    EXPECT_EQ(popup.Shown[1], (std::vector<bool>{true, true, true, false, false, false}));
    // Three values on row 10 would run past the last row: 22/0, nothing changes.
    m.SetRow(10);
    Settle();
    popup.Script = {3};
    form->msgList_MouseDown(kVolListM, 2, 1000, RowY(10));
    ASSERT_FALSE(Presenter.Boxes.empty());
    EXPECT_NE(Presenter.Boxes.back().Text.find("do not fit"), std::string::npos);
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    // On row 9 they fill rows 9 to 11; row 10 takes no value and is passed over.
    m.SetRow(9);
    m.SetRowSel(11);
    Settle();
    popup.Script = {3};
    form->msgList_MouseDown(kVolListM, 2, 1000, RowY(10));
    EXPECT_EQ(Text(m, 9, 2) + Text(m, 10, 2) + Text(m, 11, 2), "-10-3");
    // Gone without closing (its owner went first): the next dialog offers no Paste or Undo.
    ASSERT_NE(g_GridUndoFlag, kFalse);
    form.reset();
    EXPECT_EQ(g_GridClipFlag, kFalse);
    EXPECT_EQ(g_GridUndoFlag, kFalse);
}

TEST_F(AudioFormTest, InitVolOnUnitTwoHidesTheAmplifiersAndOffersNoSend) {
    FakeAudioLink link(kCommInitVol);
    gsb_SetUnitLink(&link);
    g_CurKzId = 2;
    auto form = Load<frmInitVolSet>();
    EXPECT_FALSE(form->fraInitVol(kVolListA).isVisible());
    EXPECT_EQ(form->msgList(kVolListM).Model().Row(), 2);  // its first fitted row
    EXPECT_FALSE(form->cmdSend().isEnabled());
}

TEST_F(AudioFormTest, InitVolSendCarriesThePendingValuesAndKeepsThemPending) {
    FakeAudioLink link(kCommInitVol);
    gsb_SetUnitLink(&link);
    auto form = Load<frmInitVolSet>();
    ASSERT_TRUE(form->cmdSend().isEnabled());
    form->sldInitVol(kVolListA).setValue(-20);
    const std::string stored = gfn_ProjectRows(kAmpVols);
    form->cmdSend_Click();
    ASSERT_EQ(link.Calls, (std::vector<std::string>{"4/1"}));
    EXPECT_NE(link.SentAmps.find("1|1|-20"), std::string::npos);
    EXPECT_EQ(gfn_ProjectRows(kAmpVols), stored);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(form->msgList(kVolListA).Model().ForeColorAt(1, 2), kLightYellow);

    // Closing with the close box asks 0/99; No leaves the project as it was.
    Presenter.Answers.push_back(kResultNo);
    Presenter.Expect("Do you want to save the changes?");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectRows(kAmpVols), stored);
}

}  // namespace
