#pragma once
// What the main window asks of the diagram: building it for the open project, zoom, the
// command buttons per setting mode, scroll ranges, the navigator and the diagram window's
// own unload. The diagram installs its host here; until it does, the title host below
// serves, and the diagram area shows the title picture.
#include <cstdint>

class QWidget;

// Where the canvas stands in the viewport: its Left and Top in twips and the scroll-bar
// values that go with them.
struct typCanvasPlace {
    float Left = 0;
    float Top = 0;
    int16_t ScrollH = 0;
    int16_t ScrollV = 0;
    bool operator==(const typCanvasPlace&) const = default;
};

class IDiagramHost {
  public:
    virtual ~IDiagramHost() = default;

    // Resets the display-control record (zoom 1.0, configuration mode) and builds the whole
    // diagram of the open project.
    virtual void DspControls() = 0;
    // Rebuilds the unit lists and lays out every unit panel.
    virtual void DspCmd() = 0;
    // Unloads every control of the diagram.
    virtual void UnloadControl() = 0;
    // With useStep adds step x 0.25 to g_ZoomFactor (nothing at the ends 0.5 and 1.5),
    // otherwise sets it to factor; lays the diagram out again and, with adjustScroll, moves
    // g_ScrollExtH by 2500 twips per 0.25 of factor.
    virtual void CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) = 0;
    // Enables the command buttons of one KZ unit's panel for g_SetMode, for every KZ unit.
    virtual void SetBtnEnabledAll() = 0;
    // Enables (configuration mode) or disables every SF command button and name box.
    virtual void SetNameEditEnabled(bool enabled) = 0;
    virtual void SetScbStateH(int16_t situation) = 0;
    virtual void SetScbStateV(int16_t situation) = 0;
    // Width of the drawing canvas in twips.
    virtual int32_t CanvasWidth() const = 0;
    virtual void FocusCanvas() = 0;
    // Brings the diagram window's widgets up to date with the diagram's model after others
    // changed the model: a setting dialog's save sets captions, colours and enabled states
    // there, and its dialog may stay open (Apply), so the window cannot wait for it to close.
    // Without a diagram window there is nothing to bring up to date.
    virtual void Refresh() {}
    // The diagram window's view; nullptr while the area shows the title picture.
    virtual QWidget* View() { return nullptr; }
    // Hides the diagram window's title picture and shows its viewport (picTitle, picMain).
    // Without a diagram window there is nothing to uncover.
    virtual void HideTitle() {}
    // The viewport picMain, which shows the canvas; nullptr without a diagram.
    virtual QWidget* Viewport() { return nullptr; }
    virtual typCanvasPlace CanvasPlace() const { return {}; }
    // Sets the scroll values, then puts the canvas at Left and Top and redraws it there.
    virtual void SetCanvasPlace(const typCanvasPlace&) {}

    // The navigator window.
    virtual bool HasNavigator() const = 0;
    virtual void ShowNavigator() = 0;
    virtual void UnloadNavigator() = 0;

    // Unloads the diagram window, which first closes the RM property windows; False when one
    // of them refused (g_RMCloseRefused is then 1).
    virtual bool UnloadWindow() = 0;
    // Another project (or the same one read again) is shown: the marked name boxes of the
    // diagram before are forgotten (the RM clipboard stays). DspControls does it too.
    virtual void ForgetEdits() {}
};

// The host until the diagram exists: no panels, so zoom only moves g_ZoomFactor and
// g_ScrollExtH, and no navigator.
class TitleDiagramHost : public IDiagramHost {
  public:
    void DspControls() override;
    void DspCmd() override {}
    void UnloadControl() override {}
    void CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) override;
    void SetBtnEnabledAll() override {}
    void SetNameEditEnabled(bool) override {}
    void SetScbStateH(int16_t) override {}
    void SetScbStateV(int16_t) override {}
    int32_t CanvasWidth() const override { return 45000; }
    void FocusCanvas() override {}
    bool HasNavigator() const override { return false; }
    void ShowNavigator() override {}
    void UnloadNavigator() override {}
    bool UnloadWindow() override { return true; }
};

IDiagramHost& gfn_DiagramHost();
// Installs the diagram's host; nullptr returns to the title host. The caller keeps ownership.
void gsb_SetDiagramHost(IDiagramHost* host);
