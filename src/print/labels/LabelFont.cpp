#include "print/labels/LabelFont.h"

#include <QFontMetricsF>
#include <cmath>

#include "data/app/Guard.h"
#include "platform/RuntimeFault.h"
#include "platform/SeamRegistry.h"
#include "print/engine/ReportRenderer.h"

namespace {

LabelHeightProbe& Probe() {
    static LabelHeightProbe probe;
    return probe;
}

// The program measures labels with the font's metrics; tests put a probe of their own here.
const SeamDecl kLabelProbeSeam{kSeamAtStart, {"gsb_SetLabelHeightProbe"}, [] { return !Probe(); }};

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
        if (Probe()) {
            return Probe()(name, size, bold);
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
    return static_cast<bool>(Probe());
}

void gsb_SetLabelHeightProbe(LabelHeightProbe probe) {
    Probe() = std::move(probe);
}
