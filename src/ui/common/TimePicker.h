#pragma once
// A time of day picker for the "hhmm" texts of the project, shown as "HH:mm".
//
// The form sets the stored text with SetStored and hears Change with the new "hhmm" once the
// picker holds a new time: a typed time as soon as it is one ("09" over the hour), one the
// user left unfinished ("2" over the hour) when the picker is left or Enter is pressed. Before
// it reads the value (to save it) the form calls Commit, which takes the typed text as it
// stands, without waiting for any event.
//
// A digit the picker refuses (the "5" of "25" over the hour) refuses the entry: when the picker
// is left, Enter is pressed or the form commits, it shows its time again and nothing changes,
// unless a digit typed after the refused one made a time of the entry again:
//
//     SetStored("0130")  shows 01:30               SetStored("2575")  shows 00:00
//     Value()            "0130"                    Value()            "2575" (kept until edited)
//     type "09"          Change("0930")
//     type "2599"        shows 2:30, then 01:30 again once left; no Change
//     type "253"         "5" refused, "3" makes 23:30: Change("2330")
//     Commit()           the text as typed becomes the value; Change when it differs
//
// A click into the text picks the hour or the minute under the pointer whole, as Tab does, so
// that digits typed next replace it: a click on the hour of 01:30 and "0945" give 09:45.
// Without that the caret stood within the full hour, which took no further digit.
#include <QTimeEdit>
#include <functional>
#include <string>

class TimePicker : public QTimeEdit {
    Q_OBJECT
  public:
    explicit TimePicker(QWidget* parent = nullptr);

    // Shows a stored "hhmm" text; one that is no time shows 00:00 and stays the value until
    // the time is edited. Change is not raised.
    void SetStored(const std::string& hhmm);
    // The stored text, or the edited time as "hhmm".
    std::string Value() const { return m_Value; }
    // Takes the typed text as the time now (a refused entry: the time shown before it).
    void Commit();

    std::function<void(const std::string&)> Change;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TimeChanged(const QTime& time);
    // A refused entry gives way to the time the picker held.
    void TakeBackRefused();

    std::string m_Value;
    int m_Quiet = 0;
    bool m_Typed = false;    // digits typed since the last commit
    bool m_Refused = false;  // the last digit typed was refused
};
