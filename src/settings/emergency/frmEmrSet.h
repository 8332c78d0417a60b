#pragma once
// The emergency dialog on screen: three pages on one tab strip (the sequence, the patterns,
// the control outputs of the sequence), the AfterFM option above them. It holds no emergency
// data: every user action goes to clsEmrSetModel (EmrSetModel.h) and the widgets are filled
// from the model with their handlers quiet meanwhile (m_Filling). The frame (OK, Cancel,
// Apply, message 0/99) is SettingDialog's.
//
// The unit's EVOption decides what shows: 1 the sequence page with phases 1 and 2 and a
// pattern page with one phase tab per usable phase; 3 a pattern page whose two block tabs
// list patterns 51-100 and 101-150, each pattern with its own EV message; 0 only the outputs
// page. A page the option does not offer is refused with its message and the tab strip goes
// back to the page shown.
//
// Phase tab 3 edits the third zone map; there is no third output map, so the output grid
// shows no marks and takes no input there.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <memory>

#include "settings/emergency/EmrSetModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;

class frmEmrSet : public SettingDialog {
    Q_OBJECT
  public:
    // A check grid with its frame, its select-all and clear-all buttons and its invalid rows.
    struct typCheckPanel {
        QWidget* Fra = nullptr;
        FlexGrid* Grid = nullptr;
        std::array<QPushButton*, 2> Cmd{};
        typInvRow Inv;
    };
    static constexpr int16_t kDlgId = 19;
    // The grids: the pattern's zones and outputs, and the sequence's outputs.
    enum enmPanel : int16_t { kPanelZone = 0, kPanelCoutP = 1, kPanelCout = 2 };

    explicit frmEmrSet(QWidget* parent = nullptr);
    ~frmEmrSet() override;

    // Loads the captions and the working set of g_CurKzId; false when it could not be read
    // (reported), and the dialog must not be shown.
    bool Form_Load();

