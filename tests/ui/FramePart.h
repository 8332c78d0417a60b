#pragma once
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

// Where a frame's style puts a part of the frame (its caption, its line) for its caption.
inline QRect gfn_FramePart(const QGroupBox& frame, QStyle::SubControl part) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&frame);
    opt.text = frame.title();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &opt, part, &frame);
}
