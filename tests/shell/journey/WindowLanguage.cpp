/*
 * Collects the texts that a window's controls, menus and title hold, and judges each against sets
 * of texts and words taken from a SQLite master database, a glossary file and Qt's locale names.
 * gfn_ShownTexts walks the widget tree and gives each text with its font; Fault and
 * gfn_MissingGlyphs then judge one text at a time. Master rows and project words both come through
 * fn_EachRow, and the master rows are kept after the first read. The language check fills its sets
 * in its constructor, in an order that matters, because later steps ask for words vouched earlier.
 * The accelerator functions stand apart and group texts by letter.
 */
#include "WindowLanguage.h"

#include <sqlite3.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "data/records/DspCtrlInf.h"
#include "platform/qt/QtTranslation.h"
#include "ui/common/FlexGrid.h"

namespace {

std::string fn_ControlName(const QObject& o) {
    return o.objectName().isEmpty() ? o.metaObject()->className() : o.objectName().toStdString();
}

// A label's text as it reads on screen: the words of a rich text without its markup.
QString fn_LabelText(const QLabel& l) {
    // Qt::mightBeRichText guesses from the tags: "a < b" comes back unchanged, while "<b>Name</b>"
    // goes through the document and comes back as "Name".
    if (l.textFormat() == Qt::PlainText || !Qt::mightBeRichText(l.text())) {
        return l.text();
    }
    QTextDocument doc;
    doc.setHtml(l.text());
    return doc.toPlainText();
}

void fn_GridTexts(const FlexGrid& g, std::vector<typShownText>& out) {
    const FlexGridModel& m = g.Model();
    for (int32_t r = 0; r < m.Rows(); ++r) {
        for (int32_t c = 0; c < m.Cols(); ++c) {
            // A column or row of no size is how a cell is hidden, so its text is not on screen.
            if (m.ColWidth(c) <= 0 || m.RowHeight(r) <= 0 || m.TextMatrix(r, c).isEmpty()) {
                continue;
            }
            // The font recorded is the one fitted to this cell, while the text is the cell's whole
            // stored text. The cast is there because g is const here.
            const typFitText fit = const_cast<FlexGrid&>(g).FittedText(r, c);
            out.push_back(
                {fn_ControlName(g) + " row " + std::to_string(r) + " col " + std::to_string(c),
                 m.TextMatrix(r, c), fit.Font});
        }
    }
}

// The texts one control shows.
void fn_ControlTexts(const QWidget& w, std::vector<typShownText>& out) {
    const std::string name = fn_ControlName(w);
    auto add = [&](const QString& text) {
        if (!text.isEmpty()) {
            out.push_back({name, text, w.font()});
        }
    };
    // The classes are tried in turn and the first match ends the search. A widget of none of these
    // kinds adds nothing.
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        add(fn_LabelText(*l));
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        // A tool button that draws its picture alone shows no text.
        const auto* t = qobject_cast<const QToolButton*>(b);
        // An icon-only button without an icon still counts by its text.
        if (t == nullptr || t->toolButtonStyle() != Qt::ToolButtonIconOnly || t->icon().isNull()) {
            add(b->text());
        }
    } else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        add(g->title());
    } else if (const auto* t = qobject_cast<const QTabBar*>(&w)) {
        for (int i = 0; i < t->count(); ++i) {
            add(t->tabText(i));
        }
    } else if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        // Every entry counts, not just the current one, since the user sees them all when the list
        // drops down.
        for (int i = 0; i < c->count(); ++i) {
            add(c->itemText(i));
        }
    } else if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
        add(e->displayText());
    } else if (const auto* f = qobject_cast<const FlexGrid*>(&w)) {
        fn_GridTexts(*f, out);
    }
}

