/*
 * Declares a fixed form whose model holds the check's state, while the arrays here hold the five
 * frames and grids that display it.
 */
#pragma once
// The connection check dialog over CnctChkModel.
#include <QGroupBox>
#include <array>

#include "checks/CnctChkModel.h"
#include "checks/qt/CheckForm.h"
#include "ui/common/FlexGrid.h"

class frmCnctChk : public CheckForm {
    Q_OBJECT
  public:
    explicit frmCnctChk(QWidget* parent = nullptr);

    CnctChkModel& Model() { return m_Model; }
    FlexGrid* Grid(int i) const { return m_Grids[static_cast<size_t>(i)]; }
    QPushButton* cmdStart() const { return m_Start; }
    QPushButton* cmdCancel() const { return m_Cancel; }
    QPushButton* cmdEnd() const { return m_End; }

  protected:
    void Refresh() override;

  private:
    void Form_Load();

    CnctChkModel m_Model;
    std::array<QGroupBox*, 5> m_Frames{};
    std::array<FlexGrid*, 5> m_Grids{};
    // The grid versions last copied to the widgets; a grid whose version still matches is skipped
    // unless its visibility differs.
    std::array<uint32_t, 5> m_Shown{};
    QLabel* m_Expl;
    QPushButton* m_Start;
    QPushButton* m_Cancel;
    QPushButton* m_End;
};
