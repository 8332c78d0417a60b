#include "ui/common/ControlCaption.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

#include "platform/RuntimeFault.h"

namespace {

constexpr int kFaultNoProperty = 438;
constexpr int kFaultNoControl = 730;

}  // namespace

void gsb_SetControlCaption(QObject* control, const QString& text) {
    if (control == nullptr) {
        throw RuntimeFault(kFaultSubscript, "Control does not exist");
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    } else {
        throw RuntimeFault(kFaultNoProperty, "Object doesn't support this property or method");
    }
}

bool gfn_IsMenuSeparator(QObject* item) {
    const auto* action = qobject_cast<QAction*>(item);
    return action != nullptr && (action->isSeparator() || action->text() == QStringLiteral("-"));
}

QObject* gfn_CtlArrayElement(const typCtlArray& controls, int index) {
    if (index < 0 || static_cast<size_t>(index) >= controls.size() ||
        controls[static_cast<size_t>(index)] == nullptr) {
        throw RuntimeFault(kFaultSubscript,
                           "Control array element '" + std::to_string(index) + "' doesn't exist");
    }
    return controls[static_cast<size_t>(index)];
}

void gsb_SetTabCaption(QTabBar& tabs, int tab, const QString& text) {
    if (tab < 1 || tab > tabs.count()) {
        throw RuntimeFault(kFaultSubscript, "Index out of bounds");
    }
    tabs.setTabText(tab - 1, text);
}

QObject* gfn_FormControl(QWidget& form, const QString& name) {
    QObject* control = form.findChild<QObject*>(name);
    if (control == nullptr) {
        throw RuntimeFault(kFaultNoControl, "Control '" + name.toStdString() + "' not found");
    }
    return control;
}
