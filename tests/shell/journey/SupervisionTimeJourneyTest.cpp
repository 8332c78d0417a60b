// The supervision times as a user types them, in the two dialogs the program opens for them:
// the battery-check time of Supervision Settings (the KZ unit's code-2 button) and the start
// time of Impedance Supervision (the SF unit dialog's Detail). Digits typed in full width by an
// input method are digits, other letters are refused as they are typed. A time the picker
// cannot hold stays as typed; the action that ends the entry (OK, Enter, Apply, the Yes of Cancel
// or of the close box) names the hour or the minute with its range, gives that part back to the
// keys, selected, and writes nothing to the project. A right time typed then is stored as
// typed.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "JourneyTest.h"
#include "diagram/DgmState.h"
#include "platform/MessagePresenter.h"
#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvrcSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "support/ProjectSnapshot.h"
#include "ui/common/SettingDialog.h"
#include "ui/common/TimePicker.h"

namespace {

using SupervisionTimeJourneyTest = JourneyTest;

// How the entry ends.
enum class enmEnd { kOk, kEnter, kApply, kCancelYes, kCloseYes };

struct typTimeCase {
    const char* Name;
    int Part;          // the part the keys go into (Home picks the hour, End the minute)
    QString Keys;      // typed there; "\b" is Backspace, "\x7f" Delete
    const char* Kept;  // the part's text after them; the other part shows the stored time
    const char* Said;  // the box that refuses them
    enmEnd End;
    QString Right;     // typed after Home once refused
    const char* Time;  // what is stored then
};

void fn_Type(TimePicker& picker, const QString& keys) {
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(&picker, Qt::Key_Backspace);
        } else if (c == QChar(0x7f)) {
            QTest::keyClick(&picker, Qt::Key_Delete);
        } else if (c.unicode() > 0x7f) {
            // Typed with an input method on: the method commits it.
            QInputMethodEvent commit;
            commit.setCommitString(c);
            QApplication::sendEvent(&picker, &commit);
        } else {
            QTest::keyClick(&picker, c.toLatin1());
        }
    }
}

void fn_End(SettingDialog& d, TimePicker& picker, enmEnd end) {
    switch (end) {
        case enmEnd::kOk:
            QTest::mouseClick(d.OkButton(), Qt::LeftButton);
            break;
        case enmEnd::kEnter:
            QTest::keyClick(&picker, Qt::Key_Return);
            break;
        case enmEnd::kApply:
            QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
            break;
        case enmEnd::kCancelYes:
            QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
            break;
        case enmEnd::kCloseYes:
            d.close();
            break;
    }
}

