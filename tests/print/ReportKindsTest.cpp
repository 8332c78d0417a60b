// Report kinds 0 to 8 on the rich project: the rows each builder binds, seen through the
// recording presenter.
#include <algorithm>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/records/DspCtrlInf.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportKinds.h"

namespace {

using Rows_t = std::vector<std::vector<std::string>>;

// Builds the text of a run of fixed-width cells: each number in the set is right-aligned in its
// cell, and the others leave the cell blank. Cells(1, 10, 3, {1, 3}) gives "  1", three blanks, "
// 3" and 21 more blanks, 30 characters in all. The width must hold the longest number of the set,
// because the padding is an unsigned difference.
std::string Cells(int from, int to, int width, std::initializer_list<int> set) {
    std::string out;
    for (int i = from; i <= to; ++i) {
        const bool on = std::find(set.begin(), set.end(), i) != set.end();
        // An unset number becomes an empty text, so the padding below fills its whole cell and the
        // later cells keep their place.
        const std::string n = on ? std::to_string(i) : "";
        out += std::string(static_cast<size_t>(width) - n.size(), ' ') + n;
    }
    return out;
}

// Adds a look-up by column name to the recorded reports, so the slot tests can name single cells
// of wide rows instead of spelling out whole rows.
class ReportKindsTest : public ReportTest {
  protected:
    // Column name to value of one recorded row.
    std::string Cell(size_t row, const std::string& column, size_t report = 0) const {
        // The at() calls throw on a report or row that was not recorded, which fails the test
        // instead of reading past the end.
        const auto& d = Reports.Reports.at(report).Data;
        for (size_t i = 0; i < d.Columns.size(); ++i) {
            if (d.Columns[i] == column) {
                const auto& v = d.Rows.at(row).at(i);
                // A null value gets its own text, so that expectations can tell it from an empty
                // text and from a single blank.
                return v ? *v : "<null>";
            }
        }
        // An unknown column returns a text that names it, so a misspelt or renamed column shows up
        // in the failure message.
        return "<no column " + column + ">";
    }
};

}  // namespace

// An argument of 0 prints all units and another number only that unit. Each print adds one
// recorded report, so Rows(1) holds the rows of the second print.
TEST_F(ReportKindsTest, KzUnits) {
    EXPECT_EQ(gfn_PrintKz(0), kTrue);
    EXPECT_EQ(
        Rows(),
        (Rows_t{{"1", "Main 'A'", "System operation", "Energy-saving mode", "8 messages", "Enabled",
                 "1"},
                {"2", "<null>", "System operation", "Energy-saving mode", "5", "Disabled", "2"}}));
    EXPECT_EQ(Caption("sctHdr", "lblItem1"), "KZ main units");
    EXPECT_EQ(Caption("sctHdr", "lblItem7"), "Timer");
    EXPECT_EQ(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem6")->DataField,
              "TimerOption");
    EXPECT_EQ(gfn_PrintKz(2), kTrue);
    EXPECT_EQ(Rows(1).size(), 1u);
    // The last cell is still 2 although the unit stands alone on the sheet: it carries the unit's
    // number and is not counted afresh for each print.
    EXPECT_EQ(Rows(1)[0].back(), "2");
}

