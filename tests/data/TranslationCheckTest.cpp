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

// Japanese, German and French keep every rule with their glossaries, each sense of a term
// where it stands. Other holds the English texts until a translator fills it;
// TERON_OTHER_GLOSSARY then names the glossary of its language, and Other is checked by the
// rules as the others are.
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

// Where the Japanese tells rows of one English text apart, German and French follow the senses,
// or the group is listed as read beside the glossary.
TEST(TranslationCheckTest, EveryGroupOfOneEnglishTextIsMendedOrRead) {
    const std::pair<const char*, const char*> languages[] = {{"Ger", "de"}, {"Fra", "fr"}};
    for (const auto& [lang, code] : languages) {
        const std::string glossary = kMasterDb + "/glossary-" + code + ".tsv";
        const clsTranslationCheck check(lang, glossary);
        const std::string read = kMasterDb + "/same-english-" + code + ".tsv";
        EXPECT_EQ(fn_Lines(check.SameEnglish(kMasterDb + "/tables", read)), "") << lang;
    }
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
    std::string Tables = Folder.File("tables");
    // Writes a file of the tables' folder.
    void Table(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(Tables);
        TempFolder::WriteAll(Tables + "/" + name, text);
    }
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
        // French sets a no-break space before a sign that ends a phrase, and only there.
        {"Fra", "Filter:", "Filtre\u00a0:", {}},
        {"Fra", "Filter:", "Filtre :", {"no no-break space before \":\""}},
        {"Fra", "Filter:", "Filtre:", {"no no-break space before \":\""}},
        {"Fra", "Filter:", "Filtre\u202f:", {"no no-break space before \":\""}},
        {"Fra", "Start?", "Démarrer ?", {"no no-break space before \"?\""}},
        {"Fra", "Go!//Now", "Allez!//Maintenant", {"no no-break space before \"!\""}},
        {"Fra", "Run://**", "Exécutez ://**", {"no no-break space before \":\""}},
        {"Fra", "Stop; go.\\n", "Arrêt\u00a0; allez.\\n", {}},
        {"Fra", "Stop; go\\n", "Arrêt\u00a0; allez\u00a0;\\n", {}},
        {"Fra", "Stop\\n", "Arrêt;\\n", {"no no-break space before \";\""}},
        {"Fra", "At 08:30, ** of *.md2;*.mdb", "À 08:30, ** de *.md2;*.mdb", {}},
        {"Fra", "** at **:**", "** à **:**", {}},
        {"Fra", "See http://x", "Voir http://x", {}},
        {"Fra", ": **", ": **", {}},  // joined after another text
        {"Ger", "Filter:", "Filter:", {}},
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

// A glossary the check cannot read is named by its line: a row without translation, a place
// that is none, a sense among several that names no place.
TEST_F(TranslationRulesTest, AGlossaryRowTheCheckCannotReadIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"slot\tSteckplatz\nzone\n", ":3: a term and its translation are needed"},
        {"unit\tGer\u00e4t\t\tMain DspMsg:1-\n",
         ":2: \"DspMsg:1-\" is no place (Table, Table:row or Table:key/key, a number or a range "
         "n-m each)"},
        {"unit\tGer\u00e4t\t\nslot\tFach\nUnit\tEinheit\t\tSvrcSet:66\n",
         ":2: \"unit\" has several senses: each names the places where it applies"},
        {"unit\tGer\u00e4t\t\tMain\nunit\tEinheit\t\t\n",
         ":3: \"unit\" has several senses: each names the places where it applies"},
    };
    for (const auto& [rows, fault] : cases) {
        TempFolder::WriteAll(Glossary, std::string("English:TEXT\tGerman:TEXT\n") + rows);
        try {
            clsTranslationCheck("Ger", Glossary);
            ADD_FAILURE() << "the glossary was taken: " << rows;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), Glossary + fault);
        }
    }
}

