#pragma once
// The RM key function dialog on screen. Every user action goes to clsRmSwModel
// (RmSwModel.h) and the widgets are filled again from it with their handlers quiet
// (m_Filling). The frame (OK, Cancel, Apply, message 0/99) is SettingDialog's; the key grid
// runs the shared list steps, the in-place name editor and the grid popup (grid id 4) with
// the key-1 paste rule; the zone and control-output lists are check grids.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <memory>

#include "settings/rm/RmSwModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/GridPopupProtocol.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;

class frmRMSW : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmRMSW(QWidget* parent = nullptr);
    ~frmRMSW() override;

    // Loads the captions and the keys and lists of the requested RM; false when a read
    // failed (reported), and the dialog must not be shown.
    bool Form_Load(const typRmSwRequest& request);

    clsRmSwModel& Model() { return m_Model; }
    FlexGrid& msgRMSW() { return *m_MsgRMSW; }
    FlexGrid& msgZone() { return *m_MsgCheck[0]; }
    FlexGrid& msgCout() { return *m_MsgCheck[1]; }
    VbTextBox& txtSWName() { return *m_TxtSWName; }
    QRadioButton& optAbility(int i) { return *m_OptAbility.at(static_cast<size_t>(i)); }
    QRadioButton& optEmr(int i) { return *m_OptEmr.at(static_cast<size_t>(i)); }
    QRadioButton& optLockPTT(int i) { return *m_OptLockPTT.at(static_cast<size_t>(i)); }
    QGroupBox& fraAbility(int i) { return *m_FraAbility.at(static_cast<size_t>(i)); }
    VbComboBox& cmb(int16_t combo) { return *m_Cmb.at(static_cast<size_t>(combo)); }
    QPushButton& cmdCheck(int list, int i) {
        return *m_CmdCheck.at(static_cast<size_t>(list)).at(static_cast<size_t>(i));
    }
    QTabBar& tabZone() { return *m_TabZone; }

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    void BuildKeyFrame();
    void BuildOptions();
    void BuildFrames();
    void BuildEmergencyFrame(QGroupBox* fra);
    void BuildTalkFrame(QGroupBox* fra);
    void BuildZoneFrame(QGroupBox* fra);
    void BuildCheckGrid(int list, QWidget* pic);
    VbComboBox* AddCombo(QWidget* parent, int16_t combo, int32_t left, int32_t top, int32_t width);
    void WireKeyGrid();
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGrid();
    void InitCheckGrid(int list);
    void Mirror();
    void ShowChecks();
    void RewriteRow(int32_t row);
    std::string AbiCaption(int16_t option) const;
    void msgRMSW_Click();
    void KeyEdited(bool reselect);
    void CheckToggle(int list);
    void CheckAll(int list, bool on);

    clsRmSwModel m_Model;
    int m_Filling = 0;
    int16_t m_EditState = kEditLoading;

    QLabel* m_LblRMSW = nullptr;
    QLabel* m_LblKZName = nullptr;
    QGroupBox* m_FraRMSW = nullptr;
    PopupGrid* m_MsgRMSW = nullptr;
    VbTextBox* m_TxtBase = nullptr;
    VbTextBox* m_TxtSWName = nullptr;
    QGroupBox* m_FraAbilitySel = nullptr;
    std::array<QRadioButton*, kRmSwOptions> m_OptAbility{};
    std::array<QGroupBox*, kRmSwOptions> m_FraAbility{};
    std::array<QRadioButton*, kRmSwEmrUses> m_OptEmr{};
    std::array<VbComboBox*, kRmSwCombos> m_Cmb{};
    std::array<QGroupBox*, 4> m_FraTalk{};
    std::array<QRadioButton*, 2> m_OptLockPTT{};
    std::array<QRadioButton*, 5> m_OptOnChime{};
    std::array<QRadioButton*, 5> m_OptOffChime{};
    std::array<QRadioButton*, 4> m_OptChime{};
    QTabBar* m_TabZone = nullptr;
    std::array<QWidget*, 2> m_PicZone{};
    std::array<FlexGrid*, 2> m_MsgCheck{};
    std::array<std::array<QPushButton*, 2>, 2> m_CmdCheck{};
    std::array<typInvRow, 2> m_Inv{};

    std::unique_ptr<clsListGrid> m_List;
    std::unique_ptr<clsNameEditor> m_Editor;
    std::unique_ptr<clsGridPopup<typRmSw>> m_Popup;
};

// Registers the dialog as the shell's RM key step (kShellRmSw): it opens modally for the RM
// of the selection (g_CurKzId, g_CurKzSlot, g_CurRmNo, g_CurRmDevice, g_CmdBtnIdx) on key
// g_CurRmSwNo, as the key buttons of an RM property window set them. It reports no result:
// the window rereads the keys from the file after it.
void gsb_RegisterRmSwCommands(QWidget* parent);
