// The translations of the master text tables in the source tree, checked against the English
// column by the rules every translation keeps, with the glossaries beside the tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TranslationCheck.h"
#include "support/TempFolder.h"

namespace {

const std::string kMasterDb = TERON_MASTERDB_SOURCE;

std::string fn_Lines(const std::vector<typTranslationFault>& faults) {
    std::string lines;
    for (const typTranslationFault& fault : faults) {
        lines += gfn_TranslationFaultLine(fault) + "\n";
    }
    return lines;
}

// Japanese, German and French keep every rule with their glossaries. Other holds the English
// texts until a translator fills it; TERON_OTHER_GLOSSARY then names the glossary of its
// language, and Other is checked by the rules as the others are.
TEST(TranslationCheckTest, EveryLanguageOfTheTablesKeepsTheRules) {
    const std::pair<const char*, const char*> languages[] = {
        {"Jap", "glossary-ja.tsv"}, {"Ger", "glossary-de.tsv"}, {"Fra", "glossary-fr.tsv"}};
    for (const auto& [lang, glossary] : languages) {
        const clsTranslationCheck check(lang, kMasterDb + "/" + glossary);
        EXPECT_EQ(fn_Lines(check.Tables(kMasterDb + "/tables", false)), "") << lang;
    }
    const char* other = std::getenv("TERON_OTHER_GLOSSARY");
    const clsTranslationCheck check("Other", other != nullptr ? other : "");
    EXPECT_EQ(fn_Lines(check.Tables(kMasterDb + "/tables", false)), "") << "Other";
}

class TranslationRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TempFolder::WriteAll(Glossary,
                             "English:TEXT\tGerman:TEXT\tNote:TEXT\n"
                             "slot\tSteckplatz\talt: Platz: narrow captions\n"
                             "\n"
                             "amplifier\tVerstärker\t\n"
                             "standby amplifier\tReserveendstufe\talt: Reserve-E.: short | "
                             "alt: Ersatz-E.: shorter\n");
    }
    TempFolder Folder;
    std::string Glossary = Folder.File("glossary.tsv");
};

struct typRuleCase {
    const char* Lang;
    const char* English;
    const char* Translated;
    std::vector<std::string> Faults;
};

TEST_F(TranslationRulesTest, EachRuleFindsItsFault) {
    const std::string term = "term \"slot\" not translated as in the glossary";
    const std::string inserts = "inserts ** and line breaks // differ";
    const std::string blanks = "leading or trailing blanks differ";
    const std::string empty = "empty or Null differs from the English";
    const typRuleCase cases[] = {
        {"Ger", "Slot ** of **", "Steckplatz ** von **", {}},
        {"Ger", "Slot ** of **", "Platz ** von **", {}},  // the alternative the note names
        {"Ger", "Slots", "Steckplätze", {term}},          // no other than the noted ones
        {"Ger", "Slot ** of **", "Fach ** von **", {term}},
        {"Ger", "Slot number", "Steckplatz-Nummer", {}},      // "-" reads as a blank
        {"Ger", "Slot-less mode", "Modus ohne Fach", {}},     // a data name (Slot-) holds no term
        {"Ger", "Slotted", "Geschlitzt", {}},                 // whole words only
        {"Ger", "Amplifiers", "Verstärkers", {}},             // a plural of either side
        {"Ger", "Standby amplifier", "Reserveendstufe", {}},  // the longer term hides the shorter
        {"Ger", "Standby amplifier", "Ersatz-E.", {}},
        {"Ger",
         "Standby amplifier",
         "Reserveverstärker",
         {"term \"standby amplifier\" not translated as in the glossary"}},
        {"Ger", "Amplifier ** of **", "Verstärker ** von", {inserts}},
        {"Ger", "Amplifier **//**", "Verstärker ** **", {inserts}},
        {"Ger", "Amplifier // **", "Verstärker ** //", {inserts}},  // the same, in another order
        {"Ger", "Amplifier\\r\\n", "Verstärker\\n", {"escapes differ"}},
        {"Ger", "&Amplifier", "Verstärker", {"accelerator & differs"}},
        {"Ger", "Amplifier && Slot", "Verstärker && Steckplatz", {}},
        {"Ger", "Amplifier", "&Verstärker", {"accelerator & differs"}},
        {"Ger", " Amplifier", "Verstärker", {blanks}},
        {"Fra", "Amplifier ", "Verstärker", {blanks}},
        {"Jap", " Amplifier ", "Verstärker", {}},  // Japanese joins without blanks
        {"Ger", "RM-", "FM-", {"a data name must stay as it is"}},
        {"Ger", "RM-", "RM-", {}},
        {"Ger", "RM-1 Slot", "RM-1 Steckplatz", {}},
        {"Ger", "Slot", "", {empty}},
        {"Jap", "Slot", "\\N", {empty}},
        {"Fra", "", "Platz", {empty}},
        {"Ger", "\\N", "\\N", {}},
    };
    for (const typRuleCase& c : cases) {
        const clsTranslationCheck check(c.Lang, Glossary);
        EXPECT_EQ(check.RowFaults(c.English, c.Translated), c.Faults)
            << c.Lang << ": \"" << c.English << "\" -> \"" << c.Translated << "\"";
    }
}

