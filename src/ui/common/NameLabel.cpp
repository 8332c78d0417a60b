#include "ui/common/NameLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

void gsb_SetNameLabel(QLabel& label, const QString& name) {
    gsb_SetNameLabel(label, name, QString());
}

void gsb_SetNameLabel(QLabel& label, const QString& name, const QString& lead) {
    const int margin = label.margin();
    const QFontMetrics metrics(label.font());
    const QString leadLine = lead.mid(lead.lastIndexOf(QLatin1Char('\n')) + 1);
    const int room = std::max(
        label.contentsRect().width() - 2 * margin - metrics.horizontalAdvance(leadLine), 0);
    const bool cut = metrics.horizontalAdvance(name) > room;
    label.setText(lead + (cut ? metrics.elidedText(name, Qt::ElideRight, room) : name));
    label.setToolTip(cut ? name : QString());
}