// A term of two senses: each is checked where the glossary names its place, the closest place
// first (a row before its form, a form before its table); where both name the place, the text
// holds both; where neither does, the text is a fault of its own.
TEST_F(TranslationRulesTest, EachSenseIsCheckedWhereItStands) {
    TempFolder::WriteAll(Glossary,
                         "English:TEXT\tGerman:TEXT\tNote:TEXT\tWhere:TEXT\n"
                         "unit\tGer\u00e4t\tthe device; alt: Ger.: narrow\tMain, DspMsg:1 "
                         "Print:3\n"
                         "unit\tEinheit\tof time\tMain:2 DspMsg:1/5-6 Print:3\n"
                         "slot\tSteckplatz\t\n");
    const std::string device = "term \"unit\" not translated as \"Ger\u00e4t\", its sense for ";
    const std::string time = "term \"unit\" not translated as \"Einheit\", its sense for ";
    struct typSenseCase {
        typTextPlace Place;
        const char* English;
        const char* Translated;
        std::vector<std::string> Faults;
    };
    const typSenseCase cases[] = {
        {{"Main", {1}}, "Unit", "Ger\u00e4t", {}},
        {{"Main", {1}}, "Units", "Ger.", {}},  // an alternative of the sense
        {{"Main", {1}}, "Unit", "Einheit", {device + "Main in the glossary"}},
        {{"Main", {2}}, "Unit:", "Einheit:", {}},  // the row before its table
        {{"Main", {2}}, "Unit:", "Ger\u00e4t:", {time + "Main:2 in the glossary"}},
        {{"DspMsg", {1, 6}}, "Unit", "Einheit", {}},     // a range of numbers
        {{"DspMsg", {1, 7}}, "Unit", "Ger\u00e4t", {}},  // the form before its table
        {{"DspMsg", {1, 7}}, "Unit", "Einheit", {device + "DspMsg:1 in the glossary"}},
        {{"DspMsg", {2, 6}},
         "Unit",
         "Einheit",
         {"term \"unit\" has no sense in the glossary for "
          "DspMsg:2/6"}},
        {{}, "Unit", "Ger\u00e4t", {"term \"unit\" has no sense in the glossary for nowhere"}},
        {{"Print", {3}}, "Unit of the unit", "Einheit des Ger\u00e4ts", {}},
        {{"Print", {3}}, "Unit", "Ger\u00e4t", {time + "Print:3 in the glossary"}},
        {{"Print", {30}}, "Slot", "Steckplatz", {}},  // a term of one sense stands everywhere
        {{"Print", {30}},
         "Unit",
         "Ger\u00e4t",
         {"term \"unit\" has no sense in the glossary for "
          "Print:30"}},
    };
    const clsTranslationCheck check("Ger", Glossary);
    for (const typSenseCase& c : cases) {
        EXPECT_EQ(check.RowFaults(c.English, c.Translated, c.Place), c.Faults)
            << gfn_TextPlaceName(c.Place) << ": \"" << c.English << "\" -> \"" << c.Translated
            << "\"";
    }
}

// The tables are read as the build reads them: a byte-order mark, CR LF, comments before the
// header; tables without an English or the language's column, and the font tables' names and
// sizes, hold nothing to check. Faults name the file and line; lengths adds long captions.
TEST_F(TranslationRulesTest, TablesAreReadByFileAndLine) {
    Table("Main.tsv",
          "\xEF\xBB\xBF# the main window\r\nName_Eng:TEXT\tName_Ger:TEXT\r\n"
          "Slot\tSteckplatzzz\r\nSlot **\tFach **\r\n");
    Table("Font.tsv", "Id:INTEGER\tDat_Eng:TEXT\tDat_Ger:TEXT\n1\ta\tb\n");
    Table("CapFile.tsv", "Id:INTEGER\tName:TEXT\n1\tSlot\n");
    Table("DspMsg.tsv", "FormID:INTEGER\tMsg_Eng:TEXT\tMsg_Ger:TEXT\n0\tSlot\tPlatz\n1\tRM-\n");
    Table("notes.txt", "Slot\tFach\n");
    const clsTranslationCheck check("Ger", Glossary);
    EXPECT_EQ(fn_Lines(check.Tables(Tables, false)),
              "DspMsg.tsv:3: a row without the language's cells: \"1\tRM-\" -> \"\"\n"
              "Main.tsv:4: term \"slot\" not translated as in the glossary: \"Slot **\" -> "
              "\"Fach **\"\n");
    EXPECT_EQ(fn_Lines(check.Tables(Tables, true)),
              "DspMsg.tsv:3: a row without the language's cells: \"1\tRM-\" -> \"\"\n"
              "Main.tsv:3: 12 characters for 4: \"Slot\" -> \"Steckplatzzz\"\n"
              "Main.tsv:4: term \"slot\" not translated as in the glossary: \"Slot **\" -> "
              "\"Fach **\"\n");
}

