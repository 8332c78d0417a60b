#pragma once
// The system information dialog of a new project: its descriptive fields and the number of
// SF units (1 to 8) of its one KZ unit. g_NewForUpload 0 shows the system page and the
// central unit's page on tabs with OK, Cancel and Apply; 1 shows the system page alone with
// OK and Cancel. The result is left in g_DlgResult: -3 nothing written, 0 written (Apply, or
// OK without changed counts), -4 written with changed unit counts (the caller rebuilds the
// diagram). A failed write keeps the dialog open with the result it had.
#include "shell/lifecycle/SystemInfForm.h"
#include "shell/lifecycle/SystemInfWriter.h"

class frmSystemInf : public SystemInfForm {
    Q_OBJECT
  public:
    explicit frmSystemInf(QWidget* parent = nullptr);

    const typSystemInfWork& Work() const { return m_Work; }
    int CurrentTab() const { return m_CurTab; }

    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void sb_InitControl();
    void sb_InitData();
    void LayoutNewProject();
    void optSFCntC_Click(int16_t index);
    void tabSystemInf_Click(int tab);
    void MarkChanged(bool& flag);
    // The write of the controls: true when it stood.
    bool sb_CtrlUpdate();
    void ReadSlots();

    typSystemInfWork m_Work;
    int16_t m_Suppress = 0;
    int m_CurTab = 1;
};
