#include "TranslationCheck.h"

#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
// the maker's name, the program's command-line options (--check).
const char* const kDataName =
    R"((?<![\w-])(?:(?:RM|SF|KZ|DS|Zone|Slot|Cin|Cout|OUTPTN|SS|SW|Ain|StandbyAmp)-[\w-]*|--[a-z]+)"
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

// A text with no letter (a number, a sign) has no sense a language could miss: Japanese may
// add its counter word (1 as 1日) where the others write the number alone.
bool fn_HasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

qsizetype fn_Characters(const QString& s) {
    return s.toUcs4().size();
}

// French sets a no-break space (U+00A0, the ordinary one, not the narrow U+202F) before a ":",
// ";", "?" or "!" that ends a phrase, so that the sign never starts a line of its own:
// "Filtre\u00A0:", "Voulez-vous démarrer\u00A0?". A sign ends a phrase where a blank, a line
// break ("//", an escaped \n or \r) or the end of the text follows; one inside a token is none
// (08:30, *.md2;*.mdb, **:**), nor is the "://" of an address, nor a sign that opens a text
// joined to another. Gives the first sign without the space, or an empty text.
QString fn_FrenchSignWithoutSpace(const QString& text) {
    static const QRegularExpression sign =
        fn_Pattern(QStringLiteral("(?<=.)[:;?!](?=$|\\s|//|\\\\[nr])"));
    static const QRegularExpression address =
        fn_Pattern(QStringLiteral("(?<![\\w.+-])(?:https?|ftp|file)$"));
    for (const QRegularExpressionMatch& m : sign.globalMatch(text)) {
        const qsizetype at = m.capturedStart();
        if (text[at - 1] == QChar(0x00A0)) {
            continue;
        }
        if (text[at] == QLatin1Char(':') && text.mid(at + 1, 2) == QStringLiteral("//") &&
            address.match(text.left(at)).hasMatch()) {
            continue;
        }
        return text.mid(at, 1);
    }
    return {};
}

// One table file as the check reads it: its rows below the header, each with its line and
// place.
struct typTableRow {
    int Line = 0;
    QStringList Cells;
    typTextPlace Place;
};
struct typTableFile {
    std::string Name;    // "Main.tsv"
    QStringList Header;  // the columns' names
    std::vector<typTableRow> Rows;
};

