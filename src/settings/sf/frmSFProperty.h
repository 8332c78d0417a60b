#pragma once
// The SF unit property dialog on screen: the SF name, the standby-amplifier option, the slot
// grid with its popup, the module list and the page of the slot's module under its title (the
// zone count of a 5-station SS module, the pilot-tone frame of the pilot-tone amplifiers).
// Every action goes to clsSfPropModel (SfPropModel.h); the frame is SettingDialog's.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "settings/sf/SfPropModel.h"
#include "ui/common/FlexGrid.h"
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
    VbComboBox& cmbZoneCnt() { return *m_CmbZoneCnt; }
    QCheckBox& chkOption() { return *m_ChkOption; }

    QWidget& picModule() { return *m_Page; }
    QLabel& lblModule() { return *m_LblModule; }
    QGroupBox& fraPilot() { return *m_FraPilot; }
    QLabel& lblPilot(int i) { return *m_LblPilot[static_cast<size_t>(i)]; }
    VbTextBox& txtAmpName() { return *m_TxtAmpName; }
    VbTextBox& txtZoneName(int i) { return *m_TxtZoneName[static_cast<size_t>(i)]; }
    QLabel& lblAmpNo() { return *m_LblAmpNo; }
    QLabel& lblRange() { return *m_LblRange; }
    QCheckBox& chkEQ() { return *m_ChkEQ; }
    QCheckBox& chkOutAtt() { return *m_ChkOutAtt; }
    QPushButton& cmdDtl() { return *m_CmdDtl; }
    FlexGrid& msgCin() { return *m_MsgCin; }

    void msgSlot_Click();
    void msgSlot_MouseDown(int16_t button, float y);

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void sb_SetCaption();
    void sb_InitFlexGrid();
    void sb_SetZoneCntCombo();
    void sb_InitCinFlexGrid();
    void RefreshRow(int32_t row);
    void PaintRow(int32_t row, bool selected);
    void ShowSlot();
    void BuildPage();
    void ShowPage();
    void sb_CtrlPicVisible(int16_t page);
    void ShowAmpRow(int32_t kind, int16_t page);
    void sb_DspZoneInf(int32_t kind, int16_t page);
    void sb_DspAmpInf(int32_t kind, int16_t page);
    void sb_DspOutZoneInf(int32_t kind);
    void sb_CtrlTxtVisible(int32_t last);
    void sb_DspCInInf();
    void sb_DspCOutInf();
    void FillCinGrid();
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
    QLabel* m_LblZoneCnt = nullptr;
    VbComboBox* m_CmbZoneCnt = nullptr;
    // The module page: its title, amplifier row, standby-amplifier row, zone rows, the
    // pilot-tone frame, input/output range and the failure-detect list of a control-input
    // module.
    QWidget* m_Page = nullptr;
    QLabel* m_LblModule = nullptr;
    QLabel* m_LblAmpCap = nullptr;
    QLabel* m_LblAmpNo = nullptr;
    VbTextBox* m_TxtAmpName = nullptr;
    QLabel* m_LblAmpName = nullptr;
    QLabel* m_LblSAmpCap = nullptr;
    QLabel* m_LblSAmpNo = nullptr;
    QLabel* m_LblSAmpName = nullptr;
    QCheckBox* m_ChkEQ = nullptr;
    QCheckBox* m_ChkOutAtt = nullptr;
    QPushButton* m_CmdDtl = nullptr;
    std::array<QLabel*, 5> m_LblZoneNo{};
    std::array<VbTextBox*, 5> m_TxtZoneName{};
    QGroupBox* m_FraPilot = nullptr;
    std::array<QLabel*, 2> m_LblPilot{};
    QLabel* m_LblRange = nullptr;
    FlexGrid* m_MsgCin = nullptr;
    std::array<QPushButton*, 2> m_CmdCin{};
};

// Registers the dialog as dialog 2 (the SF buttons and the SF popup's item 3 open it) and as
// the shell's SF property step. It opens modally for g_CurSfId and g_CurSfSlot.
void gsb_RegisterSfPropertyCommands(QWidget* parent);
