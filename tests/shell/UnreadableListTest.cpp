// A project whose rows of one list the program cannot read, opened in the running program:
// the unit's dialog opens from its diagram button all the same, with that list empty and
// every control that edits it disabled, so the dialog takes no edit that its save would
// drop, and its save writes nothing of that list.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "../ui/DoubleClick.h"
#include "ProgramFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/SfEdits.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/emergency/frmPrioritySet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/timer/TimeBar.h"
#include "settings/timer/frmTimerSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/MainMenuState.h"
#include "support/ProjectQuery.h"
#include "ui/common/FlexGrid.h"

namespace {

using UnreadableListTest = ProgramFixture;

TEST_F(UnreadableListTest, TheKzDialogOpensWithoutTheSourcesAndSavesNothingOfThem) {
    // The open check refuses a file with such a row: it is damaged while the program has the
    // file open.
    Start();
    gsb_ProjectExec("UPDATE music_tbl SET BGM = NULL WHERE KZId = 1 AND KZSlotNo = 3");
    const std::string sources =
        gfn_ProjectRows("SELECT * FROM music_tbl") + gfn_ProjectRows("SELECT * FROM pri_tbl");
    DiagramWindow* view = Wiring->Diagram().Window();
    ASSERT_NE(view, nullptr);
    auto* button = qobject_cast<QPushButton*>(
        view->WidgetOf(g_MainChild.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName)));
    ASSERT_NE(button, nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmKZProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_FALSE(form->Model().Work().MusicRead);
        EXPECT_EQ(form->msgSlot().Model().TextMatrix(3, 2), "") << "no source is shown";
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(form->optSlotSet(i).isEnabled()) << "slot kind " << i;
        }
        EXPECT_FALSE(form->txtMusicName(0).isEnabled());
        EXPECT_TRUE(form->txtKZName().isEnabled());
        form->txtKZName().SetText("Front desk");
        form->OkButton()->click();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(seen) << "the dialog opened";
    // The dialog met the damaged row first: the file's message names the file, and says all a
    // box for the list would.
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find(g_ProjectPath + " cannot be read"), std::string::npos);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId = 1"), "Front desk");
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM music_tbl") + gfn_ProjectRows("SELECT * FROM pri_tbl"),
              sources);
}

// One list of one dialog made unreadable while the program has the file open (the open check
// refuses a file that is so from the start): the rows of a table get a Null where the reader
// wants a number (Damage), or the table goes (Gone, renaming it to Table). Setup, when given, first
// turns on the unit's options that offer the dialog. The dialog opens from the diagram's button of
// KZ unit 1 (Code, on Slot, in the setting mode of the Edit menu's item Mode) or from SF unit
// 1's name (Code -1). Controls shows what must be disabled (moving to the slot or page that
// holds them) and hands those controls back.
struct typUnreadCase {
    const char* Name;
    const char* Setup;
    const char* Damage;
    const char* Gone;
    const char* Table;
    const char* Box;
    int32_t Code;
    int32_t Slot;
    int Mode;
    std::function<std::vector<QWidget*>(QDialog&)> Controls;
};

constexpr int32_t kSfName = -1;
// The diagram's setting modes, the Edit menu's items 4 to 7.
enum enmEditMode : int { kEditConfig = 4, kEditSystem = 5, kEditOperation = 6, kEditStartup = 7 };

void PrintTo(const typUnreadCase& c, std::ostream* os) {
    *os << c.Name;
}

// The SF dialog's slot row shown, as a click on the slot grid shows it.
frmSFProperty& SfOnSlot(QDialog& dialog, int32_t slot) {
    auto& form = dynamic_cast<frmSFProperty&>(dialog);
    form.msgSlot().Model().SetRow(slot);
    form.msgSlot_Click();
    return form;
}

