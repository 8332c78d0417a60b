#pragma once
// The frame every setting dialog shares: OK, Cancel and Apply, the unsaved-changes mark,
// closing, and the name boxes.
//
//   edit         the derived dialog calls MarkChanged(): Apply is enabled. Apply enabled is
//                the unsaved-changes mark; nothing else keeps one.
//   Apply        hourglass, Save(); when it stood, Apply is disabled and AfterApply() runs;
//                when it failed (the model has shown why) the dialog stays dirty.
//   OK           with Apply enabled: Save() as Apply does, and the dialog closes only when
//                it stood; without changes it closes at once.
//   Cancel, Esc, close box
//                with changes: message 0/99. Yes saves (and closes only when it stood), No
//                closes without saving, Cancel stays with the changes.
//   name box     while it has the focus its text is selected and OK is not the default
//                button, so Enter stays in the box; typing runs the 60-byte name filter.
//
// The hourglass and the status-bar progress of a save always end, whatever the save does.
#include <QPushButton>

#include "platform/qt/VbDialog.h"

class VbTextBox;

class SettingDialog : public VbDialog {
    Q_OBJECT
  public:
    explicit SettingDialog(QWidget* parent = nullptr);

    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }
    QPushButton* ApplyButton() const { return m_Apply; }

    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();

  protected:
    // Writes the changes: true when they stand.
    virtual bool Save() = 0;
    // After an Apply that stood: the dialog takes its new state (snapshots, grids).
    virtual void AfterApply() {}

    void MarkChanged() { m_Apply->setEnabled(true); }
    void ClearChanged() { m_Apply->setEnabled(false); }
    bool HasUnsavedChanges() const override { return m_Apply->isEnabled(); }
    bool SaveChanges() override { return RunSave(); }

    // Places the three buttons (twips) at their form positions, left to right.
    void PlaceButtons(int32_t top, int32_t okLeft, int32_t cancelLeft, int32_t applyLeft);
    // A name box of the frame's kind: the 60-byte filter, the whole text selected on focus,
    // OK not the default meanwhile, the caret to the start on leaving.
    void WireNameBox(VbTextBox& box);

  private:
    bool RunSave();

    QPushButton* m_Ok;
    QPushButton* m_Cancel;
    QPushButton* m_Apply;
};