// A table file as the build reads it: a byte-order mark, comments, CR LF. A row's key is the
// values of the whole-number columns before the first text column or, where there are none,
// the row's number from 1.
typTableFile fn_ReadTable(const std::string& path) {
    typTableFile table;
    table.Name = std::filesystem::path(path).filename().string();
    const std::string tableName = std::filesystem::path(path).stem().string();
    QString text = fn_ReadFile(path);
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    const QStringList lines = fn_Lines(text);
    qsizetype keyColumns = -1;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.startsWith(QLatin1Char('#')) || (keyColumns < 0 && line.isEmpty())) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (keyColumns < 0) {
            keyColumns = 0;
            for (const QString& cell : cells) {
                table.Header << cell.section(QLatin1Char(':'), 0, 0);
            }
            while (keyColumns < cells.size() &&
                   cells[keyColumns].section(QLatin1Char(':'), 1) == QStringLiteral("INTEGER")) {
                ++keyColumns;
            }
            continue;
        }
        typTableRow row{static_cast<int>(n + 1), cells, {tableName, {}}};
        if (keyColumns == 0) {
            row.Place.Key.push_back(static_cast<long long>(table.Rows.size() + 1));
        }
        for (qsizetype k = 0; k < keyColumns && k < cells.size(); ++k) {
            row.Place.Key.push_back(cells[k].toLongLong());
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

// The table files under folder, in the order of their names.
std::vector<std::string> fn_TablePaths(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tsv") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A file's name without its folder, for the faults of its rows.
std::string fn_FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string gfn_TranslationFaultLine(const typTranslationFault& fault) {
    return fault.Table + ":" + std::to_string(fault.Line) + ": " + fault.Fault + ": \"" +
           fault.English + "\" -> \"" + fault.Translated + "\"";
}

std::string gfn_TextPlaceName(const typTextPlace& place) {
    if (place.Table.empty()) {
        return "nowhere";
    }
    std::string name = place.Table;
    for (size_t i = 0; i < place.Key.size(); ++i) {
        name += (i == 0 ? ":" : "/") + std::to_string(place.Key[i]);
    }
    return name;
}

bool clsTranslationCheck::typPlaceKey::Holds(const typTextPlace& place) const {
    if (place.Table != Table || place.Key.size() < Ranges.size()) {
        return false;
    }
    for (size_t i = 0; i < Ranges.size(); ++i) {
        if (place.Key[i] < Ranges[i].first || place.Key[i] > Ranges[i].second) {
            return false;
        }
    }
    return true;
}

clsTranslationCheck::clsTranslationCheck(std::string lang, const std::string& glossaryPath)
    : m_Lang(std::move(lang)),
      m_SameAsEnglish(glossaryPath.empty()),
      m_GlossaryName(fn_FileName(glossaryPath)) {
    if (!m_SameAsEnglish) {
        ReadGlossary(glossaryPath);
    }
}

void clsTranslationCheck::ReadGlossary(const std::string& path) {
    static const QRegularExpression alternative =
        fn_Pattern(QStringLiteral("alt:\\s*([^:|;]+?)\\s*:"));
    // Table, Table:3, Table:98/260-299.
    static const QRegularExpression placeKey = fn_Pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\w+)(?::(\\d+(?:-\\d+)?(?:/\\d+(?:-\\d+)?)*))?")));
    static const QRegularExpression separators = fn_Pattern(QStringLiteral("[\\s,]+"));
    const QStringList lines = fn_Lines(fn_ReadFile(path));
    auto fault = [&path](qsizetype n, const std::string& what) {
        return std::runtime_error(path + ":" + std::to_string(n + 1) + ": " + what);
    };
    // The rows of one term, whatever its case, are its senses.
    std::map<QString, size_t> termOf;
    std::map<QString, qsizetype> placeless;  // a term's row that names no place
    for (qsizetype n = 1; n < lines.size(); ++n) {
        if (lines[n].trimmed().isEmpty()) {
            continue;
        }
        const QStringList cells = lines[n].split(QLatin1Char('\t'));
        if (cells.size() < 2 || cells[1].isEmpty()) {
            throw fault(n, "a term and its translation are needed");
        }
        typSense sense{cells[1], {fn_TranslationPattern(cells[1])}, {}, static_cast<int>(n + 1)};
        if (cells.size() > 2) {
            for (const QRegularExpressionMatch& m : alternative.globalMatch(cells[2])) {
                sense.Accepted.push_back(fn_TranslationPattern(m.captured(1)));
            }
        }
        if (cells.size() > 3) {
            for (const QString& written : cells[3].split(separators, Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch m = placeKey.match(written);
                if (!m.hasMatch()) {
                    throw fault(n, "\"" + written.toStdString() +
                                       "\" is no place (Table, Table:row or Table:key/key, a "
                                       "number or a range n-m each)");
                }
                typPlaceKey key{m.captured(1).toStdString(), {}, written.toStdString()};
                for (const QString& part :
                     m.captured(2).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                    const QStringList ends = part.split(QLatin1Char('-'));
                    key.Ranges.emplace_back(ends.front().toLongLong(), ends.back().toLongLong());
                }
                sense.Where.push_back(std::move(key));
            }
        }
        const QString name = fn_Words(cells[0]).join(QLatin1Char(' '));
        if (sense.Where.empty()) {
            placeless.emplace(name, n);
        }
        auto [at, added] = termOf.emplace(name, m_Terms.size());
        if (added) {
            m_Terms.push_back({cells[0], fn_EnglishPattern(cells[0]), {}});
        }
        typTerm& term = m_Terms[at->second];
        term.Senses.push_back(std::move(sense));
        if (term.Senses.size() > 1 && placeless.contains(name)) {
            throw fault(placeless[name],
                        "\"" + term.English.toStdString() +
                            "\" has several senses: each names the places where it applies");
        }
    }
    // Longest first, so that they hide the shorter terms inside them.
    std::stable_sort(m_Terms.begin(), m_Terms.end(), [](const typTerm& a, const typTerm& b) {
        return a.English.size() > b.English.size();
    });
}

std::vector<std::string> clsTranslationCheck::RowFaults(const std::string& english,
                                                        const std::string& translated,
                                                        const typTextPlace& place) const {
    return TextFaults(english, translated, place, nullptr);
}

std::vector<std::string> clsTranslationCheck::TextFaults(const std::string& english,
                                                         const std::string& translated,
                                                         const typTextPlace& place,
                                                         typUsedKeys* used) const {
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
    for (std::string& fault : TermFaults(eng, own, place, used)) {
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
    if (m_Lang == "Fra") {
        if (const QString sign = fn_FrenchSignWithoutSpace(own); !sign.isEmpty()) {
            faults.push_back("no no-break space before \"" + sign.toStdString() + "\"");
        }
    }
    return faults;
}

std::vector<std::string> clsTranslationCheck::TermFaults(const QString& english,
                                                         const QString& translated,
                                                         const typTextPlace& place,
                                                         typUsedKeys* used) const {
    // Data names hold no terms: they are blanked out before the terms are looked up.
    QString eng = english;
    for (const QRegularExpressionMatch& m : fn_DataName().globalMatch(english)) {
        eng.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QChar(0)));
    }
    eng = fn_Normalise(eng);
    const QString own = fn_Normalise(translated);
    auto translatedAs = [&own](const typSense& sense) {
        return std::any_of(sense.Accepted.begin(), sense.Accepted.end(),
                           [&](const QRegularExpression& a) { return a.match(own).hasMatch(); });
    };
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
        if (!found) {
            continue;
        }
        const std::string name = "term \"" + term.English.toStdString() + "\"";
        if (term.Senses.front().Where.empty()) {
            if (!translatedAs(term.Senses.front())) {
                faults.push_back(name + " not translated as in the glossary");
            }
            continue;
        }
        // The senses whose closest place holds the text: a key of more values is closer.
        std::vector<std::pair<const typSense*, const typPlaceKey*>> closest;
        for (const typSense& sense : term.Senses) {
            for (const typPlaceKey& key : sense.Where) {
                if (!key.Holds(place)) {
                    continue;
                }
                if (!closest.empty() && closest.front().second->Ranges.size() < key.Ranges.size()) {
                    closest.clear();
                }
                if (closest.empty() || closest.front().second->Ranges.size() == key.Ranges.size()) {
                    closest.emplace_back(&sense, &key);
                }
            }
        }
        if (closest.empty()) {
            faults.push_back(name + " has no sense in the glossary for " +
                             gfn_TextPlaceName(place));
        }
        for (const auto& [sense, key] : closest) {
            if (used != nullptr) {
                used->insert(key);
            }
            if (!translatedAs(*sense)) {
                faults.push_back(name + " not translated as \"" + sense->Translation.toStdString() +
                                 "\", its sense for " + key->Written + " in the glossary");
            }
        }
    }
    return faults;
}

