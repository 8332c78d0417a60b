// The readers and writers of the pattern, timer and emergency tables on a fixture project.
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "data/model/Lookups.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/tables/TableAccess.h"

namespace {

// Rows are put into the project with the table functions, changed in memory, sent through the
// flagged writers and read back, so a write is judged by what the project then holds as well as by
// its result. The readers answer a row count and the writers 0 on success. A row is written when
// its flag is -1.
class SettingReadWriteTest : public ModelTest {};

TEST_F(SettingReadWriteTest, BasePatternsAreCompletedOnTheFirstRead) {
    AddKz(2);
    std::vector<typBasePtn> ptn;
    // The first read answers 0 even though it completes the patterns; the read after the zones
    // counts the 20 rows.
    EXPECT_EQ(gfn_ReadBasePtn(ptn, 2, 320), 0);
    std::vector<typBaseZone> zones;
    EXPECT_EQ(gfn_ReadBaseZone(zones, 2, 380), 160);
    EXPECT_EQ(gfn_ReadBasePtn(ptn, 2, 320), 20);
    EXPECT_EQ(ptn[19].BasePtnID, 20);
    // 160 zone rows over 20 patterns make 8 per pattern, so pattern 3 begins at index 2 * 8 = 16.
    EXPECT_EQ(gfn_GetBaseZoneIdx(zones, 160, 2, 3, -1), 16);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SettingReadWriteTest, BaseZoneRowsFromAStartRow) {
    AddKz(1);
    std::vector<typBasePtn> ptn;
    gfn_ReadBasePtn(ptn, 1, 320);
    std::vector<typBaseZone> zones;
    ASSERT_EQ(gfn_ReadBaseZone(zones, 1, 380), 160);
    // All 160 rows differ in memory, so a write outside the flagged ones would show below.
    for (auto& z : zones) {
        z.Zone[0] = 9;
    }
    std::vector<int16_t> flags(8, 0);
    flags[0] = -1;
    flags[3] = -1;
    // Flags count from the start row: flag 0 is row 16 and flag 3 is row 19. The writer moves
    // start on by the 8 rows it covered, to 24.
    int16_t start = 16;
    EXPECT_EQ(gsb_WriteBaseZone(zones, 8, start, flags, 1, 381), 0);
    EXPECT_EQ(start, 24);
    std::vector<typBaseZone> back;
    ASSERT_EQ(gfn_ReadBaseZone(back, 1, 380), 160);
    for (int i = 0; i < 160; ++i) {
        EXPECT_EQ(back[i].Zone[0], (i == 16 || i == 19) ? 9 : 0) << i;
    }
}

TEST_F(SettingReadWriteTest, EmergencyRowWhateverTheKeyAndOneFlagForAll) {
    typEmr emr;
    emr.Id = 1;
    emr.Phase1_Name = "Fire";
    ASSERT_EQ(gfn_EmAddRs(emr), 0);
    std::vector<typEmr> rows;
    ASSERT_EQ(gfn_ReadEmr(rows, 3, 370), 1);
    EXPECT_EQ(rows[0].Phase1_Name, "Fire");

    rows[0].Phase1_Name = "Evacuate";
    // A result of 0 does not prove a write: with flag 0 the row keeps its old name.
    EXPECT_EQ(gsb_WriteEmr(rows, 1, 0, 1, 371), 0);
    std::vector<typEmr> back;
    ASSERT_EQ(gfn_ReadEmr(back, 1, 370), 1);
    EXPECT_EQ(back[0].Phase1_Name, "Fire");
    EXPECT_EQ(gsb_WriteEmr(rows, 1, -1, 1, 371), 0);
    ASSERT_EQ(gfn_ReadEmr(back, 1, 370), 1);
    EXPECT_EQ(back[0].Phase1_Name, "Evacuate");
}

TEST_F(SettingReadWriteTest, TimerRowsRoundTrip) {
    AddKz(1);
    typDayProgram day;
    day.KZId = 1;
    day.DayProgramID = 1;
    day.Name = "DAYPROG-1";
    day.Use = 1;
    ASSERT_EQ(gfn_TimeDayAddRs(day), 0);
    typTimerEvent ev;
    ev.KZId = 1;
    ev.DayProgramID = 1;
    ev.Id = 1;
    ev.StrTime = "0900";
    ev.EndTime = "0915";
    ASSERT_EQ(gfn_TimeEventAddRs(ev, "timerevent_tbl"), 0);

    std::vector<typTimerEvent> events;
    ASSERT_EQ(gfn_ReadTimerEvent(events, 1, 440), 1);
    events[0].EndTime = "1000";
    const std::vector<int16_t> flags = {-1};
    EXPECT_EQ(gsb_WriteTimerEvent(events, 1, flags, 1, 441), 0);
    ASSERT_EQ(gfn_ReadTimerEvent(events, 1, 440), 1);
    EXPECT_EQ(events[0].EndTime, "1000");

    std::vector<typDayProgram> days;
    ASSERT_EQ(gfn_ReadDayTimer(days, 1, 450), 1);
    EXPECT_EQ(days[0].Name, "DAYPROG-1");
    std::vector<typWeekProgram> weeks;
    EXPECT_EQ(gfn_ReadWeekTimer(weeks, 1, 460), 0);
}

}  // namespace
