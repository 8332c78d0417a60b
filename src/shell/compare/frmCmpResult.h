#pragma once
// The result of a comparison of the open project with another file or with the unit: the
// differences grouped by the window that shows each setting, with a count per group and a
// filter (CmpResultModel.h), or "No differences" in place of the list. A double-click on a
// difference opens the window that shows its setting, where the program can
// (CmpOpenWindow.h). Print shows the report (print/reports/CompareReport.h), Save as text
// writes one line per difference into a UTF-8 text file the user picks, Close closes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/qt/VbDialog.h"
#include "shell/compare/CmpResultModel.h"

class FlexGrid;

struct typCmpResultInput {
    std::vector<typSettingDiff> Diffs;
    std::string OpenPath;  // the open project's file
    std::string Other;     // the other file; empty when compared with the unit
};

class frmCmpResult : public VbDialog {
    Q_OBJECT
  public:
    frmCmpResult(typCmpResultInput input, QWidget* parent = nullptr);

    FlexGrid* Grid() const { return m_Grid; }
    QLineEdit* FilterBox() const { return m_Filter; }
    QLabel* NoneLabel() const { return m_None; }
    QPushButton* PrintButton() const { return m_Print; }
    QPushButton* SaveButton() const { return m_Save; }
    QPushButton* CloseButton() const { return m_Close; }
    // The difference a grid row shows; nullptr for a group row or a row past the list.
    const typSettingDiff* DiffAt(int32_t row) const;

  private:
    void sb_SetCaption();
    void sb_Fill();
    void msgDiff_DblClick();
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
