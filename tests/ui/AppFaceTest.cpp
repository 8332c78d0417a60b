// The look the program and its tests share: the application face, frames whose caption
// stands in their top line, and setting dialogs of fixed size centred on the screen.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "FramePart.h"
#include "QtTestApp.h"
#include "platform/Twips.h"
#include "platform/qt/AppFace.h"
#include "platform/qt/AppFrameStyle.h"
#include "platform/qt/VbDialog.h"

namespace {

class AppFaceTest : public ::testing::Test {
  protected:
    QApplication& App = gfn_TestApp();
};

TEST_F(AppFaceTest, TheApplicationDrawsInTheProportionalGothicFaceAtNinePoints) {
    const QFont face = QApplication::font();
    EXPECT_EQ(face, gfn_AppFace());
    EXPECT_EQ(face.pointSize(), 9);
    // The set-up installs the face; a label resolves to it, and so does a bold copy.
    QLabel label("Control input module");
    EXPECT_EQ(QFontInfo(label.font()).family(), "IPAPGothic");
    QFont bold = label.font();
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), "IPAPGothic");
    EXPECT_NE(qobject_cast<AppFrameStyle*>(QApplication::style()), nullptr);
}

TEST_F(AppFaceTest, AFramesCaptionStandsInItsTopLineAboveItsFirstControl) {
    QGroupBox frame("No battery backup");
    frame.setGeometry(0, 0, gfn_TwipsToPixels(3000), gfn_TwipsToPixels(1300));
    auto* first = new QLabel("Source:", &frame);
    first->setGeometry(gfn_TwipsToPixels(240), gfn_TwipsToPixels(240), 100, 12);
    const QRect label = gfn_FramePart(frame, QStyle::SC_GroupBoxLabel);
    const QRect line = gfn_FramePart(frame, QStyle::SC_GroupBoxFrame);
    const int height = QFontMetrics(frame.font()).height();
    EXPECT_EQ(line.top(), height / 2);
    EXPECT_EQ(label.top(), 0);
    EXPECT_GE(label.width(), QFontMetrics(frame.font()).horizontalAdvance(frame.title()));
    EXPECT_LT(label.bottom(), first->geometry().top());
    EXPECT_LT(line.top(), first->geometry().top());

    // The line runs left of the caption and is broken behind it.
    QImage image(frame.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    frame.render(&image);
    const QRgb paper = image.pixel(frame.width() / 2, frame.height() / 2);
    EXPECT_NE(image.pixel(2, line.top()), paper) << "the left end of the top line";
    EXPECT_NE(image.pixel(line.right() - 2, line.top()), paper) << "the right end";
    EXPECT_EQ(image.pixel(label.left() + 1, line.top()), paper) << "broken behind the caption";
}

TEST_F(AppFaceTest, ASettingDialogIsCentredOnTheScreenWithAFixedSize) {
    VbDialog dialog;
    dialog.PlaceCentredTwips(9360, 5730);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_EQ(dialog.size(), QSize(624, 382));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    const auto centred = [&] {
        const QPoint off = dialog.frameGeometry().center() - centre;
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    EXPECT_TRUE(centred());
    // Shown, with its frame: the whole window is centred.
    dialog.show();
    EXPECT_TRUE(centred()) << dialog.frameGeometry().x();
    // A form that changes its width while shown stays shown, centred again.
    dialog.PlaceCentredTwips(9000, 5730);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.width(), 600);
    EXPECT_TRUE(centred()) << dialog.frameGeometry().x();
}

}  // namespace
