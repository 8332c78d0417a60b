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
//   - contain, for every glossary term found in the English text (case-insensitive, whole word,
//     "-" read as a blank, a final plural "s"/"es" allowed), the glossary translation or one of
//     the alternatives its note names as "alt: <translation>: <reason>" (several separated by
//     " | " or "; "), anywhere in the text (German and Japanese join words into one).
//     Each word of a translation may take a plural "s" or "x". A longer term found in the text
//     hides the shorter terms inside it ("standby amplifier" is checked, "amplifier" there is
//     not). Data names in the English text are no terms.
// The column a translator fills (Other) is checked by these rules against a glossary of its
// language once there is one; until then it must be the English text, cell for cell.
//
// Example: with the German glossary row "slot  Steckplatz  alt: Platz: narrow captions", the
// English "Slot ** of **" may become "Steckplatz ** von **" or "Platz ** von **"; "Slot ** von
// **" is a fault of the term, "Steckplatz ** von" one of the inserts.
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

// One fault of one row.
struct typTranslationFault {
    std::string Table;  // the table file's name, "DspMsg.tsv"
    int Line = 0;       // its line, from 1
    std::string Fault;
    std::string English;
    std::string Translated;
};

// table:line: fault: "English" -> "translation"
std::string gfn_TranslationFaultLine(const typTranslationFault& fault);

class clsTranslationCheck {
  public:
    // Checks the column of lang (Jap, Ger, Fra, Other) by the rules with the glossary file at
    // glossaryPath; an empty path (Other only) checks that the column is the English one.
    // Throws std::runtime_error naming the file and line of a glossary row without translation.
    clsTranslationCheck(std::string lang, const std::string& glossaryPath);

    // The faults of one row's texts, as written in the table (escapes unread).
    std::vector<std::string> RowFaults(const std::string& english,
                                       const std::string& translated) const;

    // The faults of every table file under folder, in the order of the file names and lines.
    // With lengths, also each caption (Name_* column) more than 30 % longer than the English.
    std::vector<typTranslationFault> Tables(const std::string& folder, bool lengths) const;

  private:
    struct typTerm {
        QString English;
        QRegularExpression Found;                  // the term in a normalised English text
        std::vector<QRegularExpression> Accepted;  // its translation and its alternatives
    };
    void ReadGlossary(const std::string& path);
    std::vector<std::string> RuleFaults(const QString& english, const QString& translated) const;
    std::vector<std::string> TermFaults(const QString& english, const QString& translated) const;
    // The faults of one table file.
    void TableFaults(const std::string& path, bool lengths,
                     std::vector<typTranslationFault>& faults) const;

    std::string m_Lang;
    bool m_SameAsEnglish;
    std::vector<typTerm> m_Terms;  // longest first
};
