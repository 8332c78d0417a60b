// Timer event, key function and supervision-factor texts as tables of cases.
#include <gtest/gtest.h>

#include <map>

#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/PrintLists.h"
#include "print/reports/ReportFuncTexts.h"
#include "print/reports/ReportSets.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

namespace {

using Fields = std::map<std::string, DbValue>;

// Builds a record set of one row. A field left out of the map does not exist in the row at all,
// which differs from a field holding DbValue(), a Null; the failure cases below depend on this.
clsRecordSet Row(const Fields& fields) {
    std::vector<std::string> names;
    std::vector<DbValue> values;
    for (const auto& [n, v] : fields) {
        names.push_back(n);
        values.push_back(v);
    }
    return clsRecordSet(names, {values});
}

DbValue L(int64_t v) {
    return DbValue::Long(v);
}

DbValue T(const std::string& v) {
    return DbValue::Text(v);
}

// The index is the function number, so function 6 reads "F6". Entry 28 is the text for function 3
// with base pattern 0, and the empty last entry is not counted, which gives 29 for a list of 30.
std::vector<std::string> Captions() {
    std::vector<std::string> c;
    for (int i = 0; i < 28; ++i) {
        c.push_back("F" + std::to_string(i));
    }
    c.push_back("Base stop");
    c.push_back("");
    return c;
}

// Key rows (kind 23) carry eight zone values after the function and its detail; these are the
// blanks for a function without zones. Input rows (kind 24) end after the detail with a comma.
const std::string kEightBlanks = "' ',' ',' ',' ',' ',' ',' ',' '";

// Rows are turned into text from lists held in memory, so no project database is needed. Func
// supplies the captions and counts, and a case varies only the kind and the row.
class ReportFuncTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The failure message, so that a failing row names its routine.
        gsb_SetLanguage(kLangEng);
        // The master holds only message 102. Its first ** gives way to the name of the failing
        // routine, as the failure tests check.
        gfn_WriteMasterFixture(Folder.File("Teron.mdb"), {{0, 102, "Failure in **.//**", 0, 0}});
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        auto& l = g_PrintLists;
        typIntPtn ip;
        ip.KZId = 1;
        ip.IntPtnID = 2;
        // The quotes in this name must come out doubled, as 'Int ''A''', because the result is a
        // list of quoted SQL values.
        ip.Name = "Int 'A'";
        l.IntPtn = {1, {ip}};
        // The pattern ids differ from list to list (2, 4, 5, 3, 6), so a lookup in the wrong list
        // or by the wrong id field finds no name and the case fails.
        typVolPtn vp;
        vp.KZId = 1;
        vp.VolPtnID = 4;
        vp.Name = "Vol";
        l.VolPtn = {1, {vp}};
        typBasePtn bp;
        bp.KZId = 1;
        bp.BasePtnID = 5;
        bp.Name = "Base";
        l.BasePtn = {1, {bp}};
        typEmrPtn ep;
        ep.EmrPtnID = 3;
        ep.Name = "Emr";
        l.EmrPtn = {1, {ep}};
        typSavPF sp;
        sp.SvFactID = 6;
        sp.Name = "Fact";
        l.SavPF = {1, {sp}};
        l.EvMsg = {1, {{1, 7, "Evac", 2}}};
        typAmp a;
        a.SFId = 2;
        a.SFSlotNo = 1;
        a.Name = "Zone A";
        l.Amp = {1, {a}};
        // Out1 answers CoutTermNo 1 in the function cases, and TermNo 1 with SFSlotNo 4 in the
        // supervision-factor test.
        l.COut = {1, {{1, 1, 4, 1, "Out1"}}};
    }
    // The lists are global and would otherwise carry over into later tests. The master database is
    // closed here, before the Folder member is destroyed together with the file.
    void TearDown() override {
        gsb_InitPrintInf();
        g_MasterDb.CloseDB();
    }

    std::string Func(int16_t kind, const Fields& f) {
        return fn_GetFuncData(kind, Row(f), Counts, List0, List1, List2, List3, List4);
    }

    std::vector<std::string> List0 = Captions();
    std::vector<std::string> List1{"No pattern", "No message", ""};
    std::vector<std::string> List2{"Talk", "Timeout", "s",    "On chime", "Off chime",
                                   "Long", "Up",      "Down", "dB",       ""};
    std::vector<std::string> List3{"Push", "Toggle", ""};
    std::vector<std::string> List4{"Chime A", "Chime B", ""};
    // Each count is one less than the size of its list, leaving out the empty last entry: 29 of
    // 30, 2 of 3, 9 of 10, 2 of 3 and 2 of 3.
    std::vector<int16_t> Counts{29, 2, 9, 2, 2};
    TempFolder Folder;
    RecordingPresenter Presenter;
};

}  // namespace

