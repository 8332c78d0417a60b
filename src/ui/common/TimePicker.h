#pragma once
// A time of day picker for the "hhmm" texts of the project, shown as "HH:mm".
//
// The form sets the stored text with SetStored and hears two things: Typed when a digit is
// typed (the dialog has changes from then on) and Change with the new "hhmm" once the picker
// holds a new time. Before it reads the value (to save it) the form calls Commit, which takes
// the typed text as it stands, without waiting for any event:
//
//     SetStored("0830")  shows 08:30               SetStored("2575")  shows 00:00
//     Value()            "0830"                    Value()            "2575" (kept until edited)
//     type "9"           Typed(); Change("0930") once the text is a time
//     Commit()           the text as typed becomes the value; Change when it differs
#include <QTimeEdit>
#include <functional>
#include <string>

class TimePicker : public QTimeEdit {
    Q_OBJECT
  public:
    explicit TimePicker(QWidget* parent = nullptr);

    // Shows a stored "hhmm" text; one that is no time shows 00:00 and stays the value until
    // the time is edited. Neither Typed nor Change is raised.
    void SetStored(const std::string& hhmm);
    // The stored text, or the edited time as "hhmm".
    std::string Value() const { return m_Value; }
    // Takes the typed text as the time now.
    void Commit();

    std::function<void()> Typed;
    std::function<void(const std::string&)> Change;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void TimeChanged(const QTime& time);

    std::string m_Value;
    int m_Quiet = 0;
    bool m_Typed = false;  // digits typed since the last commit
};
