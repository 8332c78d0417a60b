// A name label of fixed width: a 60-byte name shows its start up to "…" with the whole name
// as tooltip; a name that fits shows whole and drops an earlier tooltip.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>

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

// Names on tabs after a fixed one: the long ones are shortened to their share and every tab
// stands inside the bar; a short one shows whole and drops its tooltip.
TEST(NameLabelTest, NamesOnTabsShareWhatTheFixedTabsLeave) {
    QtTestAppEnvironment::App();
    QTabBar bar;
    bar.setExpanding(false);
    bar.setGeometry(0, 0, 400, 24);
    for (const char* text : {"System", "", ""}) {
        bar.addTab(text);
    }
    const QString name = QString(59, 'W') + "E";
    gsb_SetNameTabs(bar, 1, {name, name});
    for (int tab = 1; tab <= 2; ++tab) {
        EXPECT_TRUE(bar.tabText(tab).startsWith("WW")) << tab;
        EXPECT_TRUE(bar.tabText(tab).endsWith(QChar(0x2026))) << tab;
        EXPECT_EQ(bar.tabToolTip(tab), name) << tab;
        EXPECT_LE(bar.tabRect(tab).right(), bar.width() - 1) << tab;
    }
    EXPECT_EQ(bar.tabText(0), "System");

    gsb_SetNameTabs(bar, 1, {"KZ-1", name});
    EXPECT_EQ(bar.tabText(1), "KZ-1");
    EXPECT_EQ(bar.tabToolTip(1), "");
}

}  // namespace
