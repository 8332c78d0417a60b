#pragma once
#include <QString>
#include <QStringList>

class QLabel;
class QTabBar;

// Shows a name in a label of fixed width: whole when it fits, else its start up to "…",
// with the whole name as the label's tooltip. A name that fits leaves no tooltip.
void gsb_SetNameLabel(QLabel& label, const QString& name);

// The same for a name that follows a lead text on its line: lead may hold lines of its own
// above ("Title\n    " puts the name, indented, under a title), and the name takes what its
// line leaves of the label's width.
void gsb_SetNameLabel(QLabel& label, const QString& name, const QString& lead);

// Names on the tabs of a bar from first on (the tabs exist): they share evenly what the tabs
// before first leave of the bar's width, and a name longer than its share shows its start
// up to "…", with the whole name as the tab's tooltip.
void gsb_SetNameTabs(QTabBar& bar, int first, const QStringList& names);
