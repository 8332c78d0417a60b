// Window capture: a widget is photographed as it draws itself, borders included, also while
// another window covers it and while it is not on the screen; the capture of the diagram
// pages puts the main window, the zoom and the canvas back on every exit.
#include <gtest/gtest.h>

#include <QFrame>
#include <QPainter>
#include <stdexcept>

#include "FakeCamera.h"
#include "platform/RuntimeFault.h"
#include "print/capture/DiagramPages.h"
#include "print/capture/WindowCapture.h"
#include "shell/TwipsRect.h"
#include "ui/QtTestApp.h"

namespace {

// A framed widget that paints its left half red and its right half blue.
class Drawing : public QFrame {
  public:
    Drawing() {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(3);
        setStyleSheet("");
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::green);
        setPalette(p);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter painter(this);
        painter.fillRect(0, 0, width() / 2, height(), Qt::red);
        painter.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
        painter.end();
        QFrame::paintEvent(e);
    }
};

void ExpectDrawing(const QImage& image) {
    ASSERT_EQ(image.width(), 500);
    ASSERT_EQ(image.height(), 100);
    EXPECT_EQ(QColor(image.pixel(1, 50)), QColor(Qt::green));    // the border
    EXPECT_EQ(QColor(image.pixel(100, 50)), QColor(Qt::red));    // left half
    EXPECT_EQ(QColor(image.pixel(400, 50)), QColor(Qt::blue));   // right half
    EXPECT_EQ(QColor(image.pixel(498, 50)), QColor(Qt::green));  // the border
}

}  // namespace

TEST(CaptureTest, AWidgetIsPhotographedWithItsBorders) {
    gfn_TestApp();
    Drawing box;
    box.setGeometry(gfn_TwipsRect(0, 0, 7500, 1500));
    {
        SCOPED_TRACE("never shown");
        ExpectDrawing(gfn_CapturePicBox(&box));
    }
    box.show();
    QWidget cover;
    cover.setGeometry(box.geometry());
    cover.setStyleSheet("background: yellow");
    cover.show();
    cover.raise();
    {
        SCOPED_TRACE("covered by another window");
        ExpectDrawing(gfn_CapturePicBox(&box));
    }
    // The client area starts inside the 3-pixel border.
    const QImage inner = fn_CaptureWnd(&box, true, 0, 0, 10, 10);
    EXPECT_EQ(inner.size(), QSize(10, 10));
    EXPECT_EQ(QColor(inner.pixel(0, 0)), QColor(Qt::red));
    EXPECT_THROW(gfn_CapturePicBox(nullptr), RuntimeFault);
}

TEST(CaptureTest, DiagramPagesAreTakenAtTheSlotsAndEverythingIsPutBack) {
    gfn_TestApp();
    for (int failAt : {0, 2}) {
        SCOPED_TRACE(failAt);
        FakeCamera camera;
        camera.FailAt = failAt;
        const typPagePlan plan = gfn_PageSlotPlan({}, 1, 2);  // slots 1, 2 and 3
        typPagePictures pages;
        if (failAt == 0) {
            pages = gfn_CaptureDiagramPages(camera, plan);
            EXPECT_TRUE(pages[0].isNull());
            EXPECT_FALSE(pages[3].isNull());
            EXPECT_EQ((std::vector<FakeCamera::Shot>{{-20630, -100, 12000, 1.0F},
                                                     {-28440, -100, 12000, 1.0F},
                                                     {-28440, -7050, 12000, 1.0F}}),
                      camera.Seen);
        } else {
            EXPECT_THROW(gfn_CaptureDiagramPages(camera, plan), std::runtime_error);
            EXPECT_EQ(camera.Seen.size(), 1U);
        }
        EXPECT_EQ(camera.Place, (typWindowPlace{900, 600, 15000, 10500}));
        EXPECT_EQ(camera.ZoomFactor, 0.75F);
        EXPECT_EQ(camera.CanvasAt, (typCanvasPlace{-2500, -700, 250, 70}));
    }
}
