#pragma once
// Draws the pages of the paginator with QPainter. The painter works in twips: the caller
// scales it from its device (1440 dots per inch for the PDF writer, the printer's resolution
// for the preview). Fonts are sized in twips too, so a report looks the same on every
// device.
#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <string>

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

void gsb_RenderReportPage(QPainter& painter, const RptPage& page);
