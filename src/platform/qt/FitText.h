#pragma once
// A text fitted into a fixed room, as the diagram's buttons and the list grids' cells draw it.
// Sizes there are fixed by the layout, so a text can be wider than its room. Such a text keeps
// its point size and is drawn condensed, down to kMinFitStretch % of its letters' width, so that
// every letter stays readable ("Slot-10", "RM-8" in a narrow column, "KZ-840RA" next to
// "KZ-840RB"). A text that does not fit even so shows its start up to "…" (or its start and
// its end around "…", enmFitCut) in the most condensed font; the caller then gives the whole
// text as tooltip.
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPainter;
class QRectF;

constexpr int kMinFitStretch = 70;

struct typFitText {
    QFont Font;
    QString Text;
    bool Cut = false;  // Text is the start of the text and "…"
};

// Where a text that does not fit even condensed gives way: at its end ("Fire door of the ea…"),
// or in its middle, so that its end shows too; a path then keeps its file name, what tells
// two devices of one folder apart ("/dev/serial/by-…/usb-0403_6001-if00-port0").
enum class enmFitCut { End, Middle };

// How wide text is drawn in font, in pixels.
using FitMeasure = std::function<int(const QFont& font, const QString& text)>;

// The advance of the text in the font's metrics.
int gfn_FitAdvance(const QFont& font, const QString& text);

// Fits text into room pixels as above, measuring with measure and cutting where cut says.
typFitText gfn_FitText(const QFont& font, const QString& text, int room,
                       const FitMeasure& measure = gfn_FitAdvance, enmFitCut cut = enmFitCut::End);

// Draws text fitted into rect with the painter's pen, aligned by flags; the fit drawn.
typFitText gfn_DrawFitText(QPainter& painter, const QRectF& rect, int flags, const QFont& font,
                           const QString& text);

// Fits the text a label holds into the label's width, as above: its font condensed where
// needed, or its start and "…" with the whole text as the label's tooltip.
void gsb_FitLabelText(QLabel& label);

// Fits a row of labels that belong together (the bands of an equaliser) as above, each into
// its own width, and then draws all of them in the most condensed font that any of them
// needed, so that none looks smaller than the others: "125Hz" needing 90 % and "80Hz" none
// puts all of them at 90 %.
void gsb_FitLabelTexts(const std::vector<QLabel*>& labels);
