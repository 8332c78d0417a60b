// The setting dialogs begin where the user begins: the keys go to the form's first list or
// box, never to OK; Tab runs through the form top to bottom, with OK, Cancel and Apply last,
// and stops once in each option group, on its chosen option.
//
// A page turn (a click on a tab, Ctrl+Tab, Ctrl+PgDown) takes the keys to the page's first box,
// so that a name typed next goes there and its spaces never to OK; Ctrl+Tab, Ctrl+PgDown,
// Ctrl+Shift+Tab and Ctrl+PgUp turn the pages of every dialog with pages; Tab goes down the
// emergency sequence's phase columns one after the other, from a focus shown from the start;
// and a number box of the options with its arrows is one Tab stop.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "JourneyTest.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/emergency/frmPrioritySet.h"
#include "settings/eq/frmEQSet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/rm/frmRMSW.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvFact.h"
#include "settings/sv/frmSvrcSet.h"
#include "settings/timer/frmTimerSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "shell/frmOptions.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/ProjectQuery.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/SettingDialog.h"
#include "ui/common/TimePicker.h"

namespace {

using DialogFocusJourneyTest = JourneyTest;

// The controls Tab reaches in the dialog, in its order, from the dialog's start: shown and
// taking the focus by Tab (a disabled Apply included: its place is what counts).
std::vector<QWidget*> fn_TabStops(QDialog& d) {
    std::vector<QWidget*> stops;
    for (QWidget* w = d.nextInFocusChain(); w != &d; w = w->nextInFocusChain()) {
        if (d.isAncestorOf(w) && w->isVisibleTo(&d) && (w->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(w);
        }
    }
    return stops;
}

// Where a control, or the first control inside it, stands among the stops.
std::ptrdiff_t fn_Place(const std::vector<QWidget*>& stops, const QWidget* w) {
    const auto at = std::find_if(stops.begin(), stops.end(),
                                 [w](const QWidget* s) { return s == w || w->isAncestorOf(s); });
    return at == stops.end() ? -1 : at - stops.begin();
}

struct typFocusCase {
    const char* Dialog;
    int32_t Code;  // the KZ panel's button
    // The first input, which has the focus, and then the controls Tab reaches in this order.
    std::function<std::vector<QWidget*>(QDialog&)> Order;
};

TEST_F(DialogFocusJourneyTest, UnitDialogsStartInTheirFirstInputWithTheButtonsLast) {
    StartOnSample();
    const typFocusCase cases[] = {
        {"KZ unit", kKzCmdName,
         [](QDialog& d) -> std::vector<QWidget*> {
             auto& f = *qobject_cast<frmKZProperty*>(&d);
             return {&f.txtKZName(), &f.msgSlot()};
         }},
        {"supervision", kKzCmdSv,
         [](QDialog& d) -> std::vector<QWidget*> {
             auto& f = *qobject_cast<frmSvrcSet*>(&d);
             QWidget* checked = &f.optBatteryCheck(0);
             for (int i = 0; i < 5; ++i) {
                 if (f.optBatteryCheck(i).isChecked()) {
                     checked = &f.optBatteryCheck(i);
                 }
             }
             std::vector<QWidget*> order = {checked};
             if (f.fraBaChk().isVisibleTo(&f)) {  // the day and time of the check
                 order.push_back(f.cmbBaChkW().isVisibleTo(&f)
                                     ? static_cast<QWidget*>(&f.cmbBaChkW())
                                     : &f.cmbBaChkD());
                 order.push_back(&f.dtpBaChk());
             }
             order.push_back(f.Interval().cmbInterval);
             return order;
         }},
    };
    for (const typFocusCase& c : cases) {
        SCOPED_TRACE(c.Dialog);
        ASSERT_TRUE(ClickInto<QDialog>(KzButton(1, 1, c.Code), [&c](QDialog& d) {
            ASSERT_TRUE(gfn_MakeActive(d));
            const std::vector<QWidget*> order = c.Order(d);
            EXPECT_EQ(QApplication::focusWidget(), order.front());
            const std::vector<QWidget*> stops = fn_TabStops(d);
            ASSERT_GE(stops.size(), 3U);
            auto& dialog = *qobject_cast<SettingDialog*>(&d);
            const std::vector<QWidget*> last(stops.end() - 3, stops.end());
            EXPECT_EQ(last, (std::vector<QWidget*>{dialog.OkButton(), dialog.CancelButton(),
                                                   dialog.ApplyButton()}));
            std::ptrdiff_t before = -1;
            for (QWidget* w : order) {
                const std::ptrdiff_t place = fn_Place(stops, w);
                EXPECT_GT(place, before) << w->objectName().toStdString();
                before = place;
            }
            dialog.CancelButton()->click();
        }));
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
    }
}

template <class T>
T& FormOf(QDialog& d) {
    return *qobject_cast<T*>(&d);
}

// The chosen battery-check interval of the supervision dialog, the first when none is.
QWidget* fn_ChosenBatteryCheck(QDialog& d) {
    auto& f = FormOf<frmSvrcSet>(d);
    for (int i = 0; i < 5; ++i) {
        if (f.optBatteryCheck(i).isChecked()) {
            return &f.optBatteryCheck(i);
        }
    }
    return &f.optBatteryCheck(0);
}

// The emergency dialog's first input on the page it opens on.
QWidget* fn_EmrFirstInput(QDialog& d) {
    auto& f = FormOf<frmEmrSet>(d);
    switch (f.tabEmrSet().currentIndex() + 1) {
        case kEmrTabSequence:
            return &f.cmbEV(0);
        case kEmrTabPatterns:
            return &f.msgEmrPtn();
        default:
            return f.Panel(frmEmrSet::kPanelCout).Grid;
    }
}

// The option groups of a dialog that Tab does not stop at once on the chosen option (the
// first option when none is chosen), each named by its first option: the radio buttons of one
// parent are one group, as Qt makes them exclusive.
std::vector<std::string> fn_GroupsWithAnotherTabStop(QDialog& d) {
    std::map<QWidget*, std::vector<QRadioButton*>> groups;
    for (QRadioButton* b : d.findChildren<QRadioButton*>()) {
        if (b->autoExclusive() && !b->isHidden()) {
            groups[b->parentWidget()].push_back(b);
        }
    }
    std::vector<std::string> wrong;
    for (const auto& [parent, buttons] : groups) {
        const auto chosen = std::find_if(buttons.begin(), buttons.end(),
                                         [](const QRadioButton* b) { return b->isChecked(); });
        // findChildren gives the buttons in the order the form made them.
        const QRadioButton* stop = chosen != buttons.end() ? *chosen : buttons.front();
        for (const QRadioButton* b : buttons) {
            if (((b->focusPolicy() & Qt::TabFocus) != 0) != (b == stop)) {
                wrong.push_back(buttons.front()->objectName().toStdString() + " / " +
                                b->text().toStdString());
            }
        }
    }
    return wrong;
}

struct typOpenCase {
    const char* Dialog;
    // Opens the dialog as the program does.
    std::function<void()> Open;
    // The list or box that has the keys once it is up.
    std::function<QWidget*(QDialog&)> First;
};

class SettingDialogFocusTest : public JourneyTest {
  protected:
    // A dialog of KZ unit 1 from its button on the diagram's KZ panel, or through the command
    // that button runs where the diagram's mode offers no such button.
    std::function<void()> KzPanel(int32_t code) {
        return [this, code] {
            QPushButton* button = KzButton(1, 1, code);
            if (button != nullptr && button->isEnabled()) {
                button->click();
                return;
            }
            g_CurKzId = 1;
            g_CurSfId = 1;
            g_CurSfSlot = 1;
            gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(code)->DlgId);
        };
    }
    // Every setting dialog the program registers: the thirteen of the KZ panel, the SF unit's,
    // the impedance supervision from the SF unit and the RM key functions.
    std::map<int32_t, typOpenCase> PanelCases() {
        const auto grid = [](auto pick) {
            return [pick](QDialog& d) -> QWidget* { return pick(d); };
        };
        return {
            {kKzCmdName, {"KZ unit", KzPanel(kKzCmdName), grid([](QDialog& d) {
                              return &FormOf<frmKZProperty>(d).txtKZName();
                          })}},
            {kKzCmdSlot, {"KZ unit, slots", KzPanel(kKzCmdSlot), grid([](QDialog& d) {
                              return &FormOf<frmKZProperty>(d).txtKZName();
                          })}},
            {kKzCmdSv, {"supervision", KzPanel(kKzCmdSv), fn_ChosenBatteryCheck}},
            {kKzCmdEvMsg, {"EV messages", KzPanel(kKzCmdEvMsg), grid([](QDialog& d) {
                               return &FormOf<frmEVMsgSet>(d).Grid(1);
                           })}},
            {kKzCmdPri, {"priorities", KzPanel(kKzCmdPri), grid([](QDialog& d) {
                             auto& f = FormOf<frmPrioritySet>(d);
                             return &f.OptPri(f.Model().FirstGroup());
                         })}},
            {kKzCmdEq, {"EQ", KzPanel(kKzCmdEq), grid([](QDialog& d) {
                            return &FormOf<frmEQSet>(d).msgLst();
                        })}},
            {kKzCmdEmr, {"emergency", KzPanel(kKzCmdEmr), fn_EmrFirstInput}},
            {kKzCmdPtn, {"patterns", KzPanel(kKzCmdPtn), grid([](QDialog& d) {
                             auto& f = FormOf<frmPtnSet>(d);
                             return &f.List(static_cast<int16_t>(f.tabPtnSet().currentIndex()));
                         })}},
            {kKzCmdSvFact, {"supervision factors", KzPanel(kKzCmdSvFact), grid([](QDialog& d) {
                                return &FormOf<frmSvFact>(d).msgSavPF();
                            })}},
            {kKzCmdCin, {"control inputs", KzPanel(kKzCmdCin), grid([](QDialog& d) {
                             return &FormOf<frmCinSet>(d).msgList();
                         })}},
            {kKzCmdCout, {"control outputs", KzPanel(kKzCmdCout), grid([](QDialog& d) {
                              return &FormOf<frmCoutSet>(d).msgList();
                          })}},
            {kKzCmdInitVol, {"initial volume", KzPanel(kKzCmdInitVol), grid([](QDialog& d) {
                                 return &FormOf<frmInitVolSet>(d).msgList(kVolListM);
                             })}},
            {kKzCmdTimer, {"timer", KzPanel(kKzCmdTimer), grid([](QDialog& d) {
                               return &FormOf<frmTimerSet>(d).msgDay();
                           })}},
        };
    }
    std::vector<typOpenCase> OtherCases() {
        return {
            {"SF unit", [this] { SfButton(1)->click(); },
             [](QDialog& d) -> QWidget* { return &FormOf<frmSFProperty>(d).txtSFName(); }},
            {"impedance supervision",
             [] {
                 g_CurKzId = 1;
                 g_CurSfId = 1;
                 gfn_Commands().Run(kCmdShell, 0, kShellImpSvrcSet);
             },
             [](QDialog& d) -> QWidget* { return &FormOf<frmImpSvrcSet>(d).dtpStrTime(); }},
            {"RM key functions", [] { gsb_RunRmKeyStep(); },
             [](QDialog& d) -> QWidget* { return &FormOf<frmRMSW>(d).msgRMSW(); }},
        };
    }
};

// Every dialog opens with the keys in its first list or box: a first Down moves in the list,
// a name typed at once goes to the list, never to OK and on to Cancel. Every option group in
// it is one Tab stop, on its chosen option.
TEST_F(SettingDialogFocusTest, EverySettingDialogOpensWithTheKeysInItsFirstInput) {
    StartOnSample();
    const std::map<int32_t, typOpenCase> panel = PanelCases();
    std::vector<typOpenCase> cases;
    for (int32_t code = 0; gfn_KzCmdDlg(code) != nullptr; ++code) {
        const auto it = panel.find(code);
        ASSERT_NE(it, panel.end()) << "the KZ panel's dialog " << code << " has no case";
        cases.push_back(it->second);
    }
    for (const typOpenCase& c : OtherCases()) {
        cases.push_back(c);
    }
    for (const typOpenCase& c : cases) {
        SCOPED_TRACE(c.Dialog);
        bool seen = false;
        AnswerModal<QDialog>([&](QDialog& d) {
            seen = true;
            ASSERT_TRUE(gfn_MakeActive(d));
            QWidget* first = c.First(d);
            EXPECT_EQ(QApplication::focusWidget(), first)
                << "the keys are in "
                << (QApplication::focusWidget() != nullptr
                        ? QApplication::focusWidget()->metaObject()->className()
                        : "nothing");
            auto* dialog = qobject_cast<SettingDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_NE(QApplication::focusWidget(), dialog->OkButton());
            EXPECT_EQ(fn_GroupsWithAnotherTabStop(d), std::vector<std::string>{});
            d.done(QDialog::Rejected);
        });
        c.Open();
        QApplication::processEvents();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// The point of a time picker's text over its character at, as a user clicks there.
QPoint fn_TimeCharPoint(QLineEdit& edit, int at) {
    const QString text = edit.text();
    const QFontMetrics metrics(edit.font());
    const int left = metrics.horizontalAdvance(text.left(at));
    const int right = metrics.horizontalAdvance(text.left(at + 1));
    const QRect area = edit.contentsRect();
    return {area.left() + 2 + (left + right) / 2, area.center().y()};
}

// Supervision Settings as a user works it with the keys: Tab from the interval list lands on
// the chosen unit, "Hours", and Space there keeps it; a click into the battery-check time
// and digits typed change the hour or the minute clicked, and the new time is saved.
TEST_F(DialogFocusJourneyTest, SupervisionSettingsTakesTabIntoTheUnitAndDigitsIntoTheTime) {
    StartOnSample(
        "UPDATE system_tbl SET StbySvInterval = 2, StbySvUnit = 1, BatIntvl = 2, BatTime = "
        "'0130';");
    ASSERT_TRUE(ClickInto<QDialog>(KzButton(1, 1, kKzCmdSv), [](QDialog& d) {
        ASSERT_TRUE(gfn_MakeActive(d));
        auto& f = *qobject_cast<frmSvrcSet*>(&d);
        SvIntervalControls& unit = f.Interval();
        ASSERT_TRUE(unit.optInterval[1]->isChecked()) << "hours";
        unit.cmbInterval->setFocus();
        QTest::keyClick(unit.cmbInterval, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), unit.optInterval[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(unit.optInterval[1]->isChecked());
        EXPECT_FALSE(f.ApplyButton()->isEnabled()) << "Space on the chosen unit changes nothing";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), unit.cmbInterval);

        ASSERT_TRUE(f.dtpBaChk().isVisible());
        QLineEdit& time = *f.dtpBaChk().findChild<QLineEdit*>();
        ASSERT_EQ(time.text().toStdString(), "01:30");
        QTest::mouseClick(&time, Qt::LeftButton, {}, fn_TimeCharPoint(time, 1));
        QTest::keyClicks(QApplication::focusWidget(), "09");
        EXPECT_EQ(time.text().toStdString(), "09:30");
        QTest::mouseClick(&time, Qt::LeftButton, {}, fn_TimeCharPoint(time, 4));
        QTest::keyClicks(QApplication::focusWidget(), "45");
        EXPECT_EQ(time.text().toStdString(), "09:45");
        EXPECT_TRUE(f.ApplyButton()->isEnabled());
        f.OkButton()->click();
    }));
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
    EXPECT_EQ(gfn_ProjectText("SELECT BatTime || ',' || StbySvUnit FROM system_tbl"), "0945,1");
}

class KeysJourneyTest : public JourneyTest {
  protected:
    // Runs act on the dialog of type T that open brings up, once it is the active window (what
    // is typed goes to the active window), and ends the dialog if act left it open. False when
    // no such dialog came up.
    template <class T>
    bool In(const std::function<void()>& open, const std::function<void(T&)>& act) {
        bool seen = false;
        AnswerModal<T>([&seen, &act](T& d) {
            seen = true;
            EXPECT_TRUE(gfn_MakeActive(d));
            act(d);
            if (d.isVisible()) {
                d.Unload();
            }
            if (d.isVisible()) {
                d.done(QDialog::Rejected);
            }
        });
        open();
        QApplication::processEvents();
        return seen;
    }
    // A dialog of KZ unit 1 through the command its panel button runs.
    static std::function<void()> UnitDialog(int32_t code) {
        return [code] {
            g_CurKzId = 1;
            gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(code)->DlgId);
        };
    }
    // The options dialog; closing it cancels its read of the unit's clock, which says so.
    std::function<void()> Options() {
        return [this] {
            Presenter.Expect("Reading the clock was cancelled.");
            gfn_Commands().Run(kCmdShell, 0, kShellOptions);
        };
    }
};

// A key pressed where the keys are.
void fn_Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    QTest::keyClick(keys, key, modifiers);
    QApplication::processEvents();
}

