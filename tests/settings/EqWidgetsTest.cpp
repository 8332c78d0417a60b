// The band slider and the curve picture as widgets, offscreen.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "settings/eq/EqBandSlider.h"
#include "settings/eq/EqCurvePaint.h"
#include "settings/eq/EqCurveWidget.h"

namespace {

// Drives the two widgets as a user would, with real key, mouse and paint events, and checks them
// from outside through signals, values and grabbed pixels. The application is made before each
// test because a widget cannot be built without one.
class EqWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override { QtTestAppEnvironment::App(); }
};

}  // namespace

TEST_F(EqWidgetsTest, SliderStepsByKeysAndClicks) {
    EqBandSlider slider;
    slider.show();
    QSignalSpy scroll(&slider, &EqBandSlider::Scroll);
    QSignalSpy change(&slider, &EqBandSlider::Change);
    // A click is a press and a release: the press scrolls from 0 to -2, the release raises Change.
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.Value(), -2);
    EXPECT_EQ(scroll.count(), 1);
    EXPECT_EQ(change.count(), 1);
    // Writing a value raises no Change, so the release below brings the count from 1 to 2.
    slider.SetValue(0);
    // A press near the bottom of the track steps once at once, and the release changes.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(15, 140));
    EXPECT_EQ(slider.Value(), 2);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(15, 140));
    EXPECT_EQ(change.count(), 2);
    EXPECT_FALSE(slider.Logic().RepeatTimer());
}

TEST_F(EqWidgetsTest, CurveWidgetPaintsThePlottedPoints) {
    EqCurveWidget widget;
    widget.resize(336, 184);
    widget.Plot({{10600, 6000, 4}});
    EXPECT_EQ(widget.Plots(), 1);
    const QImage image = widget.grab().toImage();
    // The rectangle must match the widget's size, or the point maps to another pixel.
    const QPoint at = gfn_EqCurveDevicePoint(QRect(QPoint(0, 0), QSize(336, 184)), 10600, 6000);
    EXPECT_EQ(image.pixelColor(at), gfn_EqBandColor(4));
}
