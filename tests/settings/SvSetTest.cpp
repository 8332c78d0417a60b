// The supervision settings and impedance supervision models on the SF fixture's project:
// the interval with its unit, the load corrections, the battery-check detail, and what each
// save writes, leaves in memory and gives back after a failure.
#include "SfPropTest.h"
#include "data/records/DiagramLists.h"
#include "settings/sv/ImpSvrcModel.h"
#include "settings/sv/SvInterval.h"
#include "settings/sv/SvSystemRow.h"
#include "settings/sv/SvrcSetModel.h"

namespace {

// Stands in for the diagram and keeps one string per call: amplifier count, zone count and the
// first amplifier's name, as in "4 7 Zone-1". With a count of 0 the vector is not read, so the
// text ends in a space: "0 0 ".
class RecordingSvDiagram : public ISvDiagramPort {
  public:
    void SetNames(const std::vector<typAmp>& amps, int16_t ampCnt, const std::vector<typOutZone>&,
                  int16_t zoneCnt) override {
        Calls.push_back(std::to_string(ampCnt) + " " + std::to_string(zoneCnt) + " " +
                        (ampCnt > 0 ? amps[0].Name : ""));
    }
    std::vector<std::string> Calls;
};

// Holds both models on top of the base fixture's project. A test changes the project file through
// SQL or g_System directly, loads a model, edits its working copy, saves, and then compares file,
// globals and recorded diagram calls.
class SvSetTest : public SfPropTest {
  protected:
    void SetUp() override {
        SfPropTest::SetUp();
        g_CurKzId = 1;
        g_DlgId = 10;
    }
    void TearDown() override {
        g_CurKzId = 0;
        SfPropTest::TearDown();
    }
    // Stores system fields and takes them into g_System, as a project opened with them would.
    void StoreSystem(const std::string& assignments) {
        gsb_ProjectExec("UPDATE system_tbl SET " + assignments);
        // ASSERT leaves this helper alone, not the test that called it: a failed read is reported
        // and the test runs on.
        ASSERT_EQ(gfn_ReadData(), 0);
    }
    std::string SystemRow(const std::string& columns) const {
        return gfn_ProjectRows("SELECT " + columns + " FROM system_tbl");
    }
    std::string SfFlags() const {
        return gfn_ProjectRows("SELECT SFId, Amp, StandbyAmp FROM sf_tbl ORDER BY SFId");
    }
    std::string Names(const std::string& table) const {
        // The rowid settles the order of rows that share SFId and SFSlotNo, as several zones of
        // one slot can; without it the expected lists would not be stable.
        return gfn_ProjectRows("SELECT Name FROM " + table + " ORDER BY SFId, SFSlotNo, rowid");
    }

    // The plan's progress total, then its calls and progress steps in order.
    static std::string Steps(const typSavePlan& plan) {
        // A step with progress but no call text appears as a bare "+20", and a call without
        // progress has no plus sign, so "170:+20 fnc_SystemUpdate+80" means a total of 170, a
        // silent step of 20, then the call worth 80.
        std::string out = std::to_string(plan.ProgressTotal) + ":";
        for (const typSaveCall& call : plan.Calls) {
            out += (call.Text.empty() ? "" : " " + call.Text) +
                   (call.Progress != 0 ? "+" + std::to_string(call.Progress) : "");
        }
        return out;
    }

