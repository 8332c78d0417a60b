/*
 * Declares a small form that holds its model by value and keeps pointers to the widgets that
 * Form_Load and Refresh update.
 */
#pragma once
// The general check dialog over GenChkModel.
#include <QGroupBox>
#include <QRadioButton>
#include <array>

#include "checks/GenChkModel.h"
#include "checks/qt/CheckForm.h"

class frmGenChk : public CheckForm {
    Q_OBJECT
  public:
    explicit frmGenChk(QWidget* parent = nullptr);

    GenChkModel& Model() { return m_Model; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdCancel() const { return m_Cancel; }
    QPushButton* cmdEnd() const { return m_End; }
    // The index must be 0 to 2 and is the kind number passed to SelectKind.
    QRadioButton* optKind(int i) const { return m_Kind[static_cast<size_t>(i)]; }

  protected:
    void Refresh() override;

  private:
    void Form_Load();

    GenChkModel m_Model;
    QGroupBox* m_Frame;
    std::array<QRadioButton*, 3> m_Kind{};
    QPushButton* m_OK;
    QPushButton* m_Cancel;
    QPushButton* m_End;
};