// The places of the tables' rows: a caption table's rows by their number below the header (not
// their line), the others by their key columns. A place a sense names where no text of the
// term stands is named by its glossary line.
TEST_F(TranslationRulesTest, TheTablesRowsStandAtTheirPlaces) {
    Table("SvrcSet.tsv",
          "# the supervision dialog\n# second line\nName_Eng:TEXT\tName_Ger:TEXT\n"
          "Unit name\tGer\u00e4tename\nUnit:\tEinheit:\n");
    Table("DspMsg.tsv",
          "FormID:INTEGER\tMsgNo:INTEGER\tMsg_Eng:TEXT\tMsg_Ger:TEXT\tIcon:INTEGER\n"
          "1\t5\tUnit\tEinheit\t0\n1\t7\tUnit\tGer\u00e4t\t0\n2\t2\tUnit\tGer\u00e4t\t0\n");
    TempFolder::WriteAll(Glossary,
                         "English:TEXT\tGerman:TEXT\tNote:TEXT\tWhere:TEXT\n"
                         "unit\tGer\u00e4t\t\tSvrcSet DspMsg:1\n"
                         "unit\tEinheit\t\tSvrcSet:2 DspMsg:1/5 Log\n");
    const clsTranslationCheck check("Ger", Glossary);
    EXPECT_EQ(
        fn_Lines(check.Tables(Tables, false)),
        "DspMsg.tsv:4: term \"unit\" has no sense in the glossary for DspMsg:2/2: \"Unit\" -> "
        "\"Ger\u00e4t\"\n"
        "glossary.tsv:3: a sense names Log, where it applies to no text: \"unit\" -> "
        "\"Einheit\"\n");
}

class SameEnglishTest : public TranslationRulesTest {
  protected:
    void SetUp() override {
        TranslationRulesTest::SetUp();
        Table("DspMsg.tsv",
              "FormID:INTEGER\tMsg_Jap:TEXT\tMsg_Eng:TEXT\tMsg_Ger:TEXT\n"
              "1\t\u5358\u4f4d\tUnit\tGer\u00e4t\n"
              "2\t\\N\t\\N\t\\N\n");
        Table("Main.tsv",
              "# captions\nName_Jap:TEXT\tName_Eng:TEXT\tName_Ger:TEXT\n"
              "KZ\u540d\u79f0\tUnit\tGer\u00e4t\n"  // flagged with DspMsg's
              "\u958b\u304f\tOpen\t\u00d6ffnen\n"   // the German follows
              "\u65ad\u7dda\tOpen\tBruch\n"         // the senses
              "\u540d\u79f0\tName\tName\n"          // one Japanese text
              "\u540d\u79f0\tName\tName\n"
              "A\tLabel\tSchild\n"  // read
              "B\tLabel\tSchild\n"
              "12\t12\t12\n"        // a number: Japanese adds its counter word,
              "12\u65e5\t12\t12\n"  // which tells no sense apart
              "\\N\t\\N\t\\N\n");
    }
    std::string Read = Folder.File("read.tsv");
};

// A group of rows of one English text whose Japanese differs and whose German is one is named
// at its first row, unless the list of groups read holds its English and German; a listed group
// that stands no more (its German changed, or it was mended) is named by its line in the list.
TEST_F(SameEnglishTest, AGroupTheJapaneseTellsApartIsMendedOrRead) {
    const clsTranslationCheck check("Ger", "");
    const std::string unit =
        "DspMsg.tsv:2: one translation for 2 Japanese texts (KZ\u540d\u79f0 | \u5358\u4f4d), also "
        "at Main.tsv:3: mend it by the senses or list it as read: \"Unit\" -> \"Ger\u00e4t\"\n";
    const std::string label =
        "Main.tsv:8: one translation for 2 Japanese texts (A | B), also at Main.tsv:9: mend it by "
        "the senses or list it as read: \"Label\" -> \"Schild\"\n";
    EXPECT_EQ(fn_Lines(check.SameEnglish(Tables, "")), unit + label);
    TempFolder::WriteAll(Read,
                         "English:TEXT\tGerman:TEXT\tWhy:TEXT\n"
                         "Label\tSchild\tthe same label\n"
                         "Unit\tEinheit\tread before the German changed\n");
    EXPECT_EQ(fn_Lines(check.SameEnglish(Tables, Read)),
              unit +
                  "read.tsv:3: listed as read, but no such group stands: \"Unit\" -> "
                  "\"Einheit\"\n");
}

TEST_F(SameEnglishTest, AGroupReadWithoutAReasonIsNamed) {
    TempFolder::WriteAll(Read, "English:TEXT\tGerman:TEXT\tWhy:TEXT\nLabel\tSchild\t \n");
    const clsTranslationCheck check("Ger", "");
    try {
        check.SameEnglish(Tables, Read);
        ADD_FAILURE() << "the list was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  Read + ":2: an English text, its translation and why it is right are needed");
    }
}

}  // namespace
