/*
 * Declares a form that pairs each of three grids with a frame, a result caption and a count, all
 * under the same index.
 */
#pragma once
// The configuration check dialog over CnfgChkModel.
#include <QGroupBox>
#include <array>

#include "checks/CnfgChkModel.h"
#include "checks/qt/CheckForm.h"
#include "ui/common/FlexGrid.h"

class frmCnfgChk : public CheckForm {
    Q_OBJECT
  public:
    explicit frmCnfgChk(QWidget* parent = nullptr);

    // Hands out the form's own model, which lives as long as the dialog.
    CnfgChkModel& Model() { return m_Model; }
    // False when the project could not be read: the dialog is then not shown.
    bool Loaded() const { return m_Loaded; }
    // The index is not checked and must be 0 to 2, as for the label accessors below.
    FlexGrid* Grid(int i) const { return m_Grids[static_cast<size_t>(i)]; }
    QPushButton* cmdStart() const { return m_Start; }
    QPushButton* cmdCancel() const { return m_Cancel; }
    QLabel* lblRes(int i) const { return m_Res[static_cast<size_t>(i)]; }
    QLabel* lblDiffCnt(int i) const { return m_DiffCnt[static_cast<size_t>(i)]; }

  protected:
    void Refresh() override;

  private:
    void Form_Load();

    CnfgChkModel m_Model;
    bool m_Loaded = false;
    std::array<QGroupBox*, 3> m_Frames{};
    std::array<FlexGrid*, 3> m_Grids{};
    // Versions of the grids as last copied, compared on each Refresh.
    std::array<uint32_t, 3> m_Shown{};
    std::array<QLabel*, 3> m_Res{};
    std::array<QLabel*, 3> m_DiffCnt{};
    QLabel* m_ExplCl;
    QLabel* m_Expl;
    QPushButton* m_Start;
    QPushButton* m_Cancel;
};
