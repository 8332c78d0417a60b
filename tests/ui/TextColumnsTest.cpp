// Texts in columns that share a width: the columns share it by what they hold, and a text
// wider than its column breaks into lines that each fit the column and together hold the
// whole text.
#include <QFontMetrics>
#include <numeric>

#include "QtTestApp.h"
#include "platform/qt/TextColumns.h"

namespace {

TEST(TextColumnsTest, ColumnsShareTheWidthByWhatTheyHold) {
    struct Case {
        const char* Name;
        std::vector<int32_t> Wanted;
        int32_t Room;
        int32_t Least;
        std::vector<int32_t> Widths;
    };
    const Case cases[] = {
        {"all fit: the room left over in proportion", {100, 200, 300}, 1200, 50, {200, 400, 600}},
        {"the narrow ones keep theirs, the widest takes the rest",
         {150, 900, 300},
         1000,
         50,
         {150, 550, 300}},
        {"the wide ones share the rest in proportion", {150, 900, 600}, 1000, 50, {150, 510, 340}},
        {"none below the least", {10, 5000}, 1000, 200, {200, 800}},
        {"one column takes the room", {5000}, 1000, 200, {1000}},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> widths = gfn_ShareWidths(c.Wanted, c.Room, c.Least);
        EXPECT_EQ(widths, c.Widths) << c.Name;
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.Room) << c.Name;
    }
}

TEST(TextColumnsTest, AWideTextBreaksIntoLinesThatFitAndHoldItWhole) {
    QtTestAppEnvironment::App();
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    struct Case {
        const char* Name;
        QString Text;
        QString Joiner;  // what a break takes out
    };
    const Case cases[] = {
        {"a place, at its blanks",
         QStringLiteral("KZ unit 1 \"Hall\" / Slot 4 \"Radio 4\" / Remote microphone 2 \"Desk\""),
         QStringLiteral(" ")},
        {"Japanese, between letters",
         QString::fromUtf8("KZユニット１／スロット４／リモートマイク２／キー１２／イベント３"),
         QString()},
        {"a word wider than the column, anywhere",
         QStringLiteral("Unterschiedszusammenfassungsdruckvorschaufenster"), QString()},
    };
    const int width = metrics.horizontalAdvance(QStringLiteral("Remote microphone"));
    for (const Case& c : cases) {
        const QStringList lines = gfn_WrapLines(font, c.Text, width);
        EXPECT_GT(lines.size(), 1) << c.Name;
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), width)
                << c.Name << ": " << line.toStdString();
        }
        EXPECT_EQ(lines.join(c.Joiner), c.Text) << c.Name;
    }
    // A text that fits is one line, as it is; its own line feeds stay breaks; nothing is a line.
    EXPECT_EQ(gfn_WrapLines(font, QStringLiteral("Hall"), width), QStringList{"Hall"});
    EXPECT_EQ(gfn_WrapLines(font, QStringLiteral("a\nb"), width), (QStringList{"a", "b"}));
    EXPECT_EQ(gfn_WrapLines(font, QString(), width), QStringList{QString()});
}

}  // namespace
