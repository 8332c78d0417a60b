#pragma once
// A time of day picker for the "hhmm" texts of the project, shown as "HH:mm": an hour and a
// minute, each edited whole, with up and down arrows.
//
// The picker takes digits and the separator ":", in full width too as a Japanese input method
// types them ("１２" is "12", platform/NarrowForms.h); any other letter is refused as it is
// typed or pasted. It holds what the user typed and puts nothing back behind the user's back:
// a number that makes no time ("25" over the hour) is kept, and the
// form that ends the entry (OK, Apply, the Yes of its close question) asks CheckTime before
// it saves. That names the first part, hour then minute, that holds no number of its range,
// with the range (the rule of data/app/TimeParts.h), so that the form can say which and give
// the part back to the user (ui/common/TimePartRefusal.h).
//
// The form sets the stored text with SetStored. It hears Change with the new "hhmm" as soon
// as the text forms a whole time (two digits each) other than the value, and Edited when
// the user's edit leaves a text that forms none, or one still being typed; the value then
// stays the last time reported. When the entry ends (Commit: the picker is left, Enter, or
// the form before it saves) a part of one digit gets its leading zero and the time is
// reported:
//
//     SetStored("0130")   shows 01:30, Value() "0130"
//     "09" over the hour  09:30, Change("0930"): "09" fills the hour and the minute is
//                         selected next
//     "2599" over it      25:99, Edited() at each key; Value() "0930"; CheckTime() names
//                         the hour, 0 to 23
//     "2" over the hour   2:30, Edited(); leaving the picker shows 02:30, Change("0230")
//     SetStored("2575")   shows 00:00; Value() "2575" stays until the time is edited
//
// A part fills with at most two characters: the hour's second one takes the keys on to the
// minute, the minute's second one selects it, and a key typed into a full part without a
// selection starts the part anew. Tab and Shift+Tab go from the hour to the minute and back
// before they leave the picker; Left and Home pick the hour, Right and End the minute; Up and
// Down (and the arrows) step the part within its range, from the range's low end when it
// holds no number. A click into the text picks the part under the pointer whole.
#include <QAbstractSpinBox>
#include <QString>
#include <functional>
#include <string>
#include <utility>

#include "data/app/TimeParts.h"

class TimePicker : public QAbstractSpinBox {
    Q_OBJECT
  public:
    static constexpr int kHour = 0;
    static constexpr int kMinute = 1;

    explicit TimePicker(QWidget* parent = nullptr);

    // Shows a stored "hhmm" text; one that is no time shows 00:00 and stays the value until
    // the time is edited. Neither Change nor Edited is raised.
    void SetStored(const std::string& hhmm);
    // The stored text, or the last time the edited text formed, as "hhmm".
    std::string Value() const { return m_Value; }
    // The text as the picker shows it, "HH:mm" or whatever was typed.
    std::string Text() const;
    // The entry ends here: after an edit, a part holding one digit gets its leading zero
    // ("2" -> "02") and a time the text forms is reported.
    void Commit();

    // The first part that holds no number of its range (one or two digits, hour 0 to 23,
    // minute 0 to 59), with that range (kPartHour or kPartMinute); none when the text forms
    // a time.
    typTimePartFault CheckTime() const;

    // The part (kHour or kMinute) selected whole, so that the next key replaces it.
    void SelectPart(int part);
    int CurrentPart() const { return m_Part; }

    std::function<void(const std::string&)> Change;
    std::function<void()> Edited;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

  private:
    struct typParts {
        QString Hour;
        QString Minute;
    };
    typParts Parts() const;
    // Shows the parts without raising anything.
    void ShowParts(const typParts& parts);
    // The part the caret stands in.
    int PartAtCaret() const;
    // Where a part begins in the text.
    static int PartStart(const typParts& parts, int part);
    // The current part's selection, or its caret as an empty span, from the part's start.
    std::pair<int, int> SpanInPart(const typParts& parts) const;
    // A character typed, pasted or committed by an input method: a digit fills the current
    // part, the separator goes on to the minute, anything else is refused.
    void TakeChar(char32_t ch);
    // The text an input method commits, to the picker or its line, taken as typed; False
    // when it commits none (the composition goes on in the line as it is).
    bool TakeCommit(QInputMethodEvent& event);
    void TypeChar(QChar ch);
    void Erase(bool backward);
    void PasteClipboard();
    // After an edit of the user's: Change or Edited as the new text says.
    void Edit();
    // Change when the text forms a time other than the value; False when it forms none.
    bool Report();

    std::string m_Value;
    int m_Part = kHour;
    int m_Quiet = 0;
    bool m_Typed = false;  // edited since the stored text was shown
};
