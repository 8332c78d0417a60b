#pragma once
// The supervision settings dialog: the thin form over clsSvrcSetModel, opened by the KZ
// command button of code 2 on KZ unit 1 in configuration mode.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <string>

#include "platform/qt/VbComboBox.h"
#include "settings/sv/SvSystemDialog.h"
#include "settings/sv/SvrcSetModel.h"

class frmSvrcSet : public SvSystemDialog {
    Q_OBJECT
  public:
    explicit frmSvrcSet(ISvDiagramPort* diagram, QWidget* parent = nullptr);

    // Captions, the model's load and the controls filled from it; False when it cannot open.
    bool Form_Load();

    const clsSvrcSetModel& Model() const { return m_Model; }
    QRadioButton& optBatteryCheck(int i) { return *m_OptBatteryCheck[static_cast<size_t>(i)]; }
    QGroupBox& fraBaChk() { return *m_FraBaChk; }
    VbComboBox& cmbBaChkW() { return *m_CmbBaChkW; }
    VbComboBox& cmbBaChkD() { return *m_CmbBaChkD; }
    TimePicker& dtpBaChk() { return *m_DtpBaChk; }
    QLabel& lblBaChk() { return *m_LblBaChk; }
    QLabel& lblKZName() { return *m_LblKZName; }
    QGroupBox& fraSvrcSet(int i) { return *m_FraSvrcSet[static_cast<size_t>(i)]; }
    SvIntervalControls& Interval() { return m_Interval; }

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void sb_SetCaption();
    void sb_InitControl();
    // The detail frame as the model says: lists, picker place, warning and caption.
    void sb_CtrlBaChk();
    // The focus to the chosen battery-check interval, the first option when none is.
    void FocusBatteryCheck();

    clsSvrcSetModel m_Model;
    QLabel* m_LblSvrcSet;
    QLabel* m_LblKZName;
    std::array<QGroupBox*, 3> m_FraSvrcSet{};
    std::array<QRadioButton*, 3> m_OptSvrcType{};
    std::array<QRadioButton*, 5> m_OptBatteryCheck{};
    std::array<QRadioButton*, 5> m_OptSvrcInterval{};
    QGroupBox* m_FraBaChk;
    VbComboBox* m_CmbBaChkW;
    VbComboBox* m_CmbBaChkD;
    TimePicker* m_DtpBaChk;
    QLabel* m_LblBaChk;
    QGroupBox* m_FraImpSvrc;
    std::array<QLabel*, 2> m_LblStbySvrc{};
    SvIntervalControls m_Interval;
    std::array<std::string, 3> m_DetailCaption;
};

void gsb_ShowSvrcSet(QWidget* parent);
