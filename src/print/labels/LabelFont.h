#pragma once
// The line height of the key-label font as the report renderer prints it. The renderer
// draws in twips with fonts sized in twips, so the height of one line in twips is the line
// spacing of that font: the same on the preview, the printer and the PDF writer. Tests
// inject their own heights to reach every box rule.
#include <cstdint>
#include <functional>
#include <string>

#include "print/engine/ReportLayout.h"

// The label font of the sheet: the named family at size points, bold as asked.
RptFont gfn_LabelFont(const std::string& name, int16_t size, bool bold);

// The height in twips of one printed line of the font, rounded half to even; 0 after a
// failure (reported with message 0/102 "fn_GetTextHeight").
int16_t fn_GetTextHeight(const std::string& name, int16_t size, bool bold);

using LabelHeightProbe = std::function<int16_t(const std::string&, int16_t, bool)>;
// Replaces the measurement; an empty probe restores it.
void gsb_SetLabelHeightProbe(LabelHeightProbe probe);
// Whether a probe replaces the measurement.
bool gfn_LabelHeightProbed();
