// Every message of the master texts, in each written language, shown as the program shows it:
// through the message routine, its inserts filled with data names, in the real message box over
// the running main window. Its text stands whole in the box, reads in the language and has a
// glyph for every character in the box's font. The box's buttons are Qt's own and are not
// looked at here.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <set>

#include "JourneyTest.h"
#include "WindowFit.h"
#include "WindowLanguage.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"
#include "platform/qt/QtMessagePresenter.h"

namespace {

// What a message's "**" takes: names and figures of a project, as in every language.
const std::string kSampleInserts[] = {"RM-1", "12", "OUTPTN-3"};

std::string JoinedLines(const std::set<std::string>& found) {
    std::string text;
    for (const std::string& f : found) {
        text += "\n  " + f;
    }
    return text;
}

class MessageFitTest : public JourneyTest, public ::testing::WithParamInterface<int16_t> {
  protected:
    // Shows the message through the message routine in the real box and looks at its text.
    void ShowAndLook(int16_t form, int16_t number) {
        const std::string what = "message " + std::to_string(form) + "/" + std::to_string(number);
        bool seen = false;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            timer.stop();
            seen = true;
            Look(what, *box);
            box->defaultButton()->click();
        });
        timer.start();
        gfn_DspMsg(form, number, kFalse, kSampleInserts[0], kSampleInserts[1], kSampleInserts[2]);
        timer.stop();
        EXPECT_TRUE(seen) << what << ": no box came up";
    }

    void Look(const std::string& what, const QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        if (label == nullptr || label->text().isEmpty()) {
            Faults.insert(what + ": the box shows no text");
            return;
        }
        // A box wider or taller than the screen shows part of its text off the screen.
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (box.frameGeometry().width() > screen.width() ||
            box.frameGeometry().height() > screen.height()) {
            Faults.insert(what + ": the box is larger than the screen");
        }
        for (const typCutCaption& cut : gfn_CutCaptions(box)) {
            if (cut.Control == "qt_msgbox_label") {
                Faults.insert(what + ": cut: " + gfn_Describe(cut));
            }
        }
        const std::string where = what + " \"" + label->text().toStdString() + "\"";
        if (const std::string fault = Language->Fault(label->text()); !fault.empty()) {
            Faults.insert(where + ": " + fault);
        }
        if (const std::string missing = gfn_MissingGlyphs(label->text(), label->font());
            !missing.empty()) {
            Faults.insert(where + ": " + missing);
        }
    }

    std::unique_ptr<clsLanguageCheck> Language;
    std::set<std::string> Faults;
};

TEST_P(MessageFitTest, EveryMessageStandsWholeInTheLanguageInItsBox) {
    gsb_SetLanguage(GetParam());
    std::set<std::string> inserts;
    for (const std::string& i : kSampleInserts) {
        const std::set<std::string> words = gfn_LatinWords(QString::fromStdString(i));
        inserts.insert(words.begin(), words.end());
    }
    Language = std::make_unique<clsLanguageCheck>(GetParam(), inserts);
    Start();
    std::vector<std::pair<int16_t, int16_t>> messages;
    gfn_MasterEachRow("FormID,MsgNo", "DspMsg", "", "FormID,MsgNo", [&](const clsRecordSet& rs) {
        messages.emplace_back(static_cast<int16_t>(rs.Fields(0).AsLong()),
                              static_cast<int16_t>(rs.Fields(1).AsLong()));
    });
    ASSERT_GT(messages.size(), 100U);
    QtMessagePresenter boxes;
    gsb_SetPresenter(&boxes);
    for (const auto& [form, number] : messages) {
        ShowAndLook(form, number);
    }
    gsb_SetPresenter(&Presenter);
    EXPECT_TRUE(Faults.empty()) << JoinedLines(Faults);
}

INSTANTIATE_TEST_SUITE_P(Written, MessageFitTest,
                         ::testing::Values(kLangJap, kLangEng, kLangGer, kLangFra),
                         gfn_LanguageName);

}  // namespace