TEST_F(ReportKindsTest, SfUnits) {
    EXPECT_EQ(gfn_PrintSf(0), kTrue);
    // Unlike the KZ sheet, where a missing name stays null, the SF sheet shows a single blank for
    // a unit without a name.
    EXPECT_EQ(Rows(), (Rows_t{{"1", "SF 'North'", "Standby", "1"},
                              {"2", " ", " ", "2"},
                              {"3", "South", " ", "3"}}));
    EXPECT_EQ(gfn_PrintSf(2), kTrue);
    EXPECT_EQ(Rows(1), (Rows_t{{"2", " ", " ", "2"}}));
    // A unit number with no rows still returns kTrue: the builder shows the message, and that does
    // not count as a failed print.
    EXPECT_EQ(gfn_PrintSf(9), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportKindsTest, RemoteMicrophones) {
    EXPECT_EQ(gfn_PrintRm(0), kTrue);
    EXPECT_EQ(Rows(), (Rows_t{{"1", "Desk 'A'", "RM-6400", "Emergency and business", "2", "1234"},
                              {"2", " ", "5", "Emergency", "0", " "},
                              {"3", "Lobby", "FM-6400", "Business", "1", "9"}}));
    // Every column is bound: the key No is the first column, not a hidden SeqNo.
    EXPECT_EQ(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem6")->DataField, "Password");
}

TEST_F(ReportKindsTest, EvMessagesOfAllUnitsInterleaveByNumber) {
    EXPECT_EQ(gfn_PrintEvMsg(0), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 32u);
    // The first column counts the printed rows and goes on to 32, although each unit has only 16
    // messages.
    EXPECT_EQ(rows[31][0], "32");
    std::vector<std::string> first{rows[0][1], rows[1][1]};
    // The first two rows are message 1 of both units. Sorting them leaves open which unit comes
    // first, so the test fixes only the interleaving by number.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"EV 1", "Unit2 EV 1"}));
    EXPECT_EQ(gfn_PrintEvMsg(1), kTrue);
    const Rows_t one = Rows(1);
    ASSERT_EQ(one.size(), 16u);
    EXPECT_EQ(one[1], (std::vector<std::string>{"2", "Fire 'B'", "Evacuation"}));
    EXPECT_EQ(one[2], (std::vector<std::string>{"3", "EV 3", "None"}));
    EXPECT_EQ(one[3], (std::vector<std::string>{"4", " ", "False alarm"}));
}

TEST_F(ReportKindsTest, PrioritiesSkipUnusedEvMessagesAndKeepStoredOrder) {
    EXPECT_EQ(gfn_PrintPriority(0), kTrue);
    const Rows_t rows = Rows();
    // Four rows of inputs come first, then seven EV messages: the eight of option 1 less the
    // unused one.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "10", "Desk 'A'", "Last come wins"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "10", "BGM 'One'", "First come wins"}));
    // The third row has an empty name, and its last cell is the bare number 5 where the other
    // inputs show a text.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"3", "20", "", "5"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"4", "30", " ", "Last come wins"}));
    // EV option 1 on the first unit: EV 1 to 8, without EV 3 (kind 0).
    std::vector<std::string> evs;
    for (size_t i = 4; i < rows.size(); ++i) {
        evs.push_back(rows[i][2]);
    }
    EXPECT_EQ(evs,
              (std::vector<std::string>{"EV 1", "Fire 'B'", "", "EV 5", "EV 6", "EV 7", "EV 8"}));
    // The numbering runs on from the inputs into the EV messages instead of starting again at 1.
    EXPECT_EQ(rows.back()[0], "11");
}

TEST_F(ReportKindsTest, PrioritiesWithoutEvOptionListNoEvMessage) {
    gsb_ExecProject("UPDATE kz_tbl SET EVOption=0 WHERE KZId=1");
    // The update changes only the project database, so the data is read again before the print for
    // the new option to count.
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(gfn_PrintPriority(1), kTrue);
    // What remains are the four input rows; all seven EV rows of the test above are gone.
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(ReportKindsTest, ControlOutputSheetThreeBlocksOf43Lines) {
    EXPECT_EQ(gfn_PrintCoutName(0), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 43u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "Out 'A' 1", "44", "Out C 12", "<null>",
                                                 "<null>", "1"}));
    EXPECT_EQ(rows[6], (std::vector<std::string>{"7", "Out 'A' 7", "50", "Out D 2", "<null>",
                                                 "<null>", "7"}));
    EXPECT_EQ(rows[7][2], "<null>");
    EXPECT_EQ(rows[16][1], " ");  // an output without a name
    EXPECT_EQ(rows[42][0], "43");
    // Ten outputs: the rest of the 43 lines are fillers.
    EXPECT_EQ(gfn_PrintCoutName(2), kTrue);
    const Rows_t two = Rows(1);
    ASSERT_EQ(two.size(), 43u);
    // The output that was number 50 on the sheet of all units is number 18 here: the numbers
    // depend on the units chosen for the print.
    EXPECT_EQ(two[17], (std::vector<std::string>{"18", "Out D 2", "<null>", "<null>", "<null>",
                                                 "<null>", "18"}));
    // A filler line has a null number and a blank name, but its last column counts on, so every
    // line up to 43 keeps its place.
    EXPECT_EQ(two[18], (std::vector<std::string>{"<null>", " ", "<null>", "<null>", "<null>",
                                                 "<null>", "19"}));
    // Without a single output the builder shows the message and does not print a sheet of 43
    // fillers.
    EXPECT_EQ(gfn_PrintCoutName(5), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportKindsTest, KzSlots) {
    EXPECT_EQ(gfn_PrintKzSlot(0), kTrue);
    const auto& d = Reports.Reports.at(0).Data;
    // Two units of eight slots each: row r is slot r % 8 + 1 of unit r / 8 + 1, so row 12 is slot
    // 5 of unit 2.
    ASSERT_EQ(d.Rows.size(), 16u);
    // Each case names one cell. Zone1 to Zone8 hold ten numbers each in cells of three characters,
    // Cout1 to Cout8 sixteen each in cells of four. A used slot with no number set gives a full
    // line of blanks, an empty slot just one blank.
    struct Case {
        size_t Row;
        const char* Column;
        std::string Want;
    } cases[] = {
        {0, "No", "1"},
        {0, "No1", "1"},
        {0, "Name2", "N-24"},
        {0, "Name3", "BGM 'One'"},
        {0, "BGM", "Yes"},
        {0, "Zone1", Cells(1, 10, 3, {1, 3})},
        {0, "Zone2", Cells(11, 20, 3, {12})},
        {0, "Zone3", Cells(21, 30, 3, {})},
        {0, "Zone8", Cells(71, 80, 3, {80})},
        {0, "Cout1", Cells(1, 16, 4, {1, 16})},
        {0, "Cout2", Cells(17, 32, 4, {17})},
        {0, "Cout8", Cells(113, 128, 4, {128})},
        {1, "No", "<null>"},  // the unit number stands on slots 1 and 5 only
        {1, "Name2", "KZ-840RB"},
        {1, "Name3", "Pager"},
        {1, "BGM", " "},  // a KZ-840RB has no BGM text
        {2, "Name2", "None"},
        {2, "Name3", " "},
        {2, "Zone1", " "},
        {3, "Name3", " "},  // a KZ-840RA shows no source even when one is stored
        {4, "No", "1"},
        {4, "Name2", "H-83"},
        {4, "Name3", "<null>"},  // a source without a name
        {4, "BGM", "7"},         // a code beyond the list
        {5, "Name2", "99"},
        {5, "Name3", " "},
        {8, "No", "2"},
        {8, "Name3", "Second"},
        {8, "BGM", "No"},
        {12, "No", "2"},
        {15, "SeqNo", "16"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.Row, c.Column), c.Want) << c.Row << " " << c.Column;
    }
}

TEST_F(ReportKindsTest, SfSlots) {
    EXPECT_EQ(gfn_PrintSfSlot(0), kTrue);
    const auto& d = Reports.Reports.at(0).Data;
    // One row a unit: the last digit of a column name is the slot, counted from 0, so Name29
    // belongs to the tenth slot. The amplifier numbers run on through the units: 1 and 2 in the
    // first row, 3 in the second.
    ASSERT_EQ(d.Rows.size(), 3u);  // the unit with nine slot rows is printed too
    struct Case {
        size_t Row;
        const char* Column;
        std::string Want;
    } cases[] = {
        {0, "No", "1"},
        {0, "No10", "1"},
        {0, "Name20", "KZ-840PA"},
        {0, "No20", "1"},
        {0, "EQ0", "On"},
        {0, "OutAtt0", "Fitted"},
        {0, "Name30", "Amp 'L'"},
        {0, "No30", " "},
        {0, "Name21", "KZ-840PC"},
        {0, "No21", " "},
        {0, "No31", "1"},
        {0, "No41", "16"},
        {0, "No22", "2"},  // the second amplifier of the project
        {0, "EQ2", "5"},
        {0, "OutAtt2", " "},  // a KZ-840PB has no attenuator text
        {0, "Name32", "Amp R"},
        {0, "No33", "1"},
        {0, "No43", "16"},
        {0, "Name24", "77"},
        {0, "No35", "17"},
        {0, "No45", "32"},
        {0, "CinFault1", Cells(1, 32, 4, {1, 16})},
        {0, "CinFault4", std::string(128, ' ')},
        {1, "Name20", "KZ-840PA-2"},
        {1, "No20", "3"},
        {1, "EQ0", "Off"},
        {1, "OutAtt0", "3"},
        {1, "No19", " "},
        {1, "Name29", " "},  // the missing tenth slot stays blank
        {1, "CinFault1", std::string(128, ' ')},
        {2, "No30", "17"},
        {2, "No40", "32"},
        {2, "No32", "33"},
        {2, "No33", "49"},
        {2, "No43", "64"},
        {2, "CinFault1", Cells(1, 32, 4, {18})},
        {2, "SeqNo", "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.Row, c.Column), c.Want) << c.Row << " " << c.Column;
    }
    EXPECT_EQ(Caption("sctDtl", "lblItem13"), "Fault check");
    // txtItem85 is the last of the four boxes for the control input faults, so its binding shows
    // that the run of boxes and columns has not shifted.
    EXPECT_EQ(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem85")->DataField,
              "CinFault4");
    EXPECT_EQ(gfn_PrintSfSlot(7), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportKindsTest, SystemSheet) {
    EXPECT_EQ(gfn_PrintSystem(), kTrue);
    // The settings themselves are not in the rows: they stand in the header as captions, which the
    // cases below read.
    EXPECT_EQ(Rows(), (Rows_t{{"1", "1"}, {"1", "2"}}));
    struct Case {
        const char* Control;
        const char* Want;
    } cases[] = {
        {"lblItem1", "System settings"},
        {"lblItem15", "Interval"},
        {"lblDat1", "2026/02/14"},
        {"lblDat2", "O'Hara Hall"},
        {"lblDat3", "Kim"},
        {"lblDat4", "1.2.3"},
        {"lblDat5", "Every 24 hours   ( Daily 09:30 )"},
        {"lblDat6", "08:00"},
        {"lblDat7", "30 minutes"},
        {"lblDat8", "03/29 02:00"},
        {"lblDat9", "10/25 03:00"},
        {"lblDat10", "Keep the emergency settings"},
        {"LblDat11", "2 hours"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Caption("sctHdr", c.Control), c.Want) << c.Control;
    }
    // The row's own text box is hidden, so the two rows add no visible text to the sheet.
    EXPECT_FALSE(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem1")->Visible);
    EXPECT_EQ(Reports.Reports[0].Pages.size(), 1u);
}

TEST_F(ReportKindsTest, SystemSheetSchedulesAndSummerTimeOff) {
    gsb_ExecProject(
        "UPDATE system_tbl SET BatIntvl=4, BatCycle=14, SmrTmEnabled=0, ImpUnit=7, Version3=0");
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(gfn_PrintSystem(), kTrue);
    // The stored cycle 14 prints as day 15: the days are counted from 0.
    EXPECT_EQ(Caption("sctHdr", "lblDat5"), "Every month   ( Monthly on day 15 09:30 )");
    // The unit code 7 has no text, so the bare code follows the 30 where " minutes" stood before.
    EXPECT_EQ(Caption("sctHdr", "lblDat7"), "307");
    EXPECT_EQ(Caption("sctHdr", "lblDat8"), "");
    EXPECT_EQ(Caption("sctHdr", "lblDat4"), "1.2.0");
    const auto& hdr = Reports.Reports[0].Layout.Section("sctHdr");
    for (const char* hidden : {"lblItem10", "lblItem11", "lblItem12"}) {
        EXPECT_FALSE(hdr.Find(hidden)->Visible) << hidden;
    }
    // In Japanese the schedule stands in full-width brackets, the day with its counter word.
    gsb_SetLanguage(kLangJap);
    EXPECT_EQ(gfn_PrintSystem(), kTrue);
    EXPECT_EQ(Caption("sctHdr", "lblDat5", 1), "1か月ごと（毎月15日 09:30）");
    // The language is a global setting, so it goes back to English before the next English caption
    // is checked.
    gsb_SetLanguage(kLangEng);
    gsb_ExecProject("UPDATE system_tbl SET BatIntvl=1");
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(gfn_PrintSystem(), kTrue);
    EXPECT_EQ(Caption("sctHdr", "lblDat5", 2), "Every 100 seconds");
}

TEST_F(ReportKindsTest, SystemSheetAfterEmergencyWithoutItsRowIsCodeZero) {
    gsb_ExecProject("DELETE FROM emr_tbl");
    // No new reading of the data is needed here: the deleted row changes the caption at once, from
    // keeping the emergency settings to returning to the earlier ones.
    EXPECT_EQ(gfn_PrintSystem(), kTrue);
    EXPECT_EQ(Caption("sctHdr", "lblDat10"), "Return to the settings before the emergency");
}

TEST_F(ReportKindsTest, TheKindTableRunsEachBuilderForAllUnits) {
    // Starting at -1 lets kind 0 pass the strict comparison, which also rules out a kind listed
    // twice.
    int16_t last = -1;
    for (const auto& k : gfn_ReportKinds()) {
        EXPECT_GT(k.Kind, last);  // in kind order
        last = k.Kind;
        EXPECT_EQ(gfn_RunReportKind(k.Kind), kTrue) << k.Builder;
    }
    // Exactly one report for each kind: none fell back to the message and none printed twice.
    EXPECT_EQ(Reports.Reports.size(), gfn_ReportKinds().size());
    EXPECT_TRUE(Shown().empty());
    // Every caption label shown has its text: the caption lists are as long as the layouts
    // need.
    for (const auto& shown : Reports.Reports) {
        for (const auto& sec : shown.Layout.Sections) {
            for (const auto& ctl : sec.Controls) {
                // Only visible labels whose names begin with lblItem are checked. The value labels
                // may be empty, as the summer time dates are when it is switched off.
                if (ctl.Kind == RptCtlKind::Label && ctl.Visible &&
                    ctl.Name.rfind("lblItem", 0) == 0) {
                    EXPECT_FALSE(ctl.Caption.empty()) << shown.Layout.Name << " " << ctl.Name;
                }
            }
        }
    }
    EXPECT_EQ(gfn_RunReportKind(31), kFalse);
    // No builder may leave a temporary table behind, neither after its report nor after the
    // refused kind.
    EXPECT_TRUE(TempTables().empty());
}
