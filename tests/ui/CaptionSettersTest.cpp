/*
 * Copies texts from the global arrays g_Caption and g_CaptionEN onto Qt controls through the
 * gsb_Set… functions and checks which controls changed. A caller-held int16_t index goes in by
 * reference, moves past the texts used and stays at the text where a run stopped, so that the next
 * setter goes on from there. An empty text ends a run silently; a missing control or an array
 * without elements is reported instead. The fixture opens a small master database for the report
 * text and the header font, and catches the reports as boxes that the tests read back by setter
 * name. The tests fill the arrays before calling a setter, and the fixture empties them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <memory>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/FlexGridCells.h"

namespace {

// A grid of a fixed number of columns that records what the header setter does to it.
class RecordingGrid : public IFlexGridCells {
  public:
    explicit RecordingGrid(int cols) : m_Cols(cols) {}
    // Check runs before the entry is added, so a refused column throws and leaves no trace in
    // Calls.
    void SetCol(int32_t col) override { Calls.push_back("Col=" + std::to_string(Check(col))); }
    void SetRow(int32_t row) override { Calls.push_back("Row=" + std::to_string(row)); }
    // The cast drops the decimals: std::to_string on the float itself would give "9.000000" where
    // the tests compare with "Size=9".
    void SetCellFontSize(float points) override {
        Calls.push_back("Size=" + std::to_string(static_cast<int>(points)));
    }
    void SetCellFontName(const QString& name) override {
        Calls.push_back("Font=" + name.toStdString());
    }
    void SetCellAlignment(int16_t alignment) override {
        Calls.push_back("Align=" + std::to_string(alignment));
    }
    // Text goes straight to a cell by row and column, without Col= or Row= entries. That lets a
    // test tell the plain path from the formatting one.
    void SetTextMatrix(int32_t row, int32_t col, const QString& text) override {
        Check(col);
        Calls.push_back("Text(" + std::to_string(row) + "," + std::to_string(col) +
                        ")=" + text.toStdString());
    }
    void SetText(const QString& text) override { Calls.push_back("Text=" + text.toStdString()); }
    // Kept in call order, because the tests compare the whole list and so fix the order of the
    // steps as well as their values.
    std::vector<std::string> Calls;

  private:
    // Stands in for a real grid's range check: with m_Cols 1, column 0 passes and column 1 throws
    // the subscript fault that the setter under test has to turn into a report. Rows are not
    // checked.
    int32_t Check(int32_t col) const {
        if (col < 0 || col >= m_Cols) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        return col;
    }
    int m_Cols;
};

// Base of the tests below. The order in SetUp matters: the database file is written, the Font
// table is added to it, and then it is opened through g_MasterDb, which the setters' reports and
// header formatting depend on.
class CaptionSettersTest : public ::testing::Test {
  protected:
    // A QApplication must exist before the first widget is built, and the test bodies build theirs
    // after this constructor.
    CaptionSettersTest() { gfn_TestApp(); }
    void SetUp() override {
        gsb_SetLanguage(kLangEng);
        // Message 102 is the failure report. Its ** places are filled with the setter's name, the
        // fault number in brackets and the fault's text; Reports() and the searches for "(438)"
        // and "(6)" rely on this wording.
        gfn_WriteMasterFixture(m_Folder.File("Teron.mdb"),
                               {{0, 102, "Failure in **.//(**) **", 0, 0}});
        // The language is set to English above, so the grid tests expect the Dat_Eng value,
        // "Header Font", as the header font; the one-letter values would show that a wrong column
        // was read.
        gsb_ExecRaw(m_Folder.File("Teron.mdb"),
                    "CREATE TABLE Font (Id INTEGER, Dat_Jap, Dat_Eng, Dat_Ger, Dat_Fra, Dat_Other);"
                    "INSERT INTO Font VALUES (1,'j','Header Font','g','f','o');");
        // A fatal failure here keeps the test body from running against a database that is not
        // open.
        ASSERT_EQ(g_MasterDb.OpenDB(m_Folder.File("Teron.mdb")), kTrue);
    }
    // The database and both arrays are globals that outlive the fixture, so texts left in them
    // would leak into the next test. The database is closed while m_Folder, which holds its file,
    // still exists.
    void TearDown() override {
        g_MasterDb.CloseDB();
        g_Caption.clear();
        g_CaptionEN.clear();
    }

    // The setters named by the failure reports shown, in order, compared as a whole list
    // (support/BoxList.h).
    BoxParts Reports() const {
        // "Failure in " is 11 characters long, so the name starts at 11 and ends before the first
        // full stop. For gsb_SetCaption the stop is at 25, which gives 25 - 11 = 14 characters.
        // Changing the wording of message 102 means changing this number too.
        return m_Shown.Texts().Parts(
            [](const std::string& text) { return text.substr(11, text.find('.') - 11); });
    }

    // Labels captioned "-" at design time.
    std::vector<std::unique_ptr<QLabel>> Labels(int n) {
        // The caller owns the labels through the returned vector and must keep it while an array
        // made from it is in use.
        std::vector<std::unique_ptr<QLabel>> labels;
        for (int i = 0; i < n; ++i) {
            labels.push_back(std::make_unique<QLabel>("-"));
        }
        return labels;
    }
    // Hands out bare pointers without ownership, in the same order, so element i of the control
    // array is labels[i].
    static typCtlArray Array(const std::vector<std::unique_ptr<QLabel>>& labels) {
        typCtlArray arr;
        for (const auto& l : labels) {
            arr.push_back(l.get());
        }
        return arr;
    }
    static std::vector<std::string> Texts(const std::vector<std::unique_ptr<QLabel>>& labels) {
        std::vector<std::string> texts;
        for (const auto& l : labels) {
            texts.push_back(l->text().toStdString());
        }
        return texts;
    }
    // QTabBar counts its tabs from 0, while the tab strip setters count from one; the tests
    // compare by QTabBar position.
    static std::unique_ptr<QTabBar> TabBar(int tabs) {
        auto bar = std::make_unique<QTabBar>();
        for (int i = 0; i < tabs; ++i) {
            bar->addTab("-");
        }
        return bar;
    }
    static std::vector<std::string> TabTexts(const QTabBar& bar) {
        std::vector<std::string> texts;
        for (int i = 0; i < bar.count(); ++i) {
            texts.push_back(bar.tabText(i).toStdString());
        }
        return texts;
    }

    TempFolder m_Folder;
    RecordingPresenter m_Shown;
};

using Strings = std::vector<std::string>;

TEST_F(CaptionSettersTest, CountStopsTheRunOrTheEndMarkerDoes) {
    struct Case {
        int16_t Count;
        Strings Expected;
        int16_t IndexAfter;
    };
    // With count 5 the empty text at element 3 ends the run: three labels change and the index
    // stays at 3, on the marker and not past it. Count 0 sets no limit, so it gives the same
    // result. Neither way of stopping is a failure, hence no box at the end.
    for (const auto& c : std::vector<Case>{{2, {"A", "B", "-", "-", "-"}, 2},
                                           {5, {"A", "B", "C", "-", "-"}, 3},
                                           {0, {"A", "B", "C", "-", "-"}, 3}}) {
        g_Caption = {"A", "B", "C", ""};
        auto labels = Labels(5);
        int16_t index = 0;
        gsb_SetCaption(Array(labels), index, c.Count);
        EXPECT_EQ(Texts(labels), c.Expected) << c.Count;
        EXPECT_EQ(index, c.IndexAfter) << c.Count;
    }
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(CaptionSettersTest, MissingElementIsReportedAndTheNextSetterGoesOnFromThatText) {
    g_Caption = {"A", "B", "C", "D", ""};
    QLabel a("-"), c("-");
    QGroupBox frame("-");
    int16_t index = 0;
    // The null element ends the run at once: c is not reached although the count would allow it,
    // and "B" is not used up, so the index stays at 1 and the frame below receives it.
    gsb_SetCaption({&a, nullptr, &c}, index, 3);
    EXPECT_EQ(a.text(), "A");
    EXPECT_EQ(c.text(), "-");
    EXPECT_EQ(index, 1);
    gsb_SetCaption({&frame}, index, 1);
    EXPECT_EQ(frame.title(), "B");
    EXPECT_EQ(index, 2);

    // A count of 0 runs on until the control array has no further element.
    gsb_SetCaption({&a}, index, 0);
    // The label takes "C" and the index goes from 2 to 3. "D" then finds no second element, which
    // is the second report, and the index stays at "D".
    EXPECT_EQ(a.text(), "C");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Reports(), (Strings{"gsb_SetCaption", "gsb_SetCaption"}));
}

TEST_F(CaptionSettersTest, RangeSettersCaptionElementsFromFirstToBeforeEnd) {
    g_Caption = {"A", "B", "C", "D", "E", ""};
    g_CaptionEN = {"x", "y", ""};
    auto labels = Labels(6);
    int16_t index = 0;
    // The end comes before the first element in the argument list: end 4 and first 2 caption
    // elements 2 and 3.
    gsb_SetCaptionEX2(Array(labels), index, 4, 2);
    EXPECT_EQ(Texts(labels), (Strings{"-", "-", "A", "B", "-", "-"}));
    EXPECT_EQ(index, 2);

    // First at or above end: only an empty text or a missing element ends the run.
    gsb_SetCaptionEX2(Array(labels), index, 3, 4);
    // The run starts at element 4 with the text at index 2, so elements 4 and 5 get "C" and "D".
    // "E" would need element 6, which does not exist: that is the one report, and the index stays
    // at 4.
    EXPECT_EQ(Texts(labels), (Strings{"-", "-", "A", "B", "C", "D"}));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Reports(), Strings{"gsb_SetCaptionEX2"});

    int16_t indexEN = 0;
    // Six elements are allowed, but the empty text after "y" ends the run, so elements 2 to 5 keep
    // their earlier captions and no further report is added.
    gsb_SetCaptionEN(Array(labels), indexEN, 6, 0);
    EXPECT_EQ(Texts(labels), (Strings{"x", "y", "A", "B", "C", "D"}))
        << "the second array's setter reads g_CaptionEN alone";
    EXPECT_EQ(indexEN, 2);
}

TEST_F(CaptionSettersTest, SingleControlSetterSkipsAnEmptyTextAndSoDoesTheNext) {
    g_Caption = {"Title", "", "Unused", ""};
    QDialog form;
    form.setWindowTitle("-");
    QLabel label("-");
    int16_t index = 0;
    // This setter takes one control and one text. The index moves past "Title" and comes to rest
    // on the empty text at 1.
    gsb_SetCaptionEX(&form, index);
    EXPECT_EQ(form.windowTitle(), "Title");
    EXPECT_EQ(index, 1);
    // An empty text is not stepped over: the control and the index stay as they are, with no
    // report. Later setters stop at the same place, so "Unused" is not reached until the caller
    // moves the index.
    gsb_SetCaptionEX(&label, index);
    EXPECT_EQ(label.text(), "-");
    EXPECT_EQ(index, 1);
    gsb_SetCaption({&label}, index, 1);
    EXPECT_EQ(label.text(), "-");
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(CaptionSettersTest, EachKindOfControlShowsItsCaption) {
    g_Caption = {"Label", "Button", "Option", "Frame", "Menu", "Item", "Form", "Edit", ""};
    QLabel label;
    QPushButton button;
    QRadioButton option;
    QGroupBox frame;
    QMenu menu;
    QAction item(nullptr);
    QDialog form;
    // Declared after its parent, so it is destroyed first and leaves the form's child list; in the
    // other order the form would delete an object that lives on the stack.
    QLineEdit edit("keep", &form);
    int16_t index = 0;
    gsb_SetCaption({&label, &button, &option, &frame, &menu, &item, &form, &edit}, index, 8);
    EXPECT_EQ(label.text(), "Label");
    EXPECT_EQ(button.text(), "Button");
    EXPECT_EQ(option.text(), "Option");
    EXPECT_EQ(frame.title(), "Frame");
    EXPECT_EQ(menu.title(), "Menu");
    EXPECT_EQ(item.text(), "Item");
    EXPECT_EQ(form.windowTitle(), "Form");
    EXPECT_EQ(edit.text(), "keep") << "a text box has no caption";
    // Seven controls took their texts. The text box fails with fault 438, so the index stays at 7,
    // the position of "Edit", and one box is shown.
    EXPECT_EQ(index, 7);
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find("(438)"), std::string::npos);
}

TEST_F(CaptionSettersTest, AnOptionTwoLinesHighBreaksACaptionThatDoesNotFitBetweenWords) {
    // Placed as the KZ dialog's options: 2055 twips wide, two lines high and one line high.
    QRadioButton twoLines;
    // At 15 twips to the pixel, 2055 twips make 137 pixels.
    twoLines.setGeometry(0, 0, 137, 33);
    QRadioButton oneLine;
    oneLine.setGeometry(0, 0, 137, 17);
    QCheckBox roomy;
    roomy.setGeometry(0, 0, 300, 33);
    QRadioButton unplaced;
    g_Caption = {"Control input module", "Control input module", "Control input module",
                 "Control input module", ""};
    int16_t index = 0;
    // The four differ in one respect at a time: a break needs a caption too wide for the control
    // and height for a second line. Where both hold, the last blank that fits becomes the line
    // break, so no characters are added.
    gsb_SetCaption({&twoLines, &oneLine, &roomy, &unplaced}, index, 4);
    EXPECT_EQ(twoLines.text(), "Control input\nmodule");
    EXPECT_EQ(oneLine.text(), "Control input module") << "no room for a second line";
    EXPECT_EQ(roomy.text(), "Control input module") << "it fits";
    EXPECT_EQ(unplaced.text(), "Control input module") << "no size of its own yet";
}

TEST_F(CaptionSettersTest, TabStripSettersCountTabsFromOne) {
    g_Caption = {"One", "Two", "Three", ""};
    auto bar = TabBar(4);
    int16_t index = 0;
    gsb_SetTabStripCaption(*bar, index, 2);
    EXPECT_EQ(TabTexts(*bar), (Strings{"One", "Two", "-", "-"}));
    EXPECT_EQ(index, 2);

    g_CaptionEN = {"Fifth", "Sixth", ""};
    auto wide = TabBar(6);
    int16_t indexEN = 0;
    // First 4 and end 5 leave one tab, the fifth counted from one, which is QTabBar position 4.
    // "Sixth" stays unused and the index stops at 1.
    gsb_SetTabStripCaptionEN(*wide, indexEN, 5, 4);
    EXPECT_EQ(TabTexts(*wide), (Strings{"-", "-", "-", "-", "Fifth", "-"}));
    EXPECT_EQ(indexEN, 1);

    // Fewer tabs than asked for: reported at the missing tab, the index stays at its text.
    auto small = TabBar(1);
    index = 0;
    gsb_SetTabStripCaption(*small, index, 3);
    EXPECT_EQ(TabTexts(*small), Strings{"One"});
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Reports(), Strings{"gsb_SetTabStripCaption"});
}

TEST_F(CaptionSettersTest, CommandButtonsAreFoundByNameInOkCancelApplyOrder) {
    g_Caption = {"OK", "Cancel", "Apply", "Next", ""};
    QDialog form;
    // cmdOK sits inside a nested widget, so the search by name has to reach deeper than the form's
    // direct children.
    auto* inner = new QWidget(&form);
    auto* ok = new QPushButton("-", inner);
    ok->setObjectName("cmdOK");
    auto* cancel = new QPushButton("-", &form);
    cancel->setObjectName("cmdCancel");
    int16_t index = 0;
    gsb_SetCmdBtnCaption(form, index, 3);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(index, 2) << "stays at the text of the missing cmdApply";
    EXPECT_EQ(Reports(), Strings{"gsb_SetCmdBtnCaption"});

    auto* apply = new QPushButton("-", &form);
    apply->setObjectName("cmdApply");
    // The second run starts over from "OK" with all three buttons present, so it ends at 3 and the
    // box count stays at the one from the first run.
    index = 0;
    gsb_SetCmdBtnCaption(form, index, 3);
    EXPECT_EQ(apply->text(), "Apply");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(m_Shown.Boxes.size(), 1U);
}

TEST_F(CaptionSettersTest, ComboSetterAppendsAtMostEndMinusFirstItems) {
    struct Case {
        std::vector<std::string> Captions;
        Strings Expected;
        int16_t IndexAfter;
    };
    // End 7 and first 0 allow seven items. From nine texts, "8" and "9" are left over and the
    // index is 7; from two, the empty text ends the run at 2. "kept" stays in front because this
    // setter appends, unlike gsb_SetCmbBoxCaption, which empties the list first.
    const std::vector<Case> cases = {
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", ""},
         {"kept", "1", "2", "3", "4", "5", "6", "7"},
         7},
        {{"1", "2", ""}, {"kept", "1", "2"}, 2},
    };
    for (const auto& c : cases) {
        g_CaptionEN = c.Captions;
        QComboBox combo;
        combo.addItem("kept");
        int16_t index = 0;
        gsb_SetCmbBoxCaptionEN(combo, index, 7, 0);
        Strings items;
        for (int i = 0; i < combo.count(); ++i) {
            items.push_back(combo.itemText(i).toStdString());
        }
        EXPECT_EQ(items, c.Expected);
        EXPECT_EQ(index, c.IndexAfter);
    }
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(CaptionSettersTest, GridHeaderSetterFormatsEachHeaderCellOnlyWithTheTrueFlag) {
    g_CaptionEN = {"No.", "Name", ""};
    RecordingGrid grid(5);
    int16_t index = 0;
    gsb_SetFlexGridCaptionEN(grid, index, 2, kTrue);
    // The column and row are set first because the size, font and alignment calls name no cell and
    // act on the current one.
    EXPECT_EQ(grid.Calls, (Strings{"Col=0", "Row=0", "Size=9", "Font=Header Font", "Align=1",
                                   "Text(0,0)=No.", "Col=1", "Row=0", "Size=9", "Font=Header Font",
                                   "Align=1", "Text(0,1)=Name"}));
    EXPECT_EQ(index, 2);

    RecordingGrid plain(5);
    index = 0;
    // The count of 5 exceeds the two texts, so the empty text ends the run without a report.
    gsb_SetFlexGridCaptionEN(plain, index, 5, 1);  // only -1 formats
    EXPECT_EQ(plain.Calls, (Strings{"Text(0,0)=No.", "Text(0,1)=Name"}));
    EXPECT_EQ(index, 2);

    RecordingGrid narrow(1);
    index = 0;
    gsb_SetFlexGridCaptionEN(narrow, index, 2, 0);
    // Column 1 does not exist in this grid: the fault comes after "No." is written, the index
    // stays at "Name", and this is the test's one report.
    EXPECT_EQ(narrow.Calls, Strings{"Text(0,0)=No."});
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Reports(), Strings{"gsb_SetFlexGridCaptionEN"});
}

TEST_F(CaptionSettersTest, WithoutALoadedTableEachSetterReportsOnceAndChangesNothing) {
    // An array without elements differs from one holding just the empty end marker: the marker
    // ends a run silently, but here reading the first text already fails.
    g_Caption.clear();
    g_CaptionEN = {"Second table", ""};
    QLabel label("-");
    auto bar = TabBar(2);
    QDialog form;
    int16_t index = 0;
    gsb_SetCaption({&label}, index, 1);
    gsb_SetCaptionEX(&label, index);
    gsb_SetCaptionEX2({&label}, index, 1, 0);
    gsb_SetTabStripCaption(*bar, index, 1);
    gsb_SetCmdBtnCaption(form, index, 3);
    EXPECT_EQ(label.text(), "-") << "never reads the other array";
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Reports(), (Strings{"gsb_SetCaption", "gsb_SetCaptionEX", "gsb_SetCaptionEX2",
                                  "gsb_SetTabStripCaption", "gsb_SetCmdBtnCaption"}));

    // The roles are swapped: now g_CaptionEN is empty while g_Caption has a text that the EN
    // setters must not fall back to.
    g_Caption = {"First table", ""};
    g_CaptionEN.clear();
    QComboBox combo;
    RecordingGrid grid(2);
    gsb_SetCaptionEN({&label}, index, 1, 0);
    gsb_SetCmbBoxCaptionEN(combo, index, 1, 0);
    gsb_SetTabStripCaptionEN(*bar, index, 1, 0);
    gsb_SetFlexGridCaptionEN(grid, index, 1, 0);
    EXPECT_EQ(label.text(), "-");
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(grid.Calls.empty());
    // Reports accumulate over the test, so the first five names stand again before the four new
    // ones.
    EXPECT_EQ(Reports(), (Strings{"gsb_SetCaption", "gsb_SetCaptionEX", "gsb_SetCaptionEX2",
                                  "gsb_SetTabStripCaption", "gsb_SetCmdBtnCaption",
                                  "gsb_SetCaptionEN", "gsb_SetCmbBoxCaptionEN",
                                  "gsb_SetTabStripCaptionEN", "gsb_SetFlexGridCaptionEN"}));
}

TEST_F(CaptionSettersTest, CaptionIndexPast32767IsAnOverflow) {
    // 32768 texts fill indexes 0 to 32767, so the largest int16_t still finds a text. The label is
    // set before the index is raised; the step to 32768 does not fit, fault 6 is reported and the
    // index keeps its value.
    g_Caption.assign(32768, "T");
    g_Caption.push_back("");
    QLabel label("-");
    int16_t index = 32767;
    gsb_SetCaption({&label}, index, 1);
    EXPECT_EQ(label.text(), "T");
    EXPECT_EQ(index, 32767);
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find("(6)"), std::string::npos);
}

TEST_F(CaptionSettersTest, GridHeaderSettersOnARealGrid) {
    g_Caption = {"No.", "Name", ""};
    FlexGrid grid(nullptr, 2, 3);
    FlexGridModel& m = grid.Model();
    m.SetTextMatrix(0, 2, "design");
    int16_t index = 0;
    // Two rows before the end with count 3: two texts, cell (0, 2) untouched.
    gsb_SetFlexGridCaption(m, index, 3, kTrue);
    EXPECT_EQ(m.TextMatrix(0, 0), "No.");
    EXPECT_EQ(m.TextMatrix(0, 1), "Name");
    EXPECT_EQ(m.TextMatrix(0, 2), "design");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(m.FontAt(0, 1).Name, "Header Font");
    EXPECT_EQ(m.AlignmentAt(0, 0), 1);
    // Formatting works through the current cell and leaves it on the last header cell written, row
    // 0 and column 1.
    EXPECT_EQ(m.Row(), 0);
    EXPECT_EQ(m.Col(), 1);

    // Format flag 0: texts only, the cells keep the grid's own font and alignment.
    g_Caption = {"a", "b", "c", ""};
    FlexGrid plain(nullptr, 2, 3);
    index = 0;
    gsb_SetFlexGridCaption(plain.Model(), index, 3, 0);
    EXPECT_EQ(plain.Model().TextMatrix(0, 2), "c");
    EXPECT_EQ(plain.Model().FontAt(0, 2).Name, "");
    // Without formatting the current cell is not moved, so the row is still 1 and not the header
    // row.
    EXPECT_EQ(plain.Model().Row(), 1);

    // Mixed alignments through the current cell.
    FlexGrid timer(nullptr, 2, 3);
    index = 0;
    // The list gives one alignment per column: column 0 gets 1, columns 1 and 2 get 4.
    gsb_SetFlexGridCaptionEX(timer.Model(), index, 3, {1, 4, 4});
    EXPECT_EQ(timer.Model().TextMatrix(0, 1), "b");
    EXPECT_EQ(timer.Model().AlignmentAt(0, 2), 4);
    EXPECT_EQ(timer.Model().FontAt(0, 0).Size, 9);

    index = 0;
    FlexGrid result(nullptr, 2, 3);
    // This variant leaves the alignment at the grid's general one. With count 2 the index stops at
    // 2 and "c" is not used.
    gsb_SetFlexGridCaptionEX2(result.Model(), index, 2);
    EXPECT_EQ(result.Model().TextMatrix(0, 1), "b");
    EXPECT_EQ(result.Model().AlignmentAt(0, 1), FlexGridModel::kAlignGeneral);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(CaptionSettersTest, ComboListIsEmptiedFirstAndCountZeroTakesEveryText) {
    QComboBox combo;
    combo.addItem("old");
    g_Caption = {"", "x", ""};
    int16_t index = 0;
    // The old item goes even though the first text is empty and nothing replaces it; "x" behind
    // the empty text is not reached.
    gsb_SetCmbBoxCaption(combo, index, 2);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(index, 0);
    g_Caption = {"A", "B", "C", ""};
    gsb_SetCmbBoxCaption(combo, index, 0);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), "C");
    index = 0;
    // Two items and not five: the three from the run before are removed first.
    gsb_SetCmbBoxCaption(combo, index, 2);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(index, 2);
}

TEST_F(CaptionSettersTest, MenuSettersPassOverSeparators) {
    QMenu menu;
    typCtlArray items;
    // The third entry is a separator by its caption "-"; nothing here calls setSeparator.
    for (const char* caption : {"Copy0", "Cut0", "-", "Undo0"}) {
        items.push_back(menu.addAction(caption));
    }
    g_Caption = {"Copy", "Cut", "Undo", "Spare", ""};
    int16_t index = 0;
    // The count of 4 covers the separator as well: it uses up an element but no text, so "Undo"
    // lands on element 3 and the index ends at 3. Were it to count texts, "Spare" would look for a
    // fifth element and be reported.
    gsb_SetMenuCaption(items, index, 4);
    EXPECT_EQ(static_cast<QAction*>(items[0])->text(), "Copy");
    EXPECT_EQ(static_cast<QAction*>(items[1])->text(), "Cut");
    EXPECT_EQ(static_cast<QAction*>(items[3])->text(), "Undo");
    EXPECT_EQ(index, 3);

    QAction separator("-");
    gsb_SetMenuCaptionEX(&separator, index);
    EXPECT_EQ(separator.text(), "-");
    EXPECT_EQ(index, 3);
    QMenu file("File0");
    gsb_SetMenuCaptionEX(&file, index);
    EXPECT_EQ(file.title(), "Spare");
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

}  // namespace