TEST_F(SupervisionTimeJourneyTest, ATimeOutOfRangeIsNamedAndNothingIsSavedUntilItIsRight) {
    StartOnSample("UPDATE system_tbl SET BatIntvl = 2, BatTime = '0130', ImpTime = '0130';");
    const char* hour = "Enter an hour from 0 to 23.";
    const char* minute = "Enter a minute from 0 to 59.";
    const typTimeCase cases[] = {
        {"hour 24", TimePicker::kHour, "24", "24", hour, enmEnd::kOk, "23:59", "2359"},
        {"hour 25", TimePicker::kHour, "25", "25", hour, enmEnd::kEnter, "0:0", "0000"},
        {"minute 60", TimePicker::kMinute, "60", "60", minute, enmEnd::kApply, "7:45", "0745"},
        {"empty hour", TimePicker::kHour, "\b", "", hour, enmEnd::kCancelYes, "12:05", "1205"},
        {"empty minute", TimePicker::kMinute, "\x7f", "", minute, enmEnd::kCloseYes, "9:5", "0905"},
        // Full-width digits are digits; any other letter is refused as it is typed.
        {"full-width hour 25", TimePicker::kHour, QString::fromUtf8("２５"), "25", hour,
         enmEnd::kOk, QString::fromUtf8("０１３０"), "0130"},
        {"letters in the minute", TimePicker::kMinute, QString::fromUtf8("6xａ0あ"), "60", minute,
         enmEnd::kEnter, "18:00", "1800"},
    };
    struct typDialog {
        const char* Name;
        const char* Field;
        std::function<void()> Open;
    };
    const typDialog dialogs[] = {
        {"supervision settings", "BatTime", [this] { KzButton(1, 1, kKzCmdSv)->click(); }},
        {"impedance supervision", "ImpTime",
         [] {
             g_CurKzId = 1;
             g_CurSfId = 1;
             gfn_Commands().Run(kCmdShell, 0, kShellImpSvrcSet);
         }},
    };
    for (const typDialog& dialog : dialogs) {
        std::string stored = "0130";
        for (const typTimeCase& c : cases) {
            SCOPED_TRACE(std::string(dialog.Name) + ", " + c.Name);
            const std::string field = std::string("SELECT ") + dialog.Field + " FROM system_tbl";
            const typProjectSnapshot before = gfn_ProjectSnapshot();
            bool seen = false;
            AnswerModal<SettingDialog>([&](SettingDialog& d) {
                seen = true;
                ASSERT_TRUE(gfn_MakeActive(d));
                auto* found = d.findChild<TimePicker*>();
                ASSERT_NE(found, nullptr);
                TimePicker& picker = *found;
                const QLineEdit& text = *picker.findChild<QLineEdit*>();
                const std::string shown = c.Part == TimePicker::kHour
                                              ? c.Kept + (":" + stored.substr(2))
                                              : stored.substr(0, 2) + ":" + c.Kept;
                picker.setFocus();
                QTest::keyClick(&picker, c.Part == TimePicker::kHour ? Qt::Key_Home : Qt::Key_End);
                fn_Type(picker, c.Keys);
                EXPECT_EQ(picker.Text(), shown) << "kept as typed";
                EXPECT_TRUE(d.ApplyButton()->isEnabled());

                if (c.End == enmEnd::kCancelYes || c.End == enmEnd::kCloseYes) {
                    Presenter.Expect("Do you want to save the changes?");
                    Presenter.Answers = {kResultYes};
                }
                fn_End(d, picker, c.End);
                QApplication::processEvents();
                ASSERT_FALSE(Presenter.Boxes.empty());
                EXPECT_EQ(Presenter.Boxes.back().Text, c.Said);
                EXPECT_TRUE(d.isVisible()) << "the dialog stays for the time to be mended";
                EXPECT_TRUE(d.ApplyButton()->isEnabled());
                EXPECT_EQ(QApplication::focusWidget(), &picker);
                EXPECT_EQ(picker.Text(), shown);
                EXPECT_EQ(picker.CurrentPart(), c.Part);
                EXPECT_EQ(text.selectedText().toStdString(), c.Kept);
                EXPECT_EQ(gfn_SnapshotChanges(before, gfn_ProjectSnapshot()),
                          std::vector<std::string>{})
                    << "nothing written";
                EXPECT_EQ(gfn_ProjectText(field), stored);
                Presenter.Boxes.clear();

                // The right time, typed over the part the message gave back.
                QTest::keyClick(&picker, Qt::Key_Home);
                fn_Type(picker, c.Right);
                QTest::mouseClick(d.OkButton(), Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_FALSE(d.isVisible());
                if (d.isVisible()) {
                    d.done(QDialog::Rejected);
                }
            });
            dialog.Open();
            QApplication::processEvents();
            ASSERT_TRUE(seen);
            EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
            EXPECT_EQ(gfn_SnapshotChanges(before, gfn_ProjectSnapshot()),
                      std::vector<std::string>{"system_tbl 1/ " + std::string(dialog.Field) + ": " +
                                               stored + " / " + c.Time});
            stored = c.Time;
        }
    }
}

}  // namespace
