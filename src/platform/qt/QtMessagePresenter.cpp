#include "platform/qt/QtMessagePresenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "platform/LineBreaks.h"
#include "platform/qt/QtText.h"

namespace {

struct ButtonDef {
    QMessageBox::StandardButton Button;
    int Result;
};

std::vector<ButtonDef> ButtonsOf(int style) {
    switch (style & 7) {
        case kStyleOkCancel:
            return {{QMessageBox::Ok, kResultOk}, {QMessageBox::Cancel, kResultCancel}};
        case kStyleAbortRetryIgnore:
            return {{QMessageBox::Abort, kResultAbort},
                    {QMessageBox::Retry, kResultRetry},
                    {QMessageBox::Ignore, kResultIgnore}};
        case kStyleYesNoCancel:
            return {{QMessageBox::Yes, kResultYes},
                    {QMessageBox::No, kResultNo},
                    {QMessageBox::Cancel, kResultCancel}};
        case kStyleYesNo:
            return {{QMessageBox::Yes, kResultYes}, {QMessageBox::No, kResultNo}};
        case kStyleRetryCancel:
            return {{QMessageBox::Retry, kResultRetry}, {QMessageBox::Cancel, kResultCancel}};
        default:
            return {{QMessageBox::Ok, kResultOk}};
    }
}

// Gives the box the style's buttons, the first as its default (the second when the style says
// so): Qt's standard buttons, which Qt
// names in the translation installed. Shown boxes and the test hook's record both take them
// from here.
QMessageBox::StandardButtons PutButtons(QMessageBox& box, const std::vector<ButtonDef>& defs,
                                        bool secondDefault = false) {
    QMessageBox::StandardButtons all;
    for (const auto& d : defs) {
        all |= d.Button;
    }
    box.setStandardButtons(all);
    box.setDefaultButton(secondDefault && defs.size() > 1 ? defs[1].Button : defs.front().Button);
    return all;
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case kStyleQuestion:
            return QMessageBox::Question;
        case kStyleExclamation:
            return QMessageBox::Warning;
        case kStyleInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::Critical;
    }
}

// A box that only a button ends when its button set has no Cancel and more than one
// button: Escape and the close box would otherwise answer for the user (Yes, or Abort).
class ButtonOnlyBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    bool m_ButtonOnly = false;

    void done(int result) override {
        if (m_ButtonOnly && clickedButton() == nullptr) {
            return;
        }
        QMessageBox::done(result);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (m_ButtonOnly && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (m_ButtonOnly) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

}  // namespace

int QtMessagePresenter::Show(const std::string& title, const std::string& text, int style) {
    ButtonOnlyBox box(IconOf(style), gfn_QText(title), gfn_QText(gfn_ShownLineBreaks(text)));
    // Inserts such as names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if ((style & kStyleForeground) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        // Once shown: the box takes the keys from the window in front.
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    }
    const auto defs = ButtonsOf(style);
    const QMessageBox::StandardButtons all =
        PutButtons(box, defs, (style & kStyleDefaultButton2) != 0);
    // Closing the box counts as Cancel where there is one, and as OK where OK stands alone.
    if (all.testFlag(QMessageBox::Cancel)) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (defs.size() == 1) {
        box.setEscapeButton(defs.front().Button);
    } else {
        box.m_ButtonOnly = true;
    }
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& d : defs) {
        if (d.Button == pressed) {
            return d.Result;
        }
    }
    // Ended without a button (the program is quitting): Cancel or OK where the box has it,
    // and no answer at all where only a button could answer.
    if (box.m_ButtonOnly) {
        return kResultNone;
    }
    return all.testFlag(QMessageBox::Cancel) ? kResultCancel : defs.front().Result;
}

std::vector<std::string> gfn_BoxButtonTexts(int style) {
    QMessageBox box;
    const auto defs = ButtonsOf(style);
    PutButtons(box, defs);
    std::vector<std::string> texts;
    for (const auto& d : defs) {
        texts.push_back(box.button(d.Button)->text().toStdString());
    }
    return texts;
}

void QtMessagePresenter::Beep() {
    QApplication::beep();
}
