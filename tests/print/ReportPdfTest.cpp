// The report kinds of the rich project written as PDF and read back with poppler's tools:
// rows and totals in the text, A4 landscape pages, the last page's number.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "PdfReports.h"
#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportRenderer.h"
#include "print/labels/RmSwNameSheet.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportKinds.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/SystemConfigReport.h"
#include "ui/QtTestApp.h"

namespace {

// Runs the builders against a presenter that writes PDF files, and reads the newest file back
// through poppler's command line tools. Text() and Info() need at least one report written before
// they are called.
class ReportPdfTest : public ReportTest {
  protected:
    // The Qt application comes first because fonts and painting need it. The presenter is switched
    // after the base set-up, so that the PDF one is in place when a test body starts.
    void SetUp() override {
        gfn_TestApp();
        ReportTest::SetUp();
        gsb_SetReportPresenter(&Pdf);
    }
    void TearDown() override {
        // The global presenter pointer must leave Pdf before the fixture is destroyed, since Pdf
        // is a member of it. The base tear-down then runs with the recording presenter in place.
        gsb_SetReportPresenter(&Reports);
        ReportTest::TearDown();
    }
    // Page 0 stands for the whole document; another number limits the output to that page. The
    // -layout option keeps the columns side by side as on the sheet, and the closing dash sends
    // the text to standard output.
    std::string Text(int page = 0) const {
        const std::string range =
            page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        return gfn_CommandOutput("pdftotext -layout" + range + " '" + Pdf.Written.back() + "' -");
    }
    std::string Info() const { return gfn_CommandOutput("pdfinfo '" + Pdf.Written.back() + "'"); }