void fn_MenuTexts(const QWidget& window, std::vector<typShownText>& out) {
    // A menu is a popup that stays hidden until opened, so the visibility test of gfn_ShownTexts
    // would drop it. Here only the action's own visibility counts.
    for (const QMenu* m : window.findChildren<QMenu*>()) {
        for (const QAction* a : m->actions()) {
            if (!a->isSeparator() && a->isVisible() && !a->text().isEmpty()) {
                out.push_back({fn_ControlName(*m), a->text(), m->font()});
            }
        }
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (const QAction* a : bar->actions()) {
            if (a->isVisible() && !a->text().isEmpty()) {
                out.push_back({fn_ControlName(*bar), a->text(), bar->font()});
            }
        }
    }
}

// Calls act with the table, the column names and each row of every table of a database file.
void fn_EachRow(const std::string& path,
                const std::function<void(const std::string&, const std::vector<std::string>&,
                                         sqlite3_stmt*)>& act) {
    // When the file cannot be opened act is not called at all, so the callers end with an empty
    // result and no error.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails, and it has to be closed
        // too; closing a null one does nothing.
        sqlite3_close(db);
        return;
    }
    // The names are gathered first because s is used again for the rows of each table.
    std::vector<std::string> tables;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    }
    sqlite3_finalize(s);
    for (const std::string& t : tables) {
        // The quotes let a table name hold spaces or be an SQL keyword. A table that cannot be
        // prepared leaves s null, so there is nothing to finalize before the next one.
        if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t + "\"").c_str(), -1, &s, nullptr) !=
            SQLITE_OK) {
            continue;
        }
        std::vector<std::string> columns;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            columns.emplace_back(sqlite3_column_name(s, c));
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The statement stands on the current row: act may read its columns but must not step
            // or finalize it.
            act(t, columns, s);
        }
        sqlite3_finalize(s);
    }
    // sqlite3_close refuses while a statement is still open, so each one is finalized before this
    // point.
    sqlite3_close(db);
}

std::string fn_Cell(sqlite3_stmt* s, int c) {
    // SQLite gives a null pointer for an SQL NULL, which becomes an empty string; a number comes
    // back as its text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    return text != nullptr ? text : "";
}

// Each column ending in "_Eng" makes one entry per database row, so a table with two such columns
// gives two entries for each of its rows.
std::vector<typMasterTextRow> fn_ReadMasterRows() {
    std::vector<typMasterTextRow> rows;
    fn_EachRow(TERON_BUILT_MASTERDB, [&](const std::string& table,
                                         const std::vector<std::string>& columns, sqlite3_stmt* s) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].ends_with("_Eng")) {
                continue;
            }
            // Only the last three letters are cut, so "Name_Eng" leaves "Name_" and the language's
            // suffix completes the name of the sister column.
            const std::string stem = columns[c].substr(0, columns[c].size() - 3);
            typMasterTextRow row{table, fn_Cell(s, static_cast<int>(c)), {}};
            // The language is the index into Text, so these bounds must stay within its four
            // slots. A language without a column of its own keeps an empty text.
            for (int16_t lang = kLangJap; lang <= kLangFra; ++lang) {
                for (std::size_t k = 0; k < columns.size(); ++k) {
                    if (columns[k] == stem + gfn_LangSuffix(lang)) {
                        row.Text[lang] = fn_Cell(s, static_cast<int>(k));
                    }
                }
            }
            rows.push_back(std::move(row));
        }
    });
    return rows;
}

// Whether a row keeps its English text in a written language other than lang.
bool fn_KeptElsewhere(const typMasterTextRow& row, int16_t lang) {
    // English is not in the list, since its text equals the English one by definition and would
    // make each row count as kept.
    for (const int16_t other : {kLangJap, kLangGer, kLangFra}) {
        if (other != lang && row.Text[other] == row.English) {
            return true;
        }
    }
    return false;
}

