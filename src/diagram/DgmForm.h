#pragma once
// frmMainChild as data: the canvas, the viewport, the two scroll bars and every control
// array of the diagram (see DgmControls.h). The one instance is g_MainChild; the Qt view
// draws it and the layout routines write it.
#include <cstdint>

#include "diagram/DgmControls.h"

// The bars of the diagram window.
enum class enmDgmBar : uint8_t { None, Horizontal, Vertical };

// The Change events of the diagram window's two bars, which the window installs when it loads.
struct typDgmScrollChange {
    void (*Horizontal)() = nullptr;
    void (*Vertical)() = nullptr;
};
typDgmScrollChange& gfn_DgmScrollChange();

// A scroll bar with 16-bit Min, Max, Value and page steps. Value stays inside Min..Max when
// the range changes; every change of Value runs the Change event of the window's bar it is.
class DgmScrollBar {
  public:
    DgmScrollBar() = default;
    explicit DgmScrollBar(enmDgmBar bar) : m_Bar(bar) {}
    int16_t Min() const { return m_Min; }
    int16_t Max() const { return m_Max; }
    int16_t Value() const { return m_Value; }
    int16_t LargeChange = 1;
    int16_t SmallChange = 1;
    bool Enabled = true;
    void SetRange(int16_t min, int16_t max);
    void SetValue(int16_t value);

  private:
    enmDgmBar m_Bar = enmDgmBar::None;
    int16_t m_Min = 0;
    int16_t m_Max = 0;
    int16_t m_Value = 0;
};

// A plain rectangle of the window (canvas, viewport, title picture), twips.
struct DgmBox {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = false;
};

struct typMainChild {
    typMainChild();
    // Puts every array back to its template alone and the window to its design state.
    void Reset();

    DgmBox picMain;   // viewport
    DgmBox picBase;   // canvas, 45000 x 90000
    DgmBox picTitle;  // title picture
    DgmScrollBar scbH{enmDgmBar::Horizontal};
    DgmScrollBar scbV{enmDgmBar::Vertical};

    // Unit panels.
    DgmArray picKZBase, linKZUpper, linKZLeft, linKZRight, linKZLower, cmdKZ;
    DgmArray picSFBase, linSFUpper, linSFLeft, linSFRight, linSFLower, cmdSF, lblSfId;
    // KZ-side items.
    DgmArray imgRM, linRMH, linRMV, txtRM, imgRMB, lblRM;
    DgmArray imgMusic, linMusicH, linMusicV, txtMusic, imgMusicB;
    // SF-side items.
    DgmArray imgSAmp, linSAmp, txtSAmp;
    DgmArray imgAmp, linAmp, txtAmp;
    DgmArray imgZone, linZoneH, linZoneV, txtZone;
    DgmArray lblCIn, lblCOut;
    DgmArray lblWatariSA, lblWatariA, linWatariSA, linWatariA;
    // Hover frame: single controls, red, hidden until an item is framed.
    DgmCtl shpEnclose, linEncloseV, linEncloseH, linEncloseH1;

    // Every array, in drawing order from back to front (panels, lines, pictures, windowed
    // controls); the hover frame goes on top of them.
    std::vector<DgmArray*> Arrays();
};

extern typMainChild g_MainChild;

// Colours (BGR).
inline constexpr int32_t kDgmRed = 0x0000FF;
inline constexpr int32_t kDgmBlue = 0xFF0000;
inline constexpr int32_t kDgmBlack = 0x000000;
inline constexpr int32_t kDgmWhite = 0xFFFFFF;
