// Redrawing the EQ response curve of one row in the per-band display: the nine band
// responses sampled, the points mapped and painted with the grid onto the picture, next to
// QPainter drawing the same number of precomputed device points in the same colours.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "RatioReporter.h"
#include "platform/EqBandResponse.h"
#include "settings/eq/EqCurve.h"
#include "settings/eq/EqCurvePaint.h"

namespace {

const QSize kPicture(336, 184);  // 5040 × 2760 twips

class ImagePlot : public IEqCurvePlot {
  public:
    void Plot(const std::vector<typEqPoint>& points) override {
        Image = gfn_RenderEqCurve(points, kPicture, Qt::white);
    }
    QImage Image;
};

void BM_RowRedraw(benchmark::State& state) {
    const clsPeakingEqResponse eq;
    ImagePlot plot;
    clsEqCurveView view(eq, plot);
    std::array<int32_t, 10> gains{-12, -8, -4, 0, 4, 8, 12, 6, -6, 0};
    for (auto _ : state) {
        gains[0] = -gains[0];  // another row each time, so every redraw computes
        view.sb_CtrlPhaseDiagram(gains, 0, false);
        benchmark::DoNotOptimize(plot.Image.constBits());
    }
}

void BM_PrecomputedPoints(benchmark::State& state) {
    typEqCurve curve;
    const clsPeakingEqResponse eq;
    sb_GainCalc(curve, {-12, -8, -4, 0, 4, 8, 12, 6, -6, 0}, eq);
    const QRect rect(QPoint(0, 0), kPicture);
    std::vector<std::pair<QPoint, QColor>> points;
    for (const auto& p : gfn_EqCurvePoints(curve, 0)) {
        points.emplace_back(gfn_EqCurveDevicePoint(rect, p.X, p.Y), gfn_EqBandColor(p.Band));
    }
    for (auto _ : state) {
        QImage image(kPicture, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QColor last;
        for (const auto& [pt, color] : points) {
            if (color != last) {
                painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap));
                last = color;
            }
            painter.drawPoint(pt);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_RowRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecomputedPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return gfn_RunWithRatio(argc, argv, "per-band row redraw", "BM_RowRedraw",
                            "QPainter on precomputed points", "BM_PrecomputedPoints");
}
