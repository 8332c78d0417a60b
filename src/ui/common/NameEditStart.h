#pragma once
// How the user starts editing a name in a list grid, the same on every grid with an in-place
// name editor (NameEditor.h). The dialog gives the opener it runs for a left press on the grid:
// it opens the editor over the current row's name cell, focused and with the whole name
// selected, when that row is the one selected last and its name may be edited.
//
//   a click on the selected row       the editor opens, the whole name selected
//   a double click on a row           the same; the rest of the double click lands on the
//                                     editor that one of its presses opened, and keeps the
//                                     whole name selected (the editor selected a word)
//   a key typed on the selected row   the editor opens and the key replaces the name, as it
//                                     would in the opened editor; a space does not start it
//   F2 on the selected row            the editor opens, the whole name selected
//
// A later press on the open editor places the caret as usual: the editor holds back only the
// first press after a press opened it, until it knows whether a double click follows.
#include <QObject>
#include <functional>
#include <memory>

class FlexGridModel;
class QMouseEvent;
class VbTextBox;

class clsNameEditStart : public QObject {
  public:
    clsNameEditStart(FlexGridModel& grid, VbTextBox& edit, std::function<void()> open,
                     QObject* parent = nullptr);
    ~clsNameEditStart() override;

    // A left press on the grid: runs the opener.
    void Press();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void KeyPress(int32_t& key);
    void KeyDown(int16_t& code, int16_t shift);
    // The held press goes to the editor after all.
    void Release();

    VbTextBox& m_Edit;
    std::function<void()> m_Open;
    bool m_Armed = false;  // the editor was opened by a press and has had no press since
    std::unique_ptr<QMouseEvent> m_Held;
};
