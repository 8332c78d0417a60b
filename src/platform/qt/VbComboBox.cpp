/*
 * A combo box that starts without a choice, calls Click for choices made by the user or by code,
 * can be locked against input, and fits its closed text to the room it has. ClosedText does the
 * fitting for both sb_FitTip, which offers the whole text as a tip when it was cut, and
 * paintEvent, which draws the result. Changes of choice, entries, size or fitting mode refresh the
 * tip.
 */
#include "platform/qt/VbComboBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>

#include "platform/RuntimeFault.h"

namespace {
constexpr int kFaultBadArgument = 380;
}

VbComboBox::VbComboBox(QWidget* parent) : QComboBox(parent) {
    // Qt chooses the first item added to an empty list; the forms expect no choice.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        // Until something has been chosen, the index Qt sets by itself is taken back, with signals
        // blocked so that no change is announced.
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
    connect(this, &QComboBox::currentIndexChanged, this, [this] { sb_FitTip(); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { sb_FitTip(); });
}

void VbComboBox::SetListIndex(int32_t index) {
    if (index < -1 || index >= count()) {
        throw RuntimeFault(kFaultBadArgument, "Invalid property value");
    }
    m_Chosen = index >= 0;
    setCurrentIndex(index);
    // Qt sends activated only for the user's choices, so Click is called here, even when the index
    // stays the same.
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
        // An ignored event goes on to the parent, so a scrolling parent can still use the wheel.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

int VbComboBox::ClosedRoom() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The closed box draws its text a pixel in from either side of its field.
    return field.width() - 2;
}

int VbComboBox::EntriesShortfall() const {
    const QFontMetrics fm(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
    }
    return std::max(0, widest - ClosedRoom());
}

void VbComboBox::WidenToEntries(int maxRight) {
    // With 40 pixels missing but only 25 left before maxRight, the box grows by 25; it is never
    // made narrower.
    const int grow = std::min(EntriesShortfall(), maxRight - geometry().right());
    if (grow > 0) {
        resize(width() + grow, height());
    }
}

void VbComboBox::KeepEnd(const QString& end) {
    m_KeptEnd = end;
    sb_FitTip();
    update();
}

void VbComboBox::CutPathsInMiddle() {
    m_Cut = enmFitCut::Middle;
    sb_FitTip();
    update();
}

typFitText VbComboBox::ClosedText(int index) const {
    const QString text = index < 0 ? currentText() : itemText(index);
    const QString& end = m_KeptEnd;
    // Fitted as a whole when there is no end to keep, the text ends differently, or nothing stands
    // in front of the end.
    if (end.isEmpty() || text.size() <= end.size() || !text.endsWith(end)) {
        return gfn_FitText(font(), text, ClosedRoom(), gfn_FitAdvance, m_Cut);
    }
    // The start is fitted in front of the end, which is measured and drawn with it.
    typFitText fit = gfn_FitText(
        font(), text.chopped(end.size()), ClosedRoom(),
        [&end](const QFont& f, const QString& start) { return gfn_FitAdvance(f, start + end); },
        m_Cut);
    fit.Text += end;
    return fit;
}

void VbComboBox::sb_FitTip() {
    // While m_FitTip is false, a tip already present was not set here and stays.
    if (!m_FitTip && !toolTip().isEmpty()) {
        return;
    }
    m_FitTip = ClosedText().Cut;
    setToolTip(m_FitTip ? currentText() : QString());
}

void VbComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    sb_FitTip();
}

void VbComboBox::paintEvent(QPaintEvent* event) {
    const typFitText fit = ClosedText();
    // The base class can paint when fitting changed neither text nor font; an editable box shows
    // its text in its line edit.
    if (isEditable() || (fit.Text == currentText() && fit.Font == font())) {
        QComboBox::paintEvent(event);
        return;
    }
    // As the base class paints the closed box, with the fitted text in its font.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Only the style option gets the fitted text; the entry itself stays whole for currentText and
    // the tip.
    opt.currentText = fit.Text;
    painter.setFont(fit.Font);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
