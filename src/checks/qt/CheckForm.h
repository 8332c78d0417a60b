#pragma once
// What the check forms share: the dialog base with the close box put to the model's close
// rules, the bold blue status label lblComment drawn from the frame, and buttons drawn from
// their model state. A form refreshes its widgets from its model whenever the model changes.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <string>

#include "checks/CheckDialog.h"
#include "platform/qt/VbDialog.h"

class CheckForm : public VbDialog {
    Q_OBJECT
  public:
    CheckForm(QWidget* parent, const char* name);
    ~CheckForm() override;

    QLabel* lblComment() const { return m_Comment; }
    // Esc: Cancel is hidden while a check runs on the unit, so Esc does not close then.
    void reject() override;

  protected:
    // Ties the form to its model (a member of the derived form, so made after this base).
    void Attach(CheckDialog& model);
    // Makes a button at a twips place; the click runs under the guard with the handler's name.
    QPushButton* Button(const char* name, QRect place, const char* handler,
                        std::function<void()> click);
    QLabel* Label(const char* name, QRect place, bool boldBlue = false);
    // A legend's colour swatch: a bordered label filled with colour.
    QLabel* Swatch(QWidget* parent, const char* name, QRect place, typOleColor colour);
    // A frame with the blue bold title of the check dialogs.
    QGroupBox* BlueFrame(const QString& name, QRect place);
    // Gives each control in turn the next caption text (a window its title); an empty text
    // leaves the control as it is.
    static void TakeCaptions(class CheckCaptions& captions,
                             std::initializer_list<QWidget*> controls);
    static void ShowButton(QPushButton* button, const typCheckButton& state);
    // Draws the widgets from the model.
    virtual void Refresh();
    void Form_QueryUnload(int16_t& cancel, int16_t unloadMode) override;
    void Form_Unload() override;

  private:
    CheckDialog* m_Model = nullptr;
    QLabel* m_Comment;
};
