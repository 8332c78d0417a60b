// A name label of fixed width: a 60-byte name shows its start up to "…" with the whole name
// as tooltip; a name that fits shows whole and drops an earlier tooltip.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "QtTestApp.h"
#include "ui/common/NameLabel.h"

namespace {

TEST(NameLabelTest, ALongNameShowsItsStartAndMarksTheCut) {
    QtTestAppEnvironment::App();
    QLabel label;
    label.setGeometry(0, 0, 120, 17);
    const QString name = QString("Start of a long name").leftJustified(59, '.') + "E";
    gsb_SetNameLabel(label, name);
    EXPECT_TRUE(label.text().startsWith("Start of")) << label.text().toStdString();
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), 120);
    EXPECT_EQ(label.toolTip(), name);

    gsb_SetNameLabel(label, "KZ-1");
    EXPECT_EQ(label.text(), "KZ-1");
    EXPECT_EQ(label.toolTip(), "");
}

// Under a title and behind an indent, the name takes only what its line leaves: the lead
// stands whole and the name's line fits the label.
TEST(NameLabelTest, ANameBehindALeadTakesWhatItsLineLeaves) {
    QtTestAppEnvironment::App();
    QLabel label;
    label.setGeometry(0, 0, 200, 34);
    const QFontMetrics metrics(label.font());
    const QString lead = "A title wider than the indent\n" + QString(10, ' ');
    const QString name = QString(59, 'W') + "E";
    gsb_SetNameLabel(label, name, lead);
    ASSERT_TRUE(label.text().startsWith(lead + "WW")) << label.text().toStdString();
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(label.text().mid(lead.indexOf('\n') + 1)), 200);
    EXPECT_EQ(label.toolTip(), name);

    gsb_SetNameLabel(label, "Site", lead);
    EXPECT_EQ(label.text(), lead + "Site");
    EXPECT_EQ(label.toolTip(), "");
}

}  // namespace
