#pragma once
#include <QString>

class QLabel;

// Shows a name in a label of fixed width: whole when it fits, else its start up to "…",
// with the whole name as the label's tooltip. A name that fits leaves no tooltip.
void gsb_SetNameLabel(QLabel& label, const QString& name);
