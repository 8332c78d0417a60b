// The report kinds of the rich project written as PDF and read back with poppler's tools:
// rows and totals in the text, A4 landscape pages, the last page's number.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <cstdio>
#include <memory>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportRenderer.h"
#include "print/labels/RmSwNameSheet.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/SystemConfigReport.h"
#include "ui/QtTestApp.h"

namespace {

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        out.append(buffer, n);
    }
    return out;
}

class ReportPdfTest : public ReportTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ReportTest::SetUp();
        gsb_SetReportPresenter(&Pdf);
    }
    void TearDown() override {
        gsb_SetReportPresenter(&Reports);
        ReportTest::TearDown();
    }
    std::string Text(int page = 0) const {
        const std::string range =
            page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        return Output("pdftotext -layout" + range + " '" + Pdf.Written.back() + "' -");
    }
    std::string Info() const { return Output("pdfinfo '" + Pdf.Written.back() + "'"); }

    PdfReportPresenter Pdf{Folder.Path()};
};

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// The value of a "Name: value" line of pdfinfo.
std::string Field(const std::string& info, const std::string& name) {
    const size_t at = info.find(name + ":");
    if (at == std::string::npos) {
        return "";
    }
    const size_t from = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

}  // namespace

TEST_F(ReportPdfTest, EveryKindPrintsItsRowsOnA4Landscape) {
    struct Case {
        int16_t (*Build)();
        int Pages;
        std::vector<std::string> Texts;  // on the pages
        std::string LastPageText;        // on the last page
    } cases[] = {
        {[] { return gfn_PrintSystem(); },
         1,
         {"System settings", "O'Hara Hall", "09:30", "2 hours"},
         ""},
        {[] { return gfn_PrintKz(0); }, 1, {"KZ main units", "Main 'A'", "Energy-saving mode"}, ""},
        {[] { return gfn_PrintKzSlot(0); }, 4, {"KZ unit slots", "BGM 'One'", "H-83"}, ""},
        {[] { return gfn_PrintSf(0); }, 1, {"SF 'North'", "Standby", "South"}, ""},
        {[] { return gfn_PrintSfSlot(0); },
         2,
         {"SF unit slots", "KZ-840PA", "Amp 'L'", "Fault check"},
         "KZ-840PC-2"},
        {[] { return gfn_PrintRm(0); }, 1, {"Desk 'A'", "Emergency and business", "Lobby"}, ""},
        {[] { return gfn_PrintCoutName(0); }, 1, {"Out 'A' 1", "Out C 12", "Out D 2"}, ""},
        {[] { return gfn_PrintEvMsg(0); },
         2,
         {"EV messages", "Fire 'B'", "False alarm"},
         "Unit2 EV 16"},
        {[] { return gfn_PrintPriority(0); }, 1, {"Priorities", "Desk 'A'", "First come wins"}, ""},
        {[] { return gfn_PrintInitVolM(0); },
         1,
         {"Initial volumes of the inputs", "BGM 'One'", "Fixed input", "-11"},
         ""},
        {[] { return gfn_PrintInitVolA(0); }, 1, {"Amp 'L'", "-20", "Amp2"}, ""},
        {[] { return gfn_PrintEq(0); }, 1, {"EQ settings", "12 kHz", "Amp 'L'", "-12"}, ""},
        {[] { return gfn_PrintEmrSeq(); }, 1, {"Emergency sequence", "Phase-2", "Fire 'B'"}, ""},
        {[] { return gfn_PrintEmrPtn(); },
         1,
         {"Emergency patterns 1 to 50", "Emr 'A'", "Phase 2"},
         ""},
        {[] { return gfn_PrintEmrPtnEX(14); }, 1, {"Emergency patterns 51 to 100", "EV 9"}, ""},
        {[] { return gfn_PrintEmrPtnEX(15); }, 1, {"Emergency patterns 101 to 150", "EX 101"}, ""},
        {[] { return gfn_PrintEmrCout(); },
         1,
         {"Emergency control outputs", "Out 'A' 1", "128"},
         ""},
        {[] { return gfn_PrintCoutPtn(0); }, 1, {"Control-output patterns", "Cout P1", "128"}, ""},
        {[] { return gfn_PrintIntPtn(0); }, 1, {"Interrupt-broadcast patterns", "BGM 'One'"}, ""},
        {[] { return gfn_PrintEvPtn(0); }, 1, {"EV-broadcast patterns", "Unit2 EV 2"}, ""},
        {[] { return gfn_PrintBasePtn(0); }, 2, {"Base patterns", "Hidden"}, "Base Two"},
        {[] { return gfn_PrintVolPtn(0); }, 1, {"Volume patterns", "Vol out", "80"}, ""},
        {[] { return gfn_PrintSvrcFact(); },
         4,
         {"Supervision-factor patterns", "Fact '1'", "Control input faults"},
         "Lost"},
        {[] { return gfn_PrintRmSw(0); }, 1, {"RM key settings", "Talk 'T'", "Base Two", "80"}, ""},
        {[] { return gfn_PrintCin(0); },
         1,
         {"Control input settings", "Vol P1 Up( 3 dB )", "Out 'A' 2"},
         ""},
        {[] { return gfn_PrintDayProgram(0); }, 3, {"Day programs", "Morning", "Cout P1"}, ""},
        {[] { return gfn_PrintWeekProgram(0); }, 1, {"Week programs", "Unit 2 day"}, ""},
        {[] { return gfn_PrintHolidayProgram(0); }, 1, {"Holiday programs", "2027/12/31"}, ""},
        {[] { return gfn_PrintLog(0, ""); },
         1,
         {"History log", "2026/03/01", "Desk 'A'", "24H", "***"},
         ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.Build(), kTrue);
        const std::string info = Info();
        SCOPED_TRACE(Pdf.Written.back());
        EXPECT_EQ(Field(info, "Pages"), std::to_string(c.Pages));
        EXPECT_EQ(Field(info, "Page size"), "842 x 595 pts (A4)");
        const std::string text = Text();
        for (const auto& t : c.Texts) {
            EXPECT_TRUE(Has(text, t)) << t << "\n" << text;
        }
        const std::string last = Text(c.Pages);
        if (!c.LastPageText.empty()) {
            EXPECT_TRUE(Has(last, c.LastPageText)) << last;
        }
        // The page footer of the last page shows its number.
        std::string lastLine = last.substr(0, last.find_last_not_of(" \n\f") + 1);
        lastLine = lastLine.substr(lastLine.find_last_of('\n') + 1);
        EXPECT_EQ(lastLine.substr(lastLine.find_first_not_of(' ')), std::to_string(c.Pages));
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ReportPdfTest, VolumePatternsFiveBandsAPage) {
    for (int id = 3; id <= 11; ++id) {
        gsb_ExecProject(
            "INSERT INTO volptn_tbl SELECT KZId," + std::to_string(id) + ",'Band " +
            std::to_string(id) +
            "',Use,InOut,KZSlotNo,SFId,SFSlotNo,Amp1,Amp2,Amp3,Amp4,Amp5,Amp6,Amp7,Amp8,"
            "Amp9,Amp10,Amp11,Amp12,Amp13 FROM volptn_tbl WHERE KZId=1 AND VolPtnID=2");
    }
    ASSERT_EQ(gfn_PrintVolPtn(1), kTrue);
    EXPECT_EQ(Field(Info(), "Pages"), "3");
    EXPECT_TRUE(Has(Text(2), "Band 6"));
    EXPECT_TRUE(Has(Text(2), "Band 10"));
    EXPECT_FALSE(Has(Text(2), "Band 11"));
    EXPECT_TRUE(Has(Text(3), "Band 11"));
}

// The diagram pages (kind 29) and the key-label sheet (kind 30), called as their dialogs call
// them: one landscape page per picture, one portrait page per RM with keys.
TEST_F(ReportPdfTest, DiagramPagesAndKeyLabels) {
    std::vector<QImage> pictures;
    for (int i = 0; i < 3; ++i) {
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 90, 200));
        pictures.push_back(image);
    }
    g_PrintMode = 3;
    ASSERT_EQ(gfn_PrintSystemConfig(pictures, 3), kTrue);
    EXPECT_EQ(Field(Info(), "Pages"), "3");
    EXPECT_EQ(Field(Info(), "Page size"), "842 x 595 pts (A4)");
    std::vector<typRm> rms;
    gfn_ReadRM(rms, 0, 0, 0, 110);
    ASSERT_EQ(rms.size(), 3u);
    g_PrintMode = 4;
    ASSERT_EQ(gfn_PrintRmSwName(rms, {1, 2, 1}, 3), kTrue);
    EXPECT_EQ(Field(Info(), "Pages"), "3");
    EXPECT_EQ(Field(Info(), "Page size"), "595 x 842 pts (A4)");
    EXPECT_TRUE(Has(Text(1), "Zones")) << Text(1);
    EXPECT_TRUE(Shown().empty());
}

