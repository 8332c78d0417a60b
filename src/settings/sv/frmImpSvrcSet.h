#pragma once
// The impedance supervision dialog: the thin form over clsImpSvrcModel, opened from the SF
// unit property dialog's Detail button of an amplifier with the external attenuator on.
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "settings/sv/ImpSvrcModel.h"
#include "settings/sv/SvIntervalControls.h"
#include "settings/sv/SvSystemDialog.h"
#include "ui/common/TimePicker.h"

class frmImpSvrcSet : public SvSystemDialog {
    Q_OBJECT
  public:
    explicit frmImpSvrcSet(QWidget* parent = nullptr);

    // Captions, the model's load and the controls filled from it; False when it cannot open.
    bool Form_Load();

    const clsImpSvrcModel& Model() const { return m_Model; }
    TimePicker& dtpStrTime() { return *m_DtpStrTime; }
    SvIntervalControls& Interval() { return m_Interval; }
    QLabel& lblKZName() { return *m_LblKZName; }
    QLabel& lblComment() { return *m_LblComment; }

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void sb_SetCaption();
    void sb_InitControl();

    clsImpSvrcModel m_Model;
    QLabel* m_LblImpSvrcSet;
    QLabel* m_LblKZName;
    QGroupBox* m_FraImpSvrc;
    std::array<QLabel*, 3> m_LblImpSvrc{};
    TimePicker* m_DtpStrTime;
    SvIntervalControls m_Interval;
    QGroupBox* m_FraComment;
    QLabel* m_LblComment;
};

void gsb_ShowImpSvrcSet(QWidget* parent);
void gsb_RegisterImpSvrcCommands(QWidget* parent);
