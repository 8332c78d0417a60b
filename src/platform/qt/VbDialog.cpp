#include "platform/qt/VbDialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "platform/Twips.h"
#include "platform/qt/KeysStart.h"
#include "platform/qt/VbTextBox.h"

VbDialog::VbDialog(QWidget* parent) : QDialog(parent) {}

VbDialog::~VbDialog() {
    for (VbTextBox* box : findChildren<VbTextBox*>()) {
        box->KeyPress = nullptr;
        box->KeyDown = nullptr;
        box->Change = nullptr;
        box->GotFocus = nullptr;
        box->LostFocus = nullptr;
        box->Click = nullptr;
    }
}

void VbDialog::MoveTwips(int32_t left, int32_t top, int32_t width, int32_t height) {
    setGeometry(gfn_TwipsToPixels(left), gfn_TwipsToPixels(top), gfn_TwipsToPixels(width),
                gfn_TwipsToPixels(height));
}

void VbDialog::PlaceCentredTwips(int32_t width, int32_t height) {
    // A title and a close box only: no minimise or maximise box on any platform.
    const Qt::WindowFlags fixed = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                  Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint;
    if ((windowFlags() & fixed) != fixed) {
        setWindowFlags(fixed);  // hides a shown window: set only when they differ
    }
    setFixedSize(gfn_TwipsToPixels(width), gfn_TwipsToPixels(height));
    CentreOnScreen();
}

void VbDialog::CentreOnScreen() {
    m_Centred = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // The window's width and height include its frame once the platform has given it one.
        const QSize w = frameGeometry().size();
        move(s.x() + (s.width() - w.width()) / 2, s.y() + (s.height() - w.height()) / 2);
    }
}

void VbDialog::PlaceAt(const QPoint& topLeft) {
    m_Centred = false;
    move(topLeft);
}

void VbDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        StartKeys();
    }
    // The frame is known now: centre the whole window, frame included.
    if (m_Centred) {
        CentreOnScreen();
    }
}

void VbDialog::StartKeys() {
    // What the form chose in its load stands, unless it is no box (a button a space would
    // press, a tab bar).
    QWidget* chosen = focusWidget();
    QWidget* start = chosen != nullptr && chosen->isVisibleTo(this) && gfn_IsBox(*chosen)
                         ? chosen
                         : gfn_FirstBox(*this);
    if (start != nullptr) {
        gsb_StartKeysIn(*start);
    }
}

int VbDialog::ShowModal() {
    m_Unloaded = false;
    // A dialog its form has not placed stands centred on the screen, as every form does.
    if (!testAttribute(Qt::WA_Moved)) {
        CentreOnScreen();
    }
    return exec();
}

bool VbDialog::Unload() {
    m_UnloadMode = kUnloadCode;
    close();
    m_UnloadMode = kUnloadCloseBox;
    return m_Unloaded;
}

void VbDialog::SetDefaultButton(QPushButton* button) {
    m_Default = button;
    RestoreDefault();
}

void VbDialog::TakeDefault() {
    if (m_Default != nullptr) {
        m_Default->setDefault(false);
        m_Default->setAutoDefault(false);
    }
}

void VbDialog::RestoreDefault() {
    if (m_Default != nullptr) {
        m_Default->setAutoDefault(true);
        m_Default->setDefault(true);
    }
}

// Esc clicks the Cancel button while the user could click it: not while the form has
// hidden it.
void VbDialog::reject() {
    const bool hidden = m_Cancel != nullptr && m_Cancel->isHidden() &&
                        m_Cancel->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (m_Cancel != nullptr && m_Cancel->isEnabled() && !hidden) {
        m_Cancel->click();
    }
}

void VbDialog::Form_QueryUnload(int16_t& cancel, int16_t) {
    if (!HasUnsavedChanges()) {
        return;
    }
    switch (gfn_DspMsg(0, 99, kTrue, "", "", "")) {
        case kResultYes:
            cancel = SaveChanges() ? 0 : 1;
            break;
        case kResultNo:
            break;
        default:
            cancel = 1;
            break;
    }
}

void VbDialog::closeEvent(QCloseEvent* event) {
    int16_t cancel = 0;
    Form_QueryUnload(cancel, m_UnloadMode);
    if (cancel != 0) {
        event->ignore();
        return;
    }
    Form_Unload();
    m_Unloaded = true;
    event->accept();
    done(QDialog::Rejected);
}
