// The values the pattern and timer views compose in code: the sets of zones, control outputs
// and amplifiers a map selects, numbered and named as the windows list them, a volume
// pattern's target, a timer event's function and a holiday's dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/compare/PatternShow.h"
#include "data/compare/SetShow.h"
#include "support/ShowContextFake.h"

namespace {

using showfake::L;
using showfake::T;
using showfake::typCells;

// KZ unit 1 with SF unit 1 (zones "Hall", "Foyer"; amplifier "A1" and a standby amplifier) and
// KZ unit 2 with SF unit 2 (zones "Yard", "Gate"; amplifier "A2"). Control outputs: KZ unit 1
// its own two and one of an SF module, KZ unit 2 its own two.
showfake::typTables fn_Installation() {
    // Every zone sits in slot 1 of its SF unit, so SFId and SSNo alone tell the four apart: Hall
    // and Foyer come first, then Yard and Gate.
    const auto zone = [](int64_t sf, int64_t ss, const char* name) {
        return typCells{{"SFId", L(sf)}, {"SFSlotNo", L(1)}, {"SSNo", L(ss)}, {"Name", T(name)}};
    };
    // An sf of 0 makes a terminal of the KZ unit itself, which has slot 0; any other sf makes one
    // of a module in slot 3 of that SF unit.
    const auto cout = [](int64_t kz, int64_t sf, int64_t t, const char* name) {
        return typCells{{"KZId", L(kz)},
                        {"SFId", L(sf)},
                        {"SFSlotNo", L(sf == 0 ? 0 : 3)},
                        {"TermNo", L(t)},
                        {"Name", T(name)}};
    };
    // A standby of 1 marks an amplifier that the numbering must pass over.
    const auto amp = [](int64_t sf, int64_t slot, const char* name, int64_t standby) {
        return typCells{
            {"SFId", L(sf)}, {"SFSlotNo", L(slot)}, {"Name", T(name)}, {"StandbyFlg", L(standby)}};
    };
    // The sf_tbl rows tie each SF unit to its KZ unit. Without them nothing here would say that
    // Yard, Gate and A2 belong to KZ unit 2, since zone_tbl and amp_tbl rows carry no KZId.
    return {
        {"sf_tbl",
         {typCells{{"SFId", L(1)}, {"KZId", L(1)}}, typCells{{"SFId", L(2)}, {"KZId", L(2)}}}},
        {"zone_tbl",
         {zone(1, 1, "Hall"), zone(1, 2, "Foyer"), zone(2, 1, "Yard"), zone(2, 2, "Gate")}},
        {"cout_tbl",
         {cout(1, 0, 1, "Bell"), cout(1, 0, 2, "Lamp"), cout(1, 1, 1, "Door"),
          cout(2, 0, 1, "Siren"), cout(2, 0, 2, "Gate light")}},
        {"amp_tbl", {amp(1, 1, "A1", 0), amp(1, 2, "Spare", 1), amp(2, 1, "A2", 0)}},
    };
}

// Run is the column name without its final number: "Zone" stands for Zone1, Zone2 and so on, and
// "Phase2_Zone" for Phase2_Zone1 onwards. Cells is the one row that holds the map.
struct SetCase {
    const char* What;
    const char* Table;
    const char* Run;
    typCells Cells;
    std::string Shown;
};

// Each column of a run holds eight flags, lowest bit first. Zone1=12 has bits 2 and 3 set, which
// selects zones 3 and 4; Zone2=2 has bit 1 set, which selects 8+1+1=10. On KZ unit 2 two zones
// come before its own, so 3 and 4 are shown as 1 and 2.
TEST(PatternViewsTest, ASetListsWhatItsMapSelectsAsTheWindowsNumberAndNameIt) {
    // Amplifier maps skip standby rows before counting: Amp1=2 selects the second remaining one,
    // A2, because Spare takes no number. Control outputs of KZ unit 2 count from its own list, so
    // Cout1=2 is already its second output and nothing is subtracted.
    const std::vector<SetCase> cases{
        {"zones of the whole installation on KZ unit 1",
         "intptn_tbl",
         "Zone",
         {{"KZId", L(1)}, {"Zone1", L(12)}},
         "Zone 3 \"Yard\", Zone 4 \"Gate\""},
        {"zones numbered from the unit's first on another unit",
         "intptn_tbl",
         "Zone",
         {{"KZId", L(2)}, {"Zone1", L(12)}},
         "Zone 1 \"Yard\", Zone 2 \"Gate\""},
        {"a zone before the unit's own is no row of its window: hidden, by its number",
         "evptn_tbl",
         "Zone",
         {{"KZId", L(2)}, {"Zone1", L(5)}},
         "(not shown) (Zone 1 \"Hall\"), Zone 1 \"Yard\""},
        {"a zone the file lacks shows its number alone",
         "basezone_tbl",
         "Zone",
         {{"KZId", L(1)}, {"Zone1", L(2)}, {"Zone2", L(2)}},
         "Zone 2 \"Foyer\", Zone 10"},
        {"no zone", "intptn_tbl", "Zone", {{"KZId", L(1)}, {"Zone1", L(0)}}, "(none)"},
        {"a run of another prefix in a table without a KZ unit",
         "emrptn_tbl",
         "Phase2_Zone",
         {{"Phase1_Zone1", L(1)}, {"Phase2_Zone1", L(8)}},
         "Zone 4 \"Gate\""},
        {"control outputs of KZ unit 1, its SF modules' after its own",
         "outptn_tbl",
         "Cout",
         {{"KZId", L(1)}, {"Cout1", L(5)}},
         "Control output 1 \"Bell\", Control output 3 \"Door\""},
        {"control outputs of another unit",
         "baseptn_tbl",
         "Cout",
         {{"KZId", L(2)}, {"Cout1", L(2)}, {"Cout2", L(1)}},
         "Control output 2 \"Gate light\", Control output 9"},
        {"amplifiers counted without the standby ones",
         "volptn_tbl",
         "Amp",
         {{"KZId", L(1)}, {"Amp1", L(2)}},
         "Amplifier 2 \"A2\""},
        {"amplifiers numbered from the unit's first",
         "volptn_tbl",
         "Amp",
         {{"KZId", L(2)}, {"Amp1", L(2)}},
         "Amplifier 1 \"A2\""},
    };
    for (const auto& c : cases) {
        const clsShowContextFake ctx(c.Table, c.Run, c.Cells, fn_Installation());
        const std::string prefix = c.Run;
        // The end of the run picks the function, because a run may have a prefix: "Phase2_Zone"
        // must reach the zone view just as "Zone" does. A run with neither of the two tested
        // endings is taken for zones.
        const auto show = prefix.ends_with("Cout")  ? gfn_ShowCoutSet
                          : prefix.ends_with("Amp") ? gfn_ShowAmpSet
                                                    : gfn_ShowZoneSet;
        EXPECT_EQ(show(ctx), c.Shown) << c.What;
    }
}

// The same map on KZ unit 2 reads as zones 1 and 2 when the installation is given. With no tables
// there is no list to find the unit's first zone in, so the numbers stay 3 and 4 and no names
// follow.
TEST(PatternViewsTest, AContextWithoutTheFilesListsShowsTheNumbersAlone) {
    const clsShowContextFake ctx("intptn_tbl", "Zone", {{"KZId", L(2)}, {"Zone1", L(12)}});
    EXPECT_EQ(gfn_ShowZoneSet(ctx), "Zone 3, Zone 4");
}

struct ValueCase {
    const char* What;
    // The function under test is part of the case, so one loop can drive three different views.
    typShowFn Show;
    const char* Table;
    const char* Column;
    typCells Cells;
    std::string Shown;
};

// Function 3 has two captions, chosen by BasePtnID: 4 names a pattern and gives "Base Pattern", 0
// gives "Base Stop". Codes with no caption, 9 and -1, keep their number in brackets so that the
// stored value stays visible.
TEST(PatternViewsTest, ComposedValuesReadAsTheirWindowsShowThem) {
    const std::vector<ValueCase> cases{
        {"volume target output",
         gfn_ShowVolTarget,
         "volptn_tbl",
         "InOut",
         {{"InOut", L(1)}},
         "Output"},
        {"volume target input",
         gfn_ShowVolTarget,
         "volptn_tbl",
         "InOut",
         {{"InOut", L(0)}},
         "Input"},
        {"base pattern",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(3)}, {"BasePtnID", L(4)}},
         "Base Pattern"},
        {"base stop",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(3)}, {"BasePtnID", L(0)}},
         "Base Stop"},
        {"volume down",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(7)}, {"BasePtnID", L(0)}},
         "Volume Down"},
        {"no function",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(0)}, {"BasePtnID", L(0)}},
         "None"},
        {"a code without a caption",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(9)}, {"BasePtnID", L(0)}},
         "(none) (9)"},
        {"a code out of range",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(-1)}, {"BasePtnID", L(0)}},
         "(none) (-1)"},
        {"a holiday's first day",
         gfn_ShowStoredDate,
         "holidayprogram_tbl",
         "StrDate",
         {{"StrDate", T("20241224")}},
         "2024/12/24"},
        {"no date", gfn_ShowStoredDate, "holidayprogram_tbl", "EndDate", {}, "(none)"},
    };
    for (const auto& c : cases) {
        // No installation is passed, because these values are composed from the cells of the row
        // alone; the "no date" case leaves even its own column out.
        const clsShowContextFake ctx(c.Table, c.Column, c.Cells);
        EXPECT_EQ(c.Show(ctx), c.Shown) << c.What;
    }
}

}  // namespace