// SF unit 1: an amplifier with a 5-station SS of one zone on slot 1 (the fixture's), a
// single-zone amplifier on slot 2, control inputs on slot 3, a one-station SS on slot 4.
const typUnreadCase kUnreadCases[] = {
    {"SfAmplifiers", "", "UPDATE amp_tbl SET EQ = NULL", "", "amp_tbl",
     "The amplifier settings cannot be read.", kSfName, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         frmSFProperty& f = SfOnSlot(d, 2);
         std::vector<QWidget*> held{&f.txtAmpName(1), &f.chkEQAmp(0), &f.chkOutAtt()};
         SfOnSlot(d, 1);
         held.insert(held.end(),
                     {&f.txtAmpName(2), &f.chkEQAmp5SS(), &f.cmbModule(), &f.chkOption()});
         return held;
     }},
    {"SfZones", "", "", "zone_tbl", "zone_gone", "The output zone settings cannot be read.",
     kSfName, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         // The amplifier's name is its zone's too.
         frmSFProperty& f = SfOnSlot(d, 2);
         std::vector<QWidget*> held{&f.txtAmpName(1)};
         SfOnSlot(d, 1);
         held.insert(held.end(), {&f.txtAmpName(2), &f.txtZoneName(2), &f.cmbModule()});
         SfOnSlot(d, 4);
         held.push_back(&f.txtZoneName(1));
         return held;
     }},
    {"SfControlInputs", "", "UPDATE cin_tbl SET CinFaultCheck = NULL", "", "cin_tbl",
     "The control input settings cannot be read.", kSfName, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         frmSFProperty& f = SfOnSlot(d, 3);
         return {&f.msgCin(), &f.cmdCin(0), &f.cmdCin(1), &f.cmbModule()};
     }},
    {"SfStations", "", "", "ss_tbl", "ss_gone", "The 5-station SS module settings cannot be read.",
     kSfName, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         frmSFProperty& f = SfOnSlot(d, 1);
         return {&f.cmbModule(), &f.chkOption()};
     }},
    {"KzMusicSources", "", "UPDATE music_tbl SET BGM = NULL", "", "music_tbl",
     "The music source settings cannot be read.", kKzCmdSlot, 3, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmKZProperty&>(d);
         return {&f.optSlotSet(0),   &f.optSlotSet(1), &f.optSlotSet(2), &f.optSlotSet(3),
                 &f.txtMusicName(0), &f.chkBGM(),      &f.cmbModule()};
     }},
    {"KzRemoteMicrophones", "", "UPDATE rm_tbl SET Device = NULL", "", "rm_tbl",
     "The remote microphone settings cannot be read.", kKzCmdSlot, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmKZProperty&>(d);
         return {&f.optSlotSet(0), &f.optSlotSet(1), &f.optSlotSet(2), &f.optSlotSet(3)};
     }},
    {"CoutOutputs", "", "", "cout_tbl", "cout_gone", "The control output settings cannot be read.",
     kKzCmdCout, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<NameListForm&>(d);
         return {&f.msgList(), &f.txtName()};
     }},
    {"CinInputs", "", "UPDATE cin_tbl SET CinFaultCheck = NULL", "", "cin_tbl",
     "The control input settings cannot be read.", kKzCmdCin, 1, kEditStartup,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmCinSet&>(d);
         return {&f.msgList(), &f.txtName(), &f.optAbility(0), &f.optAbility(1)};
     }},
    {"InitVolAmplifiers", "", "UPDATE amp_tbl SET EQ = NULL", "", "amp_tbl",
     "The amplifier settings cannot be read.", kKzCmdInitVol, 1, kEditSystem,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmInitVolSet&>(d);
         return {&f.msgList(kVolListA), &f.sldInitVol(kVolListA), &f.txtVol(kVolListA)};
     }},
    {"PtnInterrupt", "", "UPDATE intptn_tbl SET Use = NULL", "", "intptn_tbl",
     "The interrupt broadcast patterns cannot be read.", kKzCmdPtn, 1, kEditOperation,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmPtnSet&>(d);
         return {&f.List(kPtnInt), &f.NameBox(kPtnInt), &f.SourceCombo(kPtnInt)};
     }},
    {"TimerEvents", "UPDATE kz_tbl SET TimerOption = 1",
     "UPDATE timerevent_tbl SET Function = NULL", "", "timerevent_tbl",
     "The timer events cannot be read.", kKzCmdTimer, 1, kEditStartup,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmTimerSet&>(d);
         return {&f.msgEvent(), &f.cmdEvent(), &f.cmdSort(), &f.picSlider(0)};
     }},
    {"TimerWeek", "UPDATE kz_tbl SET TimerOption = 1", "UPDATE weekprogram_tbl SET Use = NULL", "",
     "weekprogram_tbl", "The week programs cannot be read.", kKzCmdTimer, 1, kEditStartup,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmTimerSet&>(d);
         return {&f.cmbWeek(0), &f.cmbWeek(6)};
     }},
    {"TimerDays", "UPDATE kz_tbl SET TimerOption = 1", "UPDATE dayprogram_tbl SET Use = NULL", "",
     "dayprogram_tbl", "The day programs cannot be read.", kKzCmdTimer, 1, kEditStartup,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmTimerSet&>(d);
         return {&f.msgDay(), &f.txtNameD(), &f.cmdSort(), &f.cmbWeek(0), &f.cmbHoliday()};
     }},
    {"TimerHolidays", "UPDATE kz_tbl SET TimerOption = 1",
     "UPDATE holidayprogram_tbl SET Use = NULL", "", "holidayprogram_tbl",
     "The holiday programs cannot be read.", kKzCmdTimer, 1, kEditStartup,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmTimerSet&>(d);
         return {&f.msgHoliday(), &f.txtNameH(), &f.cmbHoliday()};
     }},
    {"EvMessages", "UPDATE kz_tbl SET EVOption = 1",
     "INSERT INTO evmsg_tbl (KZId, EVNo, Name, Kind) VALUES (1, 1, 'Fire', NULL)", "", "evmsg_tbl",
     "The EV messages cannot be read.", kKzCmdEvMsg, 1, kEditConfig,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmEVMsgSet&>(d);
         return {&f.Grid(1), &f.NameBox(1), &f.Opt(1, 1)};
     }},
    {"EmrSequence", "UPDATE kz_tbl SET EVOption = 1", "UPDATE emr_tbl SET Phase1_EVNo = NULL", "",
     "emr_tbl", "The emergency broadcast settings cannot be read.", kKzCmdEmr, 1, kEditOperation,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmEmrSet&>(d);
         return {&f.cmbEV(0), &f.cmbTime(), &f.txtPhName(0)};
     }},
    {"Priorities", "", "UPDATE pri_tbl SET Pri = NULL", "", "pri_tbl",
     "The priorities cannot be read.", kKzCmdPri, 1, kEditSystem,
     [](QDialog& d) -> std::vector<QWidget*> {
         auto& f = dynamic_cast<frmPrioritySet&>(d);
         return {&f.UpdPri(), &f.OptSamePri(0)};
     }},
};

