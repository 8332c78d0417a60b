/*
 * Keeps the model by value beside the widgets that show it, so both live exactly as long as the
 * dialog, and lets outside code reach them through plain accessors.
 */
#pragma once
// The supervision initialisation dialog over SvIniModel.
#include <QGroupBox>
#include <array>

#include "checks/SvIniModel.h"
#include "checks/qt/CheckForm.h"

class frmSvIni : public CheckForm {
    Q_OBJECT
  public:
    explicit frmSvIni(QWidget* parent = nullptr);

    SvIniModel& Model() { return m_Model; }
    QPushButton* cmdStart() const { return m_Start; }
    QPushButton* cmdCancel() const { return m_Cancel; }
    // i must lie in 0 to 7, the bounds of m_State.
    QLabel* lblState(int i) const { return m_State[static_cast<size_t>(i)]; }

  protected:
    void showEvent(QShowEvent* event) override;
    void Refresh() override;

  private:
    void Form_Load();

    SvIniModel m_Model;
    QGroupBox* m_Frame;
    std::array<QLabel*, 8> m_State{};
    QPushButton* m_Start;
    QPushButton* m_Cancel;
    QPushButton* m_OK;
};
