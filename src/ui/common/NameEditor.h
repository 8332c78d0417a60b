#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class FlexGridModel;
class ITextBox;
class VbTextBox;
class clsListGrid;
class clsNameEditStart;

// Edit states of a dialog with an in-place name editor (the dialog's own busy state).
enum enmEditState : int16_t {
    kEditIdle = 0,
    kEditLoading = 1,
    kEditOpening = 4,
    kEditLeft = 7,
    kEditApplying = 17,
};

// Lays the name editor over the current row's name cell and focuses it, when the current
// row is LastRow (the row selected last) and the editor is not open; in edit state 7 (a
// cell was just left) it only hides the editor and keeps the state. Ends in state 0 but
// for state 7. The frame box lies behind the edit box as a margin; the adjustments (twips)
// move both up and right and make them taller and narrower. The current cell is taken to
// lie in the 350-twip number column; the boxes cover the name cell beside it and no column
// after it.
void gsb_SetInputTxt(int16_t& EditState, FlexGridModel& Grid, ITextBox& EditBox, ITextBox& FrameBox,
                     int32_t LastRow, int16_t TopAdj, int16_t LeftAdj, int16_t HeightAdj,
                     int16_t WidthAdj);

// The handlers every dialog with an in-place name editor runs, hooked to its grid and its
// two boxes. A first click selects a row; a second click on it, a double click or a key
// typed on it opens the editor as NameEditStart.h starts it (unless InUse says the row's
// item is out of use); typing copies the name into the record (Rename)
// and column 1 and marks the row changed; Enter returns to the grid; losing the focus
// closes the editor. While the editor has the focus the dialog's default button steps
// aside (TakeDefault, RestoreDefault).
class clsNameEditor {
  public:
    struct typHooks {
        std::function<void(const std::string& name)> Rename;  // into the current row's record
        std::function<void()> EnableApply;
        std::function<bool()> InUse;  // optional: whether the current row may be edited
        std::function<void()> TakeDefault;
        std::function<void()> RestoreDefault;
        std::function<void()> FocusGrid;
    };
    struct typAdjust {
        int16_t Top, Left, Height, Width;
    };

    clsNameEditor(clsListGrid& list, VbTextBox& editBox, ITextBox& frameBox, int16_t& editState,
                  typHooks hooks, typAdjust adjust = typAdjust{0, 0, 0, 0});
    ~clsNameEditor();

    int32_t LastRow() const { return m_LastRow; }

  private:
    void Hide();
    // Opens the editor over the current row when it may.
    void Open();
    void OnMouseDown(int16_t button, int16_t shift);
    void OnLeaveCell();
    void OnSelChange();
    void OnChange();

    clsListGrid& m_List;
    VbTextBox& m_Edit;
    ITextBox& m_Frame;
    int16_t& m_State;
    typHooks m_Hooks;
    typAdjust m_Adjust;
    int32_t m_LastRow = 0;
    std::unique_ptr<clsNameEditStart> m_Start;
};
