#pragma once
// The EQ dialog's response curve without a painter: sampling each band's response at fixed
// frequencies, adding the bands up in dB, mapping frequency to x on a piecewise octave scale
// and dB to y linearly, and deciding when a row must be computed and plotted again.
//
// The picture's scale is 21200 units wide and 36000 high, origin top left; y = 18000 - 1000
// × dB, so 0 dB is the middle line and ±18 dB the edges. One computation samples 578
// frequencies per band; a plot walks the same segments with each segment's end included,
// 588 points per band. For example a row with 1 kHz at +12 dB and the rest 0 peaks at the
// point (10600, 6000), band 5's colour in the per-band display.
//
// A bypassed row is drawn flat once: further requests for bypassed rows neither compute nor
// plot until a row that is not bypassed is computed, or a forced redraw (the display button)
// plots the flat tables again.
#include <array>
#include <cstdint>
#include <vector>

class IEqBandResponse;

inline constexpr std::array<double, 9> kEqBandFreq{80,   125,  250,  500,  1000,
                                                   2000, 4000, 8000, 12000};
inline constexpr double kEqBandQ = 3.5;
inline constexpr int32_t kEqCurveMaxHz = 28000;
inline constexpr int32_t kEqScaleW = 21200;
inline constexpr int32_t kEqScaleH = 36000;
inline constexpr int32_t kEqScaleMid = kEqScaleH / 2;

struct typEqSeg {
    int32_t Start;
    int32_t End;
    int32_t Step;
};
inline constexpr std::array<typEqSeg, 10> kEqSegs{{{32, 63, 1},
                                                   {63, 125, 1},
                                                   {125, 250, 1},
                                                   {250, 500, 5},
                                                   {500, 1000, 10},
                                                   {1000, 2000, 20},
                                                   {2000, 4000, 40},
                                                   {4000, 8000, 80},
                                                   {8000, 16000, 100},
                                                   {16000, 28000, 400}}};

// The band colours as 0xRRGGBB; the combined curve takes band 0's.
inline constexpr std::array<uint32_t, 9> kEqBandColor{
    0x00FFFF, 0xC0FFFF, 0x00FF00, 0xC0FFC0, 0xFFFF00, 0xFFFFC0, 0xFF8000, 0xFFE0C0, 0xFF0000};

// 0 one curve per band, 1 the combined curve; kept for the program's run.
extern int16_t g_EqCurveMode;

// x of a frequency in Hz; 0 below 32 Hz and above 32 kHz.
int32_t fn_GetXPos(double f);

struct typEqCurve {
    std::array<std::vector<double>, 9> Band;  // dB by whole Hz, 0 to 28000
    std::vector<double> Sum;
};

// Fills the tables for nine gains; the number of samples per band.
int32_t sb_GainCalc(typEqCurve& curve, const std::array<int32_t, 10>& gains,
                    const IEqBandResponse& response);

struct typEqPoint {
    int32_t X;
    int32_t Y;
    int16_t Band;  // whose colour the point takes
};

// The points of a plot in the display mode.
std::vector<typEqPoint> gfn_EqCurvePoints(const typEqCurve& curve, int16_t mode);

struct typEqGridLine {
    int32_t X1, Y1, X2, Y2;
    uint32_t Color;  // 0xRRGGBB; kEqGridWindowColor for the window background colour
};
inline constexpr uint32_t kEqGridWindowColor = 0xFFFFFFFFu;
// The background grid, drawn once per opening.
std::vector<typEqGridLine> gfn_EqGridLines();

// Where the points go.
class IEqCurvePlot {
  public:
    virtual ~IEqCurvePlot() = default;
    virtual void Plot(const std::vector<typEqPoint>& points) = 0;
};

class clsEqCurveView {
  public:
    clsEqCurveView(const IEqBandResponse& response, IEqCurvePlot& plot);

    // A row shown: its nine gains (element 9 unused) and bypass.
    void sb_CtrlPhaseDiagram(const std::array<int32_t, 10>& gains, int32_t bypass, bool force);
    // The display button: the other mode, and the row (when there is one) plotted again.
    void cmdEqDsp_Click(const std::array<int32_t, 10>* gains, int32_t bypass);

    const typEqCurve& Curve() const { return m_Curve; }
    bool FlatDrawn() const { return m_FlatDrawn; }
    int32_t Computations() const { return m_Computations; }

  private:
    void Compute(const std::array<int32_t, 10>& gains);
    void sb_GainDsp();

    const IEqBandResponse& m_Response;
    IEqCurvePlot& m_Plot;
    typEqCurve m_Curve;
    bool m_FlatDrawn = false;
    int32_t m_Computations = 0;
};
