#pragma once
// The supervision-factor editor on screen: the pattern list with its in-place name box and
// popup, the five tabs of factor pages (SvFactPages.h) and the control-output combo, over
// clsSvFactModel. Opened by the KZ command button of code 8 on KZ unit 1 in operation mode.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "settings/sv/SvFactModel.h"
#include "settings/sv/SvFactPages.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;
class clsListGrid;
class clsNameEditor;

class frmSvFact : public SettingDialog {
    Q_OBJECT
  public:
    static constexpr int16_t kDlgId = 20;

    explicit frmSvFact(QWidget* parent = nullptr);
    ~frmSvFact() override;

    // Captions, the working set of g_CurKzId and the pages built from it; false when a list
    // could not be read (reported), and the dialog must not be shown. Ends the hourglass.
    bool Form_Load();

    const clsSvFactModel& Model() const { return m_Model; }
    FlexGrid& msgSavPF() { return *m_MsgSavPF; }
    FlexGrid& Grid(int16_t grid) { return m_Pages.Grid(grid); }
    clsSvFactPages& Pages() { return m_Pages; }
    QTabBar& tabSavPF() { return *m_TabSavPF; }
    VbComboBox& cmbCout() { return *m_CmbCout; }
    VbTextBox& txtName() { return *m_TxtName; }
    QGroupBox& fraSavPF(int i) { return *m_FraSavPF[static_cast<size_t>(i)]; }
    QRadioButton& optUse(int i) { return *m_OptUse[static_cast<size_t>(i)]; }
    QLabel& lblKZName() { return *m_LblKZName; }
    QLabel& lblSavPF(int i) { return *m_LblSavPF[static_cast<size_t>(i)]; }

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGrid();
    void sb_SetCoutCombo();
    void sb_DspCtrl(int32_t idx);
    // The pattern of the list's current row, -1 when the list has none.
    int32_t ShownIdx() const;
    void msgSavPF_Click();
    void msgSavPF_MouseDown(int16_t button, float y);
    void cmbCout_Click();
    void tabSavPF_Click();
    // A double click or Space in a factor grid.
    void ToggleFactor(int16_t grid);
    // The list row of pattern idx after its name or flag changed: the name cell, and the row
    // selected and painted changed.
    void ShowEdited(int32_t idx);

    clsSvFactModel m_Model;
    int16_t m_CtrlState = 1;
    int m_Filling = 0;
    int32_t m_ShownIdx = -1;  // the pattern the pages show
    std::string m_NoneText;
    std::array<std::string, 6> m_RowText;
    std::vector<int16_t> m_AppliedFlags;

    QLabel* m_LblKZName;
    std::array<QLabel*, 13> m_LblSavPF{};
    std::array<QGroupBox*, 2> m_FraSavPF{};
    PopupGrid* m_MsgSavPF;
    VbTextBox* m_TxtBase;
    VbTextBox* m_TxtName;
    QGroupBox* m_FraUse;
    std::array<QRadioButton*, 2> m_OptUse{};
    QTabBar* m_TabSavPF;
    clsSvFactPages m_Pages;
    VbComboBox* m_CmbCout;
    std::unique_ptr<clsListGrid> m_List;
    std::unique_ptr<clsNameEditor> m_Editor;
};

// Opens the editor modally for g_CurKzId.
void gsb_ShowSvFact(QWidget* parent);
