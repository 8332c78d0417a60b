/*
 * Builds a working list dialog from the grid, list, name editor and popup classes and drives it
 * with simulated mouse and key input. A press on the grid reaches the model's MouseDown handler,
 * which runs the handler set before it and then the popup. Edits and popup actions come back
 * through hooks that change Items and Flags, rewrite the grid text and enable Apply. The tests
 * then compare records, flags, row colours and widget state. The popup's clipboard and pending
 * action are globals, so they are shared beyond a single dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "UiDoubles.h"
#include "UiFixture.h"
#include "data/master/Caption.h"
#include "platform/OleColor.h"
#include "platform/Twips.h"
#include "platform/qt/VbDialog.h"
#include "platform/qt/VbTextBox.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopupProtocol.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"
#include "ui/common/PopupGrid.h"

namespace {

// Id is the record's key and stays with its row; Name and Mode are the content that cut, clear,
// paste and undo work on.
struct typItem {
    int32_t Id = 0;
    std::string Name;
    int32_t Mode = 0;
};

// A list dialog as the setting dialogs build one: a grid of numbered, named items with an
// in-place name editor, the grid popup and OK, Cancel and Apply.
class ListDialog : public VbDialog {
  public:
    explicit ListDialog(int count) {
        setObjectName("frmTestList");
        MoveTwips(0, 0, 4000, 6000);
        Grid = new PopupGrid(6, this, 2, 3);
        Grid->Model().Move(120, 120, 3000, 2 * 255 + 30);
        Frame = new VbTextBox(this);
        Edit = new VbTextBox(this);
        Frame->hide();
        Edit->hide();
        Ok = new QPushButton("OK", this);
        Ok->setObjectName("cmdOK");
        Apply = new QPushButton("Apply", this);
        Apply->setObjectName("cmdApply");
        Apply->setEnabled(false);
        SetDefaultButton(Ok);
        for (int i = 0; i < count; ++i) {
            Items.push_back({i + 1, "Item-" + std::to_string(i + 1), 0});
        }
        // One flag per item, at the same index as the item. The list is built on this array, so it
        // has to be filled first.
        Flags.assign(Items.size(), 0);

        List = std::make_unique<clsListGrid>(Grid->Model(), Flags);
        clsNameEditor::typHooks editHooks;
        // There is no hook for the change flag: the editor reaches Flags only through List. Rename
        // writes to the record of the current row.
        editHooks.Rename = [this](const std::string& name) { Current().Name = name; };
        editHooks.EnableApply = [this] { Apply->setEnabled(true); };
        // While the name is edited OK gives up being the default button, so Enter ends the edit
        // instead of pressing OK. RestoreDefault gives the role back.
        editHooks.TakeDefault = [this] { TakeDefault(); };
        editHooks.RestoreDefault = [this] { RestoreDefault(); };
        editHooks.FocusGrid = [this] { Grid->setFocus(); };
        Editor = std::make_unique<clsNameEditor>(*List, *Edit, *Frame, EditState, editHooks);

        clsGridPopup<typItem>::typHooks popupHooks;
        popupHooks.Record = [this](int16_t i) -> typItem& {
            return Items.at(static_cast<size_t>(i));
        };
        popupHooks.Reset = [](typItem& item) { item = typItem{item.Id, "", 0}; };
        // A paste brings a whole record, so the target's own Id is put back: item 2 pasted on row
        // 5 gives Id 5 with the name "Item-2".
        popupHooks.KeepKeys = [](typItem& item, const typItem& keys) { item.Id = keys.Id; };
        // Only the name is written to the grid. A change of Mode is visible in Items alone.
        popupHooks.Rewrite = [this](int32_t row, const typItem& item) {
            Grid->Model().SetTextMatrix(row, 1, QString::fromStdString(item.Name));
        };
        popupHooks.Flag = [this](int16_t i) -> int16_t& {
            return Flags.at(static_cast<size_t>(i));
        };
        popupHooks.EnableApply = [this] { Apply->setEnabled(true); };
        Popup = std::make_unique<clsGridPopup<typItem>>(*Grid, *this, popupHooks);
        // The existing handler is copied and then wrapped, so the editor sees a press before the
        // popup does. It is called without a check, so one must already be set here, and Editor
        // has to be built before this line.
        auto editorDown = Grid->Model().Events.MouseDown;
        Grid->Model().Events.MouseDown = [this, editorDown](int16_t b, int16_t s, float x,
                                                            float y) {
            editorDown(b, s, x, y);
            Popup->OnMouseDown(b, y);
        };
        Load();
    }

    // EditState stays at loading while the grid is filled and turns idle at the end. Layout has to
    // precede the texts because the grid starts with two rows, while 20 items need 21.
    void Load() {
        EditState = kEditLoading;
        g_Caption = {"No.", "Name", "Mode", ""};
        int16_t index = 0;
        gsb_SetFlexGridCaption(Grid->Model(), index, 3, -1);
        List->Layout(static_cast<int32_t>(Items.size()), {350, 2000, 600}, 1, 17);
        for (size_t i = 0; i < Items.size(); ++i) {
            Grid->Model().SetTextMatrix(static_cast<int32_t>(i + 1), 1,
                                        QString::fromStdString(Items[i].Name));
        }
        List->Ready(static_cast<int32_t>(Items.size()));
        EditState = kEditIdle;
    }

    // Row 1 is Items[0]. On the header row the index wraps to a huge value and at() throws.
    typItem& Current() { return Items.at(static_cast<size_t>(Grid->Model().Row() - 1)); }

    PopupGrid* Grid;
    VbTextBox* Frame;
    VbTextBox* Edit;
    QPushButton* Ok;
    QPushButton* Apply;
    std::vector<typItem> Items;
    typChgFlags Flags;
    int16_t EditState = kEditLoading;
    // Members are destroyed in reverse order, so Popup, Editor and List go before the Flags and
    // Items they work on. The widgets are children of the dialog and are deleted later, by the
    // QWidget base destructor.
    std::unique_ptr<clsListGrid> List;
    std::unique_ptr<clsNameEditor> Editor;
    std::unique_ptr<clsGridPopup<typItem>> Popup;
};

class ListDialogTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Dialog = std::make_unique<ListDialog>(20);
        Dialog->show();
        // Focus is only given within the active window, and the editor tests check hasFocus, so
        // the dialog is activated and the pending events are run first.
        QApplication::setActiveWindow(Dialog.get());
        QApplication::processEvents();
    }
    void TearDown() override {
        // The dialog goes while the base fixture still stands. A test that has already reset it
        // loses nothing, as a second reset does nothing.
        Dialog.reset();
        UiTest::TearDown();
    }
    // The point of data row r (as shown) in column col of the grid's viewport, in pixels.
    QPoint At(int32_t row, int col = 1) const {
        const FlexGridModel& m = Dialog->Grid->Model();
        // Column 0 is 350 twips wide, so 350 + 200 falls inside the name column; any col other
        // than 0 gives that same point.
        const int x = col == 0 ? 10 : gfn_TwipsToPixels(350 + 200);
        // Rows are placed relative to the top row: with TopRow 4, row 5 is at 255 for the header,
        // 255 for row 4 and 120 to get near the middle of the row, 630 twips in all.
        return {x, gfn_TwipsToPixels(255 + (row - m.TopRow()) * 255 + 120)};
    }
    void Click(int32_t row, Qt::MouseButton button = Qt::LeftButton) {
        // Apart in time, so that two clicks are two clicks and not a double click.
        QTest::mouseClick(Dialog->Grid->viewport(), button, {}, At(row), 600);
    }
    FlexGridModel& Grid() { return Dialog->Grid->Model(); }

    std::unique_ptr<ListDialog> Dialog;
};

TEST_F(ListDialogTest, GesturesRaiseTheirEventsInOrder) {
    FlexGridModel& m = Grid();
    std::vector<std::string> log;
    // These assignments replace the dialog's own handlers, so the second click on row 4 below
    // opens no editor and the right click opens no popup.
    m.Events.LeaveCell = [&] { log.push_back("LeaveCell" + std::to_string(m.Row())); };
    m.Events.MouseDown = [&](int16_t b, int16_t, float, float) {
        log.push_back("MouseDown" + std::to_string(b) + "@" + std::to_string(m.Row()));
    };
    m.Events.SelChange = [&] { log.push_back("SelChange" + std::to_string(m.Row())); };
    m.Events.Click = [&] { log.push_back("Click"); };
    m.Events.KeyDown = [&](int16_t& key, int16_t) {
        log.push_back("KeyDown" + std::to_string(key));
    };
    m.Events.Scroll = [&] { log.push_back("Scroll"); };
    QApplication::processEvents();
    log.clear();
    Click(4);
    // LeaveCell and MouseDown still see the old row 1; the selection moves between MouseDown and
    // SelChange. A handler for MouseDown can therefore tell a click on the selected row from a
    // click on another.
    EXPECT_EQ(log, (std::vector<std::string>{"LeaveCell1", "MouseDown1@1", "SelChange4", "Click"}));
    log.clear();
    Click(4);
    EXPECT_EQ(log, (std::vector<std::string>{"MouseDown1@4", "Click"}));
    log.clear();
    Click(6, Qt::RightButton);
    // A right click does not move the selection, so Row stays 4 although row 6 was hit.
    EXPECT_EQ(log, (std::vector<std::string>{"MouseDown2@4"}));
    log.clear();
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    // KeyDown comes before the move, with the Visual Basic key code 40 for the down arrow.
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown40", "LeaveCell4", "SelChange5"}));
    // Esc is seen by the grid and then goes on to the form.
    bool rejected = false;
    QObject::connect(Dialog.get(), &QDialog::rejected, [&] { rejected = true; });
    auto* cancel = new QPushButton("Cancel", Dialog.get());
    // Esc may close the form through its rejected signal or by clicking the cancel button; either
    // one counts.
    QObject::connect(cancel, &QPushButton::clicked, [&] { rejected = true; });
    Dialog->SetCancelButton(cancel);
    log.clear();
    QTest::keyClick(Dialog->Grid, Qt::Key_Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown27"}));
    EXPECT_TRUE(rejected);
    log.clear();
    Dialog->Grid->verticalScrollBar()->setValue(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Scroll"}));
    EXPECT_EQ(m.TopRow(), 3);
}

TEST_F(ListDialogTest, TheSecondClickOpensTheEditorOverTheNameCell) {
    FlexGridModel& m = Grid();
    ASSERT_EQ(m.Rows(), 21);
    EXPECT_EQ(m.Height(), 540 + 15 * 255 + 10);
    Click(3);
    EXPECT_FALSE(Dialog->Edit->Visible()) << "the first click selects the row";
    EXPECT_EQ(Dialog->EditState, kEditIdle);
    Click(3);
    ASSERT_TRUE(Dialog->Edit->Visible());
    // The header and the two rows above row 3. With the grid at 120 the frame starts at 120 + 765
    // + 20 = 905 and the edit box 10 lower.
    const int32_t cellTop = 255 + 2 * 255;
    EXPECT_EQ(Dialog->Frame->Top(), 120 + cellTop + 20);
    EXPECT_EQ(Dialog->Edit->Top(), 120 + cellTop + 30);
    EXPECT_EQ(Dialog->Frame->Left(), 120 + 350);
    EXPECT_EQ(Dialog->Edit->Left(), 120 + 390);
    EXPECT_EQ(Dialog->Frame->Height(), 255 - 20);
    EXPECT_EQ(Dialog->Edit->Height(), 255 - 30);
    // The name cell alone, not the column after it; 21 rows: the scroll bar takes its room
    // from the name column.
    EXPECT_EQ(m.ColWidth(1), 2000 - 240);
    EXPECT_EQ(Dialog->Frame->Width(), 2000 - 240 - 20);
    EXPECT_EQ(Dialog->Edit->Width(), 2000 - 240 - 20 - 50);
    EXPECT_EQ(Dialog->Edit->text(), "Item-3");
    EXPECT_TRUE(Dialog->Edit->hasFocus());
    EXPECT_FALSE(Dialog->Ok->isDefault()) << "Enter stays in the box";
    EXPECT_EQ(Dialog->Flags[2], 0) << "opening the editor changes nothing";
    EXPECT_FALSE(Dialog->Apply->isEnabled());

    // The Rename hook runs on the keystroke itself, so record, grid text, flag and Apply have all
    // changed before Enter is pressed.
    QTest::keyClicks(Dialog->Edit, "Z");
    EXPECT_EQ(Dialog->Items[2].Name, "Z");  // the whole text was selected on focus
    EXPECT_EQ(m.TextMatrix(3, 1), "Z");
    EXPECT_EQ(Dialog->Flags[2], -1);
    EXPECT_TRUE(Dialog->Apply->isEnabled());
    EXPECT_EQ(m.ForeColorAt(3, 1), 0x80FFFFU);

    QTest::keyClick(Dialog->Edit, Qt::Key_Return);
    EXPECT_TRUE(Dialog->Grid->hasFocus());
    EXPECT_FALSE(Dialog->Edit->Visible());
    EXPECT_TRUE(Dialog->Ok->isDefault());
}

TEST_F(ListDialogTest, AClickOnAnotherRowOnlySelectsIt) {
    Click(2);
    Click(5);
    EXPECT_FALSE(Dialog->Edit->Visible());
    EXPECT_EQ(Grid().Row(), 5);
    EXPECT_EQ(Grid().BackColorAt(2, 1), kSysWindow) << "the row left loses the selected look";
    EXPECT_EQ(Grid().BackColorAt(5, 1), kSysHighlight);
    // Scrolled: the editor follows the row's place on screen.
    Grid().SetTopRow(4);
    Click(5);
    ASSERT_TRUE(Dialog->Edit->Visible());
    // The grid's top 120, the header 255, row 4 as the one row shown above, and the inset 20 give
    // 650.
    EXPECT_EQ(Dialog->Frame->Top(), 120 + 255 + 255 + 20);
    Dialog->Grid->verticalScrollBar()->setValue(2);
    EXPECT_FALSE(Dialog->Edit->Visible()) << "scrolling closes the editor";
}

TEST_F(ListDialogTest, PopupCopiesPastesAndUndoesWholeRecordsKeepingKeys) {
    clsGridMenu menu;
    ScriptedPopup popup;
    Click(2);
    popup.Script = {0};  // Copy
    Click(2, Qt::RightButton);
    ASSERT_EQ(popup.Shown.size(), 1U);
    // The order is Copy, Cut, Clear, Paste, separator, Undo. Nothing has been copied or changed
    // when the popup opens, so Paste and Undo are off.
    EXPECT_EQ(popup.Shown[0], (std::vector<bool>{true, true, true, false, false, false}));
    // The left click is needed first: a right click leaves the selection where it is, and the
    // editing items are offered only on the selected row.
    Click(5);
    popup.Script = {3};  // Paste
    Click(5, Qt::RightButton);
    EXPECT_EQ(Dialog->Items[4].Name, "Item-2");
    EXPECT_EQ(Dialog->Items[4].Id, 5);
    EXPECT_EQ(Grid().TextMatrix(5, 1), "Item-2");
    EXPECT_EQ(Dialog->Flags[4], -1);
    EXPECT_TRUE(Dialog->Apply->isEnabled());
    EXPECT_EQ(Grid().ForeColorAt(5, 2), 0x80FFFFU);

    // Undo from a click on another row: only Undo is offered there.
    Click(9);
    popup.Script = {5};
    Click(12, Qt::RightButton);
    EXPECT_EQ(popup.Shown.back(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(Dialog->Items[4].Name, "Item-5");
    EXPECT_EQ(Grid().TextMatrix(5, 1), "Item-5");
    // Undo selects the row it restored, 5, and not the row of either click.
    EXPECT_EQ(Grid().Row(), 5);
    EXPECT_EQ(Grid().BackColorAt(9, 1), kSysWindow) << "the row of the click is plain again";

    // Nothing to undo now, off the selection: no popup. On the header: never.
    Click(12, Qt::RightButton);
    QTest::mouseClick(Dialog->Grid->viewport(), Qt::RightButton, {}, QPoint(60, 5), 600);
    // Copy, paste and undo opened one popup each; the two right clicks just above added none.
    EXPECT_EQ(popup.Shown.size(), 3U);
    // The separator cannot be chosen: the pending action stays and nothing changes.
    popup.Script = {4};
    Click(5, Qt::RightButton);
    EXPECT_EQ(g_PopupAction, -1);
    EXPECT_EQ(Dialog->Items[4].Name, "Item-5");

    // The clipboard still holds the copied item 2 here, so its flag can only drop to 0 through the
    // dialog's destruction.
    Dialog.reset();
    EXPECT_EQ(g_GridClipFlag, 0) << "a clipboard never outlives its dialog";
}

TEST_F(ListDialogTest, CutAndClearResetTheContentButNotTheKey) {
    clsGridMenu menu;
    ScriptedPopup popup;
    // Mode is not shown in the grid, so a value other than 0 proves that cut and paste carry the
    // whole record: row 7 becomes {7, "", 0} and row 8 becomes {8, "Item-7", 3}.
    Dialog->Items[6].Mode = 3;
    Click(7);
    popup.Script = {1};  // Cut
    Click(7, Qt::RightButton);
    EXPECT_EQ(Dialog->Items[6].Name, "");
    EXPECT_EQ(Dialog->Items[6].Mode, 0);
    EXPECT_EQ(Dialog->Items[6].Id, 7);
    Click(8);
    popup.Script = {3};
    Click(8, Qt::RightButton);
    EXPECT_EQ(Dialog->Items[7].Name, "Item-7");
    EXPECT_EQ(Dialog->Items[7].Mode, 3);
    EXPECT_EQ(Dialog->Items[7].Id, 8);
}

}  // namespace
