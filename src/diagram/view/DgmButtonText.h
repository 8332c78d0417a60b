#pragma once
// The caption of a diagram button. The diagram's point size follows the zoom and the buttons'
// sizes are fixed by the panel layout, so a long caption (the module name "KZ-840RB" on a KZ
// slot button, a long unit name on a name button) can be wider than its button. Such a
// caption is fitted as gfn_FitText fits a text (condensed, then cut with "…"): "KZ-840RA" and
// "KZ-840RB" differ only in the last letter. A cut caption carries its full text as tooltip.
#include <QFont>
#include <QString>

class QPushButton;

// Shows caption on the button in font, narrowed or elided as above. The button must already
// have its size.
void gsb_SetDgmButtonText(QPushButton& b, const QString& caption, const QFont& font);
