// Every report in each written language, as a PDF read back with poppler's tools: no report
// text left in English where the language has its own, every letter printed in a face that
// has it (the IPA Gothic faces, embedded), and every text inside its box.
#include <QString>
#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>

#include "PdfReports.h"
#include "ReportFit.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/PrintLists.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportRenderer.h"

namespace {

// The distinct texts of a column of the rows that match.
std::set<std::string> Column(clsDataBase& db, const std::string& column, const std::string& table,
                             const std::string& where) {
    std::set<std::string> texts;
    std::unique_ptr<clsRecordSet> rs;
    if (db.SelectDB(rs, column, table, "", where, "") == kDbDone) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            texts.insert(rs->Fields(0).AsText());
        }
    }
    return texts;
}

struct typLanguage {
    int16_t Lang;
    const char* Column;    // suffix of the master database's text columns
    const char* Glossary;  // code of the language's glossary
};

const typLanguage kWritten[] = {{kLangJap, "Jap", "ja"},
                                {kLangEng, "Eng", "en"},
                                {kLangGer, "Ger", "de"},
                                {kLangFra, "Fra", "fr"}};

// A language in the test's name and messages by its column suffix.
void PrintTo(const typLanguage& l, std::ostream* os) {
    *os << l.Column;
}

QString Folded(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded();
}

// The English terms of the language's glossary that it translates otherwise, case folded.
std::set<QString> TranslatedTerms(const std::string& code) {
    std::set<QString> terms;
    std::ifstream in(std::string(TERON_GLOSSARIES) + "/glossary-" + code + ".tsv");
    std::string line;
    for (std::getline(in, line); std::getline(in, line);) {
        const size_t tab = line.find('\t');
        const std::string term = line.substr(0, tab);
        const std::string translation =
            tab == std::string::npos ? ""
                                     : line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        if (!translation.empty() && Folded(term) != Folded(translation)) {
            terms.insert(Folded(term));
        }
    }
    return terms;
}

// A text without its blanks and line breaks, as letters to look for in a PDF's text.
std::u32string Letters(const std::string& text) {
    std::u32string out;
    for (const char32_t c : QString::fromStdString(text).toStdU32String()) {
        // The face draws the wave dash and the full-width tilde with one glyph, which the PDF
        // names the wave dash.
        if (!QChar::isSpace(c)) {
            out += c == U'\uFF5E' ? U'\u301C' : c;
        }
    }
    return out;
}

// The lines of a text as the renderer breaks them.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
        lines.push_back(text.substr(from, at - from));
    }
    lines.push_back(text.substr(from));
    return lines;
}

