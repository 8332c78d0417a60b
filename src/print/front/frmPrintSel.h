#pragma once
// The page and microphone selection dialog. In print mode 4 it lists the RMs and prints the
// key-label sheet of all of them or of one; in print mode 3 it photographs the system
// diagram's pages while it loads and prints all pages or one. It shows the current printer
// with its driver, port and comment. It never changes g_PrintMode.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>

#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbDialog.h"
#include "platform/qt/VbOptionArray.h"
#include "print/capture/DiagramPages.h"
#include "print/front/PrintSelModel.h"

class frmPrintSel : public VbDialog {
    Q_OBJECT

  public:
    // camera: what mode 3 photographs; nullptr takes the program's main window and diagram.
    explicit frmPrintSel(QWidget* parent = nullptr, IPageCamera* camera = nullptr);

    const PrintSelModel& Model() const { return m_Model; }
    const typPagePictures& Pages() const { return m_Pages; }
    VbComboBox* Printer() const { return m_Printer; }
    VbComboBox* DataSel() const { return m_DataSel; }
    VbOptionArray* PrnObj() const { return m_PrnObj; }
    QLabel* PrintLabel(int index) const { return m_Labels.at(static_cast<size_t>(index)); }
    QLabel* Detail(int index) const { return m_Details.at(static_cast<size_t>(index)); }
    QLabel* PageLabel() const { return m_Page; }
    QGroupBox* Frame(int index) const { return m_Frames.at(static_cast<size_t>(index)); }
    QPushButton* PrintButton() const { return m_Print; }
    QPushButton* CancelButton() const { return m_Cancel; }

  private:
    void Form_Load();
    void sb_SetCaption();
    void sb_InitControl();
    void sb_CapturePages(const std::vector<typRm>& rms, int16_t musicCount);
    void sb_SetPrinterInf(const QString& name);
    void sb_ShowChoice();
    void cmbPrinter_Click();
    void optPrnObj_Click(int16_t index);
    void cmdPrint_Click();
    void cmdCancel_Click();

    IPageCamera* m_Camera;
    int16_t m_Loading = 1;
    int16_t m_PrinterIndex = 0;
    PrintSelModel m_Model;
    typPagePictures m_Pages;
    std::array<std::string, kPageSlotCount> m_PageNames;
    std::array<QGroupBox*, 3> m_Frames{};
    std::array<QLabel*, 8> m_Labels{};
    std::array<QLabel*, 3> m_Details{};
    VbComboBox* m_Printer;
    VbComboBox* m_DataSel;
    std::array<QRadioButton*, 2> m_Options{};
    VbOptionArray* m_PrnObj;
    QLabel* m_Page;
    QPushButton* m_Print;
    QPushButton* m_Cancel;
};

class QWidget;
// Registers the selection dialog as the shell's command: it opens in the print mode the
// caller set (3 after the print dialog chose the system diagram; 4 with g_PrintOneRm and
// g_PrintRmRec from the RM property window).
void gsb_RegisterPrintSelCommand(QWidget* mainWindow);
void gsb_UnregisterPrintSelCommand();
