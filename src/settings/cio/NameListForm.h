#pragma once
// The frame of the name-list dialogs on screen (control outputs, control inputs): the unit's
// name above a framed list grid of numbered rows, the in-place name editor over column 1
// (ui/common/NameEditor.h), the grid popup through the setting dialog frame, and Apply
// repainting the saved rows plain. The dialog's model (NameListModel.h) holds the rows; the
// derived form writes a row's cells (RowCells) and shows the current row's details
// (RowShown), and supplies the model's steps as hooks:
//
//     first click on row 4     row 4 selected, RowShown(4)
//     second click on row 4    the name editor opens with row 4's name
//     typing "A"               SetName(4, "A"): column 1, the changed look, Apply enabled
//     right click, Paste       GridAction(paste, 4): RowCells(4), RowShown(4), marked changed
//     Apply                    Save(); the changed rows painted plain, ClearFlags()
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/DialogContract.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/GridRows.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbTextBox;
class clsListGrid;
class clsNameEditor;

class NameListForm : public SettingDialog {
    Q_OBJECT
  public:
    struct typListHooks {
        std::function<typChgFlags&()> Flags;  // the model's change flags, one per row
        std::function<void(int32_t row, const std::string& name)> SetName;
        std::function<bool(int16_t action, int32_t row, const typPopupState& saved)> GridAction;
        std::function<void()> ClearFlags;
    };

    ~NameListForm() override;

    QLabel& lblKZName() { return *m_LblKZName; }
    QGroupBox& fraList() { return *m_FraList; }
    FlexGrid& msgList() { return *m_Grid; }
    VbTextBox& txtName() { return *m_TxtName; }

  protected:
    NameListForm(QWidget* parent, int16_t gridId);

    // The label pair at the top, the list frame and the grid inside it (twips).
    void BuildFrame(const QRect& label, const QRect& name, const QRect& frame, int32_t gridLeft,
                    int32_t gridTop, int32_t gridWidth, int32_t cols, typListHooks hooks);
    // The grid's rows for count records (at least one row), cells filled by RowCells, row 1
    // selected and the grid focused; a list without records shows " * " and its frame is
    // disabled.
    void FillList(int32_t count, const std::vector<int32_t>& widths);
    // Writes row's name cell in the list's cell format.
    void SetNameCell(int32_t row, const std::string& name, int32_t col = 1);
    // Makes row the list's current row, scrolled into view, and shows it (RowShown).
    void ShowRow(int32_t row);
    // The row of the list that holds the terminal of g_DlgPlace, when the place is a row of
    // table (a control line: KZ unit, SF unit, slot, terminal); 0 for none.
    template <class List>
    static int32_t PlaceRow(const List& list, const char* table) {
        for (int32_t r = 1; r <= list.Count(); ++r) {
            const auto& line = list.RowAt(r);
            if (g_DlgPlace.KeyAt(table, 1) == line.SFId &&
                g_DlgPlace.KeyAt(table, 2) == line.SFSlotNo &&
                g_DlgPlace.KeyAt(table, 3) == line.TermNo) {
                return r;
            }
        }
        return 0;
    }
    void RepaintRow(int32_t row);

    virtual void RowCells(int32_t row) = 0;
    virtual void RowShown(int32_t) {}

    void AfterApply() override;
    // Keeps the grid's LeaveCell quiet while a save runs.
    int16_t& EditState() { return m_EditState; }

    // The hooks of a name list model (NameListModel.h), which outlives the form's widgets.
    template <class List>
    static typListHooks ListHooks(List& list) {
        typListHooks hooks;
        hooks.Flags = [&list]() -> typChgFlags& { return list.Flags(); };
        hooks.SetName = [&list](int32_t row, const std::string& name) { list.SetName(row, name); };
        hooks.GridAction = [&list](int16_t action, int32_t row, const typPopupState& s) {
            return list.GridAction(action, row, {s.ClipFlag, s.UndoFlag, s.UndoRow});
        };
        hooks.ClearFlags = [&list] { list.ClearFlags(); };
        return hooks;
    }

    QLabel* m_LblList = nullptr;

  private:
    void OnMouseDown(int16_t button, float y);

    int16_t m_GridId;
    typListHooks m_Hooks;
    int16_t m_EditState = 1;
    QLabel* m_LblKZName = nullptr;
    QGroupBox* m_FraList = nullptr;
    PopupGrid* m_Grid = nullptr;
    VbTextBox* m_TxtBase = nullptr;
    VbTextBox* m_TxtName = nullptr;
    std::unique_ptr<clsListGrid> m_ListGrid;
    std::unique_ptr<clsNameEditor> m_Editor;
};
