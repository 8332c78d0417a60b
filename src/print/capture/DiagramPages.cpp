/*
 * Photographs the planned pages of the diagram by moving the live window rather than drawing
 * offscreen. The capture loop works only through the camera interface, and ProgramCamera carries
 * its calls out on the real main window and diagram host. A guard made before the first move holds
 * the earlier state and puts it back on return or exception.
 */
#include "print/capture/DiagramPages.h"

#include <QLayout>
#include <QWidget>

#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"
#include "print/capture/WindowCapture.h"
#include "shell/TwipsRect.h"

namespace {

// Twips at 15 to a pixel: 12000 x 9000 is 800 x 600 pixels.
constexpr int32_t kStartWidth = 12000;
constexpr int32_t kStartHeight = 9000;

// Puts the main window, the zoom and the canvas back as they were when it was made.
class CameraRestore {
  public:
    explicit CameraRestore(IPageCamera& camera)
        : m_Camera(camera),
          m_Place(camera.MainPlace()),
          m_Canvas(camera.Canvas()),
          m_Zoom(camera.Zoom()) {}
    ~CameraRestore() {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program, also while a capture failure is already unwinding.
        try {
            m_Camera.SetZoom(m_Zoom);
            m_Camera.SetMainPlace(m_Place);
            m_Camera.SetCanvas(m_Canvas);
        } catch (const std::exception&) {
            // A failure while restoring leaves the rest as it is; the capture's own failure,
            // if any, is the one reported.
        }
    }
    CameraRestore(const CameraRestore&) = delete;
    CameraRestore& operator=(const CameraRestore&) = delete;

  private:
    IPageCamera& m_Camera;
    typWindowPlace m_Place;
    typCanvasPlace m_Canvas;
    float m_Zoom;
};

class ProgramCamera : public IPageCamera {
  public:
    ProgramCamera() : m_Host(gfn_DiagramHost()) {
        QWidget* view = m_Host.View();
        m_Main = view != nullptr ? view->window() : nullptr;
        // Grab needs the viewport as well as the window, so a missing one fails here, before
        // anything has been moved.
        if (m_Main == nullptr || m_Host.Viewport() == nullptr) {
            throw RuntimeFault(kFaultInvalidNull, "The diagram window is not open.");
        }
    }
    typWindowPlace MainPlace() const override {
        const QRect g = m_Main->geometry();
        // x() and y() include the window frame while the geometry's size leaves it out. move() and
        // resize() in SetMainPlace take the same two measures, so restoring a place does not shift
        // the window by its frame.
        return {gfn_PixelsToTwips(m_Main->x()), gfn_PixelsToTwips(m_Main->y()),
                gfn_PixelsToTwips(g.width()), gfn_PixelsToTwips(g.height())};
    }
    void SetMainPlace(const typWindowPlace& place) override {
        m_Main->move(gfn_TwipsToPixels(place.Left), gfn_TwipsToPixels(place.Top));
        m_Main->resize(gfn_TwipsToPixels(place.Width), gfn_TwipsToPixels(place.Height));
        // The diagram window follows the new size now, not when the layout's deferred
        // request is handled, so that the viewport is grabbed at that size.
        if (QLayout* layout = m_Main->layout()) {
            layout->activate();
        }
    }
    typWindowPlace FirstPlace() const override {
        return {static_cast<int32_t>(g_DspCtrlInf.g_MainLeft),
                static_cast<int32_t>(g_DspCtrlInf.g_MainTop), kStartWidth, kStartHeight};
    }
    float Zoom() const override { return g_ZoomFactor; }
    void SetZoom(float factor) override { m_Host.CtrlZoom(1, false, factor, false); }
    typCanvasPlace Canvas() const override { return m_Host.CanvasPlace(); }
    void SetCanvas(const typCanvasPlace& place) override { m_Host.SetCanvasPlace(place); }
    QImage Grab() override { return gfn_CapturePicBox(m_Host.Viewport()); }

  private:
    IDiagramHost& m_Host;
    QWidget* m_Main = nullptr;
};

}  // namespace

typPagePictures gfn_CaptureDiagramPages(IPageCamera& camera, const typPagePlan& plan) {
    typPagePictures pages;
    // Must come before the first change, since the guard reads the state to restore as it is
    // constructed.
    const CameraRestore restore(camera);
    camera.SetMainPlace(camera.FirstPlace());
    camera.SetZoom(1.0F);
    // Read after the zoom is set; the loop changes only Left and Top, so the other canvas values
    // go back as read here.
    typCanvasPlace at = camera.Canvas();
    for (size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        if (!plan[slot]) {
            continue;
        }
        at.Left = static_cast<float>(kPageSlots[slot].Left);
        at.Top = static_cast<float>(kPageSlots[slot].Top);
        camera.SetCanvas(at);
        // Pictures keep their slot's index: a plan with only slots 0 and 2 set fills pages[0] and
        // pages[2] and leaves the rest null.
        pages[slot] = camera.Grab();
    }
    return pages;
}

std::unique_ptr<IPageCamera> gfn_ProgramPageCamera() {
    return std::make_unique<ProgramCamera>();
}