    clsEmrSetModel& Model() { return m_Model; }
    QTabBar& tabEmrSet() { return *m_TabEmrSet; }
    QTabBar& tabEmrPtn() { return *m_TabEmrPtn; }
    QTabBar& tabPhase() { return *m_TabPhase; }
    QWidget& picBase(int16_t page) { return *m_PicBase.at(At(page)); }
    FlexGrid& msgEmrPtn() { return *m_MsgEmrPtn; }
    VbTextBox& txtName() { return *m_TxtName; }
    VbTextBox& txtPhName(int16_t phase) { return *m_TxtPhName.at(At(phase)); }
    VbComboBox& cmbEV(int16_t phase) { return *m_CmbEV.at(At(phase)); }
    VbComboBox& cmbTime() { return *m_CmbTime; }
    VbComboBox& cmbEV2(int16_t block) { return *m_CmbEV2.at(At(block)); }
    VbTextBox& txtEVMsgName() { return *m_TxtEVMsgName; }
    VbTextBox& txtContTime() { return *m_TxtContTime; }
    QWidget& picPhase(int16_t phase) { return *m_PicPhase.at(At(phase)); }
    QRadioButton& optAfterFM(int16_t i) { return *m_OptAfterFM.at(At(i)); }
    typCheckPanel& Panel(int16_t panel) { return m_Panel.at(At(panel)); }
    QGroupBox& fraEmrPtn(int16_t i) { return *m_FraEmrPtn.at(At(i)); }

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    static std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }
    // What a user works first on the page shown: the first phase's EV message, the pattern
    // list, the output list.
    QWidget* FirstInput() const;

    // Building (frmEmrSet.cpp).
    void BuildHead();
    void BuildSequencePage(QWidget* page);
    void BuildPatternPage(QWidget* page);
    void BuildPatternList(QGroupBox* fra);
    void BuildPanel(int16_t panel, QWidget* parent, int32_t left, int32_t top, int32_t width,
                    int32_t height);
    void BuildOutputsPage(QWidget* page);
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGrid();
    void sb_InitZoneFlexGrid();
    void sb_InitCoutFlexGridEX();
    void sb_InitCoutFlexGrid();
    void InitCheckGrid(int16_t panel);
    void sb_SetControl();
    void InitSequencePage();
    void FillCombo(VbComboBox& combo, const std::vector<std::string>& texts, int32_t index);

    // Working (frmEmrSetPages.cpp).
    int32_t CurIdx() const;
    int16_t PhaseTab() const;
    void tabEmrSet_Click(int index);
    void tabEmrPtn_Click(int index);
    void tabPhase_Click();
    // The phase of the selected phase tab: its EV message and duration, the marks, the zone
    // buttons.
    void sb_SetPhaseData();
    void msgEmrPtn_Click();
    void ShowChecks();
    void sb_SetZoneEnabled();
    void sb_ClrZoneMark();
    void ShowSequenceOutputs();
    void sb_DspPtnNameList();
    void RefreshRow(int32_t idx);
    void AfterPatternEdit();
    void CheckToggle(int16_t panel);
    void CheckAll(int16_t panel, int16_t index);
    void cmbEV_Click(int16_t phase);
    void cmbTime_Click();
    void cmbEV2_Click(int16_t block);
    void optAfterFM_Click(int16_t index);
    void sb_SetPhaseEnabled();
    void sb_ChgPhaseTab();
    void List_MouseDown(float y);

    clsEmrSetModel m_Model;
    int m_Filling = 0;
    int16_t m_EditState = kEditLoading;
    QLabel* m_LblEmrSet = nullptr;
    QLabel* m_LblKZName = nullptr;
    QGroupBox* m_FraAfterFM = nullptr;
    std::array<QRadioButton*, 2> m_OptAfterFM{};
    QTabBar* m_TabEmrSet = nullptr;
    std::array<QWidget*, 3> m_PicBase{};
    int16_t m_ShownPage = kEmrTabSequence;

    // The sequence page: panels of phases 1 and 2.
    QGroupBox* m_FraSequence = nullptr;
    std::array<QWidget*, 2> m_PicPhase{};
    std::array<QLabel*, 12> m_LblSequence{};
    QLabel* m_LblArrow = nullptr;
    std::array<VbTextBox*, 2> m_TxtPhName{};
    std::array<VbComboBox*, 2> m_CmbEV{};
    VbComboBox* m_CmbTime = nullptr;
    VbTextBox* m_TxtTimeP2 = nullptr;

    // The pattern page.
    std::array<QGroupBox*, 2> m_FraEmrPtn{};
    QTabBar* m_TabEmrPtn = nullptr;
    std::array<int32_t, 2> m_TabRow{1, 1};
    std::array<int32_t, 2> m_TabTopRow{1, 1};
    PopupGrid* m_MsgEmrPtn = nullptr;
    VbTextBox* m_TxtName = nullptr;
    VbTextBox* m_TxtBase = nullptr;
    std::unique_ptr<clsListGrid> m_List;
    std::unique_ptr<clsNameEditor> m_Editor;
    QTabBar* m_TabPhase = nullptr;
    QWidget* m_PicEmrPtn = nullptr;
    std::array<QLabel*, 4> m_LblEmrPtn{};
    VbTextBox* m_TxtEVMsgName = nullptr;
    VbTextBox* m_TxtContTime = nullptr;
    std::array<VbComboBox*, 2> m_CmbEV2{};

    // The outputs page.
    QGroupBox* m_FraEmrOut = nullptr;
    QWidget* m_PicEmrSet = nullptr;
    QLabel* m_LblEmrOut = nullptr;

    std::array<typCheckPanel, 3> m_Panel;
};

// Registers the dialog as dialog 19, which the emergency button of a KZ panel runs.
void gsb_RegisterEmrSetCommands(QWidget* parent);
