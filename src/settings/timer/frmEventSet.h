#pragma once
// The timer event detail dialog on screen: the eight function options, the panel of the
// chosen function with its pattern and width combos, and the start and end labels. Every
// action goes to clsEventSetModel; the frame is SettingDialog's. Apply and OK hand the event
// back through the typEventHandOver the timer dialog gave it; nothing is written here.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "settings/timer/EventSetModel.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbOptionArray;

class frmEventSet : public SettingDialog {
    Q_OBJECT
  public:
    frmEventSet(typEventHandOver& handOver, QWidget* parent = nullptr);
    ~frmEventSet() override;

    // Captions, the unit's patterns and the stored function.
    void Form_Load();

    clsEventSetModel& Model() { return m_Model; }
    QRadioButton& optAbility(int i) { return *m_Opt.at(static_cast<std::size_t>(i)); }
    VbComboBox& Combo(int16_t combo);
    QWidget& picAbility(int i) { return *m_Pic.at(static_cast<std::size_t>(i)); }
    QLabel& lblStrTime() { return *m_LblStrTime; }
    QLabel& lblEndTime() { return *m_LblEndTime; }
    QLabel& lblDayName() { return *m_LblDayName; }
    QLabel& lblEventNo() { return *m_LblEventNo; }

  protected:
    bool Save() override;

  private:
    void BuildPanels();
    void sb_SetCaption();
    void sb_DspPic();
    void sb_DspCtrl();
    void ShowTimes();
    void optAbility_Click(int16_t index);

    typEventHandOver& m_HandOver;
    clsEventSetModel m_Model;
    int m_Filling = 0;

    std::array<QLabel*, 6> m_LblEventSet{};
    QLabel* m_LblKZName = nullptr;
    QLabel* m_LblDayName = nullptr;
    QLabel* m_LblEventNo = nullptr;
    QLabel* m_LblStrTime = nullptr;
    QLabel* m_LblEndTime = nullptr;
    QGroupBox* m_FraCinSet = nullptr;
    std::array<QGroupBox*, 7> m_FraAbility{};
    std::array<QRadioButton*, kEventOptions> m_Opt{};
    VbOptionArray* m_OptAbility = nullptr;
    std::array<QWidget*, kEventOptions> m_Pic{};
    std::array<VbComboBox*, 10> m_Combo{};
    std::array<QLabel*, 4> m_LblVolWidth{};
};
