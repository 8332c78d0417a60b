// Default names of devices, keys, zones and patterns, and their renumbering over lists.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/model/DefaultNames.h"

namespace {

TEST(DefaultNamesTest, DefaultNameOrTheUsersName) {
    struct Case {
        const char* prefix;
        // The prefix decides which number is used: RM-, StandbyAmp-, Zone-, Cin- and Cout- take
        // n1, while Slot- and Ain- take n2. With 9 and 5, Ain- gives Ain-5.
        int32_t n1, n2;
        const char* name;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"RM-", 3, 0, "RM-17", "RM-3"},
        {"RM-", 3, 0, "RM-", "RM-3"},  // a new item's name, not numbered yet
        {"RM-", 3, 0, "Lobby", "Lobby"},
        {"RM-", 3, 0, "rm-1", "rm-1"},  // case-sensitive
        {"RM-", 3, 0, "", ""},
        {"Slot-", 0, 4, "My slot", "Slot-4"},
        {"Slot-", 0, 4, "", "Slot-4"},
        {"Ain-", 9, 5, "Ain-2", "Ain-5"},
        {"StandbyAmp-", 2, 0, "Zone-4", "StandbyAmp-2"},
        {"Zone-", 6, 0, "StandbyAmp-1", "Zone-6"},
        {"Zone-", 6, 0, "Zone-0", "Zone-6"},
        {"Cin-", 7, 0, "Cin-1", "Cin-7"},
        {"Cout-", 17, 0, "Cout-", "Cout-17"},
        {"Amp-", 1, 0, "Amp-1", ""},
    };
    for (const Case& c : cases) {
        // An empty name stays empty for RM- but becomes the default for Slot-, which replaces even
        // a user's name. Zone- and StandbyAmp- each accept the other's default name as their own,
        // so an amplifier that changes its kind is renamed. The prefix Amp- yields an empty name.
        EXPECT_EQ(gfn_GetDefNm(c.prefix, c.n1, c.n2, c.name), c.expected)
            << c.prefix << " " << c.name;
    }
    // Key names carry three numbers: n2 and the two trailing arguments. n1 plays no part, and both
    // the bare prefix and a complete older default are replaced.
    EXPECT_EQ(gfn_GetDefNm("SW-", 0, 2, "SW-", 1, 12), "SW-2-1-12");
    EXPECT_EQ(gfn_GetDefNm("SW-", 0, 2, "SW-1-1-1", 1, 12), "SW-2-1-12");
}

// A name the user typed that begins with the prefix is the user's: only the prefix alone or
// followed by exactly the numbers a default name carries counts as a default name.
TEST(DefaultNamesTest, AUsersNameThatBeginsWithThePrefixIsKept) {
    struct Case {
        const char* prefix;
        const char* name;
    };
    // A default name must match in full: no leading zero, sign, blank or trailing text, and for
    // SW- exactly three numbers, so SW-2-1 is kept. Cin-99999999999 is kept as well, as its number
    // does not fit into 32 bits.
    const std::vector<Case> kept = {
        {"RM-", "RM-1 Lobby"},
        {"RM-", "RM-1a"},
        {"RM-", "RM-01"},
        {"RM-", "RM-+1"},
        {"RM-", "RM-1-2"},
        {"RM-", "RM- 1"},
        {"SW-", "SW-2-1-12 Fire"},
        {"SW-", "SW-2-1"},
        {"SW-", "SW-Talk"},
        {"Ain-", "Ain-3 CD"},
        {"StandbyAmp-", "StandbyAmp-1 spare"},
        {"Zone-", "Zone-4 Hall"},
        {"Zone-", "StandbyAmp-Roof"},
        {"Cin-", "Cin-3 Fire door"},
        {"Cin-", "Cin-99999999999"},
        {"Cout-", "Cout-2 Strobe"},
        // A minus where a number stands: a number of the default names is never below 0.
        {"RM-", "RM--5"},
        {"RM-", "RM--0"},
        {"SW-", "SW--2-1-12"},
        {"SW-", "SW-2--1-12"},
        {"SW-", "SW-2-1--12"},
        {"Ain-", "Ain--5"},
        {"StandbyAmp-", "StandbyAmp--1"},
        {"Zone-", "Zone--6"},
        {"Zone-", "StandbyAmp--2"},
        {"Cin-", "Cin--7"},
        {"Cout-", "Cout--5"},
    };
    for (const Case& c : kept) {
        // The numbers 5 to 8 produce defaults such as RM-5 or SW-6-7-8, none of which is in the
        // table, so a name wrongly taken for a default would show.
        EXPECT_EQ(gfn_GetDefNm(c.prefix, 5, 6, c.name, 7, 8), c.name) << c.prefix;
    }
    std::vector<typAmp> amps = {{1, 1, "Zone-1 Hall", 0}, {1, 2, "Zone-9", 0}};
    // The same rule holds when a whole list is renumbered. The kept name in row 0 still uses up
    // number 1, so the next amplifier becomes Zone-2.
    gsb_SetDefAmpNm(amps, 2);
    EXPECT_EQ(amps[0].Name, "Zone-1 Hall");
    EXPECT_EQ(amps[1].Name, "Zone-2");
}

