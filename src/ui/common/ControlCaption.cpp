#include "ui/common/ControlCaption.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

#include "platform/RuntimeFault.h"

namespace {

constexpr int kFaultNoProperty = 438;
constexpr int kFaultNoControl = 730;

// The width an option or check box gives its caption beside its indicator.
int fn_CaptionWidth(const QAbstractButton& button) {
    QStyleOptionButton opt;
    opt.initFrom(&button);
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&button) != nullptr
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &opt, &button).width();
}

// An option or check box drawn taller than one line breaks its caption between words, as the
// forms were drawn for: "Control input module" in a box two lines high and too narrow for it
// reads "Control input" over "module". A caption that fits, a box one line high, or a word
// that alone is too wide keep the caption as it is.
QString fn_Wrapped(const QAbstractButton& button, const QString& text) {
    if (qobject_cast<const QRadioButton*>(&button) == nullptr &&
        qobject_cast<const QCheckBox*>(&button) == nullptr) {
        return text;
    }
    const QFontMetrics fm(button.font());
    const int width = fn_CaptionWidth(button);
    // A box its form has not placed yet has no size of its own to wrap to.
    if (!button.testAttribute(Qt::WA_Resized) || fm.horizontalAdvance(text) <= width ||
        button.height() < 2 * fm.height() || text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.back() + ' ' + word) <= width) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines.size() * fm.height() <= button.height() ? lines.join(QLatin1Char('\n')) : text;
}

}  // namespace

void gsb_SetControlCaption(QObject* control, const QString& text) {
    if (control == nullptr) {
        throw RuntimeFault(kFaultSubscript, "Control does not exist");
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(fn_Wrapped(*button, text));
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
