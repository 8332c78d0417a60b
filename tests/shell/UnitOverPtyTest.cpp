// The running main window against the simulated unit on a pseudo-terminal: the port opened
// through QtCommLink at 19200 8E1, the options dialog reading the unit's clock, and Send
// setting it behind the real communication dialog.
#include <QTest>

#include "KilledRun.h"
#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/qt/frmCommDlg.h"
#include "data/db/DbGlobals.h"
#include "log/qt/frmLog.h"
#include "shell/CommandRegistry.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"

namespace {

// Every communication dialog shown modally, by its title and step text.
class CommDlgWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dlg = qobject_cast<frmCommDlg*>(watched);
        if (dlg != nullptr && event->type() == QEvent::Show && dlg->isModal()) {
            Shown.push_back(dlg->windowTitle().toStdString() + ": " +
                            dlg->lblCom()->text().toStdString());
        }
        return false;
    }
    std::vector<std::string> Shown;
};

// Records, with every message box, what the communication dialog's bar shows behind it.
class BarAtEachBox : public RecordingPresenter {
  public:
    int Show(const std::string& title, const std::string& text, int style) override {
        std::string bar = "(no dialog)";
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dlg = qobject_cast<frmCommDlg*>(w)) {
                bar =
                    dlg->picBG()->isHidden() ? "(hidden)" : dlg->picBG()->ShownText().toStdString();
            }
        }
        Bars.push_back(text + " | " + bar);
        return RecordingPresenter::Show(title, text, style);
    }
    std::vector<std::string> Bars;
};

class UnitOverPtyTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_CommSetting = {1, 4, 3, 1};
        UsePrivatePort();
        Unit->ClockStart = {2024, 5, 17, 14, 30, 0};
    }

    // A log of three records in the unit, on 1 to 3 March 2026.
    void ThreeLogRecords() {
        for (uint8_t n = 1; n <= 3; ++n) {
            Unit->Log.push_back({0x07, 0xEA, 3, n, 9, 8, 7, 0x40, 0x16, 4, 0, 0, 0, 0, 0, n});
        }
    }

    // Opens the options dialog and hands it over once the unit's clock is shown in it.
    std::string ReadClock(const std::function<void(frmOptions&)>& then) {
        std::string shown;
        const size_t boxes = Presenter.Boxes.size();
        AnswerModal<frmOptions>([&](frmOptions& d) {
            // The boxes are filled from the unit's reply; the operation has ended once its
            // communication dialog is unloaded and its result shown.
            (void)QTest::qWaitFor(
                [&d, this, boxes] {
                    return d.UnitClockBox(0)->text() != "----" && g_CommState == 1 &&
                           g_CommDlgLoaded == 0 && Presenter.Boxes.size() > boxes;
                },
                10000);
            for (int i = 0; i < 5; ++i) {
                shown += d.UnitClockBox(i)->text().toStdString() + (i < 4 ? " " : "");
            }
            then(d);
            d.OkButton()->click();
        });
        EXPECT_TRUE(gfn_Commands().Run(kCmdShell, 0, kShellOptions));
        return shown;
    }
};

TEST_F(UnitOverPtyTest, OptionsReadsAndSetsTheUnitsClock) {
    Serve();
    frmMain window;
    window.Load();
    ASSERT_EQ(g_CommState, 1) << (Shown().empty() ? "" : Shown()[0]);
    EXPECT_EQ(ReadClock([](frmOptions&) {}), "2024 5 17 14 30");

    CommDlgWatch watch;
    const std::string set = ReadClock([&watch](frmOptions& d) {
        const char* texts[] = {"2031", "12", "24", "09", "45"};
        for (int16_t box = 0; box < 5; ++box) {
            d.SetBox(box)->SetText(texts[box]);
        }
        ASSERT_TRUE(d.SendButton()->isEnabled());
        qApp->installEventFilter(&watch);
        d.SendButton()->click();
        qApp->removeEventFilter(&watch);
    });
    EXPECT_EQ(set.substr(0, 9), "2024 5 17");
    ASSERT_EQ(watch.Shown.size(), 1U);
    EXPECT_EQ(watch.Shown[0].rfind("Communication: ", 0), 0U) << watch.Shown[0];
    EXPECT_EQ(g_CommState, 1);
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Reading the clock has finished.",
                                                 "Reading the clock has finished.",
                                                 "Setting the clock has finished."}));
    EXPECT_EQ(ReadClock([](frmOptions&) {}), "2031 12 24 9 45");
    EXPECT_EQ(Shown().back(), "Reading the clock has finished.");
    EXPECT_EQ(Shown().size(), 4U);
}

