#pragma once
// The controls of the system information dialog, which the project properties dialog uses as
// well: the system page (date, project name, author, version), the never-shown KZ-count and
// KZ-type frames, the pages of the central unit and of three local units with their SF-count
// options, and OK, Cancel and Apply. The form consumes the caption tables "SystemInf" and
// "SystemInfZone80" in control order, keeps the three default texts that follow the
// captions, runs the version box rules (VersionBox.h) and the name box filter, and moves the
// focus on Enter. What the buttons do is the derived dialog's.
//
// Example: a derived dialog calls Form_LoadCaptions() in its load, then ApplyCompactLayout()
// for the system page alone with OK and Cancel (6000 twips wide); it learns of every text
// change through SystemChanged and of a valid version on Enter through the focus moving back
// to the project name box.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/VbDialog.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"

class SystemInfForm : public VbDialog {
    Q_OBJECT
  public:
    // leadingDotBack: Backspace may remove a dot that stands first in the version text.
    SystemInfForm(bool leadingDotBack, QWidget* parent);
    ~SystemInfForm() override;

    QTabBar* Tabs() const { return m_Tabs; }
    QWidget* TabStrip() const { return m_Strip; }
    QWidget* Page(int i) const { return m_Pages[static_cast<size_t>(i)]; }
    VbTextBox* SystemBox(int i) const { return m_TxtSystem[static_cast<size_t>(i)]; }
    QLabel* SystemLabel(int i) const { return m_LblSystem[static_cast<size_t>(i)]; }
    QLabel* DateLabel() const { return m_LblDate; }
    VbTextBox* KzNameBox(int i) const { return m_TxtKzName[static_cast<size_t>(i)]; }
    QLabel* KzLabel(int page, int i) const { return m_LblUnit[static_cast<size_t>(page)][i]; }
    QGroupBox* KzCntFrame() const { return m_FraKzCnt; }
    QGroupBox* KzTypeFrame() const { return m_FraKzType; }
    QGroupBox* SfCntFrame(int i) const { return m_FraSfCnt[static_cast<size_t>(i)]; }
    VbOptionArray& SfCntOptions(int page) const { return *m_OptSfCnt[static_cast<size_t>(page)]; }
    VbOptionArray& KzCntOptions() const { return *m_OptKzCnt; }
    VbOptionArray& KzTypeOptions() const { return *m_OptKzType; }
    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }
    QPushButton* ApplyButton() const { return m_Apply; }
    // The standard system name, application explanation and warning texts.
    const std::array<std::string, 3>& DefTexts() const { return m_DefTexts; }

  protected:
    // Loads both caption tables and gives every control its caption (sb_SetCaption and
    // sb_SetCaptionEN).
    void Form_LoadCaptions();
    // The system page alone with OK and Cancel at top 1720, the form 6000 wide and this high;
    // kFitButtons makes it end one margin below the buttons.
    static constexpr int32_t kFitButtons = 0;
    void ApplyCompactLayout(int32_t formHeight);
    // Checks the version box: false (after message 26/0, with the text selected and the focus
    // back in the box) when it does not hold a version; else its text is normalised.
    bool CheckVersionBox();
    // Selects the tab (1-based) and shows its page.
    void ShowTab(int tab);
    // Names the tab of a KZ unit (tab index 1 to 4) after the unit. The unit tabs share what
    // the system tab leaves of the bar: a name longer than its share is shortened with "…"
    // and kept whole in the tab's tooltip, so that no tab is pushed out of view.
    void SetUnitTab(int tab, const QString& name);
    // Shares the bar out again after unit tabs were added or removed.
    void FitUnitTabs();
    // The system page and the central unit's page on tabs without the KZ-count and KZ-type
    // frames: the strip, the two pages and the form lose framesHeight twips, the central
    // unit's name row moves to the first row and its SF-count frame 600 twips up, and OK,
    // Cancel and Apply stand at buttonsTop.
    void ApplyTabbedLayout(int32_t framesHeight, int32_t buttonsTop);
    // The places of OK, Cancel and Apply on the form of the properties dialogs.
    void PlacePropertyButtons();

    // A text box of the system page changed (index 0 to 2), or a KZ name box (index 0 to 3).
    std::function<void(int)> SystemChanged;
    std::function<void(int)> KzNameChanged;

  private:
    void BuildSystemPage(bool leadingDotBack);
    void BuildUnitPage(int page);
    void WireNameBox(VbTextBox* box, VbTextBox* next);

    QWidget* m_Strip = nullptr;
    QTabBar* m_Tabs = nullptr;
    std::array<QWidget*, 5> m_Pages{};
    std::array<QLabel*, 6> m_LblSystem{};
    QLabel* m_LblDate = nullptr;
    std::array<VbTextBox*, 3> m_TxtSystem{};
    QGroupBox* m_FraKzCnt = nullptr;
    QGroupBox* m_FraKzType = nullptr;
    std::unique_ptr<VbOptionArray> m_OptKzCnt;
    std::unique_ptr<VbOptionArray> m_OptKzType;
    std::array<std::array<QLabel*, 2>, 4> m_LblUnit{};
    std::array<VbTextBox*, 4> m_TxtKzName{};
    std::array<QGroupBox*, 4> m_FraSfCnt{};
    std::array<std::unique_ptr<VbOptionArray>, 4> m_OptSfCnt;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Cancel = nullptr;
    QPushButton* m_Apply = nullptr;
    std::array<std::string, 3> m_DefTexts;
    bool m_Checking = false;
};