TEST(ReportFonts, TheWidestSetTextOfEveryFixedPitchBoxFitsIt) {
    gfn_TestApp();
    // Each fixed-pitch box with the widest text it is given: a full literal of its set.
    struct Case {
        RptLayout Layout;
        std::vector<std::string> Boxes;
        std::string Widest;
    } cases[] = {
        {gfn_LayoutKzSlot(), {"txtItem6", "txtItem13"}, std::string(30, '8')},
        {gfn_LayoutKzSlot(), {"txtItem14", "txtItem21"}, std::string(64, '8')},
        {gfn_LayoutSfSlot(), {"txtItem82", "txtItem85"}, std::string(128, '8')},
        {gfn_LayoutRmSw(), {"txtItem6", "txtItem13"}, std::string(30, '8')},
        {gfn_LayoutCoutPtn(), {"txtItem3", "txtItem10"}, std::string(64, '8')},
        {gfn_LayoutIntPtn(), {"txtItem5", "txtItem12"}, std::string(30, '8')},
        {gfn_LayoutIntPtn(), {"txtItem13", "txtItem20"}, std::string(64, '8')},
        {gfn_LayoutEvPtn(), {"txtItem5", "txtItem12"}, std::string(30, '8')},
        {gfn_LayoutEvPtn(), {"txtItem13", "txtItem20"}, std::string(64, '8')},
        {gfn_LayoutVolPtn(), {"txtItem5", "txtItem12"}, std::string(30, '8')},
        {gfn_LayoutBasePtn(), {"txtItem5", "txtItem82"}, std::string(30, '8')},
        {gfn_LayoutEmrPtn(), {"txtItem3", "txtItem18"}, std::string(30, '8')},
        {gfn_LayoutEmrPtn(), {"txtItem19", "txtItem34"}, std::string(64, '8')},
        {gfn_LayoutEmrPtnEX(), {"txtItem5", "txtItem12"}, std::string(30, '8')},
        {gfn_LayoutEmrPtnEX(), {"txtItem13", "txtItem20"}, std::string(64, '8')},
        {gfn_LayoutBasePtn(), {"txtItem83", "txtItem98"}, std::string(32, '8')},
        {gfn_LayoutSvrcFact(), {"txtItem3", "txtItem6"}, std::string(16, '8')},
        {gfn_LayoutSvrcFact(), {"txtItem7", "txtItem39"}, std::string(30, '8')},
        {gfn_LayoutSvrcFact(), {"txtItem40", "txtItem47"}, std::string(6, '8')},
        {gfn_LayoutSvrcFact(), {"txtItem49", "txtItem80"}, std::string(32, '8')},
    };
    for (const auto& c : cases) {
        for (const auto& name : c.Boxes) {
            const RptControl* box = c.Layout.Section("sctDtl").Find(name);
            ASSERT_NE(box, nullptr) << name;
            const QFont font = gfn_RptQFont(box->Font);
            // Digits and blanks take one width, so a number stands at the same place on
            // every row.
            const QFontMetrics metrics(font);
            for (char ch : std::string("0123456789")) {
                EXPECT_EQ(metrics.horizontalAdvance(QChar(ch)), metrics.horizontalAdvance(' '));
            }
            EXPECT_EQ(QFontInfo(font).family().toStdString(), gfn_RptFaceFamily(RptFace::Fixed));
            const int width =
                QFontMetrics(font).horizontalAdvance(QString::fromStdString(c.Widest));
            EXPECT_LE(width, box->Width) << c.Layout.Name << " " << name;
        }
    }
}