std::vector<typTranslationFault> clsTranslationCheck::Tables(const std::string& folder,
                                                             bool lengths) const {
    std::vector<typTranslationFault> faults;
    typUsedKeys used;
    for (const std::string& path : fn_TablePaths(folder)) {
        TableFaults(path, lengths, used, faults);
    }
    for (const typTerm& term : m_Terms) {
        for (const typSense& sense : term.Senses) {
            for (const typPlaceKey& key : sense.Where) {
                if (!used.contains(&key)) {
                    faults.push_back(
                        {m_GlossaryName, sense.Line,
                         "a sense names " + key.Written + ", where it applies to no text",
                         term.English.toStdString(), sense.Translation.toStdString()});
                }
            }
        }
    }
    return faults;
}

void clsTranslationCheck::TableFaults(const std::string& path, bool lengths, typUsedKeys& used,
                                      std::vector<typTranslationFault>& faults) const {
    const typTableFile table = fn_ReadTable(path);
    const qsizetype eng = fn_ColumnEndingIn(table.Header, QStringLiteral("_Eng"));
    const qsizetype own = fn_ColumnEndingIn(table.Header, QString::fromStdString("_" + m_Lang));
    // The font tables name faces and sizes per language: no texts to translate.
    if (eng < 0 || own < 0 ||
        (table.Header[eng].startsWith(QStringLiteral("Dat_")) &&
         (table.Name == "Font.tsv" || table.Name == "FontSize.tsv"))) {
        return;
    }
    for (const typTableRow& row : table.Rows) {
        const QStringList& cells = row.Cells;
        if (cells.size() <= std::max(eng, own)) {
            faults.push_back({table.Name, row.Line, "a row without the language's cells",
                              cells.join(QLatin1Char('\t')).toStdString(), ""});
            continue;
        }
        const std::string english = cells[eng].toStdString();
        const std::string translated = cells[own].toStdString();
        std::vector<std::string> found = TextFaults(english, translated, row.Place, &used);
        if (lengths && table.Header[eng].startsWith(QStringLiteral("Name_")) &&
            static_cast<double>(fn_Characters(cells[own])) >
                1.3 * static_cast<double>(fn_Characters(cells[eng])) + 1) {
            found.push_back(std::to_string(fn_Characters(cells[own])) + " characters for " +
                            std::to_string(fn_Characters(cells[eng])));
        }
        for (std::string& fault : found) {
            faults.push_back({table.Name, row.Line, std::move(fault), english, translated});
        }
    }
}