TEST(DefaultNamesTest, ListsAreRenumberedByPositionSlotOrKeys) {
    std::vector<typRm> rms(3);
    rms[0].Name = "RM-9";
    rms[1].Name = "Desk";
    rms[2].Name = "RM-1";
    // The number is the position in the list. Desk keeps its name but still occupies position 2,
    // so the last row becomes RM-3 and not RM-2.
    gsb_SetDefRMNm(rms, 3);
    EXPECT_EQ(rms[0].Name, "RM-1");
    EXPECT_EQ(rms[1].Name, "Desk");
    EXPECT_EQ(rms[2].Name, "RM-3");

    std::vector<typRmSw> keys(1);
    // A key's default name comes from its slot, microphone and key numbers and not from its
    // position, which would be 1 here.
    keys[0].KZSlotNo = 2;
    keys[0].RMNo = 1;
    keys[0].SWNo = 12;
    keys[0].Name = "SW-1-1-1";
    gsb_SetDefRMSWNm(keys, 1);
    EXPECT_EQ(keys[0].Name, "SW-2-1-12");

    std::vector<typMusic> music(2);
    // Music sources are numbered by their slot: the first row becomes Ain-6, although its position
    // is 1.
    music[0].KZSlotNo = 6;
    music[0].Name = "Ain-1";
    music[1].KZSlotNo = 7;
    music[1].Name = "Ain-1";
    gsb_SetDefMusicNm(music, 1);  // only the counted rows
    EXPECT_EQ(music[0].Name, "Ain-6");
    EXPECT_EQ(music[1].Name, "Ain-1");
}

TEST(DefaultNamesTest, AmplifiersCountStandbyAndOrdinarySeparately) {
    std::vector<typAmp> amps = {{1, 1, "Zone-1", 0},
                                {1, 2, "Main hall", 0},
                                {1, 3, "Zone-7", 1},
                                {1, 4, "StandbyAmp-2", 0},
                                {2, 1, "", 1}};
    // Two counters run side by side. Row 2 is standby and takes StandbyAmp-1 without using up a
    // zone number, so row 3, now ordinary, follows Main hall as Zone-3. The empty name in row 4
    // stays empty.
    gsb_SetDefAmpNm(amps, 5);
    EXPECT_EQ(amps[0].Name, "Zone-1");
    EXPECT_EQ(amps[1].Name, "Main hall");  // kept, but uses up number 2
    EXPECT_EQ(amps[2].Name, "StandbyAmp-1");
    EXPECT_EQ(amps[3].Name, "Zone-3");
    EXPECT_EQ(amps[4].Name, "");
}