    // The folder is a member of the base class, so it exists before this initializer uses its
    // path.
    PdfReportPresenter Pdf{Folder.Path()};
};

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// The value of a "Name: value" line of pdfinfo.
std::string Field(const std::string& info, const std::string& name) {
    // The colon is part of the search, so the name must be the whole end of a label. A line
    // "Pages:          4" gives "4", and a missing name gives an empty text, which then fails the
    // comparison in the test.
    const size_t at = info.find(name + ":");
    if (at == std::string::npos) {
        return "";
    }
    // pdfinfo pads its values into a column, so the blanks after the colon are skipped and the
    // rest of the line is taken, with inner blanks kept as in "842 x 595 pts (A4)".
    const size_t from = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

}  // namespace

// Every kind of the table of kinds, as the print dialog runs it: its rows and pages, chosen
// cell texts in the order they stand on the pages, and the last page's number.
TEST_F(ReportPdfTest, EveryKindPrintsItsRowsOnA4Landscape) {
    struct Case {
        size_t Rows;  // rows or blocks bound
        int Pages;
        std::vector<std::string> Texts;  // in this order over the pages
        std::string LastPageText;        // on the last page
    };
    const std::map<int16_t, Case> cases = {
        {0, {2, 1, {"System settings", "O'Hara Hall", "09:30", "2 hours"}, ""}},
        {1, {2, 1, {"KZ main units", "Main 'A'", "Energy-saving mode"}, ""}},
        {2, {16, 4, {"KZ unit slots", "BGM 'One'", "H-83"}, ""}},
        {3, {3, 1, {"SF 'North'", "Standby", "South"}, ""}},
        {4, {3, 2, {"SF unit slots", "KZ-840PA", "Amp 'L'", "Fault check"}, "KZ-840PC-2"}},
        {5, {3, 1, {"Desk 'A'", "Emergency and business", "Lobby"}, ""}},
        {6, {43, 1, {"Out 'A' 1", "Out C 12", "Out D 2"}, ""}},
        {7, {32, 2, {"EV messages", "Fire 'B'", "False alarm"}, "Unit2 EV 16"}},
        {8, {11, 1, {"Priorities", "Desk 'A'", "First come wins"}, ""}},
        {9, {22, 1, {"Initial volumes of the inputs", "BGM 'One'", "Fixed input", "-11"}, ""}},
        {10, {35, 1, {"Amp 'L'", "-20", "Amp2"}, ""}},
        {11, {1, 1, {"EQ settings", "EQ (dB) by band (Hz)", "12k", "Amp 'L'", "-12"}, ""}},
        {12, {2, 1, {"Emergency sequence", "Phase-1", "Fire 'B'", "Phase-2"}, ""}},
        {13, {2, 1, {"Emergency patterns 1 to 50", "Emr 'A'", "Phase 2"}, ""}},
        {14, {2, 1, {"Emergency patterns 51 to 100", "EX 51", "EV 9"}, ""}},
        {15, {1, 1, {"Emergency patterns 101 to 150", "EX 101"}, ""}},
        {16, {43, 1, {"Emergency control outputs", "Out 'A' 1", "128"}, ""}},
        {17, {5, 1, {"Control-output patterns", "Cout P1", "128", "Unit 2"}, ""}},
        {18, {3, 1, {"Interrupt-broadcast patterns", "Int '1'", "BGM 'One'", "No source"}, ""}},
        {19, {2, 1, {"EV-broadcast patterns", "EV P1", "Fire 'B'", "Unit2 EV 2"}, ""}},
        {20, {2, 2, {"Base patterns", "Base 'X'", "Hidden"}, "Base Two"}},
        {21, {2, 1, {"Volume patterns", "Vol P1", "BGM 'One'", "Vol out", "80"}, ""}},
        {22, {4, 4, {"Supervision-factor patterns", "Fact '1'", "Control input faults"}, "Lost"}},
        {23, {8, 1, {"RM key settings", "Zones", "80", "Talk 'T'", "Base Two"}, ""}},
        {24, {32, 1, {"Control input settings", "Vol P1 Up( 3 dB )", "Out 'A' 2", "In3 1"}, ""}},
        {25, {69, 3, {"Day programs", "Morning", "00:15", "EV P1", "Cout P1"}, ""}},
        {26, {5, 1, {"Week programs", "Morning", "Night 'N'", "Unit 2 day"}, ""}},
        {27, {3, 1, {"Holiday programs", "New 'Year'", "2027/01/03", "2027/12/31"}, ""}},
        {28, {4, 1, {"History log", "2026/03/01", "Desk 'A'", "24H", "***"}, ""}},
    };
    // Equal sizes here and the look-up of each kind below together make the two tables match: a
    // new kind fails until it has a case.
    ASSERT_EQ(cases.size(), gfn_ReportKinds().size());
    // The tee hands each report to both presenters. The bound rows are then counted in the
    // recording, while pages and texts come from the PDF.
    TeeReportPresenter tee{Pdf, Reports};
    for (const auto& k : gfn_ReportKinds()) {
        SCOPED_TRACE(k.Builder);
        ASSERT_EQ(cases.count(k.Kind), 1u) << k.Kind;
        const Case& c = cases.at(k.Kind);
        const size_t before = Reports.Reports.size();
        ASSERT_EQ(gfn_RunReportKind(k.Kind), kTrue);
        // Makes sure that the last recorded report belongs to this kind; without it a builder that
        // printed nothing would be judged by the report before it.
        ASSERT_EQ(Reports.Reports.size(), before + 1);
        EXPECT_EQ(Reports.Reports.back().Data.Rows.size(), c.Rows);
        const std::string info = Info();
        EXPECT_EQ(Field(info, "Pages"), std::to_string(c.Pages));
        EXPECT_EQ(Field(info, "Page size"), "842 x 595 pts (A4)");  // landscape
        const std::string text = Text();
        // Each search starts behind the previous match, so the texts must stand in the given order
        // and cannot share a match. A text that is not found leaves the offset where it was, and
        // the later ones are still looked for.
        size_t at = 0;
        for (const auto& t : c.Texts) {
            const size_t found = text.find(t, at);
            EXPECT_NE(found, std::string::npos) << t << " after offset " << at << "\n" << text;
            at = found == std::string::npos ? at : found + t.size();
        }
        // Asking for the expected last page by its number also gives the text for the footer check
        // below.
        const std::string last = Text(c.Pages);
        if (!c.LastPageText.empty()) {
            EXPECT_TRUE(Has(last, c.LastPageText)) << last;
        }
        // The page footer of the last page shows its number.
        std::string lastLine = last.substr(0, last.find_last_not_of(" \n\f") + 1);
        // The text was cut behind its last visible character, because pdftotext closes a page with
        // a form feed. What follows the last line break is then the footer: "      4" is compared
        // as "4". The number must stand alone on that line.
        lastLine = lastLine.substr(lastLine.find_last_of('\n') + 1);
        EXPECT_EQ(lastLine.substr(lastLine.find_first_not_of(' ')), std::to_string(c.Pages));
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ReportPdfTest, VolumePatternsFiveBandsAPage) {
    // The unit has two patterns, and nine copies of the second, numbered 3 to 11, make eleven
    // bands. At five a page they take three pages: 1 to 5, 6 to 10, and 11 alone.
    for (int id = 3; id <= 11; ++id) {
        gsb_ExecProject(
            "INSERT INTO volptn_tbl SELECT KZId," + std::to_string(id) + ",'Band " +
            std::to_string(id) +
            "',Use,InOut,KZSlotNo,SFId,SFSlotNo,Amp1,Amp2,Amp3,Amp4,Amp5,Amp6,Amp7,Amp8,"
            "Amp9,Amp10,Amp11,Amp12,Amp13 FROM volptn_tbl WHERE KZId=1 AND VolPtnID=2");
    }
    // The copies keep the unit number 1 of their source, so printing that unit is enough to get
    // all eleven.
    ASSERT_EQ(gfn_PrintVolPtn(1), kTrue);
    EXPECT_EQ(Field(Info(), "Pages"), "3");
    EXPECT_TRUE(Has(Text(2), "Band 6"));
    EXPECT_TRUE(Has(Text(2), "Band 10"));
    // Band 10 on page 2 and band 11 missing from it pin the page break exactly behind the fifth
    // band of the page.
    EXPECT_FALSE(Has(Text(2), "Band 11"));
    EXPECT_TRUE(Has(Text(3), "Band 11"));
}

// The diagram pages (kind 29) and the key-label sheet (kind 30), called as their dialogs call
// them: one landscape page per picture, one portrait page per RM with keys.
TEST_F(ReportPdfTest, DiagramPagesAndKeyLabels) {
    std::vector<QImage> pictures;
    for (int i = 0; i < 3; ++i) {
        // Small plain pictures are enough: the test looks at the number and size of the pages, not
        // at what is drawn on them.
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 90, 200));
        pictures.push_back(image);
    }
    // The mode is a global that is set before each of the two prints, since these builders are
    // called directly and not through the table of kinds.
    g_PrintMode = 3;
    ASSERT_EQ(gfn_PrintSystemConfig(pictures, 3), kTrue);
    EXPECT_EQ(Field(Info(), "Pages"), "3");
    EXPECT_EQ(Field(Info(), "Page size"), "842 x 595 pts (A4)");
    std::vector<typRm> rms;
    gfn_ReadRM(rms, 0, 0, 0, 110);
    // The list passed with the RMs below has three entries, one for each RM, so the count must be
    // right before the sheet is printed.
    ASSERT_EQ(rms.size(), 3u);
    g_PrintMode = 4;
    ASSERT_EQ(gfn_PrintRmSwName(rms, {1, 2, 1}, 3), kTrue);
    EXPECT_EQ(Field(Info(), "Pages"), "3");
    // Width and height have changed places against the diagram pages: the sheet is portrait
    // although it follows a landscape print.
    EXPECT_EQ(Field(Info(), "Page size"), "595 x 842 pts (A4)");
    EXPECT_TRUE(Has(Text(1), "Zones")) << Text(1);
    EXPECT_TRUE(Shown().empty());
}

