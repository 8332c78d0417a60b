/*
 * Fits names into labels and tabs by measuring them in the widget's own font. Each routine finds
 * the pixels left for a name, then sets it whole or cut, with a tooltip or none. Widths are read
 * once, so a resize or font change needs a new call.
 */
#include "ui/common/NameLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <algorithm>

void gsb_SetNameLabel(QLabel& label, const QString& name) {
    gsb_SetNameLabel(label, name, QString());
}

void gsb_SetNameLabel(QLabel& label, const QString& name, const QString& lead) {
    const int margin = label.margin();
    const QFontMetrics metrics(label.font());
    // Without a line break lastIndexOf gives -1, and the whole lead is measured.
    const QString leadLine = lead.mid(lead.lastIndexOf(QLatin1Char('\n')) + 1);
    // Example: 200 wide, margin 4 and a lead of 12 leave 180.
    const int room = std::max(
        label.contentsRect().width() - 2 * margin - metrics.horizontalAdvance(leadLine), 0);
    const bool cut = metrics.horizontalAdvance(name) > room;
    label.setText(lead + (cut ? metrics.elidedText(name, Qt::ElideRight, room) : name));
    label.setToolTip(cut ? name : QString());
}

namespace {

// The pixels a tab of the bar takes beside its text, and those the tabs before first take,
// as the bar lays them out at their own widths.
std::pair<int, int> fn_TabRoom(QTabBar& bar, int first) {
    const bool expanding = bar.expanding();
    // Expanding tabs stretch to fill the bar, which would count spare space as padding.
    bar.setExpanding(false);
    int before = 0;
    for (int tab = 0; tab < first; ++tab) {
        before += bar.tabRect(tab).width();
    }
    const QString probe = QStringLiteral("M");
    // The probe text stays in the tab; gsb_SetNameTabs overwrites it with the first name.
    bar.setTabText(first, probe);
    const int around =
        bar.tabRect(first).width() - QFontMetrics(bar.font()).horizontalAdvance(probe);
    bar.setExpanding(expanding);
    return {around, before};
}

}  // namespace

void gsb_SetNameTabs(QTabBar& bar, int first, const QStringList& names) {
    if (names.isEmpty() || first + names.size() > bar.count()) {
        return;
    }
    const auto [around, before] = fn_TabRoom(bar, first);
    // Example: a bar of 600 with 120 before and three names gives 160 each; less 24 around the
    // text, 136 remain.
    const int share = std::max((bar.width() - before) / static_cast<int>(names.size()) - around, 0);
    const QFontMetrics metrics(bar.font());
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const bool cut = metrics.horizontalAdvance(name) > share;
        bar.setTabText(first + i, cut ? metrics.elidedText(name, Qt::ElideRight, share) : name);
        bar.setTabToolTip(first + i, cut ? name : QString());
    }
}
