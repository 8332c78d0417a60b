/*
 * Turns the gains of the EQ bands into curve points and grid lines in the units of the scale.
 * sb_GainCalc fills one table per band and their sum, indexed by frequency in Hz;
 * gfn_EqCurvePoints maps those tables to points. clsEqCurveView joins the two, keeps the last
 * curve and saves work while the EQ is bypassed.
 */
#include "settings/eq/EqCurve.h"

#include <cmath>

#include "platform/EqBandResponse.h"
#include "platform/IndexCast.h"

// 0 plots the nine bands separately, any other value their sum. It is global, so a switch applies
// to every view at its next plot.
int16_t g_EqCurveMode = 0;

namespace {

// The octave segments of the x scale: lower frequency a and its x b. The first two are a
// little short of an octave, so x steps at 63 and 125 Hz; that is part of the scale.
struct typXSeg {
    double Low;
    double High;
    double X;
};
// Each segment is 2400 units wide for a full octave. At 63 Hz the first one reaches -1400 + 2400 *
// 31 / 32 = 925, while the next starts from 1000.
constexpr std::array<typXSeg, 10> kXSegs{{{32, 63, -1400},
                                          {63, 125, 1000},
                                          {125, 250, 3400},
                                          {250, 500, 5800},
                                          {500, 1000, 8200},
                                          {1000, 2000, 10600},
                                          {2000, 4000, 13000},
                                          {4000, 8000, 15400},
                                          {8000, 16000, 17800},
                                          {16000, 32000, 20200}}};

// Walks every segment's samples; includeEnd adds each segment's end frequency.
template <class F>
void sb_WalkSegments(bool includeEnd, F&& visit) {
    for (const auto& seg : kEqSegs) {
        const int32_t last = includeEnd ? seg.End : seg.End - 1;
        for (int32_t f = seg.Start; f <= last; f += seg.Step) {
            visit(f);
        }
    }
}

int32_t fn_Y(double db) {
    return static_cast<int32_t>(std::lround(kEqScaleMid - 1000.0 * db));
}

}  // namespace

int32_t fn_GetXPos(double f) {
    if (f < 32.0 || f > 32000.0) {
        return 0;
    }
    for (std::size_t i = 0; i < kXSegs.size(); ++i) {
        const auto& seg = kXSegs[i];
        // A shared limit belongs to the lower segment, and 32 Hz is let in by the test for i == 0.
        // Within a segment x is linear in f: 1500 Hz gives 10600 + 2400 * 500 / 1000 = 11800.
        if (f <= seg.High && (i == 0 || f > seg.Low)) {
            // nearbyint rounds halves to even in the default rounding mode.
            return static_cast<int32_t>(std::nearbyint(seg.X + 2400.0 * (f - seg.Low) / seg.Low));
        }
    }
    // Reached by a NaN, which passes the range test because comparisons with it are false.
    return 0;
}

int32_t sb_GainCalc(typEqCurve& curve, const std::array<int32_t, 10>& gains,
                    const IEqBandResponse& response) {
    // Sum is cleared on each run because the bands are added into it. The extra element makes
    // kEqCurveMaxHz itself a valid index.
    curve.Sum.assign(gfn_Index(kEqCurveMaxHz + 1), 0.0);
    int32_t samples = 0;
    for (int32_t j = 0; j < 9; ++j) {
        auto& band = curve.Band[gfn_Index(j)];
        band.resize(gfn_Index(kEqCurveMaxHz + 1), 0.0);
        // Restarted for each band, so the result is the number of samples of one band, not of all
        // nine.
        samples = 0;
        sb_WalkSegments(false, [&](int32_t f) {
            const double r =
                response.responseDb(kEqBandFreq[gfn_Index(j)], gains[gfn_Index(j)], kEqBandQ, f);
            band[gfn_Index(f)] = r;
            curve.Sum[gfn_Index(f)] += r;
            ++samples;
        });
    }
    return samples;
}

std::vector<typEqPoint> gfn_EqCurvePoints(const typEqCurve& curve, int16_t mode) {
    std::vector<typEqPoint> out;
    if (curve.Sum.empty()) {
        return out;
    }
    auto walk = [&](const std::vector<double>& table, int16_t band) {
        sb_WalkSegments(true, [&](int32_t f) {
            out.push_back({fn_GetXPos(f), fn_Y(table[gfn_Index(f)]), band});
        });
    };
    if (mode != 0) {
        walk(curve.Sum, 0);
    } else {
        for (int16_t i = 0; i < 9; ++i) {
            walk(curve.Band[gfn_Index(i)], i);
        }
    }
    return out;
}

std::vector<typEqGridLine> gfn_EqGridLines() {
    constexpr uint32_t grid = 0x008080;
    constexpr uint32_t outer = 0xFFFF80;
    std::vector<typEqGridLine> out;
    for (int32_t y = 0; y <= kEqScaleH - 2000; y += 2000) {
        out.push_back({0, y, kEqScaleW, y, grid});
    }
    out.push_back({0, kEqScaleH - 100, kEqScaleW, kEqScaleH - 100, grid});
    out.push_back({0, 0, 0, kEqScaleH, grid});
    // From 5800 to 17800 these are the places fn_GetXPos gives for 250, 500, 1000, 2000, 4000 and
    // 8000 Hz.
    for (const int32_t x : {3400, 5800, 8200, 10600, 13000, 15400, 17800, 21160}) {
        out.push_back({x, 0, x, kEqScaleH, grid});
    }
    for (const int32_t x : {1672, 19000}) {
        out.push_back({x, 0, x, kEqScaleH, outer});
    }
    out.push_back({0, kEqScaleMid, kEqScaleW, kEqScaleMid, kEqGridWindowColor});
    out.push_back({kEqScaleW / 2, 0, kEqScaleW / 2, kEqScaleH, kEqGridWindowColor});
    return out;
}

clsEqCurveView::clsEqCurveView(const IEqBandResponse& response, IEqCurvePlot& plot)
    : m_Response(response), m_Plot(plot) {}

void clsEqCurveView::Compute(const std::array<int32_t, 10>& gains) {
    sb_GainCalc(m_Curve, gains, m_Response);
    ++m_Computations;
}

// The computed curve plotted in the display mode.
void clsEqCurveView::sb_GainDsp() {
    m_Plot.Plot(gfn_EqCurvePoints(m_Curve, g_EqCurveMode));
}

void clsEqCurveView::sb_CtrlPhaseDiagram(const std::array<int32_t, 10>& gains, int32_t bypass,
                                         bool force) {
    const bool bypassed = bypass == 1;
    if (!bypassed) {
        Compute(gains);
        m_FlatDrawn = false;
    } else if (!m_FlatDrawn) {
        Compute({});
    }
    // The flag is tested before it is set below, so the first bypassed call still plots its curve
    // of zero gains. Later ones compute nothing and plot again just when forced; without bypass
    // the flag is down and the plot is redone on each call.
    if (force || !m_FlatDrawn) {
        sb_GainDsp();
    }
    if (bypassed) {
        m_FlatDrawn = true;
    }
}

void clsEqCurveView::cmdEqDsp_Click(const std::array<int32_t, 10>* gains, int32_t bypass) {
    // The mode flips even when gains is null and nothing is plotted. With gains the plot is
    // forced, since a bypassed curve already drawn would otherwise stay in the old mode.
    g_EqCurveMode = static_cast<int16_t>(1 - g_EqCurveMode);
    if (gains != nullptr) {
        sb_CtrlPhaseDiagram(*gains, bypass, true);
    }
}
