#pragma once
// The timer dialog on screen: the tab strip with its four pages (the Day Program page built
// here, the week, holiday and summer-time pages in files of their own), the
// day-program list with its name editor, the event list with its "..." button, the time entry
// overlay over an event row, and sixteen time bars beside the event rows. Every action goes
// to clsTimerSetModel; the frame (OK, Cancel, Apply, the close box) is SettingDialog's.
//
// A pending time entry is checked before anything else may happen: a press on either list,
// a scroll, a tab, the focus stops (picDummy, OK, Apply) and the save all run the check
// first; a refused entry shows message 16/1, 16/2 or 16/5, puts the list back on the edited
// row and keeps the focus in the overlay. Every typed change of a time box enables Apply, one
// that forms no time too, so OK and the close question's Yes run that check rather than
// close over what was typed. Then the holiday dates are checked: a program that starts
// after it ends is shown on the holiday page with message 16/0, and nothing is written.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <array>
#include <functional>

#include "settings/timer/EventSetModel.h"
#include "settings/timer/TimerSetModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class QCalendarWidget;
class QCheckBox;
class TimeBar;
class VbComboBox;
class VbTextBox;
class clsNameEditStart;

class frmTimerSet : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmTimerSet(QWidget* parent = nullptr);
    ~frmTimerSet() override;

    // Captions, the working set of g_CurKzId, the pages and the scratch table. True.
    bool Form_Load();

    clsTimerSetModel& Model() { return m_Model; }
    QTabBar& tabTimerSet() { return *m_Tab; }
    FlexGrid& msgDay() { return *m_MsgDay; }
    FlexGrid& msgEvent() { return *m_MsgEvent; }
    VbTextBox& txtNameD() { return *m_TxtNameD; }
    QPushButton& cmdEvent() { return *m_CmdEvent; }
    QPushButton& cmdSort() { return *m_CmdSort; }
    QWidget& picTime() { return *m_PicTime; }
    QWidget& picDummy() { return *m_PicDummy; }
    // 0 txtHour1, 1 txtMinute1, 2 txtHour2, 3 txtMinute2.
    VbTextBox& txtTime(int i) { return *m_TxtTime.at(static_cast<std::size_t>(i)); }
    TimeBar& picSlider(int k) { return *m_Slider.at(static_cast<std::size_t>(k)); }
    QLabel& lblKZName() { return *m_LblKZName; }
    QGroupBox& fraWeek() { return *m_FraWeek; }
    VbComboBox& cmbWeek(int i) { return *m_CmbWeek.at(static_cast<std::size_t>(i)); }
    QLabel& lblWeek(int i) { return *m_LblWeek.at(static_cast<std::size_t>(i)); }
    QCheckBox& chkST() { return *m_ChkST; }
    QGroupBox& fraST(int side) { return *m_FraST.at(static_cast<std::size_t>(side)); }
    QLabel& lblST(int i) { return *m_LblST.at(static_cast<std::size_t>(i)); }
    // The summer-time lists of a side: part 1 month, 2 day, 3 hour.
    VbComboBox& cmbSummer(int side, int part);
    QGroupBox& fraHoliday(int i) { return *m_FraHoliday.at(static_cast<std::size_t>(i)); }
    QLabel& lblHoliday(int i) { return *m_LblHoliday.at(static_cast<std::size_t>(i)); }
    FlexGrid& msgHoliday() { return *m_MsgHoliday; }
    VbTextBox& txtNameH() { return *m_TxtNameH; }
    VbComboBox& cmbHoliday() { return *m_CmbHoliday; }
    // The holiday date lists of a side (0 start, 1 end): part 0 year (cmbYear), 1 month
    // (cmbMonth), 2 day (cmbDay); and the side's month view (mvwStr, mvwEnd).
    VbComboBox& cmbDate(int side, int part);
    QCalendarWidget& mvwDate(int side) { return *m_Mvw.at(static_cast<std::size_t>(side)); }

    // Shows the event detail dialog for the hand-over (tests replace it).
    std::function<void(typEventHandOver&)> ShowEventSet;

    // The handlers of the lists, buttons, tabs and bars.
    void msgDay_Click();
    void msgDay_SelChange();
    void msgDay_LeaveCell();
    void msgDay_MouseDown(int16_t button, int16_t shift, float y);
    void msgEvent_Click();
    void msgEvent_SelChange();
    void msgEvent_LeaveCell();
    void msgEvent_MouseDown(int16_t button, int16_t shift, float x, float y);
    void msgEvent_Scroll();
    void cmdEvent_Click();
    void cmbWeek_Click(int i);
    void msgHoliday_Click();
    void msgHoliday_SelChange();
    void msgHoliday_LeaveCell();
    void msgHoliday_MouseDown(int16_t button, int16_t shift, float y);
    void msgHoliday_Scroll();
    void cmbHoliday_Click();
    void cmbDate_Click(int side, int part);
    void mvwDate_SelChange(int side);
    void mvwDate_DateClick(int side);
    void chkST_Click();
    void cmbSummer_Click(int side, int part);
    void cmdSort_Click();
    void tabTimerSet_Click(int index);
    void BarDown(int k, double x, double y);
    void BarMove(int k, double x, double y);
    void BarUp(int k);

    // The end-of-entry check: True when no entry is pending or it was accepted.
    bool fn_ChkInputTime(bool silent, bool beep);
    // The holiday date check before a save: True when every program is in order.
    bool fn_ChkInputDate();

  protected:
    bool Save() override;
    void AfterApply() override;
    void Form_Unload() override;

  private:
    // Turns to the page and rows of g_DlgPlace (DialogContract.h): a day program and its
    // event, a weekday, a holiday program, the summer time.
    void sb_ShowPlace();
    void BuildDayPage();
    // The editor starts as every name grid's does (NameEditStart.h); open opens it.
    clsNameEditStart* BuildNameBoxes(QWidget* parent, const char* name, FlexGrid& grid,
                                     VbTextBox*& base, VbTextBox*& edit,
                                     std::function<void(int32_t, const std::string&)> rename,
                                     std::function<void(int32_t)> paintSelected,
                                     std::function<void()> open);
    // Opens a program list's name editor over its current row (of count) when inUse says
    // that program (by index) is in use.
    void OpenNameEditor(FlexGrid& list, VbTextBox& edit, VbTextBox& base, int32_t lastRow,
                        int32_t count, const std::function<bool(size_t idx)>& inUse);
    void BuildEventList();
    void BuildTimeEntry();
    void LayoutTimeEntry();
    void BuildBars();
    void BuildWeekPage();
    void sb_SetWeekCombo();
    void sb_ChgWeekCombo();
    void SetWeekLabelChanged(int32_t i, bool changed);
    void BuildSummerPage();
    void BuildHolidayPage();
    void BuildHolidayDates();
    void sb_InitHolidayPage();
    void sb_InitFlexGridH();
    void sb_InitMonthView();
    void sb_SetDateCombo();
    void sb_SetHoliDayCombo();
    void sb_ChgHoliDayCombo();
    void sb_DspCtrlH(int32_t k);
    void FillDateSide(int side);
    void sb_SetMonthView(int side);
    void ShowHolidayToday();
    void PaintHolidayRow(int32_t row, bool selected);
    void ShowDateEdit(int side);
    void ShowPage(int index);
    void sb_SetDateComboST();
    void sb_DspCtrlS();
    void sb_SetCaption();
    void sb_InitFlexGridD();
    void sb_InitFlexGridE();
    void FillEventRow(int32_t row);
    void FillEventRows();
    void PaintDayRow(int32_t row, bool selected);
    void PaintEventRow(int32_t row, bool selected);
    void SelectEventRow(int32_t row);
    void PlaceEventButton();
    void sb_SetPicSlider(int32_t first, int32_t last, int32_t firstEvent);
    void RedrawBars();
    void RedrawEventBar(int32_t idx);
    void ShowCascade(const typUseCascade& cascade);
    bool CheckPendingEntry();
    bool LeaveCellEndsEntry();
    void RunPopup(PopupGrid& grid, float y, int16_t g, int32_t popupRow, int16_t rowFlag,
                  const std::function<bool(int16_t action)>& act);
    void OpenEntry(int32_t col);
    void HandOverEvent();
    void sb_CtrlChange(int box);
    void TimeBoxKeyPress(int box, int32_t& key);
    void TimeBoxEnter(int box, int16_t& key);
    void HideEntry();

    clsTimerSetModel m_Model;
    int m_Filling = 0;
    int16_t m_State = 0;  // the name editor's state (enmEditState)
    int m_TabSkip = 0;
    int32_t m_ShownDayRow = 1;      // the day row painted as the shown one
    int32_t m_ShownHolidayRow = 1;  // the holiday row painted as the shown one

    QLabel* m_LblTimerSet = nullptr;
    QLabel* m_LblKZName = nullptr;
    QTabBar* m_Tab = nullptr;
    std::array<QWidget*, 4> m_PicBase{};
    QPushButton* m_CmdSort = nullptr;
    std::array<QGroupBox*, 2> m_FraDay{};
    PopupGrid* m_MsgDay = nullptr;
    VbTextBox* m_TxtBaseD = nullptr;
    VbTextBox* m_TxtNameD = nullptr;
    clsNameEditStart* m_DayStart = nullptr;
    PopupGrid* m_MsgEvent = nullptr;
    QPushButton* m_CmdEvent = nullptr;
    QWidget* m_PicDummy = nullptr;
    QWidget* m_PicTime = nullptr;
    std::array<VbTextBox*, 4> m_TxtTime{};
    std::array<QLabel*, 4> m_LblTimeSepa{};
    std::array<TimeBar*, 16> m_Slider{};
    std::array<QLabel*, 3> m_LblDay{};
    QGroupBox* m_FraWeek = nullptr;
    std::array<VbComboBox*, 7> m_CmbWeek{};
    std::array<QLabel*, 7> m_LblWeek{};
    QCheckBox* m_ChkST = nullptr;
    std::array<QGroupBox*, 2> m_FraST{};
    std::array<QLabel*, 7> m_LblST{};
    std::array<VbComboBox*, 6> m_CmbST{};  // month, day, hour of the start, then the end
    std::array<QGroupBox*, 5> m_FraHoliday{};
    std::array<QLabel*, 7> m_LblHoliday{};
    PopupGrid* m_MsgHoliday = nullptr;
    VbTextBox* m_TxtBaseH = nullptr;
    VbTextBox* m_TxtNameH = nullptr;
    clsNameEditStart* m_HolidayStart = nullptr;
    VbComboBox* m_CmbHoliday = nullptr;
    std::array<VbComboBox*, 6> m_CmbDate{};  // year, month, day of the start, then the end
    std::array<QCalendarWidget*, 2> m_Mvw{};
};

// The timer dialog for the diagram's timer button (dialog 16).
void gsb_RegisterTimerCommands(QWidget* parent);