// Send hands the unit the date and time the boxes show, or nothing: a box that holds no number
// of its range (the day's being the days of the month and year typed) is refused by a box that
// names it with the range, the unit receives nothing, and the box keeps what was typed, with
// the focus, for the user to mend. A right date then reaches the unit as typed.
TEST_F(UnitOverPtyTest, SendRefusesADateOrTimeTheBoxesCannotHoldAndSendsARightOneAsTyped) {
    const std::string site = NewProject("site.md2");
    g_ProjectPath = site;
    Serve();
    frmMain window;
    window.Load();
    ASSERT_EQ(g_CommState, 1) << (Shown().empty() ? "" : Shown()[0]);
    ASSERT_EQ(g_ProjectPath, site);
    ASSERT_TRUE(g_ProjectDb.IsOpen());
    struct Case {
        const char* Name;
        std::array<const char*, 5> Typed;  // year, month, day, hour, minute
        int16_t Box;                       // the box refused
        const char* Says;
    };
    const char* const day28 = "Enter a day from 1 to 28 for the month and year entered.";
    const Case cases[] = {
        {"31 February", {"2026", "2", "31", "18", "51"}, kBoxDay, day28},
        {"29 February of a common year", {"2027", "2", "29", "18", "51"}, kBoxDay, day28},
        {"31 April",
         {"2028", "4", "31", "18", "51"},
         kBoxDay,
         "Enter a day from 1 to 30 for the month and year entered."},
        {"month 13", {"2026", "13", "1", "18", "51"}, kBoxMonth, "Enter a month from 1 to 12."},
        {"month 0", {"2026", "0", "1", "18", "51"}, kBoxMonth, "Enter a month from 1 to 12."},
        {"hour 24", {"2026", "2", "28", "24", "00"}, kBoxHour, "Enter an hour from 0 to 23."},
        {"minute 60", {"2026", "2", "28", "18", "60"}, kBoxMinute, "Enter a minute from 0 to 59."},
        {"an empty day",
         {"2028", "2", "", "18", "51"},
         kBoxDay,
         "Enter a day from 1 to 29 for the month and year entered."},
        {"an empty minute",
         {"2028", "2", "29", "18", ""},
         kBoxMinute,
         "Enter a minute from 0 to 59."},
        {"letters (O for 0)",
         {"2028", "2", "29", "1O", "51"},
         kBoxHour,
         "Enter an hour from 0 to 23."},
        {"a year the unit does not keep",
         {"2001", "2", "28", "18", "51"},
         kBoxYear,
         "Enter a year of four digits, from 2002 to 2999."},
    };
    CommDlgWatch watch;
    AnswerModal<frmOptions>([&](frmOptions& d) {
        // The unit's clock is read first.
        (void)QTest::qWaitFor(
            [&d, this] {
                return d.UnitClockBox(0)->text() != "----" && g_CommState == 1 &&
                       g_CommDlgLoaded == 0 && !Presenter.Boxes.empty();
            },
            10000);
        ASSERT_EQ(Shown(), std::vector<std::string>{"Reading the clock has finished."});
        ASSERT_TRUE(gfn_MakeActive(d));
        qApp->installEventFilter(&watch);
        // Types each box as a user does: the focus in it, its text selected and typed over.
        // The year comes last while the cases run, so that Send, not leaving the box,
        // refuses a year the unit does not keep; a refused year is mended first.
        auto type = [&d](const std::array<const char*, 5>& typed, bool yearFirst) {
            std::vector<int16_t> order = {kBoxMonth, kBoxDay, kBoxHour, kBoxMinute};
            order.insert(yearFirst ? order.begin() : order.end(), kBoxYear);
            for (const int16_t b : order) {
                VbTextBox& text = *d.SetBox(b);
                text.setFocus();
                text.selectAll();
                QTest::keyClick(&text, Qt::Key_Delete);
                QTest::keyClicks(&text, typed[static_cast<size_t>(b)]);
            }
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            type(c.Typed, false);
            ASSERT_TRUE(d.SendButton()->isEnabled());
            const size_t boxes = Presenter.Boxes.size();
            QTest::mouseClick(d.SendButton(), Qt::LeftButton);
            ASSERT_EQ(Presenter.Boxes.size(), boxes + 1);
            EXPECT_EQ(Presenter.Boxes.back().Text, c.Says);
            EXPECT_TRUE(watch.Shown.empty()) << watch.Shown.front();
            EXPECT_TRUE(Unit->ClockSets.empty()) << "the unit was sent a clock";
            EXPECT_EQ(g_CommState, 1);
            for (int16_t box = kBoxYear; box <= kBoxMinute; ++box) {
                EXPECT_EQ(d.SetBox(box)->Text(), c.Typed[static_cast<size_t>(box)]) << box;
            }
            EXPECT_EQ(QApplication::focusWidget(), d.SetBox(c.Box));
            EXPECT_EQ(d.SetBox(c.Box)->selectedText().toStdString(),
                      c.Typed[static_cast<size_t>(c.Box)]);
        }
        // Mended: 29 February of a leap year goes to the unit as typed.
        type({"2028", "2", "29", "18", "51"}, true);
        QTest::mouseClick(d.SendButton(), Qt::LeftButton);
        ASSERT_TRUE(gfn_CommEnds(10000));
        qApp->removeEventFilter(&watch);
        d.OkButton()->click();
    });
    window.ItemAction(kMenuTool, 0)->trigger();
    ASSERT_EQ(watch.Shown.size(), 1U);
    EXPECT_EQ(watch.Shown[0].rfind("Communication: ", 0), 0U) << watch.Shown[0];
    EXPECT_EQ(Shown().back(), "Setting the clock has finished.");
    EXPECT_EQ(Shown().size(), 2U + std::size(cases));
    ASSERT_EQ(Unit->ClockSets.size(), 1U);
    EXPECT_EQ(ReadClock([](frmOptions&) {}), "2028 2 29 18 51");
    EXPECT_EQ(Shown().back(), "Reading the clock has finished.");
}

