#pragma once
// The EQ dialog on screen: the thin form over clsEqSetModel (EqSetModel.h). The list shows
// the model's rows (grey ones cannot be selected; the selection steps over them), the nine
// band controls show the selected row, each a band slider (EqBandSlider, Value = -gain) and
// an up-down whose text cannot be typed in, and the curve picture plots the row through
// clsEqCurveView. Every edit goes to the model at once and marks the row changed; the
// widgets are filled from the model with their handlers kept quiet meanwhile (m_Filling).
//
// A slider step stores the gain at once but redraws the curve only when the move ends; the
// up-down stores and redraws at each step. The right button on the curve pops up the main
// window's EQ menu (memories, bypass, flat). Send is offered only in amp mode on a
// selectable row, and leaves the file and the pending edits as they were.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <memory>
#include <string>

#include "platform/EqBandResponse.h"
#include "settings/eq/EqBandSlider.h"
#include "settings/eq/EqCurve.h"
#include "settings/eq/EqCurveWidget.h"
#include "settings/eq/EqSetModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class frmEQSet : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmEQSet(QWidget* parent = nullptr);

    // Captions, the rows of g_CurKzId (amp mode preselects g_CurSfId, g_CurSfSlot) and the
    // controls; False when the rows could not be read (reported): the dialog must not open.
    bool Form_Load();

    const clsEqSetModel& Model() const { return m_Model; }
    FlexGrid& msgLst() { return *m_MsgLst; }
    EqBandSlider& sldEQset(int i) { return *m_Sld[static_cast<size_t>(i)]; }
    QSpinBox& updEQSet(int i) { return *m_Upd[static_cast<size_t>(i)]; }
    EqCurveWidget& picEQ() { return *m_PicEQ; }
    QGroupBox& fraLst() { return *m_FraLst; }
    QGroupBox& fraEQSet() { return *m_FraEQSet; }
    QPushButton& cmdSend() { return *m_CmdSend; }
    QPushButton& cmdEqDsp() { return *m_CmdEqDsp; }
    QLabel& lblKZName() { return *m_LblKZName; }
    QLabel& lblEQSet(int i) { return *m_LblEQSet[static_cast<size_t>(i)]; }
    QGroupBox& fraEQ(int i) { return *m_FraEQ[static_cast<size_t>(i)]; }
    QLabel& lblComment(int i) { return *m_LblComment[static_cast<size_t>(i)]; }
    QLabel& lblEQMem(int i) { return *m_LblEQMem[static_cast<size_t>(i)]; }
    QLabel& lblEQBypassAll(int i) { return *m_LblBypass[static_cast<size_t>(i)]; }
    QLabel& picValue() { return *m_PicValue; }
    QWidget& linExpl(int i) { return *m_LinExpl[static_cast<size_t>(i)]; }
    const clsEqCurveView& CurveView() const { return *m_View; }
    // The row shown on the band controls; 0 when none can be.
    int32_t ShownRow() const { return m_InvRow.CurRow; }

    void msgLst_MouseDown(int16_t button, int16_t shift, float y);
    // Runs an EQ popup command (11 to 16) on the shown row.
    void sb_CtrlEQMenu(int16_t code);
    void picEQ_MouseDown(int16_t button);
    void cmdSend_Click();
    void cmdEqDsp_Click();

  protected:
    bool Save() override;
    void AfterApply() override;
    void Form_Unload() override;
    // The curve and its labels: the right button pops up the EQ menu; the pointer over the
    // curve takes the focus there.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildList();
    void BuildBands();
    void BuildCurve();
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGrid();
    void sb_InitFlexGridKZEQ();
    void PaintRow(int32_t row, bool selected);
    void ShowRow();
    void sb_DspCtrlEQ(int32_t row);
    void sb_DspCtrlKZEQ(int32_t row);
    void ShowCurve(bool force);
    void ShowBandColours();
    void ShowMemories();
    void RowChanged();
    void msgLst_SelChange();
    void msgLst_LeaveCell();
    void sldEQSet_Scroll(int i);
    void sldEQSet_DspValue(int i, int show);
    void updEQSet_Change(int i, int value);
    void BandEnter(int i);
    void UpdateSend();

    clsEqSetModel m_Model;
    clsPeakingEqResponse m_Response;
    std::unique_ptr<clsEqCurveView> m_View;
    typInvRow m_InvRow;
    int m_Filling = 0;  // handlers return at once while the form fills its widgets
    std::array<int32_t, 9> m_BandGain{};
    std::array<std::string, 2> m_CurveText;

    std::array<QLabel*, 18> m_LblEQSet{};
    QLabel* m_LblKZName = nullptr;
    QGroupBox* m_FraLst = nullptr;
    PopupGrid* m_MsgLst = nullptr;
    QGroupBox* m_FraEQSet = nullptr;
    std::array<QGroupBox*, 9> m_FraEQ{};
    std::array<EqBandSlider*, 9> m_Sld{};
    std::array<QSpinBox*, 9> m_Upd{};
    std::array<QLabel*, 19> m_LblEQ{};
    std::array<QLabel*, 3> m_LblComment{};
    std::array<QWidget*, 9> m_LinExpl{};
    EqCurveWidget* m_PicEQ = nullptr;
    std::array<QLabel*, 4> m_LblEQMem{};
    std::array<QLabel*, 2> m_LblBypass{};
    QLabel* m_PicValue = nullptr;
    QPushButton* m_CmdSend = nullptr;
    QPushButton* m_CmdEqDsp = nullptr;
};

// Registers the dialog as dialog 7, which the KZ panel's EQ button and the amplifier
// popup's EQ item open.
void gsb_RegisterEqCommands(QWidget* parent);