// The translation and the alternatives of every term of a glossary file (English, translation,
// note with "alt: <translation>: <reason>" entries).
std::vector<std::string> fn_GlossaryTexts(const std::string& path) {
    std::vector<std::string> texts;
    // A file that cannot be opened yields no lines, and so an empty list.
    std::ifstream file(path);
    static const QRegularExpression alt(QStringLiteral("alt: ([^:]+):"));
    for (std::string line; std::getline(file, line);) {
        const QStringList cells = QString::fromStdString(line).split(QLatin1Char('\t'));
        if (cells.size() < 2 || line.starts_with('#')) {
            continue;
        }
        texts.push_back(cells[1].toStdString());
        // Each match runs to the next colon: "alt: Datei: short; alt: Akte: formal" gives "Datei"
        // and "Akte". A line of two cells has no note and is matched as empty text.
        for (auto m = alt.globalMatch(cells.size() > 2 ? cells[2] : QString()); m.hasNext();) {
            texts.push_back(m.next().captured(1).trimmed().toStdString());
        }
    }
    return texts;
}

std::string fn_Trimmed(const QString& text) {
    return text.trimmed().toStdString();
}

// The accelerator of a text, case-folded: the letter after a "&" that does not double another;
// empty when there is none.
QString fn_Accelerator(const QString& text) {
    // The bound leaves out the last character, so a "&" at the very end marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            continue;
        }
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second "&" as well. Otherwise "R&&D" would be read as having the
            // accelerator "d".
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toCaseFolded();
    }
    return {};
}

// The accelerators that two of the texts share, each as "x: "text", "text"", after where.
std::vector<std::string> fn_SharedAccelerators(const std::string& where, const QStringList& texts) {
    std::map<QString, QStringList> byLetter;
    for (const QString& text : texts) {
        // Texts without an accelerator are left out, or they would all be grouped under the empty
        // letter.
        if (const QString letter = fn_Accelerator(text); !letter.isEmpty()) {
            byLetter[letter] << text;
        }
    }
    std::vector<std::string> shared;
    for (const auto& [letter, sharing] : byLetter) {
        // One entry is made per letter, however many texts share it: "&Open", "&Options" and
        // "&Save" give a single entry, for "o", that lists the first two.
        if (sharing.size() > 1) {
            shared.push_back(where + ": " + letter.toStdString() + ": \"" +
                             sharing.join(QStringLiteral("\", \"")).toStdString() + "\"");
        }
    }
    return shared;
}

}  // namespace

std::vector<std::string> gfn_SharedItemAccelerators(const QWidget& menu) {
    QStringList texts;
    for (const QAction* a : menu.actions()) {
        // A separator can carry a text too, as a menu section does, but it cannot be chosen by a
        // key.
        if (!a->isSeparator()) {
            texts << a->text();
        }
    }
    return fn_SharedAccelerators(fn_ControlName(menu), texts);
}

std::vector<std::string> gfn_SharedControlAccelerators(const QWidget& window) {
    QStringList texts;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so the window itself
        // need not be on screen. The second test drops controls of child dialogs, and it means
        // that window must be a top-level widget.
        if (!w->isVisibleTo(&window) || w->window() != &window) {
            continue;
        }
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // An icon-only tool button counts here, unlike in fn_ControlTexts, because Qt takes
            // its shortcut from the text even when the text is not drawn.
            texts << b->text();
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            texts << l->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            texts << g->title();
        } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                texts << t->tabText(i);
            }
        }
    }
    return fn_SharedAccelerators(window.metaObject()->className(), texts);
}

std::vector<typShownText> gfn_ShownTexts(const QWidget& window) {
    std::vector<typShownText> texts;
    if (!window.windowTitle().isEmpty()) {
        texts.push_back({"title", window.windowTitle(), window.font()});
    }
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // The same visibility test as for the accelerators, and a control squeezed to no width is
        // left out too.
        if (w->isVisibleTo(&window) && w->window() == &window && w->width() > 0) {
            fn_ControlTexts(*w, texts);
        }
    }
    fn_MenuTexts(window, texts);
    return texts;
}

