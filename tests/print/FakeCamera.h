#pragma once
// A camera for the diagram pages that records where it was pointed at each grab, returns a
// small picture per grab and can fail at a chosen grab.
#include <QImage>
#include <stdexcept>
#include <vector>

#include "print/capture/DiagramPages.h"

class FakeCamera : public IPageCamera {
  public:
    typWindowPlace MainPlace() const override { return Place; }
    void SetMainPlace(const typWindowPlace& place) override { Place = place; }
    typWindowPlace FirstPlace() const override { return {150, 300, 12000, 9000}; }
    float Zoom() const override { return ZoomFactor; }
    void SetZoom(float factor) override { ZoomFactor = factor; }
    typCanvasPlace Canvas() const override { return CanvasAt; }
    void SetCanvas(const typCanvasPlace& place) override { CanvasAt = place; }
    QImage Grab() override {
        if (++Grabs == FailAt) {
            throw std::runtime_error("grab failed");
        }
        Seen.push_back({CanvasAt.Left, CanvasAt.Top, Place.Width, ZoomFactor});
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(static_cast<uint>(Grabs));
        return image;
    }

    struct Shot {
        float Left, Top;
        int32_t Width;
        float Zoom;
        bool operator==(const Shot&) const = default;
    };
    typWindowPlace Place{900, 600, 15000, 10500};
    float ZoomFactor = 0.75F;
    typCanvasPlace CanvasAt{-2500, -700, 250, 70};
    int Grabs = 0;
    int FailAt = 0;
    std::vector<Shot> Seen;
};