class ReportLanguagesTest : public ReportFitFixture,
                            public ::testing::WithParamInterface<typLanguage> {
  protected:
    // The English report texts whose text in the column differs, and those the column
    // leaves in English although they are a term the glossary translates; less the names
    // the project's rows hold (a name the user gave stays as it is in every language).
    std::set<std::string> EnglishOnly(const typLanguage& l) const {
        const std::string column = l.Column;
        std::set<std::string> texts = Column(g_MasterDb, "Prn_Eng", "PrintInf",
                                             "Prn_Eng<>'' AND Prn_Eng IS NOT Prn_" + column);
        const std::set<QString> terms = TranslatedTerms(l.Glossary);
        for (const auto& same : Column(g_MasterDb, "Prn_Eng", "PrintInf",
                                       "Prn_Eng<>'' AND Prn_Eng IS Prn_" + column)) {
            if (terms.count(Folded(same)) != 0) {
                texts.insert(same);
            }
        }
        for (const auto& table :
             Column(g_ProjectDb, "m.name", "sqlite_master m, pragma_table_info(m.name) c",
                    "m.type='table' AND c.name='Name'")) {
            for (const auto& name : Column(g_ProjectDb, "Name", table, "Name IS NOT NULL")) {
                texts.erase(name);
            }
        }
        return texts;
    }
    // The faces a report may embed, as PDF names them (without blanks): the IPA Gothic faces,
    // and on the key-label sheet the language's face of the labels.
    static std::vector<std::string> Faces(const std::string& report, const std::string& column) {
        std::vector<std::string> faces{"IPAGothic", "IPAPGothic"};
        if (report != "dreRmSwName") {
            return faces;
        }
        for (std::string face : Column(g_MasterDb, "Dat_" + column, "Font", "Id=3")) {
            std::erase(face, ' ');
            faces.push_back(face);
        }
        return faces;
    }
    // Prints every report in the language as PDF and checks each one.
    void PrintAndCheck(const typLanguage& l) {
        SCOPED_TRACE(l.Column);
        gsb_SetLanguage(l.Lang);
        gsb_InitPrintInf();
        Reports.Reports.clear();
        PdfReportPresenter pdf{Folder.Path()};
        {
            TeeReportPresenter tee{pdf, Reports};
            PrintEveryReport();
        }
        ASSERT_EQ(pdf.Written.size(), Reports.Reports.size());
        const auto misfits = gfn_ReportMisfits(Reports.Reports);
        for (const auto& [where, m] : misfits) {
            if (IsTallKeyName(where, m.Text)) {
                continue;
            }
            ADD_FAILURE() << where << ": \"" << gfn_OneLine(m.Text) << "\" needs " << m.Need
                          << " twips, the box has " << m.Have;
        }
        const std::set<std::string> english =
            l.Lang == kLangEng ? std::set<std::string>{} : EnglishOnly(l);
        for (size_t i = 0; i < pdf.Written.size(); ++i) {
            CheckReport(Reports.Reports[i], pdf.Written[i], english, misfits,
                        Faces(Reports.Reports[i].Layout.Name, l.Column));
        }
        EXPECT_TRUE(Shown().empty()) << Shown().front();
    }

  private:
    // A key name of three lines on the key-label sheet: the sheet allows three label lines
    // when three lines of the label face fit 670 twips (the Japanese face), more than a key's
    // cell holds between its rules. The name is the user's; the sheet's own texts fit.
    static bool IsTallKeyName(const std::string& where, const std::string& text) {
        return where.starts_with("dreRmSwName.") && where.ends_with(" down in its room") &&
               gfn_RptTextLines(text).size() == 3;
    }
    // One report: its texts in the language, its faces, and every line of every text it
    // drew whole in the PDF's text.
    static void CheckReport(const RecordingReportPresenter::Shown& r, const std::string& file,
                            const std::set<std::string>& english,
                            const std::map<std::string, typMisfit>& misfits,
                            const std::vector<std::string>& faces) {
        const std::string fonts = gfn_CommandOutput("pdffonts '" + file + "'");
        CheckFaces(r.Layout.Name, fonts, faces);
        const std::u32string text = Letters(gfn_CommandOutput("pdftotext -raw '" + file + "' -"));
        EXPECT_EQ(text.find(U'\uFFFD'), std::u32string::npos) << r.Layout.Name;
        std::set<std::string> seen;
        for (const auto& page : r.Pages) {
            for (const auto& it : page.Items) {
                if ((it.Kind != RptCtlKind::Label && it.Kind != RptCtlKind::TextBox) ||
                    gfn_IsMaskBox(r.Layout, it.Name) || !seen.insert(it.Text).second) {
                    continue;
                }
                const std::string where = r.Layout.Name + "." + it.Name;
                for (const std::string& line : Lines(it.Text)) {
                    EXPECT_EQ(english.count(line), 0u)
                        << where << ": \"" << line << "\" is left in English";
                    if (misfits.count(where + " across") == 0) {
                        EXPECT_NE(text.find(Letters(line)), std::u32string::npos)
                            << where << ": \"" << line << "\" is not in the PDF's text";
                    }
                }
            }
        }
    }

    // Every face of the PDF is one of the faces, embedded in it: no other face stands in for a
    // letter the report faces lack.
    static void CheckFaces(const std::string& report, const std::string& fonts,
                           const std::vector<std::string>& faces) {
        size_t at = fonts.find("\n---");
        for (at = fonts.find('\n', at + 1); at != std::string::npos && at + 1 < fonts.size();
             at = fonts.find('\n', at + 1)) {
            const std::string row = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
            // A subset face is named "ABCDEF+Face" and a bold one "Face-Bold".
            const std::string name = row.substr(0, row.find(' '));
            const std::string face = name.substr(name.find('+') + 1);
            EXPECT_TRUE(std::any_of(
                faces.begin(), faces.end(),
                [&](const std::string& f) { return face == f || face.starts_with(f + "-"); }))
                << report << ": " << row;
            EXPECT_NE(row.find(" yes "), std::string::npos) << report << " embeds: " << row;
        }
    }
};

}  // namespace

// One test a language, so that the languages print side by side.
TEST_P(ReportLanguagesTest, EveryReportInTheLanguage) {
    PrintAndCheck(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Written, ReportLanguagesTest, ::testing::ValuesIn(kWritten),
                         [](const ::testing::TestParamInfo<typLanguage>& param) {
                             return std::string(param.param.Column);
                         });
