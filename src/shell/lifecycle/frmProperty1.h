#pragma once
// File, Properties: the system page of the system information dialog alone, over the system
// row of the open project. OK writes the row (today's date, name, author, version and the
// default texts; every other column as read) and brings g_System up to date; a failed write
// keeps the dialog open and g_System as it was. Cancel, Esc and the close box write nothing.
// When the row cannot be read at load, OK stays disabled, so a reset record never overwrites
// it.
#include "data/records/DeviceRecords.h"
#include "shell/lifecycle/SystemInfForm.h"

class frmProperty1 : public SystemInfForm {
    Q_OBJECT
  public:
    explicit frmProperty1(QWidget* parent = nullptr);

    const typSystem& Record() const { return m_Rec; }
    void cmdOK_Click();
    void cmdCancel_Click();

  private:
    void sb_InitControl();
    // Writes the record; true when it stood.
    bool sb_CtrlUpdate();

    typSystem m_Rec;
};

// Shows frmProperty1 modally over parent; flag non-zero sets g_NewForUpload to 1.
void gsb_CtrlProperty(int16_t flag, QWidget* parent);
