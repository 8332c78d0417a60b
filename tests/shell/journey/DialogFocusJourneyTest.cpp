// The setting dialogs begin where the user begins: the keys go to the form's first list or
// box, never to OK; Tab runs through the form top to bottom, with OK, Cancel and Apply last,
// and stops once in each option group, on its chosen option.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "JourneyTest.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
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

}  // namespace
