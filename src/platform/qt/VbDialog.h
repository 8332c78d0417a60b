#pragma once
#include <QDialog>
#include <cstdint>

class QAbstractButton;
class QPushButton;

// The base of every setting dialog.
// - Placement in twips (15 to a pixel). A setting dialog is a fixed dialog of its form's size
//   (no resize grip, no maximise box), centred on the screen: PlaceCentredTwips.
// - ShowModal runs the dialog with the event loop running, as the forms' Show vbModal does;
//   a dialog not placed by its form is centred on the screen first.
// - Closing: the close box asks Form_QueryUnload with mode 0, Unload() from code with mode 1;
//   a cancel set there keeps the dialog open, otherwise Form_Unload runs and it closes.
// - The keys start in the form's first list or box as it opens (KeysStart.h): in the control
//   its load gave them to, else in the first box of its Tab order; a window without a box
//   keeps them where Qt puts them.
// - Esc clicks the Cancel button (when the dialog has one).
// - The default button (OK) can be taken off while a text box has the focus, so that Enter
//   stays in the box, and given back afterwards.
// - The common frame of the dialogs: closing while HasUnsavedChanges() asks message 0/99;
//   Yes saves (a failed save keeps the dialog open), No discards, Cancel stays.
class VbDialog : public QDialog {
    Q_OBJECT
  public:
    enum enmUnloadMode : int16_t { kUnloadCloseBox = 0, kUnloadCode = 1 };

    explicit VbDialog(QWidget* parent = nullptr);
    // Unhooks the handlers of every text box of the form: QDialog's destructor hides the
    // window, and the box that had the focus loses it after the form's own members are gone.
    ~VbDialog() override;

    void MoveTwips(int32_t left, int32_t top, int32_t width, int32_t height);
    // Fixes the dialog's size to width × height twips and centres it on the screen.
    void PlaceCentredTwips(int32_t width, int32_t height);
    // Left = (screen width - window width) / 2, Top = (screen height - window height) / 2,
    // the window's frame included; kept when the window is shown and its frame known.
    void CentreOnScreen();
    // Places the window's top-left corner there instead of centring it.
    void PlaceAt(const QPoint& topLeft);
    int ShowModal();
    // Unloads the dialog from code (mode 1); false when Form_QueryUnload cancelled it.
    bool Unload();

    void SetCancelButton(QAbstractButton* button) { m_Cancel = button; }
    void SetDefaultButton(QPushButton* button);
    void TakeDefault();
    void RestoreDefault();

    void reject() override;

  protected:
    virtual void Form_QueryUnload(int16_t& cancel, int16_t unloadMode);
    virtual void Form_Unload() {}
    // Whether the dialog has closed (Form_Unload ran) since it was last shown modally.
    bool IsUnloaded() const { return m_Unloaded; }
    virtual bool HasUnsavedChanges() const { return false; }
    // Writes the changes; false when they could not be written.
    virtual bool SaveChanges() { return true; }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // As the dialog shows: the keys to its first box (see above).
    void StartKeys();

    QAbstractButton* m_Cancel = nullptr;
    QPushButton* m_Default = nullptr;
    int16_t m_UnloadMode = kUnloadCloseBox;
    bool m_Unloaded = false;
    bool m_Centred = false;
};