// The log's total is sized for the most records a unit keeps; a log of three records ends
// far short of it, and the result stands over a bar that shows the work done.
TEST_F(UnitOverPtyTest, TheHistoryLogReceiveEndsOverAFullBar) {
    g_ProjectPath = NewProject("site.md2");
    ThreeLogRecords();
    Serve();
    frmMain window;
    window.Load();
    ASSERT_EQ(g_CommState, 1);
    std::vector<std::string> bars;
    {
        BarAtEachBox watch;
        AnswerModal<frmLog>([](frmLog& log) {
            log.cmdRcv()->click();
            log.cmdClose()->click();
        });
        ASSERT_TRUE(window.ItemAction(kMenuTool, 8)->isEnabled());
        window.ItemAction(kMenuTool, 8)->trigger();
        bars = watch.Bars;
        EXPECT_EQ(watch.Boxes.size(), bars.size());
        for (const auto& box : watch.Boxes) {
            EXPECT_FALSE(box.Text.empty());  // each box is in bars, with its text
        }
    }
    gsb_SetPresenter(&Presenter);
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(bars, std::vector<std::string>{"Reading the history log has finished. | 100%"});
}

// The program killed while "Reading the history log has finished." is shown leaves the received log
// in the file, as the box says, in place of the log the file held before. A receive that ends
// otherwise (a failure box, answered on standard error) closes the log window, so that the
// child ends at once and the test fails on it: left open, the window waited for a click that
// never came until the run's time ran out.
TEST_F(UnitOverPtyTest, AProgramKilledWhileTheLogResultIsShownKeepsTheReceivedLog) {
    g_ProjectPath = NewProject("site.md2");
    gsb_ExecRaw(g_ProjectPath,
                "INSERT INTO log_tbl VALUES (1, '20250101', '101010', 1, 1, 22, "
                "4, 0, 0, 0, 0, 0, 0);");
    ThreeLogRecords();
    const enmKilledRun run = gfn_RunUntilKilled([this] {
        Serve();
        frmMain window;
        window.Load();
        KillAtBox killer("Reading the history log has finished.");
        gsb_SetPresenter(&killer);
        AnswerModal<frmLog>([](frmLog& log) {
            log.cmdRcv()->click();
            log.cmdClose()->click();
        });
        window.ItemAction(kMenuTool, 8)->trigger();
    });
    ASSERT_EQ(run, enmKilledRun::Killed)
        << "the log was not received (the child's boxes are on standard error)";
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    EXPECT_EQ(gfn_ProjectRows("SELECT Id, LogDate FROM log_tbl ORDER BY Id"),
              "1|20260301\n2|20260302\n3|20260303\n");
}

}  // namespace
