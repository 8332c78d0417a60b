#pragma once
#include <QComboBox>
#include <functional>

// A form's combo list. ListIndex is -1 until a choice is made (adding items chooses
// nothing), Click follows a user's choice and also a ListIndex set by code, and a locked
// combo shows its choice but cannot be changed by the user.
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

    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool m_Chosen = false;
    bool m_Locked = false;
};