std::string fn_Name(const QWidget* w) {
    return w == nullptr
               ? "nothing"
               : std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

// File, New: however the user turns to the unit page, the keys are in its unit name, and the
// name typed there, spaces and all, is the new project's unit name.
TEST_F(KeysJourneyTest, FileNewTurnedToTheUnitPageTakesTheUnitNameSpacesAndAll) {
    StartOnSample();
    struct typTurn {
        const char* Way;
        std::function<void(frmSystemInf&)> Turn;
    };
    const typTurn turns[] = {
        {"a click on its tab",
         [](frmSystemInf& d) {
             QTest::mouseClick(d.Tabs(), Qt::LeftButton, {}, d.Tabs()->tabRect(1).center());
         }},
        {"Ctrl+Tab", [](frmSystemInf&) { fn_Press(Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+PgDown", [](frmSystemInf&) { fn_Press(Qt::Key_PageDown, Qt::ControlModifier); }},
    };
    int made = 0;
    for (const typTurn& t : turns) {
        SCOPED_TRACE(t.Way);
        const std::string file = "turned" + std::to_string(++made);
        Dialog.Choose(Folder.File(file));
        const bool seen = In<frmSystemInf>(
            [this] { Window->ItemAction(kMenuFile, 0)->trigger(); },
            [&t](frmSystemInf& d) {
                EXPECT_EQ(QApplication::focusWidget(), d.SystemBox(0)) << "the project name";
                t.Turn(d);
                EXPECT_EQ(d.Tabs()->currentIndex(), 1);
                ASSERT_EQ(QApplication::focusWidget(), d.KzNameBox(0))
                    << fn_Name(QApplication::focusWidget());
                QTest::keyClicks(QApplication::focusWidget(), "Main hall");
                ASSERT_TRUE(d.isVisible()) << "the space closed the dialog";
                EXPECT_EQ(d.KzNameBox(0)->Text(), "Main hall");
                d.OkButton()->click();
            });
        EXPECT_TRUE(seen);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        ASSERT_EQ(g_ProjectPath, Folder.File(file + ".md2"));
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId = 1"), "Main hall");
    }
}

// A dialog with pages and where the keys start on each.
// A dialog with pages and where the keys start on each; Start nullptr: on the page turned to
// (not on its tab bar, nor on OK, Cancel or Apply).
struct typPagedDialog {
    const char* Name;
    std::function<QTabBar&(QDialog&)> Tabs;
    std::function<QWidget*(QDialog&, int page)> Start;
};

// The tab step tabs on from the current one, past the tabs a user cannot choose.
int fn_TabOn(const QTabBar& tabs, int step) {
    int tab = tabs.currentIndex();
    do {
        tab = (tab + step + tabs.count()) % tabs.count();
    } while (!tabs.isTabEnabled(tab) || !tabs.isTabVisible(tab));
    return tab;
}

// Every page-turning key, from the page shown: the next or the one before, round from the
// last to the first and back; the keys go to the first box of the page turned to.
void fn_TurnEveryWay(QDialog& d, const typPagedDialog& dialog) {
    const struct {
        const char* Keys;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Step;
    } ways[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    QTabBar& tabs = dialog.Tabs(d);
    ASSERT_GE(tabs.count(), 2);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Keys);
        const int to = fn_TabOn(tabs, way.Step);
        fn_Press(way.Key, way.Modifiers);
        ASSERT_EQ(tabs.currentIndex(), to);
        QWidget* keys = QApplication::focusWidget();
        if (dialog.Start) {
            EXPECT_EQ(keys, dialog.Start(d, to)) << "page " << to << ": " << fn_Name(keys);
        } else {
            auto& frame = static_cast<SettingDialog&>(d);
            const std::vector<const QWidget*> away = {&tabs, frame.OkButton(), frame.CancelButton(),
                                                      frame.ApplyButton()};
            ASSERT_NE(keys, nullptr);
            EXPECT_TRUE(keys->isVisible() && std::count(away.begin(), away.end(), keys) == 0)
                << "page " << to << ": " << fn_Name(keys);
        }
    }
}

TEST_F(KeysJourneyTest, TheKeysTurnThePagesOfEveryDialogWithPages) {
    StartOnSample();
    const typPagedDialog patterns = {
        "patterns", [](QDialog& d) -> QTabBar& { return static_cast<frmPtnSet&>(d).tabPtnSet(); },
        [](QDialog& d, int page) -> QWidget* {
            return &static_cast<frmPtnSet&>(d).List(static_cast<int16_t>(page));
        }};
    EXPECT_TRUE(
        In<frmPtnSet>(UnitDialog(kKzCmdPtn), [&](frmPtnSet& d) { fn_TurnEveryWay(d, patterns); }));
    const typPagedDialog options = {
        "options", [](QDialog& d) -> QTabBar& { return *static_cast<frmOptions&>(d).Tabs(); },
        [](QDialog& d, int page) -> QWidget* {
            auto& f = static_cast<frmOptions&>(d);
            return page == 0 ? static_cast<QWidget*>(f.SetBox(kBoxYear)) : f.List(kListPort);
        }};
    EXPECT_TRUE(In<frmOptions>(Options(), [&](frmOptions& d) { fn_TurnEveryWay(d, options); }));
    const typPagedDialog emergency = {
        "emergency", [](QDialog& d) -> QTabBar& { return static_cast<frmEmrSet&>(d).tabEmrSet(); },
        [](QDialog& d, int) { return fn_EmrFirstInput(d); }};
    EXPECT_TRUE(
        In<frmEmrSet>(UnitDialog(kKzCmdEmr), [&](frmEmrSet& d) { fn_TurnEveryWay(d, emergency); }));
    const typPagedDialog timer = {
        "timer", [](QDialog& d) -> QTabBar& { return static_cast<frmTimerSet&>(d).tabTimerSet(); },
        nullptr};
    EXPECT_TRUE(In<frmTimerSet>(UnitDialog(kKzCmdTimer),
                                [&](frmTimerSet& d) { fn_TurnEveryWay(d, timer); }));
    const typPagedDialog factors = {
        "supervision factors",
        [](QDialog& d) -> QTabBar& { return static_cast<frmSvFact&>(d).tabSavPF(); }, nullptr};
    EXPECT_TRUE(In<frmSvFact>(UnitDialog(kKzCmdSvFact),
                              [&](frmSvFact& d) { fn_TurnEveryWay(d, factors); }));
}

// The emergency sequence: the keys start in the first phase's EV message with its focus frame
// shown, and Tab goes down that phase's column (name, EV message, duration), then down the
// second phase's; Shift+Tab goes back the same way.
TEST_F(KeysJourneyTest, TabGoesDownOnePhaseColumnThenTheNextFromAFocusShownAtOnce) {
    StartOnSample();
    EXPECT_TRUE(In<frmEmrSet>(UnitDialog(kKzCmdEmr), [](frmEmrSet& d) {
        ASSERT_EQ(d.tabEmrSet().currentIndex() + 1, kEmrTabSequence);
        ASSERT_EQ(QApplication::focusWidget(), &d.cmbEV(0));
        QStyleOptionComboBox look;
        look.initFrom(&d.cmbEV(0));
        EXPECT_TRUE(look.state & QStyle::State_HasFocus);
        EXPECT_TRUE(look.state & QStyle::State_KeyboardFocusChange)
            << "the style draws no focus frame";
        auto* secondTime = d.findChild<QWidget*>("txtTimeP2");
        ASSERT_NE(secondTime, nullptr);
        const std::vector<QWidget*> column = {&d.txtPhName(0), &d.cmbEV(0), &d.cmbTime(),
                                              &d.txtPhName(1), &d.cmbEV(1), secondTime};
        for (std::size_t i = 2; i < column.size(); ++i) {
            fn_Press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), column[i])
                << fn_Name(QApplication::focusWidget());
        }
        for (std::size_t i = column.size() - 1; i-- > 0;) {
            fn_Press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), column[i])
                << fn_Name(QApplication::focusWidget());
        }
    }));
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

