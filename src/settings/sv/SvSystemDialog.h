#pragma once
// The part of the setting-dialog frame both supervision dialogs share: a time picker and an
// interval list with its unit options, wired to a clsSvSystemWork. A new time in the picker
// (TimePicker.h: typed, or left unfinished), a unit change or a pick goes to the model and
// enables Apply; a typed time the picker refused changes nothing. Save first takes the text
// typed into the picker, so OK and Cancel's Yes save what is shown.
#include "settings/sv/SvIntervalControls.h"
#include "settings/sv/SvSystemWork.h"
#include "ui/common/SettingDialog.h"
#include "ui/common/TimePicker.h"

class SvSystemDialog : public SettingDialog {
    Q_OBJECT
  protected:
    using SettingDialog::SettingDialog;

    // Binds the controls to the model; the form keeps all three alive.
    void WireSystemWork(clsSvSystemWork& model, TimePicker& picker, SvIntervalControls& interval);
    // Shows the model's time, unit and interval without raising a handler.
    void ShowSystemWork();
    // The picker's typed text into the model, before a save reads it.
    void CommitTime();

    int m_Filling = 0;

  private:
    clsSvSystemWork* m_Work = nullptr;
    TimePicker* m_Picker = nullptr;
    SvIntervalControls* m_IntervalCtl = nullptr;
};
