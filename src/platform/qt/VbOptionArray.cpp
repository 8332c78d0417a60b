/*
 * Joins radio buttons into one indexed group. A button's clicked signal becomes Click with its
 * position in the vector, while its toggled signal, raised by user and code alike, moves the
 * group's Tab stop. Access by index goes through one range check.
 */
#include "platform/qt/VbOptionArray.h"

#include <QRadioButton>

#include "platform/RuntimeFault.h"

VbOptionArray::VbOptionArray(std::vector<QRadioButton*> buttons, QObject* parent)
    : QObject(parent), m_Buttons(std::move(buttons)) {
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        connect(m_Buttons[i], &QRadioButton::clicked, this, [this, i] {
            if (Click) {
                Click(static_cast<int16_t>(i));
            }
        });
        connect(m_Buttons[i], &QRadioButton::toggled, this, [this] { KeepTabOnChosen(); });
    }
    KeepTabOnChosen();
}

void VbOptionArray::KeepTabOnChosen() {
    QRadioButton* stop = nullptr;
    for (QRadioButton* b : m_Buttons) {
        // The first option not hidden stands in until a checked one replaces it: with 0 hidden, 1
        // unchecked and 2 checked, stop goes from 1 to 2.
        if (!b->isHidden() && (stop == nullptr || b->isChecked())) {
            stop = b;
        }
        if (stop != nullptr && stop->isChecked()) {
            break;
        }
    }
    // A click still gives any option the focus; only Tab passes the unchosen ones by.
    for (QRadioButton* b : m_Buttons) {
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int16_t VbOptionArray::Count() const {
    return static_cast<int16_t>(m_Buttons.size());
}

QRadioButton* VbOptionArray::Element(int16_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_Buttons.size()) {
        throw RuntimeFault(kFaultSubscript,
                           "Control array element '" + std::to_string(index) + "' doesn't exist");
    }
    return m_Buttons[static_cast<size_t>(index)];
}

bool VbOptionArray::Value(int16_t index) const {
    return Element(index)->isChecked();
}

void VbOptionArray::SetValue(int16_t index) {
    Element(index)->setChecked(true);
    // setChecked emits toggled but not clicked, so Click is called here, even when the option was
    // already chosen.
    if (Click) {
        Click(index);
    }
}