TEST(DefaultNamesTest, ZonesAreNamedAfterTheirSlotsAmplifier) {
    const std::vector<typAmp> amps = {{1, 1, "", 0}, {1, 3, "", 0}};
    std::vector<typOutZone> zones = {
        {1, 1, 1, "Zone-"}, {1, 2, 1, "Zone-"}, {1, 3, 1, "Zone-"}, {1, 3, 2, "Stage"}};
    // A zone takes the number of the amplifier in its slot, counted along the amplifier list: slot
    // 1 gives 1 and slot 3 gives 2. Slot 2 has no amplifier, so its zone repeats the number
    // reached before it.
    gsb_SetDefOutZoneNm(zones, 4, amps, 2);
    EXPECT_EQ(zones[0].Name, "Zone-1");
    EXPECT_EQ(zones[1].Name, "Zone-1");
    EXPECT_EQ(zones[2].Name, "Zone-2");
    EXPECT_EQ(zones[3].Name, "Stage");

    // With no numbered zone ahead of it to carry on from, a slot without an amplifier gets number
    // 0.
    std::vector<typOutZone> first = {{1, 2, 1, "Zone-"}};
    gsb_SetDefOutZoneNm(first, 1, amps, 2);
    EXPECT_EQ(first[0].Name, "Zone-0");
}

TEST(DefaultNamesTest, PatternNamesDependOnUse) {
    // Each row holds the kind, the name before, the use flag, the pattern number and the expected
    // name. The kind selects the prefix, for example 0 for OUTPTN- and 9 for HOLIDAYPROG-.
    const std::vector<std::tuple<int16_t, const char*, int32_t, int32_t, const char*>> cases = {
        {2, "EVPTN-9", 1, 5, "EVPTN-5"},
        {2, "Fire", 1, 5, "Fire"},
        {2, "EVPTN-9", 0, 5, ""},
        {2, "", 1, 5, "EVPTN-5"},
        {0, "", 1, 1, "OUTPTN-1"},
        {9, "", 1, 3, "HOLIDAYPROG-3"},
        {6, "savpf-1", 1, 2, "savpf-1"},
        {12, "Any", 1, 4, "Any"},
        // A user's name that begins with the prefix is the user's, in every kind.
        {0, "OUTPTN-Bell", 1, 1, "OUTPTN-Bell"},
        {2, "EVPTN-Fire", 1, 2, "EVPTN-Fire"},
        {7, "DAYPROG-Mon", 1, 3, "DAYPROG-Mon"},
        {5, "EMRPTN-07", 1, 7, "EMRPTN-07"},
        {9, "HOLIDAYPROG-", 1, 4, "HOLIDAYPROG-4"},
        {3, "BASEPTN-12", 1, 2, "BASEPTN-2"},
        // Near-default names: a minus or a blank where the number stands is the user's.
        {0, "OUTPTN--5", 1, 5, "OUTPTN--5"},
        {0, "OUTPTN--1", 1, 5, "OUTPTN--1"},
        {0, "OUTPTN-5-", 1, 5, "OUTPTN-5-"},
        {0, "OUTPTN- 5", 1, 5, "OUTPTN- 5"},
        {1, "INTPTN--0", 1, 3, "INTPTN--0"},
        {8, "WEEKPROG--2", 1, 2, "WEEKPROG--2"},
        {0, "OUTPTN-0", 1, 5, "OUTPTN-5"},
    };
    for (auto [kind, before, use, number, expected] : cases) {
        std::string name = before;
        // The name is an in-out argument: the result is both returned and written back, and the
        // two must agree. Use 0 empties the name. In use, an empty or default name becomes the
        // default for the number, so EVPTN-9 turns into EVPTN-5; other names stay.
        EXPECT_EQ(gfn_GetPtnNm(kind, name, use, 1, number), expected) << kind << " " << before;
        EXPECT_EQ(name, expected);
    }
}

}  // namespace
