#include "TranslationCheck.h"

#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Every pattern reads \w, \s and \d as Unicode classes: the texts are Japanese, German and
// French.
QRegularExpression fn_Pattern(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// Names that stay as they are in every language: default-name prefixes, unit and module models,
// the maker's name.
const char* const kDataName =
    R"((?<![\w-])(?:(?:RM|SF|KZ|DS|Zone|Slot|Cin|Cout|OUTPTN|SS|SW|Ain|StandbyAmp)-[\w-]*)"
    R"(|[A-Z]{1,3}-\d+[A-Z0-9-]*(?:/[A-Z]{1,3}-\d+[A-Z0-9-]*)?|Teron Systems)(?![\w]))";

const QRegularExpression& fn_DataName() {
    static const QRegularExpression name = fn_Pattern(QLatin1String(kDataName));
    return name;
}

// A whole text that is a data name.
const QRegularExpression& fn_WholeDataName() {
    static const QRegularExpression name =
        fn_Pattern(QRegularExpression::anchoredPattern(QLatin1String(kDataName)));
    return name;
}

// An accelerator: a "&" that does not stand before another (a doubled one is a shown "&").
const QRegularExpression& fn_Accelerator() {
    static const QRegularExpression accelerator = fn_Pattern(QStringLiteral("&(?!&)"));
    return accelerator;
}

// Every match of pattern in text, in order.
QStringList fn_AllOf(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
        found << m.captured(0);
    }
    return found;
}

// The text as terms are looked up in it: accelerators dropped, a no-break space and "-" read as
// blanks, lower case.
QString fn_Normalise(QString text) {
    text.remove(fn_Accelerator());
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(QLatin1Char('-'), QLatin1Char(' '));
    return text.toLower();
}

QStringList fn_Words(const QString& text) {
    return fn_Normalise(text).split(fn_Pattern(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// An English term, as a whole word (or words), with a final plural.
QRegularExpression fn_EnglishPattern(const QString& term) {
    QStringList words;
    for (const QString& w : fn_Words(term)) {
        words << QRegularExpression::escape(w);
    }
    return fn_Pattern(QStringLiteral("(?<!\\w)") + words.join(QStringLiteral("\\s+")) +
                      QStringLiteral("(?:s|es)?(?!\\w)"));
}

// A translation, found anywhere in the text: German and Japanese join words into one
// (Steuereingangsmodul, 制御入力設定); each word may take a plural "s" or "x".
QRegularExpression fn_TranslationPattern(const QString& text) {
    QStringList words;
    for (const QString& w : fn_Words(text)) {
        words << QRegularExpression::escape(w) + QStringLiteral("[sx]?");
    }
    return fn_Pattern(words.join(QStringLiteral("\\s+")));
}

QString fn_ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return QString::fromStdString(bytes.str());
}

// The lines of a text, split at every line break Unicode knows (CR LF counts as one).
QStringList fn_Lines(const QString& text) {
    static const QRegularExpression breaks(
        QStringLiteral("\r\n|[\n\r\v\f\x1c\x1d\x1e\u0085\u2028\u2029]"));
    QStringList lines = text.split(breaks);
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();  // the break that ends the last line
    }
    return lines;
}

qsizetype fn_Leading(const QString& s) {
    qsizetype n = 0;
    while (n < s.size() && s[n] == QLatin1Char(' ')) {
        ++n;
    }
    return n;
}

qsizetype fn_Trailing(const QString& s) {
    qsizetype n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == QLatin1Char(' ')) {
        ++n;
    }
    return n;
}

bool fn_EmptyOrNull(const QString& s) {
    return s.isEmpty() || s == QStringLiteral("\\N");
}

// The index of the first column whose name ends in suffix; -1 when none does.
qsizetype fn_ColumnEndingIn(const QStringList& header, const QString& suffix) {
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i].endsWith(suffix)) {
            return i;
        }
    }
    return -1;
}

qsizetype fn_Characters(const QString& s) {
    return s.toUcs4().size();
}

}  // namespace

std::string gfn_TranslationFaultLine(const typTranslationFault& fault) {
    return fault.Table + ":" + std::to_string(fault.Line) + ": " + fault.Fault + ": \"" +
           fault.English + "\" -> \"" + fault.Translated + "\"";
}

clsTranslationCheck::clsTranslationCheck(std::string lang, const std::string& glossaryPath)
    : m_Lang(std::move(lang)), m_SameAsEnglish(glossaryPath.empty()) {
    if (!m_SameAsEnglish) {
        ReadGlossary(glossaryPath);
    }
}

void clsTranslationCheck::ReadGlossary(const std::string& path) {
    static const QRegularExpression alternative =
        fn_Pattern(QStringLiteral("alt:\\s*([^:|;]+?)\\s*:"));
    const QStringList lines = fn_Lines(fn_ReadFile(path));
    for (qsizetype n = 1; n < lines.size(); ++n) {
        if (lines[n].trimmed().isEmpty()) {
            continue;
        }
        const QStringList cells = lines[n].split(QLatin1Char('\t'));
        if (cells.size() < 2) {
            throw std::runtime_error(path + ":" + std::to_string(n + 1) +
                                     ": a term and its translation are needed");
        }
        typTerm term{cells[0], fn_EnglishPattern(cells[0]), {fn_TranslationPattern(cells[1])}};
        if (cells.size() > 2) {
            for (const QRegularExpressionMatch& m : alternative.globalMatch(cells[2])) {
                term.Accepted.push_back(fn_TranslationPattern(m.captured(1)));
            }
        }
        m_Terms.push_back(std::move(term));
    }
    // Longest first, so that they hide the shorter terms inside them.
    std::stable_sort(m_Terms.begin(), m_Terms.end(), [](const typTerm& a, const typTerm& b) {
        return a.English.size() > b.English.size();
    });
}

