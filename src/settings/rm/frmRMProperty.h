#pragma once
// The RM property window on screen. Every user action goes to clsRmPropModel (RmPropModel.h)
// and the widgets are refilled from the model with their handlers kept quiet meanwhile
// (m_Filling). The window opens in one of two ways (diagram/edit/RmWindows.h):
//
//   single  modal, centred, caption row 0 alone; OK, Apply, Cancel and the close box are the
//           setting-dialog frame's, except that OK and every save first check the password.
//   batch   modeless beside the main window, caption "<row 0> - <n> [name]" with " *" while
//           unsaved; OK, Apply, Cancel and the close box run the group close of every open
//           window, and the group drives the window through clsRmPropWindow.
//
// Pages: tab 1 the Common page, tab 2 the main unit's keys, tab u + 2 expansion unit u. An
// expansion page is made the first time its tab is added and kept until the window goes;
// key buttons and name boxes share the box index b of the model (0 to 114).
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <string>
#include <vector>

#include "diagram/edit/RmWindows.h"
#include "settings/rm/RmPropModel.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;
class QGroupBox;

class frmRMProperty : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmRMProperty(IRmDiagramPort* diagram, QWidget* parent = nullptr);
    ~frmRMProperty() override;

    // Loads the captions and the RM of the selection into table slot winIdx; false when it
    // could not be read (reported), and the window must not be shown.
    bool Form_Load(int16_t winIdx, bool single);

    clsRmPropModel& Model() { return m_Model; }
    VbTextBox& txtRMName() { return *m_TxtRMName; }
    VbTextBox& txtPassword() { return *m_TxtPassword; }
    VbComboBox& cmbUnit() { return *m_CmbUnit; }
    QTabBar& tabRM() { return *m_TabRM; }
    QRadioButton& optDevice(int i) { return *m_OptDevice.at(static_cast<size_t>(i)); }
    QRadioButton& optKind(int i) { return *m_OptKind.at(static_cast<size_t>(i)); }
    QRadioButton& optMixing(int i) { return *m_OptMixing.at(static_cast<size_t>(i)); }
    QRadioButton& optPassword(int i) { return *m_OptPassword.at(static_cast<size_t>(i)); }
    QRadioButton& optEmr(int i) { return *m_OptEmr.at(static_cast<size_t>(i)); }
    QRadioButton& optMic(int i) { return *m_OptMic.at(static_cast<size_t>(i)); }
    QFrame& fraBase(int i) { return *m_FraBase.at(static_cast<size_t>(i)); }
    QLabel& picBase(int u) { return *m_PicBase.at(static_cast<size_t>(u)); }
    QLabel& LblLedName(int i) { return *m_LblLed.at(static_cast<size_t>(i)); }
    QPushButton& cmdPrint() { return *m_CmdPrint; }
    // Button and name box b; nullptr while the page of b has not been made.
    QPushButton* cmdRMSW(int b) const { return m_CmdRMSW.at(static_cast<size_t>(b)); }
    VbTextBox* txtSWName(int b) const { return m_TxtSWName.at(static_cast<size_t>(b)); }

    void cmdRMSW_Click(int16_t b);
    void cmdPrint_Click();
    void tabRM_Click(int16_t tab);

    // The window's side of the group close (RmWindows.h).
    bool CheckPassword();
    bool SaveNow();
    void CloseByGroup();

  protected:
    bool Save() override;
    void AfterApply() override;
    void Form_QueryUnload(int16_t& cancel, int16_t unloadMode) override;
    void Form_Unload() override;

  private:
    // frmRMProperty.cpp: frame and Common page.
    void BuildCommonPage();
    void BuildOptions(QGroupBox* frame, std::vector<QRadioButton*>& out, int count,
                      const std::function<void(int16_t)>& click);
    void sb_SetCaption();
    void sb_InitControl();
    void Place();
    void RefreshPage();
    void sb_SetUnitCombo();
    static void RefreshOpenPages();
    void sb_CtrlMdlsDataChg(int16_t flag);
    void Changed();
    void AfterSave();
    void GroupButton(int16_t closeMode, int16_t action);
    void optDevice_Click(int16_t index);
    void optKind_Click(int16_t index);
    void cmbUnit_Click();
    void optPassword_Click(int16_t index);
    void RemoveFromTable();

    // RmKeyPages.cpp: the key pages.
    void BuildMainPage();
    void MakeKeyControls(QWidget* pic, int16_t b);
    void MakeExpPage(int16_t u);
    void sb_CtrlTabVisible();
    void sb_RmFmVisible();
    void sb_SetSWNameTxt();
    void ShowPage(int16_t tab);
    void LoadPicture(QLabel* pic, const char* file);
    void BoxLook(VbTextBox& box, bool focused);

    clsRmPropModel m_Model;
    int m_Filling = 0;  // handlers return at once while the form fills its widgets
    bool m_PictureReported = false;
    int16_t m_SwBoxIdx = -1;
    std::string m_UnitTabCap;
    std::string m_UnitImgCap;

    QLabel* m_LblRMProperty = nullptr;
    QLabel* m_LblKZName = nullptr;
    QTabBar* m_TabRM = nullptr;
    std::vector<QFrame*> m_FraBase;  // 0 Common, 1 main unit, u + 1 expansion unit u
    std::array<QLabel*, 4> m_LblGeneral{};
    std::array<QGroupBox*, 8> m_FraGeneral{};
    VbTextBox* m_TxtRMName = nullptr;
    QLabel* m_LblSlotNo = nullptr;
    std::vector<QRadioButton*> m_OptDevice, m_OptKind, m_OptMixing, m_OptMic, m_OptComp,
        m_OptPassword, m_OptEmr;
    VbComboBox* m_CmbUnit = nullptr;
    VbTextBox* m_TxtPassword = nullptr;
    QPushButton* m_CmdPrint = nullptr;
    std::vector<QLabel*> m_LblImgTtl;  // u: page of unit u (0 the main unit)
    std::vector<QLabel*> m_PicBase;
    std::array<QLabel*, 3> m_LblLed{};
    std::array<QPushButton*, kRmBoxCount> m_CmdRMSW{};
    std::array<VbTextBox*, kRmBoxCount> m_TxtSWName{};
};

// The RM windows as the window table drives them: a modal single window or a modeless batch
// window owned by the main window.
class clsRmPropWindow : public IRmPropWindow {
  public:
    explicit clsRmPropWindow(QWidget* mainWindow) : m_Main(mainWindow) {}
    ~clsRmPropWindow() override;
    void Open(int16_t slot, bool modal) override;
    int16_t Ask(int16_t closeMode) override;
    bool Check() override;
    bool Save() override;
    void Close() override;
    void ToFront() override;
    frmRMProperty* Form() const { return m_Form; }

  private:
    QWidget* m_Main;
    QPointer<frmRMProperty> m_Form;
};

// Registers the RM windows with the diagram (double click, the RM popup's Property, the RMs a
// KZ unit dialog has added).
void gsb_RegisterRmPropertyWindows(QWidget* mainWindow);
// The open RM window of table slot i, or nullptr.
frmRMProperty* gfn_RmPropForm(int16_t slot);
