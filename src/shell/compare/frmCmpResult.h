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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "platform/qt/VbDialog.h"
#include "shell/compare/CmpResultModel.h"
#include "shell/compare/CmpSides.h"

class FlexGrid;

struct typCmpResultInput {
    std::vector<typSettingDiff> Diffs;
    typCmpSides Sides;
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
    // The difference a grid row shows; nullptr for a group row or a row past the list.
    const typSettingDiff* DiffAt(int32_t row) const;

  protected:
    // The filter box hands the keys that move and open in the list on to the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr int32_t kCols = 4;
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
};

// Shows the result window modally over parent.
void gsb_ShowCmpResult(typCmpResultInput input, QWidget* parent);
