// Every printed text measured in its report face: each label and text box of every report
// kind, the system diagram report and the key-label sheet, printed on the large sample
// project (with the equaliser in use, a history log and key names), holds its text inside
// its box (the widest line across, every line down to its lowest letter), unless the text is
// one of the deliberate exceptions of the table below; and a text wider than its box is drawn
// cut with an ellipsis, never cut off silently.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "ReportFit.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "print/engine/ReportRenderer.h"
#include "print/labels/RmSwNameSheet.h"
#include "print/reports/ReportKinds.h"
#include "print/reports/SystemConfigReport.h"
#include "ui/QtTestApp.h"

namespace {

// The texts that may be wider than their box, drawn cut with an ellipsis, and why. Every
// other text fits: the report's own words, numbers, set texts and the sample's names.
struct typMayElide {
    const char* What;
    const char* Why;
};
const typMayElide kMayElide[] = {
    {"a name the user typed (devices, patterns, programs, the project and its author), and "
     "the heading or detail that holds it",
     "A name takes up to 60 bytes. A name column holds about 30 double-byte characters of the "
     "Japanese face the layouts were made for, and fewer Latin letters than 60."},
};

class ReportFitTest : public ReportFitFixture {
  protected:
    std::map<std::string, typMisfit> Misfits() const { return gfn_ReportMisfits(Reports.Reports); }
};

}  // namespace

TEST_F(ReportFitTest, EveryTextFitsItsBoxInTheReportFace) {
    PrintEveryReport();
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    for (const auto& [where, m] : Misfits()) {
        ADD_FAILURE() << where << ": \"" << gfn_OneLine(m.Text) << "\" needs " << m.Need
                      << " twips, the box has " << m.Have;
    }
}

namespace {

// A rule's ink on the page: level or upright, 15 twips wide on its line.
struct typRuleInk {
    QRectF Ink;
    bool Upright() const { return Ink.height() > Ink.width(); }
};

std::vector<typRuleInk> fn_Rules(const RptPage& page) {
    std::vector<typRuleInk> rules;
    auto add = [&rules](qreal l, qreal t, qreal r, qreal b) {
        rules.push_back({QRectF(QPointF(l, t), QPointF(r, b))});
    };
    for (const auto& it : page.Items) {
        const qreal l = it.Left, t = it.Top, r = it.Left + it.Width, b = it.Top + it.Height;
        if (it.Kind == RptCtlKind::Line) {
            add(std::min(l, r) - 7.5, std::min(t, b) - 7.5, std::max(l, r) + 7.5,
                std::max(t, b) + 7.5);
        } else if (it.Kind == RptCtlKind::Shape && it.BackFilled && it.BackColor == kRptBlack) {
            add(l, t, r, b);
        } else if (it.Kind == RptCtlKind::Shape && !it.BackFilled) {
            add(l - 7.5, t - 7.5, l + 7.5, b + 7.5);
            add(r - 7.5, t - 7.5, r + 7.5, b + 7.5);
            add(l - 7.5, t - 7.5, r + 7.5, t + 7.5);
            add(l - 7.5, b - 7.5, r + 7.5, b + 7.5);
        }
    }
    return rules;
}

}  // namespace

