/*
 * Declares the object through which the shell drives the diagram; its private Sync passes the
 * model's state on to the window. The window comes with the first View call and the navigator with
 * the first ShowNavigator, so Window and Navigator return null before that and after Qt has
 * deleted the widget.
 */
#pragma once
// The diagram's implementation of the shell's diagram host: every request runs on the model
// and then brings the diagram window up to date.
#include <QPointer>

#include "diagram/view/DiagramWindow.h"
#include "diagram/view/frmView.h"
#include "shell/DiagramHost.h"

class DgmHost : public IDiagramHost {
  public:
    DgmHost();
    ~DgmHost() override;
    void DspControls() override;
    void DspCmd() override;
    void UnloadControl() override;
    void CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) override;
    void SetBtnEnabledAll() override;
    void SetNameEditEnabled(bool enabled) override;
    void SetScbStateH(int16_t situation) override;
    void SetScbStateV(int16_t situation) override;
    int32_t CanvasWidth() const override;
    void FocusCanvas() override;
    // For a caller that has changed the model itself: nothing is run on the model here, the window
    // just takes over its state.
    void Refresh() override { Sync(); }
    QWidget* View() override;
    void HideTitle() override;
    QWidget* Viewport() override;
    typCanvasPlace CanvasPlace() const override;
    void SetCanvasPlace(const typCanvasPlace& place) override;
    bool HasNavigator() const override { return true; }
    void ShowNavigator() override;
    void UnloadNavigator() override;
    bool UnloadWindow() override;
    void ForgetEdits() override;

    DiagramWindow* Window() const { return m_Window; }
    frmView* Navigator() const { return m_Nav; }

  private:
    void Sync();
    QPointer<DiagramWindow> m_Window;
    QPointer<frmView> m_Nav;
};