std::vector<typTranslationFault> clsTranslationCheck::SameEnglish(
    const std::string& folder, const std::string& readPath) const {
    // The groups read: English text and translation, with their line in the list.
    std::map<std::pair<QString, QString>, int> read;
    const std::string readName = fn_FileName(readPath);
    if (!readPath.empty()) {
        const QStringList lines = fn_Lines(fn_ReadFile(readPath));
        for (qsizetype n = 1; n < lines.size(); ++n) {
            if (lines[n].trimmed().isEmpty()) {
                continue;
            }
            const QStringList cells = lines[n].split(QLatin1Char('\t'));
            if (cells.size() < 3 || cells[0].isEmpty() || cells[2].trimmed().isEmpty()) {
                throw std::runtime_error(readPath + ":" + std::to_string(n + 1) +
                                         ": an English text, its translation and why it is "
                                         "right are needed");
            }
            read.emplace(std::make_pair(cells[0], cells[1]), static_cast<int>(n + 1));
        }
    }
    struct typMember {
        std::string Table;
        int Line;
        QString Japanese;
        QString Translated;
    };
    std::vector<QString> order;  // the English texts by their first row
    std::map<QString, std::vector<typMember>> groups;
    for (const std::string& path : fn_TablePaths(folder)) {
        const typTableFile table = fn_ReadTable(path);
        const qsizetype eng = fn_ColumnEndingIn(table.Header, QStringLiteral("_Eng"));
        const qsizetype jap = fn_ColumnEndingIn(table.Header, QStringLiteral("_Jap"));
        const qsizetype own = fn_ColumnEndingIn(table.Header, QString::fromStdString("_" + m_Lang));
        if (eng < 0 || jap < 0 || own < 0) {
            continue;
        }
        for (const typTableRow& row : table.Rows) {
            if (row.Cells.size() <= std::max({eng, jap, own}) || fn_EmptyOrNull(row.Cells[eng]) ||
                !fn_HasLetter(row.Cells[eng])) {
                continue;
            }
            auto [at, added] = groups.try_emplace(row.Cells[eng]);
            if (added) {
                order.push_back(row.Cells[eng]);
            }
            at->second.push_back({table.Name, row.Line, row.Cells[jap], row.Cells[own]});
        }
    }
    std::vector<typTranslationFault> faults;
    std::set<int> readLines;
    for (const QString& english : order) {
        const std::vector<typMember>& group = groups[english];
        std::set<QString> japanese;
        std::set<QString> translated;
        for (const typMember& m : group) {
            japanese.insert(m.Japanese);
            translated.insert(m.Translated);
        }
        if (japanese.size() < 2 || translated.size() != 1) {
            continue;
        }
        const QString& one = *translated.begin();
        if (const auto listed = read.find({english, one}); listed != read.end()) {
            readLines.insert(listed->second);
            continue;
        }
        QStringList told(japanese.begin(), japanese.end());
        std::string others;
        for (size_t i = 1; i < group.size(); ++i) {
            others += (i == 1 ? "" : ", ") + group[i].Table + ":" + std::to_string(group[i].Line);
        }
        faults.push_back({group.front().Table, group.front().Line,
                          "one translation for " + std::to_string(japanese.size()) +
                              " Japanese texts (" + told.join(QStringLiteral(" | ")).toStdString() +
                              "), also at " + others + ": mend it by the senses or list it as read",
                          english.toStdString(), one.toStdString()});
    }
    // The groups listed but no longer standing, in the order of the list.
    std::map<int, std::pair<QString, QString>> stale;
    for (const auto& [group, line] : read) {
        if (!readLines.contains(line)) {
            stale.emplace(line, group);
        }
    }
    for (const auto& [line, group] : stale) {
        faults.push_back({readName, line, "listed as read, but no such group stands",
                          group.first.toStdString(), group.second.toStdString()});
    }
    return faults;
}
