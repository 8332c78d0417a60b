#pragma once
// The diagram window's own events on the model: load, fitting to the window, scrolling,
// the pointer resets and closing.
#include <cstdint>

// Sets the scroll bounds (the extents only while a project is named) and hooks the bars'
// change events to the canvas.
void frmMainChild_Load();
// Fits viewport, bars and canvas to an inner size in twips; nothing while minimised.
void frmMainChild_Resize(int32_t innerWidth, int32_t innerHeight, bool minimised);
void frmMainChild_ScrollH();
void frmMainChild_ScrollV();
// The mouse wheel over the diagram: each notch moves a bar by its small change, as its
// arrow does, through the bar's value (so the canvas and the navigator's frame follow).
// A notch away from the user scrolls up (notchesV > 0) or left (notchesH > 0).
void frmMainChild_Wheel(int32_t notchesV, int32_t notchesH);
void frmMainChild_CanvasGotFocus();
void frmMainChild_CanvasMouseMove();
void frmMainChild_KzPanelMouseMove(int16_t index);
void frmMainChild_SfPanelMouseMove(int16_t index);
// Closes the RM windows through the close command; False when one refused (the window stays).
bool frmMainChild_Unload();

// Heights of the scroll bars in twips.
inline constexpr int32_t kDgmScrollBarSize = 255;

// Installs the diagram's answers to the configuration model (SF numbers, zone lines).
void gsb_InstallDiagramViewPort();