const std::vector<typMasterTextRow>& gfn_MasterTextRows() {
    // Filled on the first call and kept until the process ends, so references and pointers to the
    // rows stay valid. An empty result of a failed read is kept as well.
    static const std::vector<typMasterTextRow> rows = fn_ReadMasterRows();
    return rows;
}

// lang must be one of the four written languages, as it indexes Text. Rows with the same English
// text may differ in translation, so all are gathered; a missing translation adds an empty string.
std::set<std::string> gfn_TranslationsOf(const std::string& english, int16_t lang) {
    std::set<std::string> found;
    for (const typMasterTextRow& r : gfn_MasterTextRows()) {
        if (r.English == english) {
            found.insert(r.Text[lang]);
        }
    }
    if (found.empty()) {
        found.insert(english);
    }
    return found;
}

std::set<std::string> gfn_LatinWords(const QString& text) {
    // A single letter is no word here, and a digit or sign ends one: "DSP24 x" gives only "dsp".
    static const QRegularExpression word(QStringLiteral("[A-Za-z\\x{00C0}-\\x{024F}]{2,}"));
    std::set<std::string> words;
    QString plain = text;
    // Goes before the match, or "O&pen" would be split and give "pen" instead of "open".
    plain.remove(QLatin1Char('&'));
    for (auto m = word.globalMatch(plain); m.hasNext();) {
        words.insert(m.next().captured().toLower().toStdString());
    }
    return words;
}

clsLanguageCheck::clsLanguageCheck(int16_t lang, std::set<std::string> dataWords)
    : m_Lang(lang), m_Words(std::move(dataWords)) {
    // The pointers lead into the static rows of gfn_MasterTextRows, which do not move.
    std::vector<const typMasterTextRow*> keptAlone;
    for (const typMasterTextRow& r : gfn_MasterTextRows()) {
        m_English.insert(r.English);
        m_English.insert(fn_Trimmed(QString::fromStdString(r.English)));
        // For German, "OK" kept in French too is vouched at once, while "Name" kept in German
        // alone waits until the glossary and locale words are in.
        if (r.Text[lang] != r.English || fn_KeptElsewhere(r, lang)) {
            Vouch(r.Text[lang]);
        } else {
            keptAlone.push_back(&r);
        }
    }
    if (lang != kLangEng) {
        ReadGlossary();
    }
    VouchLocaleNames();
    // A text kept in English in this language alone is the language's own when each of its
    // words is ("Name" in German); otherwise it was left in English.
    std::vector<std::string> own;
    for (const typMasterTextRow* r : keptAlone) {
        const std::set<std::string> words = gfn_LatinWords(QString::fromStdString(r->English));
        // all_of holds for an empty set, so a kept text without Latin words, such as "12", counts
        // as the language's own.
        if (std::all_of(words.begin(), words.end(),
                        [this](const std::string& w) { return IsWordOfLanguage(w); })) {
            own.push_back(r->English);
        }
    }
    // Vouched only after the loop, so that one kept text cannot supply the words that let the next
    // one through and the order of the rows makes no difference.
    for (const std::string& text : own) {
        Vouch(text);
    }
}

// Words come lower-cased from gfn_LatinWords. With only "option" held, "options" passes by losing
// its last letter; with only "names" held, "name" passes by gaining one. Fault does not use this
// looser test.
bool clsLanguageCheck::IsWordOfLanguage(const std::string& word) const {
    // The language's own texts may hold the word in its singular or plural only.
    return m_Words.contains(word) || m_Words.contains(word + "s") ||
           (word.ends_with('s') && m_Words.contains(word.substr(0, word.size() - 1)));
}

// The words go in besides the text, so that Fault can accept a text put together from several
// vouched ones.
void clsLanguageCheck::Vouch(const std::string& text) {
    m_Texts.insert(text);
    m_Texts.insert(fn_Trimmed(QString::fromStdString(text)));
    const std::set<std::string> words = gfn_LatinWords(QString::fromStdString(text));
    m_Words.insert(words.begin(), words.end());
}