// Works in two steps: it measures the widest text in each listed box, noting the box, and then
// walks through the layouts to find fixed-pitch boxes that were not noted. It has no fixture, so
// it starts the Qt application itself.
TEST(ReportFonts, TheWidestSetTextOfEveryFixedPitchBoxFitsIt) {
    gfn_TestApp();
    // Each run of fixed-pitch boxes txtItem<From> to txtItem<To> with the widest text it is
    // given: a full literal of its set.
    struct Case {
        // In a fixed-pitch face only the length of the text counts, so a row of eights stands for
        // any full set. The lengths follow the cells: 30 is ten numbers of three characters, 64 is
        // sixteen of four, and 128 is thirty-two of four.
        RptLayout Layout;
        int From, To;
        std::string Widest;
    } cases[] = {
        {gfn_LayoutKzSlot(), 6, 13, std::string(30, '8')},
        {gfn_LayoutKzSlot(), 14, 21, std::string(64, '8')},
        {gfn_LayoutSfSlot(), 82, 85, std::string(128, '8')},
        {gfn_LayoutRmSw(), 6, 13, std::string(30, '8')},
        {gfn_LayoutCoutPtn(), 3, 10, std::string(64, '8')},
        {gfn_LayoutIntPtn(), 5, 12, std::string(30, '8')},
        {gfn_LayoutIntPtn(), 13, 20, std::string(64, '8')},
        {gfn_LayoutEvPtn(), 5, 12, std::string(30, '8')},
        {gfn_LayoutEvPtn(), 13, 20, std::string(64, '8')},
        {gfn_LayoutVolPtn(), 5, 12, std::string(30, '8')},
        {gfn_LayoutBasePtn(), 5, 82, std::string(30, '8')},
        {gfn_LayoutEmrPtn(), 3, 18, std::string(30, '8')},
        {gfn_LayoutEmrPtn(), 19, 34, std::string(64, '8')},
        {gfn_LayoutEmrPtnEX(), 5, 12, std::string(30, '8')},
        {gfn_LayoutEmrPtnEX(), 13, 20, std::string(64, '8')},
        {gfn_LayoutBasePtn(), 83, 98, std::string(32, '8')},
        {gfn_LayoutSvrcFact(), 3, 6, std::string(16, '8')},
        {gfn_LayoutSvrcFact(), 7, 39, std::string(30, '8')},
        {gfn_LayoutSvrcFact(), 40, 47, std::string(6, '8')},
        {gfn_LayoutSvrcFact(), 49, 80, std::string(32, '8')},
    };
    // layout name / box name; the supervision sheet's control output is a name in the
    // fixed-pitch face, not a set text
    std::set<std::string> checked{"dreSvrcFact/txtItem48"};
    for (const auto& c : cases) {
        for (int n = c.From; n <= c.To; ++n) {
            const std::string name = "txtItem" + std::to_string(n);
            const RptControl* box = c.Layout.Section("sctDtl").Find(name);
            // A number missing from the layout stops the test here, before the pointer is used.
            ASSERT_NE(box, nullptr) << c.Layout.Name << " " << name;
            // A run may pass over a block's number and name; its ends are set lines.
            if (box->Font.Face != RptFace::Fixed && n != c.From && n != c.To) {
                // Only boxes inside a run are passed over. An end box in another face goes on to
                // the checks below, so a run that has moved against the layout is noticed.
                continue;
            }
            // Noted only after the skip above, so a box counts as checked only when it is really
            // measured.
            checked.insert(c.Layout.Name + "/" + name);
            const QFont font = gfn_RptQFont(box->Font);
            // Digits and blanks take one width, so a number stands at the same place on
            // every row.
            const QFontMetrics metrics(font);
            for (char ch : std::string("0123456789")) {
                EXPECT_EQ(metrics.horizontalAdvance(QChar(ch)), metrics.horizontalAdvance(' '));
            }
            // QFontInfo tells which face Qt really found, not the one asked for. A substitute
            // would make the measured widths meaningless.
            EXPECT_EQ(QFontInfo(font).family().toStdString(), gfn_RptFaceFamily(RptFace::Fixed));
            const int width =
                QFontMetrics(font).horizontalAdvance(QString::fromStdString(c.Widest));
            // The text may fill the box exactly but not pass it. The two numbers are compared as
            // they are, so the font must measure in the unit of the box widths.
            EXPECT_LE(width, box->Width) << c.Layout.Name << " " << name;
        }
    }
    // No fixed-pitch text box of any report layout is left out of the table.
    const RptLayout layouts[] = {
        gfn_LayoutSystem(),     gfn_LayoutKz(),          gfn_LayoutKzSlot(),
        gfn_LayoutSf(),         gfn_LayoutSfSlot(),      gfn_LayoutRm(),
        gfn_LayoutCoutName(),   gfn_LayoutEvMsg(),       gfn_LayoutPriority(),
        gfn_LayoutInitVolM(),   gfn_LayoutInitVolA(),    gfn_LayoutEq(),
        gfn_LayoutEmrSeq(),     gfn_LayoutEmrPtn(),      gfn_LayoutEmrPtnEX(),
        gfn_LayoutEmrCout(),    gfn_LayoutCoutPtn(),     gfn_LayoutIntPtn(),
        gfn_LayoutEvPtn(),      gfn_LayoutBasePtn(),     gfn_LayoutVolPtn(),
        gfn_LayoutSvrcFact(),   gfn_LayoutRmSw(),        gfn_LayoutCin(),
        gfn_LayoutDayProgram(), gfn_LayoutWeekProgram(), gfn_LayoutHolidayProgram(),
        gfn_LayoutLog(),
    };
    // This list is kept by hand, so a new layout is covered only once it is added here.
    for (const auto& lay : layouts) {
        // All sections are searched, while the table above looks only into sctDtl. A fixed-pitch
        // text box in a header or footer would therefore be reported as left out.
        for (const auto& sec : lay.Sections) {
            for (const auto& ctl : sec.Controls) {
                if (ctl.Kind == RptCtlKind::TextBox && ctl.Font.Face == RptFace::Fixed) {
                    // The layout name is part of the key because the same box names occur in many
                    // layouts. A new fixed-pitch box needs a run in the table above, or an entry
                    // in the starting set if it holds no set text.
                    EXPECT_EQ(checked.count(lay.Name + "/" + ctl.Name), 1u)
                        << lay.Name << " " << ctl.Name;
                }
            }
        }
    }
}
