// The options, version and language dialogs, offscreen, against a recording link.
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <memory>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/Clock.h"
#include "platform/qt/QtMessagePresenter.h"
#include "platform/qt/QtTranslation.h"
#include "shell/ProjectModelSeam.h"
#include "shell/QtFileDialogService.h"
#include "shell/frmAbout.h"
#include "shell/frmDebugOption.h"
#include "shell/frmOptions.h"
#include "ui/QtTestApp.h"

namespace {

class FixedClock : public IClock {
  public:
    LocalDateTime Now() const override { return {2024, 6, 1, 9, 5, 0}; }
};

class ShellDialogsTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        gsb_SetClock(&Clock);
        g_CommSetting = {2, 3, 1, 1};
        g_CommState = 1;
    }
    void TearDown() override {
        gsb_SetClock(nullptr);
        ShellTest::TearDown();
    }
    // The dialog shown and active, with text typed over the year in its year box.
    static VbTextBox* TypeYear(frmOptions& dialog, const char* text) {
        dialog.show();
        EXPECT_TRUE(gfn_MakeActive(dialog));
        VbTextBox* year = dialog.SetBox(kBoxYear);
        year->setFocus();
        year->selectAll();
        year->TypeText(text);
        return year;
    }
    FixedClock Clock;
};

TEST_F(ShellDialogsTest, OptionsReadTheUnitClockAndSendTheChosenTime) {
    Link.Kinds = {kCommReadClock, kCommSetClock};
    Link.Hold = true;
    frmOptions dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(dialog.Tabs()->tabText(1), "Communication");
    EXPECT_EQ(dialog.List(kListPort)->count(), 9);
    EXPECT_EQ(dialog.List(kListPort)->currentText(), "Port 2 (ttyS1)");
    EXPECT_EQ(dialog.List(kListBaud)->count(), 6);
    EXPECT_EQ(dialog.List(kListBaud)->currentText(), "9600");
    EXPECT_TRUE(dialog.List(kListBaud)->Locked());
    EXPECT_EQ(dialog.SetBox(kBoxYear)->Text(), "2024");
    EXPECT_EQ(dialog.SetBox(kBoxMinute)->Text(), "5");
    EXPECT_EQ(dialog.UnitClockBox(0)->text(), "----");
    EXPECT_TRUE(dialog.Page(0)->isVisible() && !dialog.Page(1)->isVisible());
    EXPECT_EQ(Link.Started, std::vector<int>{kCommReadClock});
    ASSERT_NE(Link.Clock, nullptr);
    Link.Clock->SetUnitClock({"2024", "6", "1", "9", "5"});
    EXPECT_EQ(dialog.UnitClockBox(3)->text(), "9");

    // Typing enters the box as typed; the spin button runs the same change.
    dialog.SetBox(kBoxHour)->selectAll();
    dialog.SetBox(kBoxHour)->TypeText("24");
    EXPECT_EQ(dialog.SetBox(kBoxHour)->Text(), "24");
    dialog.SpinButton(kBoxHour, -1)->click();
    EXPECT_EQ(dialog.SetBox(kBoxHour)->Text(), "23");
    EXPECT_TRUE(dialog.SendButton()->isEnabled());
    dialog.SendButton()->click();
    EXPECT_EQ(g_CommTimeText, "20240601230500");
    EXPECT_EQ(Link.Started.back(), kCommSetClock);
    EXPECT_FALSE(dialog.SendButton()->isEnabled());

    // Closing while the read still runs ends it as cancelled.
    dialog.OkButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(Link.Ended.size(), 1U);
    EXPECT_EQ(Link.Ended[0], (std::pair<int, std::string>{2, "14"}));
    EXPECT_EQ(Link.Clock, nullptr);
}

TEST_F(ShellDialogsTest, OptionsApplyOkCancelAndTheCloseBoxFollowTheCommonFrame) {
    frmOptions dialog;
    dialog.show();
    // Without the link's operations nothing is read and nothing can be sent.
    EXPECT_TRUE(Link.Started.empty());
    EXPECT_FALSE(dialog.SendButton()->isEnabled());
    EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
    dialog.List(kListPort)->SetListIndex(4);
    EXPECT_TRUE(dialog.ApplyButton()->isEnabled());
    Presenter.Answers = {kResultCancel};
    dialog.CancelButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(g_CommSetting.Port, 2);
    dialog.ApplyButton()->click();
    EXPECT_EQ(g_CommSetting.Port, 5);
    EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
    dialog.CancelButton()->click();  // nothing unsaved: no question
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("Do you want to save"), std::string::npos);

    frmOptions again;
    again.show();
    again.List(kListPort)->SetListIndex(0);
    Presenter.Answers = {kResultYes};
    again.close();  // the close box
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_NE(Presenter.Boxes[1].Text.find("Do you want to save"), std::string::npos);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(g_CommSetting.Port, 1);
    EXPECT_TRUE(Link.Ended.empty());
}

