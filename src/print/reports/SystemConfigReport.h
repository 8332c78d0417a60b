#pragma once
// Report kind 29: the system diagram as page pictures. The caller (the page selection
// dialog) owns the pictures; the report shows the first count of them, at most ten, each at
// the top left of a printed page of its own.
#include <QImage>
#include <cstdint>
#include <vector>

#include "print/engine/ReportLayout.h"

// Builds and shows the report; the result of a report builder (ReportBuilders.h).
int16_t gfn_PrintSystemConfig(const std::vector<QImage>& pictures, int16_t count);

// The layout: ten image controls in a detail section of 6840 twips.
RptLayout gfn_LayoutSystemConfig();

// Puts picture k (k from 0) k page heights below the top of the detail section, as large as
// the first image control; the controls of missing pictures are hidden with no size. The
// page height is the one the paginator gives A4 landscape with the layout's margins, so
// every picture starts a page.
void sb_SetPicture(RptLayout& layout, const std::vector<QImage>& pictures, int16_t count);
