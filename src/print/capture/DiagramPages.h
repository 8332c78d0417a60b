#pragma once
// The pages of the system diagram: the main window is put at its start size and first-shown
// place, the diagram at 100 % zoom, and the canvas at each page slot's origin in turn; the
// viewport is photographed there. Whatever happens on the way, a scope guard gives back
// the window's size and place, the zoom and the canvas with its scroll values.
#include <QImage>
#include <array>
#include <memory>

#include "print/front/PrintSelModel.h"
#include "shell/DiagramHost.h"

// A window's outer place in twips.
struct typWindowPlace {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const typWindowPlace&) const = default;
};

// What the capture needs of the main window and the diagram.
class IPageCamera {
  public:
    virtual ~IPageCamera() = default;
    virtual typWindowPlace MainPlace() const = 0;
    virtual void SetMainPlace(const typWindowPlace& place) = 0;
    // Where the main window was first shown (its Left and Top).
    virtual typWindowPlace FirstPlace() const = 0;
    virtual float Zoom() const = 0;
    // The zoom factor, without touching the scroll bars.
    virtual void SetZoom(float factor) = 0;
    virtual typCanvasPlace Canvas() const = 0;
    // Puts the canvas there and redraws it.
    virtual void SetCanvas(const typCanvasPlace& place) = 0;
    // A picture of the viewport, borders included.
    virtual QImage Grab() = 0;
};

using typPagePictures = std::array<QImage, kPageSlotCount>;

// Takes the page of every slot of the plan (others stay null). A failure reaches the
// caller after everything has been put back.
typPagePictures gfn_CaptureDiagramPages(IPageCamera& camera, const typPagePlan& plan);

// The camera of the program: the main window that holds the diagram and the diagram host.
std::unique_ptr<IPageCamera> gfn_ProgramPageCamera();
