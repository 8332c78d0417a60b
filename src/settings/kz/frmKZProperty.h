#pragma once
// The KZ unit property dialog on screen. It holds no state of its own beyond its widgets:
// every user action goes to clsKzPropModel (KzPropModel.h), and the widgets are filled from
// the model with their handlers kept quiet meanwhile (m_Filling). The frame (OK, Cancel,
// Apply, message 0/99, the name box) is SettingDialog's.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <memory>

#include "settings/kz/KzPropModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;

class frmKZProperty : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmKZProperty(IKzDiagramPort* diagram, QWidget* parent = nullptr);

    // Loads the captions and the working set of g_CurKzId, opened on g_CurKzSlot; false
    // after a run-time failure (reported), and the dialog must not be shown. A list that
    // could not be read leaves it empty and what needs it disabled.
    bool Form_Load();

    clsKzPropModel& Model() { return m_Model; }
    VbTextBox& txtKZName() { return *m_TxtKZName; }
    FlexGrid& msgSlot() { return *m_MsgSlot; }
    FlexGrid& msgZone() { return *m_MsgLink[0]; }
    FlexGrid& msgCout() { return *m_MsgLink[1]; }
    QRadioButton& optSlotSet(int i) { return *m_OptSlotSet[static_cast<size_t>(i)]; }
    QRadioButton& optOpeMode(int i) { return *m_OptOpeMode[static_cast<size_t>(i)]; }
    VbComboBox& cmbModule() { return *m_CmbModule; }
    VbComboBox& cmbEVSelect() { return *m_CmbEVSelect; }
    // 0 to 3 the EQ slots, 5 the timer option.
    QCheckBox& chkOption(int i) { return *m_ChkOption[static_cast<size_t>(i)]; }
    VbTextBox& txtMusicName(int i) { return *m_TxtMusicName[static_cast<size_t>(i)]; }
    QCheckBox& chkBGM() { return *m_ChkBGM; }
    QGroupBox& fraSlotSet(int i) { return *m_FraSlotSet[static_cast<size_t>(i)]; }

    // The slot grid's events.
    void msgSlot_Click();
    void msgSlot_MouseDown(int16_t button, float y);

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void BuildUnitFrame();
    void BuildSlotFrame();
    void BuildLinkGrid(int grid, QWidget* pic);
    void sb_SetCaption();
    void sb_InitControl();
    void HoldUnreadLists();
    // Mode 0 fills the EV option list, any other mode selects the stored option.
    void sb_SetEVSelectCombo(int16_t mode);
    void sb_InitFlexGrid();
    // The slot page of the opening slot, with the module list filled.
    void sb_InitModule();
    // Mode 0 fills the module list, any other mode selects the shown slot's module.
    void sb_SetModuleCombo(int16_t mode);
    void sb_InitZoneFlexGrid();
    void sb_InitCoutFlexGrid();
    void FillLinkGrid(int grid);
    void ShowLinks();
    void ShowSlotPage();
    void RefreshSlotRow(int32_t row);
    void PaintSlotRow(int32_t row, bool selected);
    // Shows the frame of a kind option.
    void sb_CtrlFraVisible(int16_t option);
    void optSlotSet_Click(int16_t index);
    void cmbModule_Click();
    void LinkToggle(int grid);
    void LinkAll(int grid, bool on);
    void Changed();

    clsKzPropModel m_Model;
    int m_Filling = 0;  // handlers return at once while the form fills its widgets
    int32_t m_ShownRow = 1;
    std::array<std::string, 3> m_EvSelText;

    std::array<QGroupBox*, 4> m_FraKZSet{};
    QLabel* m_LblKZSet = nullptr;
    VbTextBox* m_TxtKZName = nullptr;
    std::array<QRadioButton*, 3> m_OptKZType{};
    std::array<QRadioButton*, 2> m_OptOpeMode{};
    std::array<QCheckBox*, 6> m_ChkOption{};
    QLabel* m_LblEVSelect = nullptr;
    VbComboBox* m_CmbEVSelect = nullptr;
    std::array<QGroupBox*, 3> m_FraSlotSet{};
    PopupGrid* m_MsgSlot = nullptr;
    std::array<QWidget*, 3> m_PicSlotSet{};
    std::array<QLabel*, 4> m_LblSlotSet{};
    std::array<QRadioButton*, 4> m_OptSlotSet{};
    std::array<VbTextBox*, 2> m_TxtMusicName{};
    std::array<FlexGrid*, 2> m_MsgLink{};
    std::array<std::array<QPushButton*, 2>, 2> m_CmdLink{};
    QCheckBox* m_ChkBGM = nullptr;
    VbComboBox* m_CmbModule = nullptr;
};

// Registers the dialog as dialog 1 (the KZ name and slot buttons and the KZ popup's item 3
// open it) and as the shell's KZ property step. It opens modally for g_CurKzId and
// g_CurKzSlot; the diagram of the main window takes the saved names.
void gsb_RegisterKzPropertyCommands(QWidget* parent);
