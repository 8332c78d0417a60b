#pragma once
// Draws the pages of the paginator with QPainter. The painter works in twips: the caller
// scales it from its device (1440 dots per inch for the PDF writer, the printer's resolution
// for the preview). Fonts are sized in twips too, so a report looks the same on every
// device.
#include <QFont>
#include <QPainter>

#include "print/engine/Paginator.h"

// The installed face of a report face, from the one table below: the proportional Gothic of
// the report look and the fixed-pitch Gothic of the set texts.
QFont gfn_RptQFont(const RptFont& font);

// The name of the installed family that stands for a report face.
const char* gfn_RptFaceFamily(RptFace face);

void gsb_RenderReportPage(QPainter& painter, const RptPage& page);
