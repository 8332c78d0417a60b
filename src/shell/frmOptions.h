#pragma once
// The options dialog: the unit's clock read over the link, a date and time to send to the
// unit, and the serial port (the other line settings shown locked). The logic is the
// OptionsModel's; the dialog shows it and hands the unit-clock boxes to the link. The port
// list offers the nine ports and then the machine's other serial devices
// (gfn_SerialDevices), and marks the one the running link uses.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <array>
#include <string>

#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbDialog.h"
#include "platform/qt/VbTextBox.h"
#include "shell/OptionsModel.h"
#include "shell/UnitLink.h"

class frmOptions : public VbDialog, public IUnitClockView {
    Q_OBJECT

  public:
    // deviceInUse: the device the running link uses, "" when it has none.
    explicit frmOptions(QWidget* parent = nullptr, std::string deviceInUse = "");
    ~frmOptions() override;

    const OptionsModel& Model() const { return m_Model; }
    VbTextBox* SetBox(int16_t box) const { return m_SetBoxes[static_cast<size_t>(box)]; }
    QToolButton* SpinButton(int16_t box, int step) const;
    QLineEdit* UnitClockBox(int index) const { return m_Text1[static_cast<size_t>(index)]; }
    VbComboBox* List(int16_t list) const { return m_Lists[static_cast<size_t>(list)]; }
    QPushButton* SendButton() const { return m_Send; }
    QPushButton* ApplyButton() const { return m_Apply; }
    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }
    QTabBar* Tabs() const { return m_Tabs; }
    QWidget* Page(int index) const { return m_Pages[static_cast<size_t>(index)]; }

    void SetUnitClock(const std::array<std::string, 5>& texts) override;

  protected:
    bool HasUnsavedChanges() const override { return m_Model.ApplyEnabled(); }
    bool SaveChanges() override;
    void Form_Unload() override;

  private:
    void Form_Load();
    void sb_SetCaption();
    void sb_InitControl();
    // The entries of the port list after the nine ports, and the mark of the one in use.
    void sb_SetPortEntries();
    void ShowBoxes(const std::array<std::string, 5>& texts);
    void Mirror();
    void cmdSend_Click();
    // A year box that holds no year of the range when the focus leaves it: says which years
    // the unit takes and gives the focus back with the text selected. False when it did.
    // Nothing is said while Cancel or Esc closes the dialog, which drops the year.
    bool CheckYearBox();
    // Names the box's range in a message and gives it the focus with its text selected.
    void RefuseBox(const typTimePartFault& fault);

    OptionsModel m_Model;
    std::string m_DeviceInUse;
    int16_t m_State = 0;
    bool m_ReadStarted = false;
    bool m_CheckingYear = false;
    bool m_Cancelling = false;  // Cancel or Esc is closing the dialog
    QTabBar* m_Tabs = nullptr;
    std::array<QWidget*, 2> m_Pages{};
    std::array<QGroupBox*, 3> m_Frames{};
    std::array<QLabel*, 14> m_Labels{};
    std::array<QLineEdit*, 5> m_Text1{};
    std::array<VbTextBox*, 5> m_SetBoxes{};
    std::array<std::array<QToolButton*, 2>, 5> m_Spins{};
    std::array<VbComboBox*, 4> m_Lists{};
    QPushButton* m_Send = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Cancel = nullptr;
    QPushButton* m_Apply = nullptr;
};
