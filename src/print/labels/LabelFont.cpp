#include "print/labels/LabelFont.h"

#include <QFontMetricsF>
#include <cmath>

#include "data/app/Guard.h"
#include "platform/RuntimeFault.h"
#include "platform/Seam.h"
#include "print/engine/ReportRenderer.h"

namespace {

// The program measures labels with the font's metrics; tests put a probe of their own here.
clsSeam<LabelHeightProbe> g_LabelProbe{
    kSeamAtStart, {"gsb_SetLabelHeightProbe"}, [](const LabelHeightProbe& p) { return !p; }};

}  // namespace

RptFont gfn_LabelFont(const std::string& name, int16_t size, bool bold) {
    RptFont font;
    font.Family = name;
    font.Size = size;
    font.Bold = bold;
    return font;
}

int16_t fn_GetTextHeight(const std::string& name, int16_t size, bool bold) {
    return gfn_Guard("fn_GetTextHeight", int16_t{0}, [&]() -> int16_t {
        if (const LabelHeightProbe& probe = g_LabelProbe.Get(); probe) {
            return probe(name, size, bold);
        }
        if (size <= 0) {
            throw RuntimeFault(kFaultInternal, "Invalid font size.");
        }
        const QFontMetricsF metrics(gfn_RptQFont(gfn_LabelFont(name, size, bold)));
        // Two lines measured as one block, halved: the spacing of one line.
        const double twoLines = metrics.lineSpacing() + metrics.height();
        return static_cast<int16_t>(std::nearbyint(twoLines / 2 + 0.5));
    });
}

bool gfn_LabelHeightProbed() {
    return static_cast<bool>(g_LabelProbe.Get());
}

void gsb_SetLabelHeightProbe(LabelHeightProbe probe) {
    g_LabelProbe.Fill(std::move(probe));
}
