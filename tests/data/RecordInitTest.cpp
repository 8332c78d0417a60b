// Every initialiser is applied to a record whose members all hold non-default values, and
// the result is compared whole with the reset values the record's table lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordVisit.h"
#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"
#include "data/records/SettingRecords.h"
#include "platform/Clock.h"

using recordtest::Dirty;

namespace {

// Stands still at a moment picked to tell results apart: a reset that took over the time of day
// would write 2359 where the cases expect 0000, and one that left out zero padding would write
// month 2 and day 9 as single digits instead of 0209.
class FixedClock : public IClock {
  public:
    LocalDateTime Now() const override { return {2024, 2, 9, 23, 59, 58}; }
};

// Check hides the record's type behind a call without arguments, so that cases for different
// record types fit in one vector. Name serves to tell them apart when one fails.
struct ResetCase {
    std::string Name;
    std::function<void()> Check;
};

// A case that resets a dirty record with init and expects exactly `expected`.
template <class T, class Init>
ResetCase Case(std::string name, Init init, T expected) {
    // init and expected are captured by copy, because the check runs after the function that built
    // the case has returned.
    return {std::move(name), [init, expected] {
                T rec = Dirty<T>();
                init(rec);
                // The whole record is compared, so a member that init forgets still holds its
                // dirty value and fails here.
                EXPECT_EQ(rec, expected);
            }};
}

// Takes an initialiser that needs nothing but the record, and deduces T from it. One with further
// arguments, or an expected value given as bare braces, needs Case<T> with T spelled out.
template <class T>
ResetCase Case(std::string name, void (*init)(T&), T expected) {
    // The lambda captures init and so cannot convert to a function pointer; the call therefore
    // reaches the general overload above and not this one again.
    return Case<T>(
        std::move(name), [init](T& r) { init(r); }, std::move(expected));
}

class RecordInitTest : public ::testing::Test {
  protected:
    void SetUp() override { gsb_SetClock(&m_Clock); }
    // Takes back the pointer to m_Clock before the fixture, and the clock with it, is destroyed.
    void TearDown() override { gsb_SetClock(nullptr); }
    FixedClock m_Clock;
};

// In the expected records, a member that is not named stands at its type's own default. Only
// values that differ from it, or matter to the case, need to be listed.
std::vector<ResetCase> DeviceCases() {
    // SmrTmStr and SmrTmEnd are the date of FixedClock with the time set to 0000: 2024-02-09
    // 23:59:58 gives 202402090000.
    typSystem system{.Id = 1,
                     .SmrTmStr = "202402090000",
                     .SmrTmEnd = "202402090000",
                     .ImpTime = "0000",
                     .ImpIntv = 24,
                     .ImpUnit = 1,
                     .BatTime = "0000",
                     .StbySvInterval = 24,
                     .StbySvUnit = 1};
    // The expected value comes from a second Dirty record, which works as long as Dirty fills
    // every record of a type alike.
    system.Version[3] = Dirty<typSystem>().Version[3];  // memory-only element is kept
    typKz kz{.KZId = 4};
    kz.InitVol[11] = Dirty<typKz>().InitVol[11];  // memory-only element is kept

    return {
        Case("gsb_InitSystem", &gsb_InitSystem, system),
        Case<typKz>(
            "gsb_InitKZ", [](typKz& r) { gsb_InitKZ(r, 4); }, kz),
        Case<typKzSlot>("gsb_InitKZSlot",
                        [](typKzSlot& r) {
                            // The unit is dirty apart from its KZId, so the slot must take the 3
                            // from it and the 5 from the argument; any other dirty value carried
                            // over from the unit would break the comparison.
                            typKz unit = Dirty<typKz>();
                            unit.KZId = 3;
                            gsb_InitKZSlot(r, unit, 5);
                        },
                        {.KZId = 3, .KZSlotNo = 5}),
        Case("gsb_InitKZSlotEX", &gsb_InitKZSlotEX, typKzSlot{.KZId = -1, .KZSlotNo = -1}),
        Case("gsb_InitRM", &gsb_InitRM,
             typRm{.KZId = -1, .KZSlotNo = -1, .RMNo = -1, .Name = "RM-"}),
        Case("gsb_InitRMSW", &gsb_InitRMSW,
             typRmSw{.KZId = -1, .KZSlotNo = -1, .RMNo = -1, .SWNo = -1, .Name = "SW-"}),
        Case("gsb_InitMusic", &gsb_InitMusic, typMusic{.KZId = -1, .KZSlotNo = -1, .Name = "Ain-"}),
        Case("gsb_InitKZEQ", &gsb_InitKZEQ, typKzEq{.KZId = -1, .EQNo = -1}),
        Case("gsb_InitEVMsg", &gsb_InitEVMsg, typEvMsg{.KZId = -1, .EVNo = -1}),
        Case<typSf>("gsb_InitSF", [](typSf& r) { gsb_InitSF(r, 6); }, {.SFId = 6}),
        Case<typSfSlot>("gsb_InitSFSlot",
                        [](typSfSlot& r) {
                            // As with gsb_InitKZSlot: the 2 comes from the unit, the 10 from the
                            // argument, and nothing else of the dirty unit may show up in the
                            // slot.
                            typSf unit = Dirty<typSf>();
                            unit.SFId = 2;
                            gsb_InitSFSlot(r, unit, 10);
                        },
                        {.SFId = 2, .SFSlotNo = 10}),
        Case("gsb_InitSFSlotEX", &gsb_InitSFSlotEX, typSfSlot{.SFId = -1, .SFSlotNo = -1}),
        Case("gsb_InitAmp", &gsb_InitAmp, typAmp{.SFId = -1, .SFSlotNo = -1, .Name = "Zone-"}),
        Case("gsb_InitOutZone", &gsb_InitOutZone,
             typOutZone{.SFId = -1, .SFSlotNo = -1, .SSNo = -1, .Name = "Zone-"}),
        Case("gsb_InitCOut", &gsb_InitCOut,
             typCOut{.KZId = -1, .SFId = -1, .SFSlotNo = -1, .TermNo = -1}),
        Case("gsb_InitCIn", &gsb_InitCIn,
             typCIn{.KZId = -1, .SFId = -1, .SFSlotNo = -1, .TermNo = -1}),
        Case("gsb_InitSS", &gsb_InitSS, typSS{.SFId = -1, .SFSlotNo = -1}),
        Case("gsb_InitWatari", &gsb_InitWatari, typWatari{.SFId = -1, .SFSlotNo = -1}),
    };
}

// Keys are expected at -1. The holiday's two dates are FixedClock's day as eight digits, while the
// timer event's 0000 and 0015 are fixed texts that do not follow the clock.
std::vector<ResetCase> SettingCases() {
    return {
        Case("gsb_InitBasePtn", &gsb_InitBasePtn, typBasePtn{.KZId = -1, .BasePtnID = -1}),
        Case("gsb_InitBaseZone", &gsb_InitBaseZone,
             typBaseZone{.KZId = -1, .BasePtnID = -1, .KZSlotNo = -1}),
        Case("gsb_InitCOutPtn", &gsb_InitCOutPtn, typCOutPtn{.KZId = -1, .CoutPtnID = -1}),
        Case("gsb_InitIntPtn", &gsb_InitIntPtn, typIntPtn{.KZId = -1, .IntPtnID = -1}),
        Case("gsb_InitEVPtn", &gsb_InitEVPtn, typEvPtn{.KZId = -1, .EVPtnID = -1}),
        Case("gsb_InitVolPtn", &gsb_InitVolPtn, typVolPtn{.KZId = -1, .VolPtnID = -1, .InOut = 1}),
        Case("gsb_InitTimerEvent", &gsb_InitTimerEvent,
             typTimerEvent{.KZId = -1, .Id = -1, .StrTime = "0000", .EndTime = "0015"}),
        Case("gsb_InitDayTimer", &gsb_InitDayTimer, typDayTimer{.KZId = -1, .DayProgramID = -1}),
        Case("gsb_InitHolidayTimer", &gsb_InitHolidayTimer,
             typHolidayTimer{.KZId = -1, .Id = -1, .StrDate = "20240209", .EndDate = "20240209"}),
        Case("gsb_InitEmrPtn", &gsb_InitEmrPtn, typEmrPtn{.KZId = -1, .EmrPtnID = -1}),
        Case("gsb_InitSavPF", &gsb_InitSavPF, typSavPF{.SvFactID = -1}),
    };
}

// The keys and CtlIdx must each become -1; an initialiser that skips one of them leaves its dirty
// value and fails.
std::vector<ResetCase> DiagramElementCases() {
    return {
        Case("gsb_InitKZDtl", &gsb_InitKZDtl,
             typKzDtl{.Key1 = -1, .Key2 = -1, .Key3 = -1, .Key4 = -1, .Key5 = -1, .CtlIdx = -1}),
        Case("gsb_InitSFDtl", &gsb_InitSFDtl,
             typSfDtl{.Key1 = -1,
                      .Key2 = -1,
                      .Key3 = -1,
                      .Key4 = -1,
                      .Key5 = -1,
                      .Key6 = -1,
                      .Key7 = -1,
                      .CtlIdx = -1}),
    };
}

void RunCases(const std::vector<ResetCase>& cases) {
    for (const auto& c : cases) {
        // The comparison sits on one line shared by the cases of a record type, so the trace is
        // what names the failing initialiser. A failed EXPECT_EQ does not end the loop, and the
        // later cases still run.
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

}  // namespace

TEST_F(RecordInitTest, DeviceRecordsResetToTheirTableValues) {
    RunCases(DeviceCases());
}

TEST_F(RecordInitTest, SettingRecordsResetToTheirTableValues) {
    RunCases(SettingCases());
}

TEST_F(RecordInitTest, DiagramElementsResetToNoKeys) {
    RunCases(DiagramElementCases());
}

TEST_F(RecordInitTest, SystemTextsFollowTheClockAndMakeDateStaysBlank) {
    // Starts from a plain record, not a dirty one: this test looks at the form of the texts, not
    // at whether old values are overwritten.
    typSystem rec;
    gsb_InitSystem(rec);
    // DeviceCases does not name MakeDate and so compares it only with the type's default; here the
    // eight blanks are spelled out.
    EXPECT_EQ(rec.MakeDate.str(), std::string(8, ' '));
    // Twelve characters are four for the year and two each for month, day, hour and minute.
    EXPECT_EQ(rec.SmrTmStr.size(), 12U);
    EXPECT_EQ(rec.SmrTmStr, rec.SmrTmEnd);
}