// The options' date and time to send: each number box is one Tab stop, its up and down arrows
// none of their own; Up and Down in the box step it as its arrows do.
TEST_F(KeysJourneyTest, EachNumberBoxOfTheOptionsIsOneTabStopThatItsArrowKeysStep) {
    StartOnSample();
    EXPECT_TRUE(In<frmOptions>(Options(), [](frmOptions& d) {
        ASSERT_EQ(QApplication::focusWidget(), d.SetBox(kBoxYear));
        for (int16_t box = kBoxMonth; box <= kBoxMinute; ++box) {
            fn_Press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), d.SetBox(box))
                << fn_Name(QApplication::focusWidget());
        }
        // On round the whole dialog back to the year: no arrow is a stop of its own.
        std::vector<const QWidget*> arrows;
        for (int16_t box = kBoxYear; box <= kBoxMinute; ++box) {
            arrows.push_back(d.SpinButton(box, 1));
            arrows.push_back(d.SpinButton(box, -1));
        }
        for (int stops = 0; QApplication::focusWidget() != d.SetBox(kBoxYear); ++stops) {
            ASSERT_LT(stops, 40) << "Tab does not come round to the year";
            fn_Press(Qt::Key_Tab);
            EXPECT_EQ(std::count(arrows.begin(), arrows.end(), QApplication::focusWidget()), 0)
                << "an arrow of a number box took the keys";
        }
        d.SetBox(kBoxMinute)->setFocus();
        VbTextBox& minute = *d.SetBox(kBoxMinute);
        // The box opens on the clock's minute; at 59 its up arrow would have nowhere to go.
        minute.SetText("30");
        const std::string before = minute.Text();
        d.SpinButton(kBoxMinute, 1)->click();
        const std::string up = minute.Text();
        ASSERT_NE(up, before);
        d.SpinButton(kBoxMinute, -1)->click();
        ASSERT_EQ(minute.Text(), before);
        fn_Press(Qt::Key_Up);
        EXPECT_EQ(minute.Text(), up);
        fn_Press(Qt::Key_Down);
        EXPECT_EQ(minute.Text(), before);
        EXPECT_EQ(QApplication::focusWidget(), &minute);
    }));
}

}  // namespace
