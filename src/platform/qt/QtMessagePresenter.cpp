#include "platform/qt/QtMessagePresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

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

}  // namespace

int QtMessagePresenter::Show(const std::string& title, const std::string& text, int style) {
    QMessageBox box(IconOf(style), QString::fromStdString(title),
                    QString::fromStdString(text).replace(QChar('\r'), QChar('\n')));
    box.setWindowModality(Qt::ApplicationModal);
    const auto defs = ButtonsOf(style);
    QMessageBox::StandardButtons all;
    for (const auto& d : defs) {
        all |= d.Button;
    }
    box.setStandardButtons(all);
    box.setDefaultButton(defs.front().Button);
    const bool hasCancel = all.testFlag(QMessageBox::Cancel);
    box.setEscapeButton(hasCancel ? QMessageBox::Cancel : defs.front().Button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& d : defs) {
        if (d.Button == pressed) {
            return d.Result;
        }
    }
    return hasCancel ? kResultCancel : defs.front().Result;
}

void QtMessagePresenter::Beep() {
    QApplication::beep();
}