TEST_F(ReportFuncTextsTest, KeyAndInputFunctions) {
    // The function number chooses which id field is read and which list is searched. For an input
    // with function 6, pattern 4 and width 6, the detail is "Vol", "Up" and "6dB", giving 'Vol Up(
    // 6dB )'. With unknown pattern 9 and function 7 the name is missing but ' Down( 2dB )'
    // remains. Function 99 has no caption and prints its number.
    struct Case {
        int16_t Kind;
        Fields Row;
        std::string Want;
    } cases[] = {
        {24, {{"KZId", L(1)}, {"Function", L(3)}, {"BasePtnID", L(0)}}, "'Base stop',' ',"},
        {23,
         {{"KZId", L(1)}, {"Function", L(3)}, {"BasePtnID", L(0)}},
         "'Base stop',' '," + kEightBlanks},
        {24, {{"KZId", L(1)}, {"Function", L(3)}, {"BasePtnID", L(5)}}, "'F3','Base',"},
        {24, {{"KZId", L(1)}, {"Function", L(1)}, {"IntPtnID", L(2)}}, "'F1','Int ''A''',"},
        {24, {{"KZId", L(2)}, {"Function", L(1)}, {"IntPtnID", L(2)}}, "'F1',' ',"},
        // A key row that carries an interrupt pattern id names the pattern as an input does
        // (the key table itself has no such column).
        {23,
         {{"KZId", L(1)}, {"Function", L(1)}, {"IntPtnID", L(2)}},
         "'F1','Int ''A'''," + kEightBlanks},
        {24, {{"KZId", L(1)}, {"Function", L(1)}, {"IntPtnID", DbValue()}}, "'F1',' ',"},
        {23, {{"KZId", L(2)}, {"Function", L(6)}, {"VolPtnID", L(4)}}, "'F6',NULL," + kEightBlanks},
        {24,
         {{"KZId", L(1)}, {"Function", L(6)}, {"VolPtnID", L(4)}, {"VolWidth", L(6)}},
         "'F6','Vol Up( 6dB )',"},
        {24,
         {{"KZId", L(1)}, {"Function", L(7)}, {"VolPtnID", L(9)}, {"VolWidth", L(2)}},
         "'F7',' Down( 2dB )',"},
        {23,
         {{"KZId", L(1)}, {"Function", L(5)}, {"SFId", L(2)}, {"SFSlotNo", L(1)}},
         "'F5','Zone A'," + kEightBlanks},
        {24,
         {{"KZId", L(1)}, {"Function", L(5)}, {"Monitor_SFID", L(2)}, {"Monitor_SFSlotNo", L(1)}},
         "'F5','Zone A',"},
        {23,
         {{"KZId", L(1)}, {"Function", L(8)}, {"SvFactID", L(6)}},
         "'F8','Fact'," + kEightBlanks},
        {24, {{"KZId", L(1)}, {"Function", L(8)}, {"CoutTermNo", L(1)}}, "'F8','Out1',"},
        {24, {{"KZId", L(1)}, {"Function", L(10)}, {"EmrPtnID", L(0)}}, "'F10','No pattern',"},
        {24, {{"KZId", L(1)}, {"Function", L(10)}, {"EmrPtnID", L(8)}}, "'F10',NULL,"},
        {23,
         {{"KZId", L(1)}, {"Function", L(11)}, {"EVNo_Res", L(0)}},
         "'F11','No message'," + kEightBlanks},
        {23,
         {{"KZId", L(1)}, {"Function", L(11)}, {"EVNo_Res", L(7)}},
         "'F11','Evac'," + kEightBlanks},
        {24, {{"KZId", L(1)}, {"Function", L(11)}}, "'F11',' ',"},
        {23,
         {{"KZId", L(1)}, {"Function", L(19)}, {"ChimeNo", L(1)}},
         "'F19','Chime B'," + kEightBlanks},
        {23,
         {{"KZId", L(1)}, {"Function", L(27)}, {"TimeoutPass", L(30)}},
         "'F27','Timeout( Long )'," + kEightBlanks},
        {24, {{"KZId", L(1)}, {"Function", L(17)}}, "'F17',' ',"},
        {24, {{"KZId", L(1)}, {"Function", L(99)}}, "'99',' ',"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Func(c.Kind, c.Row), c.Want) << c.Want;
    }
    // An id that is not found gives a blank or NULL, depending on the function, and is no failure:
    // no message may appear for any of these rows.
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(ReportFuncTextsTest, TalkTimeoutsAndZoneSelect) {
    // The numbers are indexes into the word lists: switch type 1 is "Toggle" and chime 0 is "Chime
    // A". Chime 5 lies past the list of two, so its number is printed instead.
    Fields talk{{"KZId", L(1)},     {"Function", L(17)}, {"TalkSwType", L(1)},
                {"Timeout", L(20)}, {"OnChime", L(0)},   {"OffChime", L(5)}};
    EXPECT_EQ(
        Func(23, talk),
        "'F17','Talk( Toggle ) Timeout( 20s ) On chime( Chime A ) Off chime( 5 )'," + kEightBlanks);
    // 20 is the last timeout printed in seconds; 21 already reads "Long".
    talk["Timeout"] = L(21);
    EXPECT_NE(Func(23, talk).find("Timeout( Long )"), std::string::npos);
    Fields zones{{"KZId", L(1)}, {"Function", L(14)}};
    for (int n = 1; n <= 13; ++n) {
        // Only Zone2 has a bit set, and the fields count from 1 while the map counts from 0, so
        // the same bits belong in map[1]. For function 14 the zone values take the place of the
        // eight blanks.
        zones["Zone" + std::to_string(n)] = L(n == 2 ? 0b1000 : 0);
    }
    typZoneMap map{};
    map[1] = 0b1000;
    EXPECT_EQ(Func(23, zones), "'F14',' '," + fn_BldZoneSet(map, -1));
}

TEST_F(ReportFuncTextsTest, AFailureKeepsTheRowsNumberOfValues) {
    // Without the Function field the text cannot be built, yet the result still has ten values for
    // a key row and two for an input. A shorter text would not match the columns of the row it
    // goes into.
    EXPECT_EQ(Func(23, {{"KZId", L(1)}}), "' ',' '," + kEightBlanks);
    EXPECT_EQ(Func(24, {{"KZId", L(1)}}), "' ',' ',");
    ASSERT_EQ(Presenter.Boxes.size(), 2u);
    for (const auto& box : Presenter.Boxes) {
        // rfind with position 0 tests only the start of the text, so whatever follows the routine
        // name does not matter.
        EXPECT_EQ(box.Text.rfind("Failure in fn_GetFuncData.", 0), 0u) << box.Text;
    }
}

TEST_F(ReportFuncTextsTest, TimerEvents) {
    // Each result has four values: start, end, function and detail. "0930" becomes '09:30', and an
    // empty or Null time becomes a blank. The rows for functions 2 and 3 leave the end blank
    // although 1200 is given, and function 40, past the captions, prints as its number.
    auto ev = [&](const Fields& f) { return fn_GetEventData(Row(f), 29, List0); };
    struct Case {
        Fields Row;
        std::string Want;
    } cases[] = {
        {{{"KZId", L(1)},
          {"Function", L(3)},
          {"BasePtnID", L(0)},
          {"StrTime", T("0930")},
          {"EndTime", T("1200")}},
         "'09:30',' ','Base stop',' '"},
        {{{"KZId", L(1)},
          {"Function", L(2)},
          {"EVPtnID", L(1)},
          {"StrTime", T("0930")},
          {"EndTime", T("1200")}},
         "'09:30',' ','F2',' '"},
        {{{"KZId", L(1)},
          {"Function", L(1)},
          {"IntPtnID", L(2)},
          {"StrTime", T("")},
          {"EndTime", T("1200")}},
         "' ','12:00','F1','Int ''A'''"},
        {{{"KZId", L(1)},
          {"Function", L(6)},
          {"VolPtnID", L(4)},
          {"StrTime", DbValue()},
          {"EndTime", T("0100")}},
         "' ','01:00','F6','Vol'"},
        {{{"KZId", L(1)}, {"Function", L(40)}, {"StrTime", T("0000")}, {"EndTime", T("2359")}},
         "'00:00','23:59','40',' '"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ev(c.Row), c.Want);
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
    // A row without its fields: blanks, and the failure is shown.
    Presenter.Expect("Failure in fn_GetEventData.");
    // The expected message is announced before the call, because the box is shown while the call
    // runs.
    EXPECT_EQ(ev({{"KZId", L(1)}}), "' ',' ',' ',' '");
}

TEST_F(ReportFuncTextsTest, SupervisionFactors) {
    // The routine reads all these fields, so the row starts complete with every flag at zero. The
    // loops below add the numbered groups, 13 or 16 fields each.
    Fields f{{"RM", L(0)},     {"EV", L(0)},   {"KZ", L(0)},   {"SF", L(0)},      {"SAmp", L(0)},
             {"TermNo", L(0)}, {"KZId", L(1)}, {"SFId", L(1)}, {"SFSlotNo", L(4)}};
    for (const char* g : {"Amp", "Sp_Open", "Sp_Short", "Sp_Ground"}) {
        for (int n = 1; n <= 13; ++n) {
            f[g + std::to_string(n)] = L(0);
        }
    }
    for (const char* g : {"ExtFaultCin", "CinFault"}) {
        for (int n = 1; n <= 16; ++n) {
            f[g + std::to_string(n)] = L(0);
        }
    }
    f["DS1"] = L(0);
    f["DS2"] = L(0);
    const std::vector<std::string> words{"Yes", "No", ""};
    // Cuts the list after each closing quote that a comma follows, keeping the quotes and dropping
    // the comma: 'Yes','No' gives two pieces. It relies on no value containing a quote followed by
    // a comma.
    auto fragments = [](const std::string& s) {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t at; (at = s.find("',", start)) != std::string::npos; start = at + 2) {
            out.push_back(s.substr(start, at + 1 - start));
        }
        out.push_back(s.substr(start));
        return out;
    };
    auto clear = fragments(fn_GetFactData(Row(f), 2, words));
    // The number of values is fixed whatever the flags say, and it equals the 78 blanks of the
    // failure case at the end.
    ASSERT_EQ(clear.size(), 78u);
    EXPECT_EQ(clear[0], "'" + std::string(16, ' ') + "'");
    EXPECT_EQ(clear[1], "'No'");
    EXPECT_EQ(clear[2], "'No'");
    EXPECT_EQ(clear[4], "'" + std::string(30, ' ') + "'");
    EXPECT_EQ(clear[44], "'" + std::string(6, ' ') + "'");
    // Terminal 0 means no output and reads "No". Further down, terminal 1 gives the name Out1, and
    // terminal 2, which is not in the list, gives a blank.
    EXPECT_EQ(clear[45], "'No'");
    EXPECT_EQ(clear[77], "'" + std::string(32, ' ') + "'");  // the last: no comma after it

    // 5 is binary 101, so items 1 and 3 are set. Each of the eight items takes two places, which
    // gives " 1", a blank pair, " 3" and five more blank pairs: 16 characters.
    f["RM"] = L(5);
    f["EV"] = L(1);
    f["Amp11"] = L(1);   // item 81: beyond the 80 shown
    f["DS2"] = L(0x80);  // item 16
    f["TermNo"] = L(1);
    auto set = fragments(fn_GetFactData(Row(f), 2, words));
    ASSERT_EQ(set.size(), 78u);
    EXPECT_EQ(set[0], "' 1   3          '");
    EXPECT_EQ(set[1], "'Yes'");
    // These eight values show ten items each, three places wide. Amp11 starts at item 10 * 8 + 1 =
    // 81, so its bit must leave no mark in them.
    for (size_t i = 4; i < 12; ++i) {
        EXPECT_EQ(set[i], "'" + std::string(30, ' ') + "'");
    }
    // Two items share this value, three places each. Bit 0x80 of DS2 is its eighth, item 8 + 8 =
    // 16, so the place of item 15 stays blank before it.
    EXPECT_EQ(set[44], "'    16'");
    EXPECT_EQ(set[45], "'Out1'");
    f["TermNo"] = L(2);
    EXPECT_EQ(fragments(fn_GetFactData(Row(f), 2, words))[45], "' '");
    EXPECT_TRUE(Presenter.Boxes.empty());
    // A Null number: the 78 blanks.
    f["SF"] = DbValue();
    Presenter.Expect("Failure in fn_GetFactData.");
    // A Null flag is not taken as zero: the whole row falls back to blanks, including values such
    // as RM that could have been built.
    EXPECT_EQ(fn_GetFactData(Row(f), 2, words), fn_BldEmpty(78, 1, 0, -1, -1));
}
