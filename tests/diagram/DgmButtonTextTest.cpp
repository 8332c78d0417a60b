// A diagram button's caption is fitted to the button it is shown on: the fits kept for a
// redraw are kept by the room they were made for as well as by caption and font.
#include <gtest/gtest.h>

#include <QPushButton>

#include "diagram/view/DgmButtonText.h"
#include "diagram/view/DiagramWindow.h"
#include "ui/QtTestApp.h"

namespace {

// One caption in one font on a wide and a narrow button, each in turn: the wide one shows it
// whole, the narrow one its start and "…", whichever was fitted before.
TEST(DgmButtonTextTest, OneCaptionInOneFontFitsTheWidthOfEachButton) {
    gfn_TestApp();
    const QString caption = QStringLiteral("Fire door of the east stairway, second floor");
    const QFont font = gfn_DgmFont(9, false, false);
    QPushButton wide;
    wide.resize(1200, 30);
    QPushButton narrow;
    narrow.resize(80, 30);
    for (QPushButton* b : {&narrow, &wide, &narrow, &wide}) {
        SCOPED_TRACE(b->width());
        gsb_SetDgmButtonText(*b, caption, font);
        if (b == &wide) {
            EXPECT_EQ(b->text().toStdString(), caption.toStdString());
            EXPECT_TRUE(b->toolTip().isEmpty());
        } else {
            EXPECT_TRUE(b->text().endsWith(QChar(0x2026))) << b->text().toStdString();
            EXPECT_EQ(b->toolTip().toStdString(), caption.toStdString());
        }
    }
}

}  // namespace
