#pragma once
// Draws the pages of the paginator with QPainter. The painter works in twips: the caller
// scales it from its device (1440 dots per inch for the PDF writer, the printer's resolution
// for the preview). Fonts are sized in twips too, so a report looks the same on every
// device.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "print/engine/Paginator.h"

// The installed face of a report face, from the one table below: the proportional Gothic of
// the report look and the fixed-pitch Gothic of the set texts.
QFont gfn_RptQFont(const RptFont& font);

// The name of the installed family that stands for a report face.
const char* gfn_RptFaceFamily(RptFace face);

// The room a text takes in a report font, in twips, as a reader sees it printed: the advance
// of its widest line, and from the top of its first line down to the lowest letter of its
// lines, one under the other (split at CR LF, as the renderer draws them).
QSizeF gfn_RptTextExtent(const RptFont& font, const std::string& text);

// One line as the renderer draws it in a box of that width: the line itself when it fits,
// otherwise cut at the right with an ellipsis, so that a reader sees that text is missing.
QString gfn_RptFitLine(const QFont& font, const std::string& line, int32_t width);
QString gfn_RptFitLine(const QFontMetricsF& metrics, const QString& line, int32_t width);

// The ink of each drawn line of a text (a label or text box), in twips on the paper, where
// the renderer puts it: in its box by its alignment, moved into its room (the cell of
// RptDrawItem::Room: the box less the rules around it and the gaps beside them) where the
// box would bring it closer to a rule, and cut with an ellipsis only when it is wider than
// the narrower of box and room.
std::vector<QRectF> gfn_RptTextInk(const RptDrawItem& it);

// Draws pages straight on the painter, as a PDF writer takes them fastest: every text at a
// point worked out from its font's metrics, the painter's font and pen set only when they
// change, and a clip only around what would otherwise leave its box or band.
//
// Each item of a page is clipped to its band, and a text to its box as well, but almost
// nothing drawn reaches out of them; a clip costs the writer a saved and restored graphics
// state, so the renderer proves an item inside instead. Worked example: a right-aligned "12"
// in a box at x 2000, 600 wide, in a 9 pt font where "12" advances 200 twips. Its baseline
// starts at 2000 + 600 - 200 = 2400, one ascent below the box's top; the ink of its letters
// (the font's glyph boxes) lies inside the box and the band, so it is drawn with no clip. A
// name wider than its box is cut with an ellipsis first, and then fits as well. A line whose
// ink would cross the box or band (a box lower than its letters, a band sliced at a page's
// foot) is drawn under the clip. Lines follow one another by the font's line spacing in
// whole twips. A filled rectangle or an upright rule is cut to its band by drawing only its
// part inside it. A line with control characters, combining marks, pairs of code units or
// right-to-left letters is rare; it is laid out in a text rectangle under the clip.
//
// Font metrics, glyph boxes, text advances and decoded pictures stay cached for the
// renderer's life: keep one renderer for all the pages of a report.
class RptPageRenderer {
  public:
    explicit RptPageRenderer(QPainter& painter);
    ~RptPageRenderer();
    RptPageRenderer(const RptPageRenderer&) = delete;
    RptPageRenderer& operator=(const RptPageRenderer&) = delete;

    // Draws one page. What the painter had set before is not relied on.
    void Render(const RptPage& page);

  private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// One page with a renderer of its own.
void gsb_RenderReportPage(QPainter& painter, const RptPage& page);
