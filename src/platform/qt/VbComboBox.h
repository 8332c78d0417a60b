#pragma once
#include <QComboBox>
#include <functional>

#include "platform/qt/FitText.h"

// A form's combo list. ListIndex is -1 until a choice is made (adding items chooses
// nothing), Click follows a user's choice and also a ListIndex set by code, and a locked
// combo shows its choice but cannot be changed by the user.
//
// The closed box shows a choice wider than its field as every fixed room shows a text
// (FitText.h): condensed, then its start and "…", with the whole text as the box's tooltip.
// A list whose entries may end in a mark the user must see names that mark (KeepEnd): such
// an entry loses characters in front of the mark instead. For a field of 140 pixels:
//
//     "Fire door of the east staircase, second floor"  ->  "Fire door of the east stai…"
//     KeepEnd(" (in use)"), "/dev/serial/by-id/usb-0403_6001-if00-port0 (in use)"
//                                                       ->  "/dev/serial/by-id/u… (in use)"
//     and CutPathsInMiddle()                            ->  "usb-0…6001-if00-port0 (in use)"
class VbComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit VbComboBox(QWidget* parent = nullptr);

    std::function<void()> Click;

    int32_t ListIndex() const { return currentIndex(); }
    // -1 empties the choice; an index past the list is a run-time failure.
    void SetListIndex(int32_t index);
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

    // Widens the box to the right, never past maxRight (a column of its parent), until every
    // entry shows whole once chosen; it never narrows. For lists of master texts, whose
    // wording and language may be longer than the box its form was laid out for.
    void WidenToEntries(int maxRight);
    // How many pixels the closed box's text field lacks to show its widest entry whole; 0
    // when every entry fits.
    int EntriesShortfall() const;

    // The end that an entry keeps whole when the closed box shortens it (see above).
    void KeepEnd(const QString& end);
    // Entries that are paths: the closed box shortens them in their middle and keeps their
    // file name (FitText.h), in front of the kept end.
    void CutPathsInMiddle();
    // The entry at index (the choice when -1) as the closed box shows it once chosen (see
    // above), and the pixels the box gives it.
    typFitText ClosedText(int index = -1) const;
    int ClosedRoom() const;

    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The whole choice as tooltip while the closed box shortens it; a tooltip the form set is
    // left alone.
    void sb_FitTip();

    bool m_Chosen = false;
    bool m_Locked = false;
    QString m_KeptEnd;
    enmFitCut m_Cut = enmFitCut::End;
    bool m_FitTip = false;  // the tooltip is the shortened choice's whole text
};
