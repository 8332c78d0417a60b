#pragma once
// The part of the setting-dialog frame both supervision dialogs share: a time picker and an
// interval list with its unit options, wired to a clsSvSystemWork. A new time in the picker
// (TimePicker.h), a unit change or a pick goes to the model and enables Apply; a text typed
// into the picker that forms no time enables Apply too, and the model keeps the last time.
// Save first takes the picker's text as the entry's end (CommitTime): a shown picker whose
// hour or minute holds no number of its range is named with that range, gets the focus with
// that part selected, and nothing is saved, so OK, Apply and the Yes of the close question
// save what is shown or nothing:
//
//     01:30 shown, "25" typed over the hour  ->  "Enter an hour from 0 to 23.", nothing saved
//     01:30 shown, "60" typed over the minute ->  "Enter a minute from 0 to 59.", nothing saved
//     01:30 shown, "9" typed over the hour   ->  09:30 saved as "0930"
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
    // The end of the entry, before a save reads the model: False when the picker, shown,
    // holds no time and the user has been told which part and its range.
    bool CommitTime();

    int m_Filling = 0;

  private:
    clsSvSystemWork* m_Work = nullptr;
    TimePicker* m_Picker = nullptr;
    SvIntervalControls* m_IntervalCtl = nullptr;
};
