#pragma once
// The caption of a diagram button. The diagram's point size follows the zoom and the buttons'
// sizes are fixed by the panel layout, so a long caption (the module name "KZ-840RB" on a KZ
// slot button, a long unit name on a name button) can be wider than its button. Such a
// caption keeps its point size and is drawn condensed, down to kDgmMinStretch % of its
// letters' width, so that every letter stays readable: "KZ-840RA" and "KZ-840RB" differ only
// in the last one. A caption that does not fit even so is cut with "…" and carries its full
// text as tooltip.
#include <QFont>
#include <QString>

class QPushButton;

constexpr int kDgmMinStretch = 70;

// Shows caption on the button in font, narrowed or elided as above. The button must already
// have its size.
void gsb_SetDgmButtonText(QPushButton& b, const QString& caption, const QFont& font);
