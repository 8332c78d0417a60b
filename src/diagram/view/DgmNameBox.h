#pragma once
// A name box of the diagram (RM, music source, standby amplifier, amplifier, zone): a text
// box of the panel layout's fixed width, edited in place. A name can be wider than its box.
// While the box is not being edited (it has no focus) it shows such a name as gfn_FitText
// fits it, condensed and then cut to its start and "…", with the whole name as tooltip;
// the text it holds is always the whole name, and editing shows and edits all of it:
//
//   "Reception desk microphone 1" in a 60-pixel box   shows "Reception…"
//   a click puts the focus in                         shows and edits the whole name
#include <QString>

#include "platform/qt/FitText.h"
#include "platform/qt/VbTextBox.h"

class DgmNameBox : public VbTextBox {
  public:
    explicit DgmNameBox(QWidget* parent);

    // What the box shows: while it is edited its text, else the fitted name.
    QString ShownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Where the text box draws its text.
    QRect TextRect() const;
    typFitText Fitted() const;
    // Whether the name is drawn fitted rather than by the text box itself.
    bool DrawnFitted() const;
};
