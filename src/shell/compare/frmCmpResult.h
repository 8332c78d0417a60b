#pragma once
// The result of a comparison of the open project with another file or with the unit: the
// differences grouped by the window that shows each setting, with a count per group and a
// filter (CmpResultModel.h), or "No differences" in place of the list. Each difference is said
// from the open project's side (CmpSides.h): its value in the other file or the unit, headed by
// the file's name or the unit's, then its value in this project. The columns share the list's
// width by what they hold, and a text wider than its column wraps (TextColumns.h), so that
// no place or value is cut.
//
// The list has a current row, which the arrow and page keys move, in the list and in the
// filter box alike. Enter or a double-click on a difference opens the window that shows its
// setting at its place, where the program can (CmpOpenWindow.h); Esc closes. Print shows the
// report (print/reports/CompareReport.h), Save as text writes the sides and one line per
// difference into a UTF-8 text file the user picks, Close closes.
//
// Where the other side can be read again (typCmpResultInput::Side), the first column ticks
// differences: a click on a difference's box or Space ticks it, on a group's box its shown
// differences, on the head's box every shown one. Take over gives the open project the other
// side's values of the ticked ones, and Undo takes the last take back (CmpTake.h); after
// either the list is made again and nothing is ticked. What was taken, and when, follows the
// differences left in the printed report and the saved text, each taken difference's window
// headed by "Taken over 2026/12/16 23:50:", until Undo takes it back.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/VbDialog.h"
#include "shell/compare/CmpResultModel.h"
#include "shell/compare/CmpSides.h"
#include "shell/compare/CmpTake.h"

class FlexGrid;

struct typCmpResultInput {
    std::vector<typSettingDiff> Diffs;
    typCmpSides Sides;
    std::unique_ptr<ICmpOtherSide> Side;  // none: nothing can be taken over
};

class frmCmpResult : public VbDialog {
    Q_OBJECT
  public:
    frmCmpResult(typCmpResultInput input, QWidget* parent = nullptr);

    FlexGrid* Grid() const { return m_Grid; }
    QLineEdit* FilterBox() const { return m_Filter; }
    QLabel* NoneLabel() const { return m_None; }
    QLabel* OpenLabel() const { return m_OpenLabel; }
    QLabel* OtherLabel() const { return m_OtherLabel; }
    QPushButton* PrintButton() const { return m_Print; }
    QPushButton* SaveButton() const { return m_Save; }
    QPushButton* CloseButton() const { return m_Close; }
    QPushButton* TakeButton() const { return m_TakeOver; }
    QPushButton* UndoButton() const { return m_Undo; }
    QLabel* TickedLabel() const { return m_Ticked; }
    const clsCmpResultModel& Model() const { return m_Model; }
    // The column of the ticks; the place, the setting and both values follow it.
    static constexpr int32_t kColTick = 0;
    // The difference a grid row shows; nullptr for a group row or a row past the list.
    const typSettingDiff* DiffAt(int32_t row) const;

  protected:
    // The filter box hands the keys that move and open in the list on to the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr int32_t kCols = 5;
    using typCells = std::array<QString, kCols>;

    void sb_SetCaption();
    void sb_Fill();
    // The texts of the header and of each difference row; a group row's text is in its first
    // cell.
    std::vector<typCells> fn_Cells() const;
    // The columns' widths in twips, shared by what they hold (TextColumns.h).
    std::vector<int32_t> fn_ColumnWidths(const std::vector<typCells>& cells);
    // Sets the column widths and the texts, wrapped into their columns, and each row's height.
    void sb_LayOut(const std::vector<typCells>& cells);
    void sb_SelectFirstDifference();
    void sb_OpenCurrent();
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdTakeOver_Click();
    void cmdUndo_Click();
    // The differences a grid row stands for: its own, a group's shown ones or (the head)
    // every shown one.
    std::vector<int> fn_RowDiffs(int32_t row) const;
    // The tick box of a grid row (a box in grey: some of its differences ticked); empty when
    // nothing can be ticked.
    QString fn_TickText(int32_t row) const;
    bool fn_AnyTicked(int32_t row) const;
    // Ticks the differences of a grid row: its own, a group's or (the head) every shown one.
    void sb_Toggle(int32_t row);
    // The tick boxes, the count of ticked differences and the buttons as the ticks stand.
    void sb_ShowTicks();
    // The list made again after a take or an undo; the window closes when it cannot be.
    void sb_CompareAgain();
    void sb_AfterTake(enmCmpTakeEnd end);

    clsCmpResultModel m_Model;
    typCmpResultInput m_Input;
    std::vector<std::string> m_Captions;
    std::vector<typCmpListRow> m_Rows;
    QLabel* m_OpenLabel = nullptr;
    QLabel* m_OtherLabel = nullptr;
    QLabel* m_FilterLabel = nullptr;
    QLineEdit* m_Filter = nullptr;
    FlexGrid* m_Grid = nullptr;
    QLabel* m_None = nullptr;
    QPushButton* m_Print = nullptr;
    QPushButton* m_Save = nullptr;
    QPushButton* m_Close = nullptr;
    QPushButton* m_TakeOver = nullptr;
    QPushButton* m_Undo = nullptr;
    QLabel* m_Ticked = nullptr;
    std::unique_ptr<clsCmpTake> m_Take;
    // The differences taken, their windows marked with the time of their take, one set per
    // take not undone.
    std::vector<std::vector<typSettingDiff>> m_Taken;
    // The shown differences, then those taken: what the report and the saved text list.
    std::vector<typSettingDiff> fn_Listed() const;
};

// Shows the result window modally over parent.
void gsb_ShowCmpResult(typCmpResultInput input, QWidget* parent);