// What a user does to change a control: types into a box, clicks a button or option, steps
// a list, double-clicks a grid and presses Space in it.
void TryToEdit(QWidget* control) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QTest::keyClicks(box, "X");
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (qobject_cast<QComboBox*>(control) != nullptr) {
        QTest::keyClick(control, Qt::Key_Down);
    } else {
        gsb_DoubleClick(control);
        QTest::keyClick(control, Qt::Key_Space);
    }
}

class UnreadListControlsTest : public ProgramFixture,
                               public ::testing::WithParamInterface<typUnreadCase> {};

TEST_P(UnreadListControlsTest, EveryControlOfTheListIsDisabledAndTakesNoEdit) {
    const typUnreadCase& c = GetParam();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    typAmp amp;
    amp.SFId = 1;
    amp.SFSlotNo = 2;
    ASSERT_EQ(fnc_AmpAdd(amp, 1, 2), 0);
    ASSERT_EQ(fnc_CtrInAdd(1, 3, 6), 0);
    typSS ss;
    ss.SFId = 1;
    ss.SFSlotNo = 4;
    ss.SSNum = 1;
    ASSERT_EQ(fnc_SSAdd(ss, 3), 0);
    if (*c.Setup != 0) {
        gsb_ProjectExec(c.Setup);
    }
    g_ProjectDb.CloseDB();
    Start();
    if (*c.Damage != 0) {
        gsb_ProjectExec(c.Damage);
    }
    if (*c.Gone != 0) {
        gsb_ProjectExec(std::string("ALTER TABLE ") + c.Gone + " RENAME TO " + c.Table);
    }
    const std::string rows = gfn_ProjectRows(std::string("SELECT * FROM ") + c.Table);
    Window->ItemAction(kMenuEdit, c.Mode)->trigger();
    DiagramWindow* view = Wiring->Diagram().Window();
    ASSERT_NE(view, nullptr);
    auto* button = qobject_cast<QPushButton*>(
        c.Code == kSfName
            ? view->WidgetOf(g_MainChild.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, 1, 1, 0))
            : view->WidgetOf(g_MainChild.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, c.Slot, c.Code)));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<SettingDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        for (QWidget* control : c.Controls(*form)) {
            ASSERT_NE(control, nullptr);
            EXPECT_FALSE(control->isEnabled())
                << control->objectName().toStdString() << " " << control->metaObject()->className();
            TryToEdit(control);
        }
        EXPECT_FALSE(form->ApplyButton()->isEnabled()) << "an edit was taken";
        form->OkButton()->click();
        if (form->isVisible()) {
            form->CancelButton()->click();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(seen) << "the dialog opened";
    // The list's box; the file's instead when the dialog was the first to meet its damage,
    // and before it when the diagram was.
    ASSERT_FALSE(Presenter.Boxes.empty());
    for (const auto& box : Presenter.Boxes) {
        EXPECT_TRUE(box.Text == c.Box ||
                    box.Text.find(g_ProjectPath + " cannot be read") != std::string::npos)
            << box.Text;
    }
    EXPECT_EQ(gfn_ProjectRows(std::string("SELECT * FROM ") + c.Table), rows);
}

INSTANTIATE_TEST_SUITE_P(Lists, UnreadListControlsTest, ::testing::ValuesIn(kUnreadCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
