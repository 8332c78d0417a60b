#include "platform/qt/VbComboBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <algorithm>

#include "platform/RuntimeFault.h"

namespace {
constexpr int kFaultBadArgument = 380;
}

VbComboBox::VbComboBox(QWidget* parent) : QComboBox(parent) {
    // Qt chooses the first item added to an empty list; the forms expect no choice.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_Chosen && currentIndex() != -1) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(-1);
        }
    });
    // An emptied list has no choice left.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (count() == 0) {
            m_Chosen = false;
        }
    });
    connect(this, &QComboBox::activated, this, [this] {
        m_Chosen = true;
        if (Click) {
            Click();
        }
    });
}

void VbComboBox::SetListIndex(int32_t index) {
    if (index < -1 || index >= count()) {
        throw RuntimeFault(kFaultBadArgument, "Invalid property value");
    }
    m_Chosen = index >= 0;
    setCurrentIndex(index);
    if (Click) {
        Click();
    }
}

void VbComboBox::showPopup() {
    if (!m_Locked) {
        QComboBox::showPopup();
    }
}

void VbComboBox::keyPressEvent(QKeyEvent* event) {
    if (m_Locked) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void VbComboBox::wheelEvent(QWheelEvent* event) {
    if (m_Locked) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

int VbComboBox::EntriesShortfall() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const int field =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
            .width();
    const QFontMetrics fm(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        // The closed box draws its text a pixel in from either side of its field.
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)) + 2);
    }
    return std::max(0, widest - field);
}

void VbComboBox::WidenToEntries(int maxRight) {
    const int grow = std::min(EntriesShortfall(), maxRight - geometry().right());
    if (grow > 0) {
        resize(width() + grow, height());
    }
}
