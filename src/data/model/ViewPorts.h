#pragma once
// What the configuration model needs of the windows, as small interfaces: the diagram
// window (SF number labels, the zone list's control indexes, the zone lines) and the main
// window's status bar. The windows install their implementations; with nothing installed a
// call does nothing and a question gets the answer of an empty diagram. Tests install
// recorders, so the model runs without widgets.
#include <cstdint>
#include <string>

class IDiagramView {
  public:
    virtual ~IDiagramView() = default;
    // Renumbers the SF number labels after an SF unit was added (gsub_DspSFID).
    virtual void DspSFID() = 0;
    // The control index of the zone's picture in the diagram, 0 when it has none
    // (gfn_GetZoneImgIndex).
    virtual int16_t GetZoneImgIndex(int32_t SFId, int32_t SFSlotNo, int32_t SSNo) = 0;
    // The vertical position Y1, in twips, of the horizontal zone line with that control index.
    virtual float ZoneLineY1(int16_t ctlIdx) = 0;
};

class IStatusBarView {
  public:
    virtual ~IStatusBarView() = default;
    // Sets the text of a status-bar panel, counted from 1.
    virtual void SetPanelText(int16_t panel, const std::string& text) = 0;
};

// Installs a view; nullptr removes it. The caller keeps ownership.
void gsb_SetDiagramView(IDiagramView* view);
void gsb_SetStatusBarView(IStatusBarView* view);
// The installed views, nullptr when none is.
IDiagramView* gfn_DiagramView();
IStatusBarView* gfn_StatusBarView();

// The diagram services, forwarded to the installed view.
void gsub_DspSFID();
int16_t gfn_GetZoneImgIndex(int32_t SFId, int32_t SFSlotNo, int32_t SSNo);
// The Y1 of zone line ctlIdx; 0 with no diagram installed.
float gfn_ZoneLineY1(int16_t ctlIdx);
// Sets a status-bar panel's text, when a status bar is installed.
void gsb_SetStatusPanelText(int16_t panel, const std::string& text);
