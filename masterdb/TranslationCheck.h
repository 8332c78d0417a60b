#pragma once
// Checks one language column of the master text tables against the English column, by the
// rules every translation keeps (README.md, Translations). For every row of every table under
// tables/ that has a *_Eng text column (but the font tables' data), the column's text must:
//   - hold the inserts "**" and line breaks "//" in the same number and order as the English
//     text, and the same escapes (\r \n \t \\ \#); stay empty or Null (\N) where the English
//     is, and be neither where the English is not;
//   - keep one accelerator "&" where the English has one, none where it has none;
//   - keep the English text's leading and trailing blanks (texts that are joined to others),
//     but for Japanese, which joins texts without blanks;
//   - be the English text itself where that is a data name (default-name prefix, model name);
//   - in French, set a no-break space (U+00A0) before each ":", ";", "?" and "!" that ends a
//     phrase ("Filtre\u00A0:"), but not before one inside a token (08:30, *.md2;*.mdb, **:**)
//     or the "://" of an address;
//   - contain, for every glossary term found in the English text (case-insensitive, whole word,
//     "-" read as a blank, a final plural "s"/"es" allowed), the translation of the term's
//     sense that applies where the text stands, or one of the alternatives its note names as
//     "alt: <translation>: <reason>" (several separated by " | " or "; "), anywhere in the
//     text (German and Japanese join words into one). Each word of a translation may take a
//     plural "s" or "x". A longer term found in the text hides the shorter terms inside it
//     ("standby amplifier" is checked, "amplifier" there is not). Data names in the English
//     text are no terms.
// The column a translator fills (Other) is checked by these rules against a glossary of its
// language once there is one; until then it must be the English text, cell for cell.
//
// Senses. A glossary row may name, in its fourth cell, the places where its sense of the term
// applies; a term written in several rows has several senses, and each of them names its
// places. A place is a table, or rows of it by their key: the key columns' values (the whole
// numbers before the texts: DspMsg FormID/MsgNo, PrintInf InfNo/InfKind/InfDatNo, CommInf
// InfNo/InfDatNo), or in a caption table, which has none, the row's number counted from 1 below
// the header line. "DspMsg" is every message, "DspMsg:98" every one of form 98,
// "DspMsg:98/260-299" those of form 98 numbered 260 to 299, "SvrcSet:66" the 66th caption of
// SvrcSet. Where a text stands, the senses with the closest place that holds it apply (a row
// before its form, a form before its table), every one of them must be translated as it says,
// and a text holding the term where no sense names its place is a fault of its own: no text is
// ever checked against a sense meant for another place. A place a sense names and no text of
// the term stands in is a fault of the glossary row.
//
// Example: with the German glossary rows
//     unit   Gerät     any unit of the system       SvrcSet ImpSvrcSet TimerSet
//     unit   Einheit   the unit of a time interval  SvrcSet:66 ImpSvrcSet:9
// the 66th caption of SvrcSet, "Unit:", must read "Einheit:", its other captions that hold
// "unit" "Gerät", and "Unit:" in the caption table EventSet is a fault: no sense names it.
// With "slot  Steckplatz  alt: Platz: narrow captions", the English "Slot ** of **" may become
// "Steckplatz ** von **" or "Platz ** von **"; "Slot ** von **" is a fault of the term,
// "Steckplatz ** von" one of the inserts.
//
// Same English. Beside the rules, SameEnglish reads the rows a term's senses may have been
// missed in: every group of rows with one English text whose Japanese texts differ (Japanese
// told two senses apart) but whose texts in the language are one. Each such group is either
// mended (the language follows the senses) or listed as read in a file beside the glossary,
// with its English text, its translation and one line of why the one translation is right.
#include <QRegularExpression>
#include <QString>
#include <set>
#include <string>
#include <vector>

// One fault of one row (or of one row of a glossary or list of read groups).
struct typTranslationFault {
    std::string Table;  // the file's name, "DspMsg.tsv"
    int Line = 0;       // its line, from 1
    std::string Fault;
    std::string English;
    std::string Translated;
};

// table:line: fault: "English" -> "translation"
std::string gfn_TranslationFaultLine(const typTranslationFault& fault);

// Where a text stands: its table (the file name without ".tsv") and its row's key, the values
// of the table's key columns or, in a table without any, the row's number from 1.
struct typTextPlace {
    std::string Table;
    std::vector<long long> Key;
};

// "DspMsg:98/260", "Main:3"; "nowhere" for a place without a table.
std::string gfn_TextPlaceName(const typTextPlace& place);

class clsTranslationCheck {
  public:
    // Checks the column of lang (Jap, Ger, Fra, Other) by the rules with the glossary file at
    // glossaryPath; an empty path (Other only) checks that the column is the English one.
    // Throws std::runtime_error naming the file and line of a glossary row without translation,
    // with a place that is none, or one of several senses that names no place.
    clsTranslationCheck(std::string lang, const std::string& glossaryPath);

    // The faults of one row's texts, as written in the table (escapes unread), standing at
    // place (a term with senses has none that applies nowhere).
    std::vector<std::string> RowFaults(const std::string& english, const std::string& translated,
                                       const typTextPlace& place = {}) const;

    // The faults of every table file under folder, in the order of the file names and lines,
    // then the faults of the glossary's places. With lengths, also each caption (Name_* column)
    // more than 30 % longer than the English.
    std::vector<typTranslationFault> Tables(const std::string& folder, bool lengths) const;

    // The groups of rows of the tables under folder with one English text, whose Japanese
    // texts differ and whose texts in the language are one, that the file at readPath does not
    // list as read (an empty path lists none), each named at its first row with the others;
    // then each listed group that is not such a group any more. The file holds a header line
    // and one row per group read: the English text, the translation and why it is right, as
    // the tables write them. Throws std::runtime_error naming the file and line of a row
    // without the three.
    std::vector<typTranslationFault> SameEnglish(const std::string& folder,
                                                 const std::string& readPath) const;

  private:
    // Rows of a table by their key: a table, or its rows whose key starts with these values
    // (each a range of whole numbers).
    struct typPlaceKey {
        std::string Table;
        std::vector<std::pair<long long, long long>> Ranges;
        std::string Written;
        bool Holds(const typTextPlace& place) const;
    };
    struct typSense {
        QString Translation;
        std::vector<QRegularExpression> Accepted;  // its translation and its alternatives
        std::vector<typPlaceKey> Where;            // empty: everywhere (a term of one sense)
        int Line = 0;                              // its glossary line
    };
    struct typTerm {
        QString English;
        QRegularExpression Found;  // the term in a normalised English text
        std::vector<typSense> Senses;
    };
    using typUsedKeys = std::set<const typPlaceKey*>;

    void ReadGlossary(const std::string& path);
    std::vector<std::string> RuleFaults(const QString& english, const QString& translated) const;
    std::vector<std::string> TermFaults(const QString& english, const QString& translated,
                                        const typTextPlace& place, typUsedKeys* used) const;
    std::vector<std::string> TextFaults(const std::string& english, const std::string& translated,
                                        const typTextPlace& place, typUsedKeys* used) const;
    // The faults of one table file.
    void TableFaults(const std::string& path, bool lengths, typUsedKeys& used,
                     std::vector<typTranslationFault>& faults) const;

    std::string m_Lang;
    bool m_SameAsEnglish;
    std::string m_GlossaryName;    // the glossary file's name, for the faults of its rows
    std::vector<typTerm> m_Terms;  // longest first
};
