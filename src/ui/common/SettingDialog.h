#pragma once
// The frame every setting dialog shares: OK, Cancel and Apply, the unsaved-changes mark,
// closing, and the name boxes.
//
//   edit         the derived dialog calls MarkChanged(): Apply is enabled. Apply enabled is
//                the unsaved-changes mark; nothing else keeps one.
//   Apply        the save gate first (SaveGate.h): the open project must still be the file
//                under its path; then hourglass, Save(); when it stood, Apply is disabled and
//                AfterApply() runs; when it failed (the model has shown why) the dialog stays
//                dirty.
//   OK           with Apply enabled: Save() as Apply does, and the dialog closes only when
//                it stood; without changes it closes at once.
//   Cancel, Esc, close box
//                with changes: message 0/99. Yes saves (and closes only when it stood), No
//                closes without saving, Cancel stays with the changes, and the control the
//                user was in takes the keys again (a click on Cancel took the focus from it).
//   Tab          the form's controls in the order it gives (PutButtonsLast, SetTabOrder),
//                then OK, Cancel and Apply.
//   name box     while it has the focus its text is selected and OK is not the default
//                button, so Enter stays in the box; typing runs the 60-byte name filter.
//   unread list  a list the dialog could not read when it opened is empty in its working
//                set, and its save writes nothing of it; HoldUnread() disables the controls
//                that edit it for the dialog's life, so no edit is taken that the save
//                would drop. A form that later enables such a control (another slot shown,
//                an option ticked) finds it disabled again at once:
//
//                  HoldUnread(w.AmpRead, {txtAmpName, chkEQ});   // amplifiers unread
//                  ...
//                  txtAmpName->setEnabled(true);   // the next slot's page: still disabled
//
// The hourglass and the status-bar progress of a save always end, whatever the save does.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/VbDialog.h"

class FlexGridModel;
class PopupGrid;
class VbTextBox;
class clsListGrid;
class clsNameEditor;
class clsUnreadHold;

// Keeps a form's change handlers quiet while the form fills its widgets from its model.
class FillScope {
  public:
    explicit FillScope(int& depth) : m_Depth(depth) { ++m_Depth; }
    ~FillScope() { --m_Depth; }
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

  private:
    int& m_Depth;
};

// Places a control at its form position in twips.
template <class W>
W* gfn_PlaceTwips(W* w, int32_t left, int32_t top, int32_t width, int32_t height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return w;
}

class SettingDialog : public VbDialog {
    Q_OBJECT
  public:
    explicit SettingDialog(QWidget* parent = nullptr);
    // A dialog that goes away without closing (its owner destroyed first, a load given up
    // part-way) releases the slot clipboard and undo as closing does, so that the next dialog
    // offers no Paste or Undo of rows it never had.
    ~SettingDialog() override;

    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }
    QPushButton* ApplyButton() const { return m_Apply; }

    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();

  protected:
    // Writes the changes: true when they stand.
    virtual bool Save() = 0;
    // After an Apply that stood: the dialog takes its new state (snapshots, grids).
    virtual void AfterApply() {}

    void MarkChanged() { m_Apply->setEnabled(true); }
    void ClearChanged() { m_Apply->setEnabled(false); }
    bool HasUnsavedChanges() const override { return m_Apply->isEnabled(); }
    bool SaveChanges() override { return RunSave(); }

    // Disables controls for the dialog's life when read is false (see above); a list that was
    // read leaves them to the form.
    void HoldUnread(bool read, const std::vector<QWidget*>& controls);

    // The label naming the dialog's unit (bold, underlined), placed in twips.
    QLabel* PlaceUnitName(int32_t left, int32_t top, int32_t width, int32_t height);
    // The Tab order: the controls in the order given (the rest where they were made), and
    // after every control OK, Cancel and Apply, which the frame made first.
    void SetTabOrder(const std::vector<QWidget*>& controls);
    void PutButtonsLast() { SetTabOrder({}); }
    // The keys to the form's first list or box as the dialog opens (Form_Load calls it), so
    // that a user's first key works the form: QDialog would hand them to OK, made first. A
    // control the form holds disabled leaves them where they are.
    void StartIn(QWidget* first);
    // Places the three buttons (twips) at their form positions, left to right.
    void PlaceButtons(int32_t top, int32_t okLeft, int32_t cancelLeft, int32_t applyLeft);
    // A name box of the frame's kind: the 60-byte filter, the whole text selected on focus,
    // OK not the default meanwhile, the caret to the start on leaving.
    void WireNameBox(VbTextBox& box);
    // The in-place name editor of a list grid: two borderless light-yellow boxes (the frame
    // box behind, the edit box named editName) in parent, hidden until a name is edited, and
    // the editor over them. rename takes the typed name for the list's current row; inUse
    // says whether that row may be edited; Enter gives the focus back to focusGrid.
    struct typListEditor {
        VbTextBox* Edit = nullptr;
        VbTextBox* Frame = nullptr;
        std::unique_ptr<clsNameEditor> Editor;
    };
    typListEditor MakeListEditor(QWidget* parent, const QString& editName, clsListGrid& list,
                                 int16_t& editState, QWidget* focusGrid,
                                 std::function<void(const std::string&)> rename,
                                 std::function<bool()> inUse);

    // The slot grid's right click (g_DlgId the grid's id): the shared popup menu, and the
    // chosen action handed to act(action, slot index, the popup state from before the menu)
    // when one was chosen. act answers whether the slot changed; then the row is marked changed.
    struct typPopupState {
        int16_t ClipFlag = 0;
        int16_t UndoFlag = 0;
        int32_t UndoRow = 0;
    };
    void RunSlotPopup(PopupGrid& grid, float y, int16_t rowFlag,
                      const std::function<bool(int16_t, int16_t, const typPopupState&)>& act);
    // Makes the grid's current row the shown slot row when it lies in 1..rows: the earlier row
    // is painted plain and the new one selected. False when the row lies outside.
    static bool MoveShownRow(FlexGridModel& grid, int32_t rows, int32_t& shown,
                             const std::function<void(int32_t, bool)>& paint);
    // Paints one grid row (columns 0 to the last) as selected or not, changed or not.
    static void PaintGridRow(FlexGridModel& grid, int32_t row, bool selected, int16_t changed);
    // The slot clipboard and undo end with the dialog.
    void Form_Unload() override;

  private:
    bool RunSave();
    // After Cancel on the question: the focus back to the control the user was in, or to the
    // first control that takes it when that one is gone (an in-place editor that closed).
    void ReturnFocus();
    bool IsButton(const QWidget* w) const { return w == m_Ok || w == m_Cancel || w == m_Apply; }

    QPointer<QWidget> m_LastInput;  // the last control of the form that had the focus

    QPushButton* m_Ok;
    clsUnreadHold* m_UnreadHold = nullptr;
    QPushButton* m_Cancel;
    QPushButton* m_Apply;
};
