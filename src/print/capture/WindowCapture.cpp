#include "print/capture/WindowCapture.h"

#include <QPixmap>
#include <QWidget>

#include "platform/RuntimeFault.h"

namespace {

// The picture of a grabbed bitmap: one image pixel per widget pixel, whatever the screen's
// device pixel ratio.
QImage fn_BmpToPicture(const QPixmap& bitmap, int width, int height) {
    QImage image = bitmap.toImage();
    if (image.devicePixelRatio() != 1.0) {
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(1.0);
    }
    return image;
}

}  // namespace

QImage gfn_CapturePicBox(QWidget* box) {
    if (box == nullptr) {
        throw RuntimeFault(kFaultInvalidNull, "No window to capture.");
    }
    return fn_CaptureWnd(box, false, 0, 0, box->width(), box->height());
}

QImage fn_CaptureWnd(QWidget* window, bool client, int left, int top, int width, int height) {
    if (window == nullptr) {
        throw RuntimeFault(kFaultInvalidNull, "No window to capture.");
    }
    const QPoint origin = client ? window->contentsRect().topLeft() : QPoint(0, 0);
    // Render even when the widget is hidden or not yet laid out on a screen.
    window->ensurePolished();
    return fn_BmpToPicture(window->grab(QRect(origin + QPoint(left, top), QSize(width, height))),
                           width, height);
}