std::vector<std::string> clsTranslationCheck::RowFaults(const std::string& english,
                                                        const std::string& translated) const {
    const QString eng = QString::fromStdString(english);
    const QString own = QString::fromStdString(translated);
    if (m_SameAsEnglish) {
        if (eng == own) {
            return {};
        }
        return {"the column a translator fills differs from the English"};
    }
    if (fn_EmptyOrNull(eng) || fn_EmptyOrNull(own)) {
        if (eng == own) {
            return {};
        }
        return {"empty or Null differs from the English"};
    }
    std::vector<std::string> faults = RuleFaults(eng, own);
    for (std::string& fault : TermFaults(eng, own)) {
        faults.push_back(std::move(fault));
    }
    return faults;
}

std::vector<std::string> clsTranslationCheck::RuleFaults(const QString& eng,
                                                         const QString& own) const {
    static const QRegularExpression inserts = fn_Pattern(QStringLiteral("\\*\\*|//"));
    static const QRegularExpression escapes = fn_Pattern(QStringLiteral("\\\\."));
    std::vector<std::string> faults;
    if (fn_AllOf(inserts, eng) != fn_AllOf(inserts, own)) {
        faults.emplace_back("inserts ** and line breaks // differ");
    }
    if (fn_AllOf(escapes, eng) != fn_AllOf(escapes, own)) {
        faults.emplace_back("escapes differ");
    }
    if (fn_AllOf(fn_Accelerator(), eng).size() != fn_AllOf(fn_Accelerator(), own).size()) {
        faults.emplace_back("accelerator & differs");
    }
    // Japanese joins texts without blanks.
    if (m_Lang != "Jap" &&
        (fn_Leading(eng) != fn_Leading(own) || fn_Trailing(eng) != fn_Trailing(own))) {
        faults.emplace_back("leading or trailing blanks differ");
    }
    if (fn_WholeDataName().match(eng).hasMatch() && own != eng) {
        faults.emplace_back("a data name must stay as it is");
    }
    return faults;
}

std::vector<std::string> clsTranslationCheck::TermFaults(const QString& english,
                                                         const QString& translated) const {
    // Data names hold no terms: they are blanked out before the terms are looked up.
    QString eng = english;
    for (const QRegularExpressionMatch& m : fn_DataName().globalMatch(english)) {
        eng.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QChar(0)));
    }
    eng = fn_Normalise(eng);
    const QString own = fn_Normalise(translated);
    std::vector<std::string> faults;
    for (const typTerm& term : m_Terms) {
        // Each place the term is found is blanked out, so that a shorter term inside it is not
        // looked up there.
        bool found = false;
        for (const QRegularExpressionMatch& m : term.Found.globalMatch(QString(eng))) {
            found = true;
            eng.replace(m.capturedStart(), m.capturedLength(),
                        QString(m.capturedLength(), QChar(0)));
        }
        const bool translatedSo =
            std::any_of(term.Accepted.begin(), term.Accepted.end(),
                        [&](const QRegularExpression& a) { return a.match(own).hasMatch(); });
        if (found && !translatedSo) {
            faults.push_back("term \"" + term.English.toStdString() +
                             "\" not translated as in the glossary");
        }
    }
    return faults;
}

std::vector<typTranslationFault> clsTranslationCheck::Tables(const std::string& folder,
                                                             bool lengths) const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tsv") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<typTranslationFault> faults;
    for (const std::string& path : paths) {
        TableFaults(path, lengths, faults);
    }
    return faults;
}

void clsTranslationCheck::TableFaults(const std::string& path, bool lengths,
                                      std::vector<typTranslationFault>& faults) const {
    const std::string name = std::filesystem::path(path).filename().string();
    QString text = fn_ReadFile(path);
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    const QStringList lines = fn_Lines(text);
    QStringList header;
    qsizetype eng = -1;
    qsizetype own = -1;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.startsWith(QLatin1Char('#')) || (header.isEmpty() && line.isEmpty())) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        const int lineNo = static_cast<int>(n + 1);
        if (header.isEmpty()) {
            for (const QString& cell : cells) {
                header << cell.section(QLatin1Char(':'), 0, 0);
            }
            eng = fn_ColumnEndingIn(header, QStringLiteral("_Eng"));
            own = fn_ColumnEndingIn(header, QString::fromStdString("_" + m_Lang));
            // The font tables name faces and sizes per language: no texts to translate.
            if (eng < 0 || own < 0 ||
                (header[eng].startsWith(QStringLiteral("Dat_")) &&
                 (name == "Font.tsv" || name == "FontSize.tsv"))) {
                return;
            }
            continue;
        }
        if (cells.size() <= std::max(eng, own)) {
            faults.push_back(
                {name, lineNo, "a row without the language's cells", line.toStdString(), ""});
            continue;
        }
        const std::string english = cells[eng].toStdString();
        const std::string translated = cells[own].toStdString();
        std::vector<std::string> found = RowFaults(english, translated);
        if (lengths && header[eng].startsWith(QStringLiteral("Name_")) &&
            static_cast<double>(fn_Characters(cells[own])) >
                1.3 * static_cast<double>(fn_Characters(cells[eng])) + 1) {
            found.push_back(std::to_string(fn_Characters(cells[own])) + " characters for " +
                            std::to_string(fn_Characters(cells[eng])));
        }
        for (std::string& fault : found) {
            faults.push_back({name, lineNo, std::move(fault), english, translated});
        }
    }
}
