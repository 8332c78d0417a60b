// The grid widget over its model, offscreen: the scroll bars the model shows, a result grid
// that takes no input yet reads at full contrast, and the tooltip of a cut text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "QtTestApp.h"
#include "platform/Twips.h"
#include "ui/common/FlexGrid.h"

namespace {

// A result grid: 4 rows of 255 twips, column 0 1200 twips, three columns of 600, in a grid
// 2000 twips wide: columns 2 and 3 lie past the right edge.
// The application comes before the grid: a base is made before the members.
struct AppFirst {
    AppFirst() { QtTestAppEnvironment::App(); }
};

class FlexGridWidgetTest : public ::testing::Test, private AppFirst {
  protected:
    FlexGridWidgetTest() : Grid(nullptr, 4, 4) {
        FlexGridModel& m = Grid.Model();
        m.Move(0, 0, 2000, 4 * 255 + 30 + FlexGridModel::kScrollBarTwips);
        m.SetColWidth(0, 1200);
        for (int32_t c = 1; c < 4; ++c) {
            m.SetColWidth(c, 600);
            m.SetTextMatrix(0, c, QString::number(c));
        }
        for (int32_t r = 0; r < 4; ++r) {
            m.SetRowHeight(r, 255);
        }
        m.SetTextMatrix(0, 0, "Result");
        m.SetTextMatrix(1, 0, "A detail far too long for its cell");
        m.SetScrollBars(1);
        Grid.show();
        QApplication::processEvents();
    }
    void Press(QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, Grid.viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grid.viewport(), &press);
    }
    // The tooltip the grid shows at a point of its cells.
    QString TipAt(QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, Grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(Grid.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    FlexGrid Grid;
};

TEST_F(FlexGridWidgetTest, AGridWiderThanItsBoxScrollsAcrossByItsBar) {
    QScrollBar* bar = Grid.horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(Grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(bar->height(), gfn_TwipsToPixels(FlexGridModel::kScrollBarTwips));
    EXPECT_EQ(bar->maximum(), Grid.Model().MaxLeftCol());
    bar->setValue(bar->maximum());
    EXPECT_EQ(Grid.Model().LeftCol(), 3);
    // The last column now stands beside column 0 and takes the click.
    Press({gfn_TwipsToPixels(1200 + 300), gfn_TwipsToPixels(255 + 100)});
    Grid.Model().DeliverEvents();
    EXPECT_EQ(Grid.Model().Col(), 3);
    Grid.Model().SetScrollBars(2);
    EXPECT_FALSE(Grid.horizontalScrollBar()->isVisible()) << "ScrollBars 2: no bar across";
    EXPECT_EQ(Grid.Model().LeftCol(), 1);
}

TEST_F(FlexGridWidgetTest, AReadOnlyGridTakesNoInputAndDrawsItsTextAtFullContrast) {
    Grid.SetReadOnly(true);
    EXPECT_TRUE(Grid.isEnabled());
    EXPECT_EQ(Grid.focusPolicy(), Qt::NoFocus);
    int downs = 0;
    Grid.Model().Events.MouseDown = [&](int16_t, int16_t, float, float) { ++downs; };
    const int32_t row = Grid.Model().Row();
    Press({gfn_TwipsToPixels(1500), gfn_TwipsToPixels(2 * 255 + 100)});
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(Grid.Model().Row(), row) << "the selection stays";
    EXPECT_NE(row, 2);
    // The header's text is as dark as the palette's text, not the grey of a disabled one.
    const QImage shot = Grid.viewport()->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < gfn_TwipsToPixels(255); ++y) {
        for (int x = 0; x < gfn_TwipsToPixels(1200); ++x) {
            darkest = std::min(darkest, QColor(shot.pixel(x, y)).lightness());
        }
    }
    const QPalette& pal = Grid.palette();
    EXPECT_LT(darkest, pal.color(QPalette::Disabled, QPalette::Text).lightness());
    EXPECT_LE(darkest, pal.color(QPalette::Active, QPalette::Text).lightness() + 40);
    // Its bar still scrolls: reading is not input.
    Grid.horizontalScrollBar()->setValue(2);
    EXPECT_EQ(Grid.Model().LeftCol(), 2);
}

TEST_F(FlexGridWidgetTest, ACutTextShowsWhollyInItsTooltip) {
    Grid.SetReadOnly(true);
    const int y1 = gfn_TwipsToPixels(255 + 100);
    EXPECT_EQ(TipAt({10, 5}), "") << "\"Result\" fits its cell";
    EXPECT_EQ(TipAt({gfn_TwipsToPixels(1500), y1}), "") << "an empty cell";
    EXPECT_EQ(TipAt({10, y1}), "A detail far too long for its cell");
    QToolTip::hideText();
}

// A cut text shows its start and marks the cut with "…" inside the cell's 2-pixel margins;
// a text that fits, and an empty cell, show as they are.
TEST_F(FlexGridWidgetTest, ACutTextShowsItsStartAndAnEllipsisAtTheCut) {
    const QString shown = Grid.ShownText(1, 0);
    EXPECT_TRUE(shown.startsWith("A detail")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), QString("A detail far too long for its cell").size());
    EXPECT_EQ(Grid.ShownText(0, 0), "Result");
    EXPECT_EQ(Grid.ShownText(2, 0), "");
    // A header merged over two columns has their room together: too wide for one, whole.
    Grid.Model().SetMergeCells(1);
    Grid.Model().SetMergeRow(0, true);
    Grid.Model().SetTextMatrix(0, 1, "Merged");
    Grid.Model().SetTextMatrix(0, 2, "Merged");
    EXPECT_EQ(Grid.ShownText(0, 1), "Merged");
}

// A text a little wider than its cell ("RM-8", "Slot-10" in the narrow first column of a
// check grid) is drawn whole in a condensed font, with no tooltip; one that stays too wide
// even at the narrowest stretch is cut, in that narrowest font.
TEST_F(FlexGridWidgetTest, ATextALittleTooWideIsCondensedNotCut) {
    const int room = gfn_TwipsToPixels(600) - 4;
    const QFont plain = Grid.FittedText(0, 0).Font;  // "Result" fits: the cell font as it is
    QString text = "Slot-1";
    while (QFontMetrics(plain).horizontalAdvance(text) <= room) {
        text += "0";  // just too wide for the plain font
    }
    Grid.Model().SetTextMatrix(2, 1, text);
    const typFitText fit = Grid.FittedText(2, 1);
    EXPECT_EQ(fit.Text, text);
    EXPECT_FALSE(fit.Cut);
    EXPECT_LT(fit.Font.stretch(), 100);
    EXPECT_GE(fit.Font.stretch(), kMinFitStretch);
    EXPECT_LE(QFontMetrics(fit.Font).horizontalAdvance(text), room);
    Grid.SetReadOnly(true);
    const QPoint at(gfn_TwipsToPixels(1200 + 300), gfn_TwipsToPixels(2 * 255 + 100));
    EXPECT_EQ(TipAt(at), "") << "a whole text needs no tooltip";

    const typFitText cut = Grid.FittedText(1, 0);
    EXPECT_TRUE(cut.Cut);
    EXPECT_EQ(cut.Font.stretch(), kMinFitStretch);
    EXPECT_LE(QFontMetrics(cut.Font).horizontalAdvance(cut.Text), gfn_TwipsToPixels(1200) - 4);
}

}  // namespace