// The letters of every text keep white between them and the rules of their cell: 30 twips
// from a rule beside them, 20 from one above or below them, as printed on every page of
// every report and of the key-label sheet ("Emergency and business" in its column of the
// RM list, the "Initial volume" heading between its rules).
TEST_F(ReportFitTest, EveryTextKeepsClearOfTheRulesAroundIt) {
    PrintEveryReport();
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    std::set<std::string> close;
    for (const auto& r : Reports.Reports) {
        for (const auto& page : r.Pages) {
            const std::vector<typRuleInk> rules = fn_Rules(page);
            for (const auto& it : page.Items) {
                if ((it.Kind != RptCtlKind::Label && it.Kind != RptCtlKind::TextBox) ||
                    gfn_IsMaskBox(r.Layout, it.Name)) {
                    continue;
                }
                for (const QRectF& ink : gfn_RptTextInk(it)) {
                    for (const typRuleInk& rule : rules) {
                        const QRectF& k = rule.Ink;
                        const bool besideIt = k.top() < ink.bottom() && ink.top() < k.bottom();
                        const bool overOrUnder = k.left() < ink.right() && ink.left() < k.right();
                        const qreal across =
                            std::max(k.left() - ink.right(), ink.left() - k.right());
                        const qreal down = std::max(k.top() - ink.bottom(), ink.top() - k.bottom());
                        if ((besideIt && across < kRptRuleGapAcross) ||
                            (overOrUnder && down < kRptRuleGapDown)) {
                            close.insert(
                                r.Layout.Name + "." + it.Name + " \"" + gfn_OneLine(it.Text) +
                                "\" " + std::to_string(static_cast<int>(besideIt ? across : down)));
                        }
                    }
                }
            }
        }
    }
    EXPECT_TRUE(close.empty()) << close.size() << ", first: " << *close.begin();
    for (const std::string& c : close) {
        ADD_FAILURE() << c;
        if (&c == &*std::next(close.begin(), std::min<size_t>(close.size() - 1, 30))) {
            break;
        }
    }
}

// A text wider than its box loses its end to an ellipsis that the reader sees, and keeps
// within the box; a text that fits is drawn as it is.
// Every name of the sample as long as a user can type it: the names are the only texts cut.
TEST_F(ReportFitTest, NamesOfSixtyLettersAreTheOnlyTextsCut) {
    const std::string name = "Conference hall annex, second floor east wing, loudspeaker 9";
    ASSERT_EQ(name.size(), 60U);
    std::vector<std::string> tables;
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(g_ProjectDb.SelectDB(rs, "m.name", "sqlite_master m, pragma_table_info(m.name) c", "",
                                   "m.type='table' AND m.name GLOB '*_tbl' AND c.name='Name'", ""),
              kDbDone);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        tables.push_back(rs->Fields(0).AsText());
    }
    rs.reset();
    for (const auto& t : tables) {
        gsb_ExecProject("UPDATE " + t + " SET Name='" + name + "' WHERE Name IS NOT NULL");
    }
    gsb_ExecProject("UPDATE system_tbl SET ProjName='" + name + "',MakePerson='" + name + "'");
    ASSERT_EQ(gfn_ReadData(), 0);
    PrintEveryReport();
    // A name may be cut across (kMayElide); no text is cut at its foot.
    for (const auto& [where, m] : Misfits()) {
        const bool across = where.ends_with(" across");
        EXPECT_TRUE(across && m.Text.find(name) != std::string::npos)
            << where << ": \"" << gfn_OneLine(m.Text) << "\" needs " << m.Need
            << " twips, the box has " << m.Have << " (" << kMayElide[0].Why << ")";
    }
}

TEST_F(ReportFitTest, ATextWiderThanItsBoxIsDrawnCutWithAnEllipsis) {
    const QFont font = gfn_RptQFont(gfn_RptBodyFont());
    const std::string text = "Return to the settings before the emergency";
    const auto width = static_cast<int32_t>(gfn_RptTextExtent(gfn_RptBodyFont(), text).width());
    EXPECT_EQ(gfn_RptFitLine(font, text, width + 1), QString::fromStdString(text));
    const QString cut = gfn_RptFitLine(font, text, 2745);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(QString::fromStdString(text).startsWith(cut.chopped(1)));
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(cut), 2745);
    // On the page: a box 2745 wide prints the cut text, not the text cut at its edge.
    RptPage page;
    RptDrawItem it;
    it.Kind = RptCtlKind::TextBox;
    it.Width = 2745;
    it.Height = 285;
    it.ClipBottom = 285;
    it.Text = text;
    page.Items = {it};
    QImage drawn(3000, 300, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QImage expected = drawn;
    {
        QPainter p(&drawn);
        gsb_RenderReportPage(p, page);
    }
    {
        QPainter p(&expected);
        p.setFont(font);
        p.drawText(QRect(0, 0, 2745, QFontMetrics(font).lineSpacing()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, cut);
    }
    EXPECT_EQ(drawn, expected);
}