void clsLanguageCheck::ReadGlossary() {
    // Indexed by language, so the order must follow the language constants, and there is no entry
    // beyond French.
    static const char* const codes[] = {"ja", "en", "de", "fr"};
    const std::string path =
        std::string(TERON_SOURCE_DIR) + "/../masterdb/glossary-" + codes[m_Lang] + ".tsv";
    for (const std::string& text : fn_GlossaryTexts(path)) {
        Vouch(text);
    }
}

// Qt writes the calendar's month and week-day names itself, in the language's locale.
void clsLanguageCheck::VouchLocaleNames() {
    const QLocale locale = gfn_LanguageLocale(m_Lang);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            Vouch(locale.monthName(month, form).toStdString());
            // In some languages a month standing alone is written differently from one inside a
            // date, so both forms are vouched.
            Vouch(locale.standaloneMonthName(month, form).toStdString());
        }
    }
    // Qt counts the days from 1 for Monday to 7 for Sunday.
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType form :
             {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
            Vouch(locale.dayName(day, form).toStdString());
            Vouch(locale.standaloneDayName(day, form).toStdString());
        }
    }
}

std::string clsLanguageCheck::Fault(const QString& text) const {
    const std::string whole = text.toStdString();
    const std::string trimmed = fn_Trimmed(text);
    // Vouched texts are asked for before the English ones: "OK" is in both sets and would
    // otherwise be reported as left in English.
    if (m_Lang == kLangEng || trimmed.empty() || m_Texts.contains(whole) ||
        m_Texts.contains(trimmed)) {
        return {};
    }
    if (m_English.contains(whole) || m_English.contains(trimmed)) {
        return "left in English";
    }
    std::string foreign;
    // A text that no row holds, such as one with a number filled in, is judged by its words.
    // Without any Latin word it passes.
    for (const std::string& w : gfn_LatinWords(text)) {
        if (!m_Words.contains(w)) {
            foreign += (foreign.empty() ? "" : ", ") + w;
        }
    }
    return foreign.empty() ? std::string() : "in no master text, words of no text: " + foreign;
}

std::string gfn_MissingGlyphs(const QString& text, const QFont& font) {
    // Resolving a font to its face is done once per font key and kept for later calls.
    static QHash<QString, QRawFont> faces;
    const QString key = font.key();
    if (!faces.contains(key)) {
        faces.insert(key, QRawFont::fromFont(font));
    }
    const QRawFont& face = faces[key];
    QString missing;
    // Works on whole code points, so a character stored as a surrogate pair is looked up once and
    // not as two halves.
    for (const char32_t c : text.toUcs4()) {
        // Line breaks, tabs and other control characters need no glyph.
        if (c >= 0x20 && !face.supportsCharacter(c)) {
            // Pads to four digits, so 0xE9 is written "U+00E9".
            missing += QString("U+%1 ").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return missing.isEmpty() ? std::string()
                             : (missing + "not in " + face.familyName()).toStdString();
}

std::set<std::string> gfn_DataWords(const std::string& projectPath) {
    std::set<std::string> words;
    fn_EachRow(projectPath, [&](const std::string&, const std::vector<std::string>& columns,
                                sqlite3_stmt* s) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The type is asked before fn_Cell reads the cell, because SQLite leaves it undefined
            // once a value has been converted. Numbers and blobs are skipped.
            if (sqlite3_column_type(s, static_cast<int>(c)) == SQLITE_TEXT) {
                const std::set<std::string> w =
                    gfn_LatinWords(QString::fromStdString(fn_Cell(s, static_cast<int>(c))));
                words.insert(w.begin(), w.end());
            }
        }
    });
    return words;
}

std::string gfn_LanguageName(const ::testing::TestParamInfo<int16_t>& run) {
    static const char* const names[] = {"Japanese", "English", "German", "French", "Other"};
    // The range is tested before the table is indexed; a value outside it is named by its number.
    return run.param >= kLangJap && run.param <= kLangOther ? names[run.param]
                                                            : std::to_string(run.param);
}
