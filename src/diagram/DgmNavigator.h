#pragma once
// The navigator frmView as data: the miniature of the KZ and SF panels at 1 : g_NaviScale of
// the 100 % layout and the red frame shpDsp over the part of the canvas that the diagram
// window shows. Positions are twips inside the navigator's picture box. The two operations
// below do nothing while the navigator is closed (g_ViewOpen 0); the Qt window draws the
// record and repaints when told.
#include <array>
#include <cstdint>
#include <string>

#include "diagram/DgmControls.h"

struct typNavigator {
    float PicWidth = 0;
    float PicHeight = 0;
    float WinWidth = 4275;
    float WinHeight = 2520;
    // Seven KZ units and eight SF units, as many as a project can hold.
    std::array<DgmCtl, 7> shpKZ;
    std::array<DgmCtl, 7> lblKZ;
    std::array<DgmCtl, 8> shpSF;
    std::array<DgmCtl, 8> lblSF;
    DgmCtl shpDsp;
};

extern typNavigator g_Navigator;

// Puts the miniature into its design state (element i at Top 120 + 240 i, all hidden).
void gsb_InitNavigator();

class IDgmNavigatorView {
  public:
    virtual ~IDgmNavigatorView() = default;
    virtual void Changed() = 0;
};
// Installs the open navigator window; nullptr when it closes.
void gsb_SetDgmNavigatorView(IDgmNavigatorView* view);
IDgmNavigatorView* gfn_DgmNavigatorView();

void gsb_BldDspArea();
void gsb_SetDspArea();
// A press at X, Y of the picture box scrolls the diagram so that the frame centres there.
void frmView_MouseDown(float X, float Y);
