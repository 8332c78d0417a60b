#pragma once
// The print dialog: the report kinds of the open project in one list, the paper and
// orientation it prints on, Print and Cancel. It leaves its choice in g_PrintMode (-1
// cancelled, 2 a report was previewed, 3 the system diagram pages are wanted).
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbDialog.h"
#include "print/front/PrintDialogModel.h"

class frmPrint : public VbDialog {
    Q_OBJECT

  public:
    explicit frmPrint(QWidget* parent = nullptr);

    VbComboBox* PrintObj() const { return m_PrintObj; }
    QLabel* PrintLabel(int index) const { return m_Labels.at(static_cast<size_t>(index)); }
    QPushButton* PrintButton() const { return m_Print; }
    QPushButton* CancelButton() const { return m_Cancel; }
    const PrintDialogModel& Model() const { return m_Model; }

  protected:
    void Form_QueryUnload(int16_t& cancel, int16_t unloadMode) override;

  private:
    void Form_Load();
    void sb_SetCaption();
    void sb_FitList();
    void cmbPrintObj_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();

    PrintDialogModel m_Model;
    int16_t m_LoadState = 1;
    std::array<QGroupBox*, 2> m_Frames{};
    VbComboBox* m_PrintObj;
    std::array<QLabel*, 3> m_Labels{};
    QPushButton* m_Print;
    QPushButton* m_Cancel;
};

// True when the program can print a kind: kinds with a report builder, the system diagram
// and the key labels.
bool gfn_PrintKindAvailable(int16_t kind);

class QWidget;
// Registers the print dialog and the page and microphone selection dialog as the shell's
// print commands, owned by the main window.
void gsb_RegisterPrintCommands(QWidget* mainWindow);
void gsb_UnregisterPrintCommands();
