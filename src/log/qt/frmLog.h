#pragma once
// The history log viewer: the records of log_tbl in a grid, the filter by kind and mode,
// Refresh, Receive (from the unit), Save (as text), Print (the log report) and Close. The
// flows and states are the viewer model's (clsLogViewer); the form shows them.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "log/LogViewer.h"
#include "platform/qt/VbDialog.h"
#include "ui/common/FlexGrid.h"

class frmLog : public VbDialog {
    Q_OBJECT

  public:
    explicit frmLog(QWidget* parent = nullptr);

    FlexGrid* msgLog() const { return m_Grid; }
    QRadioButton* optLog(int i) const { return m_Opt.at(static_cast<size_t>(i)); }
    QCheckBox* chkSelData(int i) const { return m_SelData.at(static_cast<size_t>(i)); }
    QCheckBox* chkSelEvent(int i) const { return m_SelEvent.at(static_cast<size_t>(i)); }
    QLabel* lblLog(int i) const { return m_Labels.at(static_cast<size_t>(i)); }
    QLabel* lblKZName() const { return m_KzName; }
    QLabel* lblCount() const { return m_Count; }
    QGroupBox* fraLog() const { return m_Frame; }
    QPushButton* cmdDsp() const { return m_Dsp; }
    QPushButton* cmdRcv() const { return m_Rcv; }
    QPushButton* cmdSave() const { return m_Save; }
    QPushButton* cmdPrint() const { return m_Print; }
    QPushButton* cmdClose() const { return m_Close; }
    const clsLogViewer& Model() const { return m_Model; }

    // Esc closes the dialog as its close box does.
    void reject() override;

  protected:
    void Form_Unload() override;

  private:
    void Form_Load();
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGrid(int32_t lastRow, bool withRows);
    void sb_SetFlexGrid(int16_t mode);
    void sb_ShowEmpty();
    void sb_ShowNoRows();
    void sb_ShowList();
    void sb_SyncFilter();
    void optLog_Click(int16_t index);
    void chkSelData_Click(int16_t index);
    void cmdDsp_Click();
    void cmdRcv_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void msgLog_Click();
    void msgLog_LeaveCell();
    void msgLog_SelChange();

    clsLogViewer m_Model;
    int16_t m_LoadFlag = 0;
    std::array<QString, 9> m_GridCaption;
    int32_t m_NarrowColWidth = 2560;

    std::array<QLabel*, 2> m_Labels{};
    QLabel* m_KzName;
    QLabel* m_Count;
    QGroupBox* m_Frame;
    std::array<QRadioButton*, 2> m_Opt{};
    std::array<QCheckBox*, 3> m_SelData{};
    std::array<QCheckBox*, 2> m_SelEvent{};
    QPushButton* m_Dsp;
    FlexGrid* m_Grid;
    QPushButton* m_Rcv;
    QPushButton* m_Save;
    QPushButton* m_Print;
    QPushButton* m_Close;
};

class QWidget;
// Registers the viewer as the shell's history-log command (Tools item 8).
void gsb_RegisterLogCommands(QWidget* mainWindow);
void gsb_UnregisterLogCommands();