    // Declared before Svrc, which receives its address: members are built in this order and
    // destroyed in reverse, so the pointer stays valid for the model's whole life.
    RecordingSvDiagram SvDiagram;
    clsSvrcSetModel Svrc{&SvDiagram};
    clsImpSvrcModel Imp;
};

// --- the interval with its unit ---------------------------------------------------------

TEST(SvIntervalTest, LoadCorrections) {
    struct Case {
        int32_t interval, unit, wantInterval, wantUnit;
        int16_t wantIdx;
    };
    // Unit 0 allows up to 60 and unit 1 up to 24, and another unit becomes 1. So 90/0 is cut to
    // 60, while 7/5 becomes 7/1 because 7 still fits. Zero and negative intervals are left as
    // stored and have no list entry, hence index -1.
    const Case cases[] = {
        {90, 0, 60, 0, 59}, {7, 5, 7, 1, 6},    {30, 1, 24, 1, 23},
        {0, 0, 0, 0, -1},   {24, 1, 24, 1, 23}, {-3, 1, -3, 1, -1},
    };
    for (const Case& c : cases) {
        clsSvInterval iv(enmUnitSwitch::kKeepClamped);
        int32_t interval = c.interval;
        int32_t unit = c.unit;
        // Load corrects the caller's two variables in place, which is why the case values are
        // copied first.
        iv.Load(interval, unit);
        EXPECT_EQ(interval, c.wantInterval) << c.interval << "/" << c.unit;
        EXPECT_EQ(unit, c.wantUnit) << c.interval << "/" << c.unit;
        EXPECT_EQ(iv.ListIdx(), c.wantIdx) << c.interval << "/" << c.unit;
    }
}

TEST(SvIntervalTest, UnitSwitchesByRule) {
    struct Case {
        enmUnitSwitch rule;
        int32_t interval, from, to, wantInterval;
        bool changed;
    };
    // With kKeepClamped the number survives a unit change and is cut if too large: 45 becomes 24,
    // 10 stays 10. With kResetToMax the number is dropped for the new unit's maximum, so 6 becomes
    // 24 even though 6 would fit. Choosing the unit already set reports false and touches nothing,
    // under both rules.
    const Case cases[] = {
        {enmUnitSwitch::kKeepClamped, 45, 0, 1, 24, true},
        {enmUnitSwitch::kKeepClamped, 10, 0, 1, 10, true},
        {enmUnitSwitch::kKeepClamped, 10, 1, 0, 10, true},
        {enmUnitSwitch::kKeepClamped, 10, 1, 1, 10, false},
        {enmUnitSwitch::kResetToMax, 6, 1, 0, 60, true},
        {enmUnitSwitch::kResetToMax, 6, 0, 1, 24, true},
        {enmUnitSwitch::kResetToMax, 6, 0, 0, 6, false},
    };
    for (const Case& c : cases) {
        clsSvInterval iv(c.rule);
        int32_t interval = c.interval;
        int32_t unit = c.from;
        iv.Load(interval, unit);
        EXPECT_EQ(iv.SetUnit(interval, unit, c.to), c.changed) << c.interval;
        EXPECT_EQ(interval, c.wantInterval) << c.interval;
        EXPECT_EQ(unit, c.to);
        // The list starts at 1, so an interval sits at its value minus one: 24 is entry 23.
        EXPECT_EQ(iv.ListIdx(), c.wantInterval - 1);
    }
    // A picked item is stored as its number; the stored index again is no change.
    clsSvInterval iv(enmUnitSwitch::kResetToMax);
    int32_t interval = 0;
    int32_t unit = 0;
    iv.Load(interval, unit);
    EXPECT_TRUE(iv.Pick(interval, 5));
    EXPECT_EQ(interval, 6);
    EXPECT_FALSE(iv.Pick(interval, 5));
}

TEST(SvTimeTest, StoredTimes) {
    // The value decides, not the length: "0" and a long run of leading zeros before 1200 both
    // pass, while 2400 fails although it has four digits. A sign, a letter, a space or an empty
    // text fails too.
    for (const char* good : {"2359", "0005", "0000", "0", "000000000001200"}) {
        EXPECT_TRUE(gfn_IsStoredTime(good)) << good;
    }
    for (const char* bad : {"2400", "12a0", "-100", "", "99999999999", "1 00"}) {
        EXPECT_FALSE(gfn_IsStoredTime(bad)) << bad;
    }
}

// --- the impedance supervision dialog ---------------------------------------------------

TEST_F(SvSetTest, ImpedanceLoadCorrectsTimeAndInterval) {
    struct Case {
        const char* time;
        int unit, interval;
        const char* wantTime;
        int wantUnit, wantInterval;
    };
    // Each field is corrected by itself: a bad time becomes "0000" without disturbing a good
    // interval, and a good time such as "0005" keeps its leading zeros. Unit 2 with interval 30
    // takes both steps, first to unit 1, then down to 24.
    const Case cases[] = {
        {"2400", 1, 6, "0000", 1, 6},         {"12a0", 0, 75, "0000", 0, 60},
        {"-100", 2, 30, "0000", 1, 24},       {"", 1, 0, "0000", 1, 0},
        {"2359", 0, 5, "2359", 0, 5},         {"0005", 1, 24, "0005", 1, 24},
        {"123456789012", 1, 1, "0000", 1, 1},  // once beyond 16 bits: corrected as well
    };
    for (const Case& c : cases) {
        g_System.ImpTime = c.time;
        g_System.ImpUnit = c.unit;
        g_System.ImpIntv = c.interval;
        Imp.Load();
        EXPECT_EQ(Imp.Work().ImpTime, c.wantTime) << c.time;
        EXPECT_EQ(Imp.Work().ImpUnit, c.wantUnit) << c.time;
        EXPECT_EQ(Imp.Work().ImpIntv, c.wantInterval) << c.time;
        // Corrections made while loading do not count as an edit, so opening the dialog on bad
        // data does not mark it changed.
        EXPECT_FALSE(Imp.Dirty());
    }
}

TEST_F(SvSetTest, ImpedanceUnitResetsAndSaveWritesTheSystemRow) {
    StoreSystem("ImpTime='0800', ImpIntv=6, ImpUnit=1");
    Imp.Load();
    // The plan is available before any edit; it does not depend on Dirty().
    EXPECT_EQ(Steps(Imp.PlanSave()), "100: fnc_SystemUpdate+100");
    // This dialog resets the interval on a unit change: 6 in unit 1 becomes 60 in unit 0, not 6.
    // The supervision settings dialog keeps the number instead.
    ASSERT_TRUE(Imp.SetUnit(0));
    EXPECT_EQ(Imp.Work().ImpIntv, 60);
    EXPECT_EQ(Imp.IntervalIdx(), 59);
    ASSERT_TRUE(Imp.PickInterval(5));
    EXPECT_EQ(Imp.Work().ImpIntv, 6);
    Imp.SetTime("0930");
    ASSERT_TRUE(Imp.Dirty());
    ASSERT_EQ(Imp.Save(), 0);
    EXPECT_EQ(SystemRow("ImpTime, ImpIntv, ImpUnit"), "0930|6|0\n");
    EXPECT_EQ(g_System.ImpTime, "0930");
    EXPECT_FALSE(Imp.Dirty());

    // Editing goes on after a save without another Load. The interval is 6 here and would fit unit
    // 1, yet it becomes 24.
    ASSERT_TRUE(Imp.SetUnit(1));
    EXPECT_EQ(Imp.Work().ImpIntv, 24);
    ASSERT_EQ(Imp.Save(), 0);
    EXPECT_EQ(SystemRow("ImpIntv, ImpUnit"), "24|1\n");
}

TEST_F(SvSetTest, ImpedanceFailedSaveKeepsEverything) {
    Imp.Load();
    Imp.SetTime("1111");
    const typSystem before = g_System;
    // Taken before the trigger exists and compared after it is dropped, so the trigger itself
    // cannot show up as a difference.
    const std::string dump = gfn_ProjectDump();
    gsb_ProjectExec(
        "CREATE TRIGGER fail BEFORE UPDATE ON system_tbl "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    EXPECT_EQ(Imp.Save(), -2);  // the update's -1 was once not reported
    gsb_ProjectExec("DROP TRIGGER fail");
    EXPECT_TRUE(gfn_ProjectDump() == dump);
    EXPECT_EQ(g_System, before);
    // The edit is still pending after the failure, so the user's input is not lost and can be
    // saved again.
    EXPECT_TRUE(Imp.Dirty());
    EXPECT_EQ(LastShown(), "Writing failed.\rTable " + g_ProjectDb.FileName());
}

// --- the supervision settings dialog ----------------------------------------------------

TEST_F(SvSetTest, LoadCorrectionsAndTheBatteryDetail) {
    struct Case {
        const char* stored;
        int wantCycle;
        typBaChkView view;
        int stbyInterval, stbyUnit;
    };
    // BatCycle is checked against the range its BatIntvl gives it: for 3 a 6 stays and a 9 becomes
    // 0, for 4 a 30 stays and a -1 becomes 0. For 0 and 1 the stored 5 is left alone. The detail
    // is hidden for BatIntvl 0, and its warning shows for cycle 30 but not for 27.
    const Case cases[] = {
        {"BatIntvl=0, BatCycle=5, StbySvInterval=90, StbySvUnit=0", 5, {}, 60, 0},
        {"BatIntvl=1, BatCycle=5, StbySvInterval=7, StbySvUnit=5",
         5,
         {true, 0, 240, false, 0},
         7,
         1},
        {"BatIntvl=2, BatCycle=0, StbySvInterval=0, StbySvUnit=1",
         0,
         {true, 0, 240, false, 0},
         0,
         1},
        {"BatIntvl=3, BatCycle=6", 6, {true, 1, 1560, false, 1}, 24, 1},
        {"BatIntvl=3, BatCycle=9", 0, {true, 1, 1560, false, 1}, 24, 1},
        {"BatIntvl=4, BatCycle=30", 30, {true, 2, 1560, true, 2}, 24, 1},
        {"BatIntvl=4, BatCycle=27", 27, {true, 2, 1560, false, 2}, 24, 1},
        {"BatIntvl=4, BatCycle=-1", 0, {true, 2, 1560, false, 2}, 24, 1},
    };
    for (const Case& c : cases) {
        // All cases update the same row, so a case that names no standby fields gets 24 and 1
        // here; otherwise it would inherit those of the case before.
        StoreSystem(std::string(c.stored) + (std::string(c.stored).find("Stby") == std::string::npos
                                                 ? ", StbySvInterval=24, StbySvUnit=1"
                                                 : ""));
        ASSERT_EQ(Svrc.Load(), 0);
        const typSystem& w = Svrc.Work();
        EXPECT_EQ(w.BatCycle, c.wantCycle) << c.stored;
        EXPECT_EQ(Svrc.Detail(), c.view) << c.stored;
        EXPECT_EQ(w.StbySvInterval, c.stbyInterval) << c.stored;
        EXPECT_EQ(w.StbySvUnit, c.stbyUnit) << c.stored;
        EXPECT_FALSE(Svrc.Dirty()) << c.stored;
    }
    // The corrections reach the file with the next save.
    ASSERT_EQ(Svrc.Save(), 0);
    // The last case stored -1, and the file now holds the corrected 0, although Dirty() was false:
    // Save writes without an edit.
    EXPECT_EQ(SystemRow("BatIntvl, BatCycle"), "4|0\n");
}

TEST_F(SvSetTest, IntervalChoicesSetTheCycle) {
    StoreSystem("BatIntvl=2, BatCycle=0, StbySvInterval=24, StbySvUnit=1");
    ASSERT_EQ(Svrc.Load(), 0);
    ASSERT_TRUE(Svrc.SetBatIntvl(3));  // the weekly detail not shown yet: weekday 0
    EXPECT_EQ(Svrc.Work().BatCycle, 0);
    // The weekday is remembered apart from BatCycle. Interval 2 below sets the cycle to 0, yet
    // going back to 3 brings 4 back.
    ASSERT_TRUE(Svrc.SetWeekday(4));
    EXPECT_FALSE(Svrc.SetWeekday(4));
    ASSERT_TRUE(Svrc.SetBatIntvl(1));  // the 100-second check keeps the cycle
    EXPECT_EQ(Svrc.Work().BatCycle, 4);
    EXPECT_EQ(Svrc.Detail().PickerLeft, 240);
    ASSERT_TRUE(Svrc.SetBatIntvl(2));
    EXPECT_EQ(Svrc.Work().BatCycle, 0);
    ASSERT_TRUE(Svrc.SetBatIntvl(3));  // the weekday last chosen
    EXPECT_EQ(Svrc.Work().BatCycle, 4);
    ASSERT_TRUE(Svrc.SetBatIntvl(4));
    // Days count from 0 to 30. The warning starts at 28, 27 is clear of it, and 31 is refused.
    ASSERT_TRUE(Svrc.SetDay(28));
    EXPECT_TRUE(Svrc.Detail().Warning);
    ASSERT_TRUE(Svrc.SetDay(27));
    EXPECT_FALSE(Svrc.Detail().Warning);
    EXPECT_FALSE(Svrc.SetDay(31));
    ASSERT_TRUE(Svrc.SetBatIntvl(0));
    EXPECT_FALSE(Svrc.Detail().FrameVisible);
    // Choosing interval 0 clears the cycle, unlike loading a row with interval 0, which keeps the
    // stored one.
    EXPECT_EQ(Svrc.Work().BatCycle, 0);

    // The standby interval keeps its value across units, cut to the maximum.
    ASSERT_TRUE(Svrc.SetUnit(0));
    // Entry 44 is interval 45, which exceeds unit 1's maximum and is cut to 24.
    ASSERT_TRUE(Svrc.PickInterval(44));
    ASSERT_TRUE(Svrc.SetUnit(1));
    EXPECT_EQ(Svrc.Work().StbySvInterval, 24);
    EXPECT_EQ(Svrc.IntervalIdx(), 23);
}

TEST_F(SvSetTest, SaveWritesSystemLinksAndDefaultNames) {
    // Two kinds of name are set up: "Stage" and "Hall" are the user's own and must survive, while
    // "Zone-9" has the form of a default name and is to be renumbered.
    gsb_ProjectExec("UPDATE amp_tbl SET Name='Stage' WHERE SFId=1 AND SFSlotNo=2");
    gsb_ProjectExec("UPDATE amp_tbl SET Name='Zone-9' WHERE SFId=2");
    gsb_ProjectExec("UPDATE zone_tbl SET Name='Hall' WHERE SFId=3");
    ASSERT_EQ(Svrc.Load(), 0);
    // The progress steps add up to the total: 20 + 80 + 50 + 20 = 170. SF 1 gets no link call, and
    // the 50 for the links is counted once, after the last of them.
    EXPECT_EQ(Steps(Svrc.PlanSave()),
              "170:+20 fnc_SystemUpdate+80 gsb_UpdSFConnect(2) gsb_UpdSFConnect(3)+50 "
              "gsb_WriteAmp(4) gsb_WriteOutZone(7)+20");
    ASSERT_TRUE(Svrc.SetBatIntvl(2));
    Svrc.SetTime("0315");
    ASSERT_EQ(Svrc.Save(), 0);
    EXPECT_EQ(SystemRow("BatIntvl, BatTime, Sv"), "2|0315|1\n");
    EXPECT_EQ(g_System.BatTime, "0315");
    // SF 2 follows SF 1's crossing module; SF 3 belongs to KZ unit 2.
    EXPECT_EQ(SfFlags(), "1|0|0\n2|1|1\n3|0|0\n");
    // The table in memory counts from 0, so entry 1 is SF 2; it must match the row just written.
    EXPECT_EQ(g_SfUnitTbl[1].StandbyAmp, 1);
    // The default number is the amplifier's place in the whole list, not in its SF: SF 2's
    // amplifier is third, so "Zone-9" becomes "Zone-3". "Stage" keeps its name but still uses up
    // number 2.
    EXPECT_EQ(Names("amp_tbl"), "Zone-1\nStage\nZone-3\nZone-4\n");
    // A zone's default number is not its row number: rows three to six all carry Zone-3.
    EXPECT_EQ(Names("zone_tbl"), "Zone-1\nZone-2\nZone-3\nZone-3\nZone-3\nZone-3\nHall\n");
    // One entry shows that neither Load nor PlanSave touches the diagram; the successful save
    // informs it once.
    EXPECT_EQ(SvDiagram.Calls, std::vector<std::string>{"4 7 Zone-1"});
    EXPECT_FALSE(Svrc.Dirty());

    // A second save writes every row again with names renewed from the saved ones.
    gsb_ProjectExec("UPDATE amp_tbl SET Name='Zone-77' WHERE SFId=3");
    // Flipping the unit between 0 and 1 is a change whichever one is stored.
    ASSERT_TRUE(Svrc.SetUnit(1 - Svrc.Work().StbySvUnit));
    ASSERT_EQ(Svrc.Save(), 0);
    // "Zone-77" went into the file behind the model's back, with no Load after it, so the save
    // overwrites it with the names the model holds.
    EXPECT_EQ(Names("amp_tbl"), "Zone-1\nStage\nZone-3\nZone-4\n");
    EXPECT_EQ(SvDiagram.Calls.size(), 2u);
}

TEST_F(SvSetTest, LinkFlagsFollowTheSupervisionAndTheCrossingModule) {
    struct Case {
        const char* setup;
        const char* flags;
    };
    // SF 2 gets its flags when Sv is 1 or 2 and SF 1 still has its slot 5; taking away either
    // condition clears both flags.
    const Case cases[] = {
        {"UPDATE system_tbl SET Sv=0", "1|0|0\n2|0|0\n3|0|0\n"},
        {"UPDATE system_tbl SET Sv=2", "1|0|0\n2|1|1\n3|0|0\n"},
        {"DELETE FROM sfslot_tbl WHERE SFId=1 AND SFSlotNo=5", "1|0|0\n2|0|0\n3|0|0\n"},
    };
    for (const Case& c : cases) {
        // Sv is put back before each setup because the cases share one project. The deleted slot
        // is not restored, so that case has to stay last.
        gsb_ProjectExec("UPDATE system_tbl SET Sv=1");
        gsb_ProjectExec(c.setup);
        ASSERT_EQ(gfn_ReadData(), 0);
        ASSERT_EQ(Svrc.Load(), 0);
        ASSERT_EQ(Svrc.Save(), 0) << c.setup;
        EXPECT_EQ(SfFlags(), c.flags) << c.setup;
    }
}

TEST_F(SvSetTest, WithoutSfUnitsOnlyTheSystemRowIsWritten) {
    StoreSystem("RunType=1");
    ASSERT_EQ(Svrc.Load(), 0);
    EXPECT_EQ(Svrc.AmpCnt(), 0);
    EXPECT_EQ(Svrc.ZoneCnt(), 0);
    // With no amplifiers or zones loaded and no SF units, the link, amplifier and zone calls all
    // drop out of the plan.
    g_KzStatus.SfCnt = 0;  // a project without SF units
    EXPECT_EQ(Svrc.PlanSave().Texts(), "fnc_SystemUpdate\n");
    ASSERT_TRUE(Svrc.SetBatIntvl(1));
    ASSERT_EQ(Svrc.Save(), 0);
    EXPECT_EQ(SystemRow("BatIntvl"), "1\n");
    // The diagram is still informed once, with empty lists.
    EXPECT_EQ(SvDiagram.Calls, std::vector<std::string>{"0 0 "});
}

TEST_F(SvSetTest, AFailureMidSaveChangesNothing) {
    struct Case {
        const char* table;
        const char* event;
    };
    // The SF link row, the amplifier and zone rows: all come after the system row and its
    // flags. The system row's own update, and the 315 empty patterns its first save adds to
    // the fixture's empty svfact_tbl, fail it as well.
    const Case cases[] = {{"sf_tbl", "UPDATE"},
                          {"amp_tbl", "UPDATE"},
                          {"zone_tbl", "UPDATE"},
                          {"system_tbl", "UPDATE"},
                          {"svfact_tbl", "INSERT"}};
    for (const Case& c : cases) {
        ASSERT_EQ(Svrc.Load(), 0);
        // True in each round, since Load takes the working copy afresh from a g_System that the
        // failed save before left unchanged.
        ASSERT_TRUE(Svrc.SetBatIntvl(4));
        const typSystem system = g_System;
        const auto units = g_SfUnitTbl;
        const auto amps = Svrc.Amps();
        const std::string dump = gfn_ProjectDump();
        gsb_ProjectExec(std::string("CREATE TRIGGER fail BEFORE ") + c.event + " ON " + c.table +
                        " BEGIN SELECT RAISE(ABORT, 'injected'); END");
        // Emptied so that the message checked below comes from this case and not from an earlier
        // one.
        Presenter.Boxes.clear();
        EXPECT_EQ(Svrc.Save(), -2) << c.table;
        gsb_ProjectExec("DROP TRIGGER fail");
        EXPECT_TRUE(gfn_ProjectDump() == dump) << c.table;
        EXPECT_EQ(g_System, system) << c.table;
        // A save that succeeds sets SF 2's flags in this table, so equality here shows that memory
        // is rolled back together with the file.
        EXPECT_EQ(g_SfUnitTbl, units) << c.table;
        EXPECT_EQ(Svrc.Amps(), amps) << c.table;
        EXPECT_TRUE(Svrc.Dirty()) << c.table;
        // The list is not cleared between cases, so it also proves that no earlier failed save
        // reached the diagram.
        EXPECT_TRUE(SvDiagram.Calls.empty()) << c.table;
        EXPECT_EQ(LastShown(), "Writing failed.\rTable " + g_ProjectDb.FileName()) << c.table;
    }
}

TEST_F(SvSetTest, AFailedReadDoesNotOpen) {
    // Renaming the table makes the zone read fail while the rest of the project stays readable.
    // The checks are EXPECTs, so the name is put back even when one of them fails.
    gsb_ProjectExec("ALTER TABLE zone_tbl RENAME TO zone_gone");
    EXPECT_EQ(Svrc.Load(), -2);
    EXPECT_EQ(LastShown(), "sf log");
    gsb_ProjectExec("ALTER TABLE zone_gone RENAME TO zone_tbl");
}

}  // namespace
