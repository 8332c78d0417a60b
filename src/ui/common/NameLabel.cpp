#include "ui/common/NameLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

void gsb_SetNameLabel(QLabel& label, const QString& name) {
    const int margin = label.margin();
    const int room = std::max(label.contentsRect().width() - 2 * margin, 0);
    const QFontMetrics metrics(label.font());
    const bool cut = metrics.horizontalAdvance(name) > room;
    label.setText(cut ? metrics.elidedText(name, Qt::ElideRight, room) : name);
    label.setToolTip(cut ? name : QString());
}