// A year cut short must not turn into another year behind the user's back: leaving the box
// says which years the unit takes and keeps the focus there; a whole year then leaves freely.
TEST_F(ShellDialogsTest, AnUnfinishedYearKeepsTheFocusAndSaysWhichYearsAreTaken) {
    frmOptions dialog;
    VbTextBox* year = TypeYear(dialog, "189");
    QTest::keyClick(year, Qt::Key_Tab);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Enter a year of four digits, from 2002 to 2999.");
    EXPECT_EQ(QApplication::focusWidget(), year);
    EXPECT_EQ(year->Text(), "189");
    EXPECT_EQ(year->selectedText(), "189");
    EXPECT_EQ(dialog.Model().SetDate(), "20240601") << "the date to send keeps its year";

    QTest::keyClick(year, Qt::Key_Return);  // Enter leaves the box as well
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text, Presenter.Boxes[0].Text);
    EXPECT_EQ(QApplication::focusWidget(), year);

    year->selectAll();
    year->TypeText("2031");
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.SetBox(kBoxMonth));
    EXPECT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(dialog.Model().SetDate(), "20310601");
}

// Esc and Cancel drop a year still being typed with everything else: the dialog closes and
// says nothing of the year, whether Esc is pressed in the box or Cancel clicked.
TEST_F(ShellDialogsTest, EscOrCancelWithAnUnfinishedYearClosesWithoutAWord) {
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancel");
        frmOptions dialog;
        VbTextBox* year = TypeYear(dialog, "20");
        if (esc) {
            QTest::keyClick(year, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
    }
}

// The share of a list's field drawn in the colour, from 0 to 1.
double fn_FieldShare(QWidget& list, const QColor& colour) {
    const QImage image = list.grab().toImage();
    int in = 0;
    int all = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - image.height(); ++x) {
            ++all;
            in += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return static_cast<double>(in) / all;
}

TEST_F(ShellDialogsTest, TheLockedLinePropertiesShowTheButtonFaceAndThePortListDoesNot) {
    frmOptions dialog;
    dialog.show();
    dialog.Tabs()->setCurrentIndex(1);
    const QColor face = dialog.palette().color(QPalette::Button);
    for (int16_t list : {kListBaud, kListStop, kListParity}) {
        EXPECT_TRUE(dialog.List(list)->Locked()) << list;
        EXPECT_GT(fn_FieldShare(*dialog.List(list), face), 0.6) << list;
    }
    EXPECT_FALSE(dialog.List(kListPort)->Locked());
    EXPECT_LT(fn_FieldShare(*dialog.List(kListPort), face), 0.1);
}

TEST_F(ShellDialogsTest, VersionShowsTheProjectTextsAndTheFirmwareTheLinkReports) {
    g_ProjectDb.OpenDB(NewProject("site.md2", "<b>Main</b> hall"));
    ASSERT_EQ(gfn_ProjectModel().ReadData(), 0);
    Link.Kinds = {kCommFirmware};
    Link.Hold = true;
    frmAbout dialog;
    dialog.show();
    // Each caption row stands on a line of its own above its project text, which is indented
    // by ten spaces and shown as typed.
    const QString indent = QString("\n") + QString(10, ' ');
    EXPECT_EQ(dialog.windowTitle(), "About Teron");
    EXPECT_EQ(dialog.Title()->text(), "Teron PC Setting" + indent + "<b>Main</b> hall");
    EXPECT_EQ(dialog.Title()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(dialog.Version()->text().startsWith("Version 0."));
    EXPECT_EQ(dialog.Description()->text(), "Project description" + indent + "Explained");
    EXPECT_EQ(dialog.Disclaimer()->text(), "Warning" + indent + "Careful");
    EXPECT_FALSE(dialog.SysInfoButton()->isEnabled());
    EXPECT_EQ(Link.Started, std::vector<int>{kCommFirmware});
    ASSERT_NE(Link.Firmware, nullptr);
    Link.Firmware->SetKZVersion("Ver. 2.05");
    EXPECT_EQ(dialog.KZVersion()->text(), "Ver. 2.05");
    dialog.OkButton()->click();
    EXPECT_EQ(Link.Ended, (std::vector<std::pair<int, std::string>>{{2, "13"}}));
}

TEST_F(ShellDialogsTest, VersionWithoutAProjectOrALinkShowsTheCaptionsOnly) {
    frmAbout dialog;
    dialog.show();
    EXPECT_EQ(dialog.Title()->text(), QString("Teron PC Setting\n") + QString(10, ' '));
    EXPECT_TRUE(dialog.KZVersion()->text().isEmpty());
    EXPECT_TRUE(Link.Started.empty());
    dialog.OkButton()->click();
    EXPECT_TRUE(Link.Ended.empty());
}

TEST_F(ShellDialogsTest, TheLanguagePickerSwitchesOnlyCaptionAndMessageColumns) {
    gsb_SetLanguage(kLangFra);
    frmDebugOption none;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(none.Option(i)->isChecked()) << i;
    }
    none.Choose(2);
    EXPECT_EQ(g_NameCol, "Name_Ger");
    EXPECT_EQ(g_MsgCol, "Msg_Ger");
    EXPECT_EQ(g_PrnCol, "Prn_Fra");
    EXPECT_EQ(g_DatCol, "Dat_Fra");
    EXPECT_EQ(g_LangIdx, kLangFra);
    EXPECT_EQ(gfn_BoxButtonTexts(kStyleOkCancel)[1], "Abbrechen");  // Qt's German
    frmDebugOption german;
    EXPECT_TRUE(german.Option(2)->isChecked());
    EXPECT_EQ(german.Option(2)->text(), QString::fromUtf8("独語"));
    german.Option(1)->click();
    EXPECT_EQ(g_NameCol, "Name_Eng");
    EXPECT_EQ(gfn_BoxButtonTexts(kStyleOkCancel)[1], "Cancel");
}

// Qt's own file dialog shows each column of its list whole in every language: the headings,
// and the size, type and date of a project file, an older one and a folder; and all four
// columns side by side, with no need to scroll.
TEST_F(ShellDialogsTest, TheFileDialogShowsEveryColumnWhole) {
    const std::filesystem::path shown = Folder.File("Projekte");
    std::filesystem::create_directory(shown);
    std::filesystem::rename(NewProject("site.md2"), shown / "site.md2");
    std::filesystem::rename(OlderProject("older.mdb"), shown / "older.mdb");
    std::filesystem::create_directory(shown / "Projekte der Anlagen");
    typFileDialogRequest request;
    request.Filter = "Project files|*.md2;*.mdb|Current project files|*.md2";
    request.InitDir = shown.string();
    // Qt's dialog keeps its column widths in the user's settings: a folder of the test's own,
    // so that no earlier run's widths stand in for the dialog's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.Path().c_str());
    for (const int16_t language : {kLangJap, kLangEng, kLangGer, kLangFra}) {
        gfn_UseQtTranslation(language);
        // The types of files are named in the locale's language.
        QLocale::setDefault(gfn_LanguageLocale(language));
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Closed however the looking ends.
            const std::unique_ptr<QFileDialog, void (*)(QFileDialog*)> closing(
                dialog, [](QFileDialog* d) { d->reject(); });
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            const QAbstractItemModel& model = *list->model();
            // Every row read, with its size, type and date.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    if (model.rowCount(list->rootIndex()) != 3) {
                        return false;
                    }
                    for (int row = 0; row < 3; ++row) {
                        for (int column = 2; column <= 3; ++column) {
                            if (model.index(row, column, list->rootIndex())
                                    .data()
                                    .toString()
                                    .isEmpty()) {
                                return false;
                            }
                        }
                    }
                    return true;
                },
                10000));
            QTest::qWait(50);
            const QHeaderView& header = *list->header();
            for (int column = 1; column <= 3; ++column) {
                EXPECT_GE(header.sectionSize(column),
                          static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column))
                    << language << " column " << column;
                EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
                    << language << " heading " << column << " "
                    << model.headerData(column, Qt::Horizontal).toString().toStdString();
            }
            // Each text within its cell, as the list draws it: not elided.
            const int margin =
                list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int row = 0; row < 3; ++row) {
                for (int column = 1; column <= 3; ++column) {
                    const QModelIndex cell = model.index(row, column, list->rootIndex());
                    EXPECT_LE(list->fontMetrics().horizontalAdvance(cell.data().toString()),
                              list->visualRect(cell).width() - 2 * margin)
                        << language << " " << cell.data().toString().toStdString();
                }
            }
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << language;
            looked = true;
        });
        EXPECT_TRUE(QtFileDialogService().ShowOpen(request).Cancelled);
        EXPECT_TRUE(looked) << language;
    }
    QLocale::setDefault(QLocale::system());
    gfn_UseQtTranslation(kLangEng);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace
