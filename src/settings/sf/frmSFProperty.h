#pragma once
// The SF unit property dialog on screen: the SF name, the standby-amplifier option, the slot
// grid with its popup, the module list and the page of the slot's module under its title
// (SfModulePages.h lays the pages out).
// Every action goes to clsSfPropModel (SfPropModel.h); the frame is SettingDialog's.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "settings/sf/SfModulePages.h"
#include "settings/sf/SfPropModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;

class frmSFProperty : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmSFProperty(ISfDiagramPort* diagram, QWidget* parent = nullptr);

    // Loads the captions and the working set of g_CurSfId, opened on g_CurSfSlot; false when
    // the unit's rows could not be read (reported), and the dialog must not be shown.
    bool Form_Load();

    clsSfPropModel& Model() { return m_Model; }
    VbTextBox& txtSFName() { return *m_TxtSFName; }
    FlexGrid& msgSlot() { return *m_MsgSlot; }
    VbComboBox& cmbModule() { return *m_CmbModule; }
    QCheckBox& chkOption() { return *m_ChkOption; }

    // The module pages and their controls by the indices of SfModulePages.h.
    QWidget& picModule(int n) { return *m_P.picModule.at(static_cast<size_t>(n)); }
    QLabel& lblModule(int n) { return *m_P.lblModule.at(static_cast<size_t>(n)); }
    QGroupBox& fraAmp(int i) { return *m_P.fraAmp.at(static_cast<size_t>(i)); }
    QGroupBox& fraZone(int i) { return *m_P.fraZone.at(static_cast<size_t>(i)); }
    QLabel& lblSlotSet(int i) { return *m_P.lblSlotSet.at(static_cast<size_t>(i)); }
    QGroupBox& fraPilot() { return *m_P.fraPilot; }
    QLabel& lblPilot(int i) { return *m_P.lblPilot.at(static_cast<size_t>(i)); }
    VbTextBox& txtAmpName(int i) { return *m_P.txtAmpName.at(static_cast<size_t>(i)); }
    VbTextBox& txtZoneName(int i) { return *m_P.txtZoneName.at(static_cast<size_t>(i)); }
    QLabel& lblAmpNo(int i) { return *m_P.lblAmpNo.at(static_cast<size_t>(i)); }
    QLabel& lblStandbyAmpNo(int i) { return *m_P.lblStandbyAmpNo.at(static_cast<size_t>(i)); }
    QLabel& lblZoneNo(int i) { return *m_P.lblZoneNo.at(static_cast<size_t>(i)); }
    QCheckBox& chkEQAmp(int i) { return *m_P.chkEQAmp.at(static_cast<size_t>(i)); }
    QCheckBox& chkEQAmp5SS() { return *m_P.chkEQAmp5SS; }
    QCheckBox& chkOutAtt() { return *m_P.chkOutAtt; }
    QPushButton& cmdDtl() { return *m_P.cmdDtl; }
    VbComboBox& cmbZoneCnt(int i) { return *m_P.cmbZoneCnt.at(static_cast<size_t>(i)); }
    QLabel& lblCInNo(int i) { return *m_P.lblCInNo.at(static_cast<size_t>(i)); }
    QLabel& lblCOutNo(int i) { return *m_P.lblCOutNo.at(static_cast<size_t>(i)); }
    FlexGrid& msgCin() { return *m_P.msgCin; }
    QPushButton& cmdCin(int i) { return *m_P.cmdCin.at(static_cast<size_t>(i)); }
    // The page shown (PageIdx).
    int16_t PageIdx() const { return m_PageIdx; }

    void msgSlot_Click();
    void msgSlot_MouseDown(int16_t button, float y);

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void HoldUnreadLists();
    void sb_SetCaption();
    void sb_InitFlexGrid();
    void sb_SetZoneCntCombo();
    void sb_InitCinFlexGrid();
    void RefreshRow(int32_t row);
    void PaintRow(int32_t row, bool selected);
    void ShowSlot();
    void BuildPage();
    void WirePages();
    void WireNameBoxes();
    void sb_CtrlPicVisible(int16_t page);
    void sb_DspCtrl(int32_t kind);
    void sb_DspZoneInf(size_t label, size_t box);
    void sb_DspAmpInf(int mode, size_t row, size_t standbyCaption, size_t ampCaption);
    void sb_DspOutZoneInf(size_t first);
    void sb_CtrlTxtVisible(int32_t last, size_t first);
    void sb_DspCInInf();
    void sb_DspCOutInf();
    void FillCinGrid();
    int32_t ShownKind() const;
    void SlotEdited();
    void cmbModule_Click();
    void cmbZoneCnt_Click();

    clsSfPropModel m_Model;
    int m_Filling = 0;
    int32_t m_ShownRow = 1;
    std::vector<std::string> m_ModuleTexts;

    QGroupBox* m_FraSFSet = nullptr;
    std::array<QLabel*, 2> m_LblSFSet{};
    VbTextBox* m_TxtSFName = nullptr;
    QLabel* m_LblKZName = nullptr;
    QGroupBox* m_FraOption = nullptr;
    QCheckBox* m_ChkOption = nullptr;
    QGroupBox* m_FraSlotSet = nullptr;
    PopupGrid* m_MsgSlot = nullptr;
    QLabel* m_LblModuleKind = nullptr;
    VbComboBox* m_CmbModule = nullptr;
    typSfPageControls m_P;
    // The rows of the failure-detect list the unit cannot choose: every SF module input
    // belongs to KZ unit 1, so on an SF unit of another KZ unit all sixteen are greyed.
    typInvRow m_CinInvRow;
    int16_t m_PageIdx = 0;
};

// Registers the dialog as dialog 2 (the SF buttons and the SF popup's item 3 open it) and as
// the shell's SF property step. It opens modally for g_CurSfId and g_CurSfSlot.
void gsb_RegisterSfPropertyCommands(QWidget* parent);
