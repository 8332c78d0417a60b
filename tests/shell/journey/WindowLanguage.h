#pragma once
// What a window says, in the language the program runs in: every text a user sees on its
// visible controls (labels, buttons, options, frames, tabs, drop-down entries, text boxes, grid
// cells, menu items, the title), each text that stays in English or that no master text holds
// and has Latin words no text of the language has, and each character the font that draws it
// has no glyph for (an empty box on screen).
#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <set>
#include <string>
#include <vector>

class QWidget;

// One text as a control shows it, with the font it is drawn in.
struct typShownText {
    std::string Control;  // the control's object name, or its class when it has none
    QString Text;
    QFont Font;
};

// The texts of the window's visible controls and of its menus.
std::vector<typShownText> gfn_ShownTexts(const QWidget& window);

// One row of the master text database: its English text and its texts in the written
// languages (by language index; the English index holds the English text).
struct typMasterTextRow {
    std::string Table;
    std::string English;
    std::string Text[4];
};
// Every row, read once from the delivered file.
const std::vector<typMasterTextRow>& gfn_MasterTextRows();

// Every text of the language that a row with this English text holds; the English text
// itself when no row holds it (a figure, a name).
std::set<std::string> gfn_TranslationsOf(const std::string& english, int16_t lang);

// The words of Latin letters in a text, lower-cased ("&" accelerators removed).
std::set<std::string> gfn_LatinWords(const QString& text);

// Reads a run's texts in one language against the master text database. A row vouches for its
// text in the language when the text differs from the English one, or when another written
// language keeps the English text too (a data name, a model, "OK"); the language's glossary
// vouches for its translations and alternatives. A row that keeps the English text in this
// language alone vouches for it only when every word of it is a word of the texts vouched so
// far, in the singular or plural (German "Name", French "Options"): an English text in the
// language's column is left in English.
class clsLanguageCheck {
  public:
    // dataWords: the words of the data names the windows show (project names, inserts),
    // which stay as they are in every language.
    clsLanguageCheck(int16_t lang, std::set<std::string> dataWords);

    // Empty when the text is fine in the language; otherwise what is wrong with it: it is the
    // English text of a row and nothing vouches for it, or no row holds it and it has Latin
    // words that no vouched text and no data name has.
    std::string Fault(const QString& text) const;

  private:
    void Vouch(const std::string& text);
    bool IsWordOfLanguage(const std::string& word) const;
    void ReadGlossary();
    void VouchLocaleNames();

    int16_t m_Lang;
    std::set<std::string> m_Texts;    // vouched texts, whole and trimmed
    std::set<std::string> m_English;  // every row's English text, whole and trimmed
    std::set<std::string> m_Words;    // the words of vouched texts and data names
};

// The characters of a text that the font's own face (the face the font resolves to, without
// the faces the platform falls back on) has no glyph for, as "U+XXXX ... not in <face>"; empty
// when it draws them all.
std::string gfn_MissingGlyphs(const QString& text, const QFont& font);

// The accelerators ("&x", the letter in any case; "&&" shows a "&") that two items of one menu
// or menu bar share, as "x: \"&Open...\", \"&Options...\"" (the menu's name first). Every item
// counts, shown or not: the program shows and hides items as its state changes.
std::vector<std::string> gfn_SharedItemAccelerators(const QWidget& menu);

// The accelerators that two of the window's visible controls share (buttons, options, check
// boxes, labels, frames, tabs), in the same form.
std::vector<std::string> gfn_SharedControlAccelerators(const QWidget& window);

// The words of every text cell of a project file: the names the windows show of it.
std::set<std::string> gfn_DataWords(const std::string& projectPath);

// The language's name in English ("Japanese"): the name of a test's run in it.
std::string gfn_LanguageName(const ::testing::TestParamInfo<int16_t>& run);