// Without a glossary, the column a translator fills is the English text, cell for cell.
TEST_F(TranslationRulesTest, OtherWithoutAGlossaryIsTheEnglish) {
    const clsTranslationCheck check("Other", "");
    EXPECT_EQ(check.RowFaults("Slot ** of **", "Slot ** of **"), std::vector<std::string>{});
    EXPECT_EQ(check.RowFaults("Slot", "Steckplatz"),
              std::vector<std::string>{"the column a translator fills differs from the English"});
}

TEST_F(TranslationRulesTest, AGlossaryRowWithoutTranslationIsNamed) {
    TempFolder::WriteAll(Glossary, "English:TEXT\tGerman:TEXT\nslot\tSteckplatz\nzone\n");
    try {
        clsTranslationCheck("Ger", Glossary);
        ADD_FAILURE() << "the glossary was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), Glossary + ":3: a term and its translation are needed");
    }
}

// The tables are read as the build reads them: a byte-order mark, CR LF, comments before the
// header; tables without an English or the language's column, and the font tables' names and
// sizes, hold nothing to check. Faults name the file and line; lengths adds long captions.
TEST_F(TranslationRulesTest, TablesAreReadByFileAndLine) {
    const std::string tables = Folder.File("tables");
    std::filesystem::create_directory(tables);
    TempFolder::WriteAll(tables + "/Main.tsv",
                         "\xEF\xBB\xBF# the main window\r\nName_Eng:TEXT\tName_Ger:TEXT\r\n"
                         "Slot\tSteckplatzzz\r\nSlot **\tFach **\r\n");
    TempFolder::WriteAll(tables + "/Font.tsv", "Id:INTEGER\tDat_Eng:TEXT\tDat_Ger:TEXT\n1\ta\tb\n");
    TempFolder::WriteAll(tables + "/CapFile.tsv", "Id:INTEGER\tName:TEXT\n1\tSlot\n");
    TempFolder::WriteAll(tables + "/DspMsg.tsv",
                         "FormID:INTEGER\tMsg_Eng:TEXT\tMsg_Ger:TEXT\n0\tSlot\tPlatz\n1\tRM-\n");
    TempFolder::WriteAll(tables + "/notes.txt", "Slot\tFach\n");
    const clsTranslationCheck check("Ger", Glossary);
    EXPECT_EQ(fn_Lines(check.Tables(tables, false)),
              "DspMsg.tsv:3: a row without the language's cells: \"1\tRM-\" -> \"\"\n"
              "Main.tsv:4: term \"slot\" not translated as in the glossary: \"Slot **\" -> "
              "\"Fach **\"\n");
    EXPECT_EQ(fn_Lines(check.Tables(tables, true)),
              "DspMsg.tsv:3: a row without the language's cells: \"1\tRM-\" -> \"\"\n"
              "Main.tsv:3: 12 characters for 4: \"Slot\" -> \"Steckplatzzz\"\n"
              "Main.tsv:4: term \"slot\" not translated as in the glossary: \"Slot **\" -> "
              "\"Fach **\"\n");
}

}  // namespace
