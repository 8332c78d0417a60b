// The working lists of the setting dialogs keep their shape when a module kind, device model,
// expansion count or zone count changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../FailureReport.h"
#include "data/model/ListUpkeep.h"
#include "data/model/WorkingList.h"
#include "support/RecordingPresenter.h"

namespace {

// Sets just the keys and the name, always in KZ unit 1; the other members keep their defaults, so
// whole rows can be compared.
typRm Rm(int32_t slot, int32_t no, std::string name) {
    typRm r;
    r.KZId = 1;
    r.KZSlotNo = slot;
    r.RMNo = no;
    r.Name = std::move(name);
    return r;
}

// Reduces each row to slot, number and name, so that one comparison checks order, keys and naming
// together.
std::vector<std::tuple<int32_t, int32_t, std::string>> RmView(const std::vector<typRm>& rows) {
    std::vector<std::tuple<int32_t, int32_t, std::string>> out;
    for (const auto& r : rows) {
        out.emplace_back(r.KZSlotNo, r.RMNo, r.Name);
    }
    return out;
}

// The working lists' sort ends as the plain exchange sort does, keys shared or not: the rows
// of one slot that share their keys keep the exchange sort's order.
TEST(ListUpkeepTest, TheListSortEndsAsTheExchangeSortDoes) {
    struct typRow {
        int32_t A = 0;
        int32_t B = 0;
        // The Id is not part of the sort keys. It tells rows with equal keys apart, which makes
        // their order visible in the comparison.
        int32_t Id = 0;  // which row it was
    };
    const auto keys = [](const typRow& r) { return std::tuple{r.A, r.B}; };
    // The reference sort works on a copy and touches only the first n rows. It is not stable: for
    // keys 2a, 2b, 1 the first pass swaps 2a with 1 and leaves 1, 2b, 2a. A stable sort would give
    // 1, 2a, 2b, so it cannot replace this one.
    const auto exchange = [&](std::vector<typRow> rows, int n) {
        for (int j = 0; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                if (keys(rows[k]) < keys(rows[j])) {
                    std::swap(rows[k], rows[j]);
                }
            }
        }
        return rows;
    };
    // A fixed seed makes every run produce the same lists, so a failing round can be repeated.
    unsigned seed = 7;
    const auto next = [&seed](int below) {
        // Unsigned arithmetic wraps by definition, where a signed product would overflow. The low
        // bits of such a generator repeat quickly, so the result is taken from the upper 16.
        seed = seed * 1103515245U + 12345U;
        return static_cast<int32_t>((seed >> 16) % static_cast<unsigned>(below));
    };
    for (int round = 0; round < 200; ++round) {
        const int size = next(40);
        const int spread = round % 2 == 0 ? 1000 : 3;  // every key apart, or many shared
        std::vector<typRow> rows;
        for (int i = 0; i < size; ++i) {
            // Braced initialisers are evaluated from left to right, so the two draws have a fixed
            // order and the sequence does not depend on the compiler.
            rows.push_back(typRow{next(spread), next(spread), i});
        }
        const int n = size == 0 ? 0 : next(size + 1);  // the count may leave rows behind it
        // The expected order must be taken first, because gsb_ExchangeSort then sorts the same
        // rows in place.
        const std::vector<typRow> expected = exchange(rows, n);
        gsb_ExchangeSort(rows, static_cast<int16_t>(n), keys);
        std::vector<int32_t> got;
        std::vector<int32_t> want;
        for (int i = 0; i < size; ++i) {
            got.push_back(rows[i].Id);
            want.push_back(expected[i].Id);
        }
        // The whole list is compared, so rows at or beyond index n must not have moved either.
        EXPECT_EQ(got, want) << "round " << round;
    }
}

TEST(ListUpkeepTest, RmSlotGainsAndLosesItsMicrophone) {
    std::vector<typRm> rms = {Rm(2, 1, "RM-1"), Rm(5, 1, "RM-2"), Rm(5, 2, "Desk")};
    int16_t count = 3;
    const auto before = rms;
    gsb_UpdRM(rms, 1, 1, 5, 0, count);  // the slot has RMs: nothing changes
    EXPECT_EQ(rms, before);

    // Slot 3 is empty, so a microphone is added and lands between slots 2 and 5. Default names are
    // then renumbered by position, which turns the old RM-2 into RM-3 and leaves Desk alone.
    gsb_UpdRM(rms, 1, 1, 3, 0, count);
    EXPECT_EQ(count, 4);
    using V = std::vector<std::tuple<int32_t, int32_t, std::string>>;
    EXPECT_EQ(RmView(rms), (V{{2, 1, "RM-1"}, {3, 1, "RM-2"}, {5, 1, "RM-3"}, {5, 2, "Desk"}}));

    // A first number of 0 removes the slot's microphones, and the default names close up again.
    gsb_UpdRM(rms, 0, 1, 2, 0, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(RmView(rms), (V{{3, 1, "RM-1"}, {5, 1, "RM-2"}, {5, 2, "Desk"}}));

    std::vector<typRm> one = {Rm(4, 1, "RM-1")};
    int16_t oneCount = 1;
    gsb_UpdRM(one, 0, 1, 4, 0, oneCount);
    EXPECT_EQ(oneCount, 0);
    EXPECT_TRUE(one.empty());
}

std::vector<typRmSw> Keys(int n, int32_t device15 = 0) {
    std::vector<typRmSw> keys(n);
    for (int i = 0; i < n; ++i) {
        keys[i].KZId = 1;
        keys[i].KZSlotNo = 2;
        keys[i].RMNo = 1;
        keys[i].SWNo = i + 1;
        keys[i].Name = "SW-2-1-" + std::to_string(i + 1);
        // Key 6 gets 106, and so on. The value travels with the row, so a test can tell a moved
        // key from a new one, whose Function is 0.
        keys[i].Function = 100 + i + 1 + device15;  // marks the key's own settings
    }
    return keys;
}

std::vector<int32_t> SwNos(const std::vector<typRmSw>& keys) {
    std::vector<int32_t> out;
    for (const auto& k : keys) {
        out.push_back(k.SWNo);
    }
    return out;
}

TEST(ListUpkeepTest, ExpansionUnitsAddAndRemoveTenKeys) {
    auto keys = Keys(15);
    int16_t count = 15;
    // The ten new keys go behind the existing ones as 16 to 25, with default names and empty
    // settings.
    gsb_UpdRMSWExp(keys, 1, 1, 2, 1, count);
    ASSERT_EQ(count, 25);
    EXPECT_EQ(keys[24].SWNo, 25);
    EXPECT_EQ(keys[24].Name, "SW-2-1-25");
    EXPECT_EQ(keys[24].Function, 0);

    // Removal takes the ten highest keys, and the vector must shrink together with the count.
    gsb_UpdRMSWExp(keys, 0, 1, 2, 1, count);
    ASSERT_EQ(count, 15);
    EXPECT_EQ(keys.size(), 15U);
    EXPECT_EQ(keys.back().SWNo, 15);
}

TEST(ListUpkeepTest, DeviceModelChangeMovesExpansionKeys) {
    auto keys = Keys(15);  // 5-key model with one expansion unit
    keys[7].Name = "Fire door";
    int16_t count = 15;
    // The larger model has ten more keys of its own. They are inserted as keys 6 to 15, and the
    // expansion unit's keys move up by ten to 16 to 25.
    gsb_UpdRMSWDev(keys, 1, 1, 2, 1, count);
    ASSERT_EQ(count, 25);
    std::vector<int32_t> expected(25);
    for (int i = 0; i < 25; ++i) {
        expected[i] = i + 1;
    }
    EXPECT_EQ(SwNos(keys), expected);
    EXPECT_EQ(keys[5].Function, 0);         // new key 6
    EXPECT_EQ(keys[15].Function, 106);      // old key 6 is now 16, with its settings
    EXPECT_EQ(keys[15].Name, "SW-2-1-16");  // and its default name follows
    EXPECT_EQ(keys[17].Name, "Fire door");  // a user name stays

    gsb_UpdRMSWDev(keys, 0, 1, 2, 1, count);
    ASSERT_EQ(count, 15);
    expected.resize(15);
    EXPECT_EQ(SwNos(keys), expected);
    // The way back drops keys 6 to 15 and moves 16 to 25 down. The 106 shows that the expansion
    // keys survived; cutting ten rows off the end would have left the empty new keys here instead.
    EXPECT_EQ(keys[5].Function, 106);
    EXPECT_EQ(keys[5].Name, "SW-2-1-6");
    EXPECT_EQ(keys[7].Name, "Fire door");
}

TEST(ListUpkeepTest, MusicSourceIsResetOrRemoved) {
    std::vector<typMusic> music(2);
    music[0].KZId = 1;
    music[0].KZSlotNo = 3;
    music[0].Name = "CD player";
    music[0].BGM = 1;
    music[0].Zone[0] = 5;
    music[1].KZId = 1;
    music[1].KZSlotNo = 6;
    music[1].Name = "Ain-2";  // a stale default name: a removal renames nothing
    int16_t count = 2;
    // Unlike gsb_UpdRM, this call on an occupied slot resets the row: name, BGM and zones return
    // to their defaults. It also renews default names in the rest of the list, so the stale Ain-2
    // in slot 6 becomes Ain-6.
    gsb_UpdMusic(music, count, 1, 1, 3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(music[0].Name, "Ain-3");
    EXPECT_EQ(music[0].BGM, 0);
    EXPECT_EQ(music[0].Zone[0], 0);
    EXPECT_EQ(music[1].Name, "Ain-6");

    music[1].Name = "Ain-2";
    gsb_UpdMusic(music, count, 0, 1, 3);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(music[0].KZSlotNo, 6);
    EXPECT_EQ(music[0].Name, "Ain-2");

    // Slot 2 is free, so a row is added ahead of slot 6 and named after its slot.
    gsb_UpdMusic(music, count, 1, 1, 2);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(music[0].KZSlotNo, 2);
    EXPECT_EQ(music[0].Name, "Ain-2");
}

TEST(ListUpkeepTest, AmplifierTurnedStandbyIsResetAndNamesRenumbered) {
    std::vector<typAmp> amps = {{1, 1, "Zone-1", 0}, {1, 2, "Zone-2", 0}, {1, 3, "Zone-3", 0}};
    amps[1].InitVol = 40;
    int16_t count = 3;
    // The last number is the standby flag. The row in slot 2 is reset with the new flag, which
    // loses its volume of 40. It no longer counts as an ordinary amplifier, so Zone-3 moves up to
    // Zone-2.
    gsb_UpdAmp(amps, count, 1, 1, 2, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(amps[1].StandbyFlg, 1);
    EXPECT_EQ(amps[1].InitVol, 0);
    EXPECT_EQ(amps[1].Name, "StandbyAmp-1");
    EXPECT_EQ(amps[2].Name, "Zone-2");

    // Removing slot 1 leaves the standby amplifier first, and the one in slot 3 becomes the first
    // ordinary one, Zone-1.
    gsb_UpdAmp(amps, count, 0, 1, 1, 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(amps[0].SFSlotNo, 2);
    EXPECT_EQ(amps[1].Name, "Zone-1");
}

// Each test starts with seven zones: one in slot 1 and five in slot 2 of SF 1, then one of SF 2.
// The SS rows agree with them (SSNum 1 and 5), and the row of SF 2 shows whether changes stay
// within their slot.
class ZoneListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        amps = {{1, 1, "", 0}, {1, 2, "", 0}};
        ampCount = 2;
        ss = {{1, 1, "", 1}, {1, 2, "", 5}};
        ssCount = 2;
        zones = {{1, 1, 1, "Zone-1"}};
        for (int i = 1; i <= 5; ++i) {
            zones.push_back({1, 2, i, "Zone-2"});
        }
        zones.push_back({2, 1, 1, "Zone-3"});
        count = 7;
    }
    std::vector<int32_t> SsNosOfSlot2() const {
        std::vector<int32_t> out;
        // Goes by the count and not by the vector's size, so just the rows in use are seen.
        for (int i = 0; i < count; ++i) {
            if (zones[i].SFId == 1 && zones[i].SFSlotNo == 2) {
                out.push_back(zones[i].SSNo);
            }
        }
        return out;
    }
    std::vector<typAmp> amps;
    int16_t ampCount = 0;
    std::vector<typSS> ss;
    int16_t ssCount = 0;
    std::vector<typOutZone> zones;
    int16_t count = 0;
};

TEST_F(ZoneListTest, ZoneCountShrinksGrowsOrStays) {
    // Going from 5 zones to 2 drops the highest numbers, 3 to 5, which leaves 7 - 3 = 4 rows.
    gsb_UpdOutZoneChg(zones, count, 1, 2, 2, ss, ssCount, amps, ampCount);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(SsNosOfSlot2(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(zones.back().SFId, 2);
    EXPECT_EQ(ss[1].SSNum, 5);  // left for gsb_UpdSS

    // The next call takes the slot's old number from SSNum, so it has to be brought up to date
    // between two changes. With 2 here and 5 wanted, three zones are added.
    ss[1].SSNum = 2;
    gsb_UpdOutZoneChg(zones, count, 1, 2, 5, ss, ssCount, amps, ampCount);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(SsNosOfSlot2(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(zones[5].Name, "Zone-2");

    ss[1].SSNum = 5;
    zones[6].Name = "Zone-9";
    // An unchanged number must not move any row, so the order is kept for comparison while the
    // names may change.
    const auto order = zones;
    gsb_UpdOutZoneChg(zones, count, 1, 2, 5, ss, ssCount, amps, ampCount);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(zones[6].Name, "Zone-2");  // names renewed (SF 2 has no amplifier of its own)
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(zones[i].SSNo, order[i].SSNo);
    }
}

// Without an SS row for the slot, the slot's zones are brought to the new count from the
// number it has, never from another slot's SS row.
TEST_F(ZoneListTest, SlotWithoutSsRowIsTakenAtItsZones) {
    ss.erase(ss.begin() + 1);
    ssCount = 1;
    // The slot has five zones and is cut to three, so 7 - 2 = 5 rows remain. Taking slot 1's SSNum
    // of 1 as the old number would have added two zones instead.
    gsb_UpdOutZoneChg(zones, count, 1, 2, 3, ss, ssCount, amps, ampCount);
    EXPECT_EQ(SsNosOfSlot2(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(count, 5);
}

TEST_F(ZoneListTest, UpdOutZoneAddsOrRemovesTheSlotsZones) {
    gsb_UpdOutZone(zones, count, 1, 1, 2, 3, ss, ssCount, amps, ampCount);  // as a count change
    EXPECT_EQ(SsNosOfSlot2(), (std::vector<int32_t>{1, 2, 3}));

    // Removal takes all three zones of the slot, which leaves slot 1's zone and that of SF 2.
    gsb_UpdOutZone(zones, count, 0, 1, 2, 0, ss, ssCount, amps, ampCount);
    EXPECT_TRUE(SsNosOfSlot2().empty());
    EXPECT_EQ(count, 2);

    // Slot 3 has no zones yet, so two are inserted behind slot 1 and ahead of SF 2.
    gsb_UpdOutZone(zones, count, 1, 1, 3, 2, ss, ssCount, amps, ampCount);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(zones[1].SFSlotNo, 3);
    EXPECT_EQ(zones[2].SSNo, 2);
    EXPECT_EQ(zones[3].SFId, 2);
}

TEST(ListUpkeepTest, TerminalBlocksLandInSlotOrderAndKeepTheirTerminalOrder) {
    std::vector<typCIn> cin;
    int16_t count = 0;
    gsb_UpdCIn(cin, count, 1, 1, 1, 5);
    // Slot 2 is added after slot 5 but must end up before it, with terminals 1 to 16 still in
    // order inside each block.
    gsb_UpdCIn(cin, count, 1, 1, 1, 2);
    gsb_UpdCIn(cin, count, 1, 1, 1, 2);  // already there: nothing added
    ASSERT_EQ(count, 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(cin[i].SFSlotNo, i < 16 ? 2 : 5) << i;
        EXPECT_EQ(cin[i].TermNo, i % 16 + 1) << i;
    }

    std::vector<typCOut> outs;
    int16_t outCount = 0;
    gsb_UpdCOut(outs, outCount, 1, 1, 1, 4);
    outs[3].KZId = 3;  // removal ignores KZId
    // Rows are matched by SF unit and slot alone: the call names KZ unit 2 while the rows hold 1
    // and 3, and all 16 go.
    gsb_UpdCOut(outs, outCount, 0, 2, 1, 4);
    EXPECT_EQ(outCount, 0);
    EXPECT_TRUE(outs.empty());
}

TEST(ListUpkeepTest, SsAndWatariRows) {
    std::vector<typSS> ss = {{1, 2, "Old", 5}};
    int16_t count = 1;
    // An existing SS row is reset: it takes the new number and loses its name. The watari row
    // below is left as it is in the same situation.
    gsb_UpdSS(ss, count, 1, 1, 2, 1);
    EXPECT_EQ(ss[0].SSNum, 1);
    EXPECT_EQ(ss[0].Name, "");

    std::vector<typWatari> w = {{1, 4, "Link"}};
    int16_t wCount = 1;
    gsb_UpdWatari(w, wCount, 1, 1, 4);
    EXPECT_EQ(w[0].Name, "Link");
    gsb_UpdWatari(w, wCount, 1, 1, 2);
    ASSERT_EQ(wCount, 2);
    EXPECT_EQ(w[0].SFSlotNo, 2);
}

TEST(ListUpkeepTest, ExistenceTests) {
    std::vector<typCOut> outs(32);
    for (int i = 0; i < 32; ++i) {
        outs[i] = typCOut{1, i < 16 ? 1 : 2, i < 16 ? 3 : 4, i % 16 + 1, ""};
    }
    // Only the first row of each 16-row block is examined, so slot 9 in row 5 is not found.
    outs[5].SFSlotNo = 9;  // not a block start
    // Both values of dir must give the same answers: -1 when the module exists and 0 when it does
    // not. KZId takes no part, as the searches with 0 and 5 against rows holding 1 show.
    for (int16_t dir : {int16_t{0}, int16_t{1}}) {
        EXPECT_EQ(gfn_GetExistCout(typCOut{0, 2, 4}, outs, 32, dir), -1);
        EXPECT_EQ(gfn_GetExistCout(typCOut{0, 1, 9}, outs, 32, dir), 0);
        EXPECT_EQ(gfn_GetExistRm(Rm(2, 1, ""), {}, 0, dir), 0);
        EXPECT_EQ(gfn_GetExistAmp(typAmp{1, 3}, {{1, 3, "", 0}}, 1, dir), -1);
        EXPECT_EQ(gfn_GetExistCin(typCIn{5, 1, 3}, {typCIn{1, 1, 3}}, 1, dir), -1);
    }
}

TEST(ListUpkeepTest, CountBeyondTheLimitIsReportedAndChangesNothing) {
    ReportedFailures reports;
    // 32767 is the largest int16_t, so one more zone cannot be counted. The limit has to be
    // checked before the list is touched, or the vector and the count would no longer agree after
    // the failure.
    int16_t count = 32767;
    std::vector<typOutZone> many(32767);
    gsb_UpdOutZone(many, count, 1, 9, 1, 1, {}, 0, {}, 0);
    EXPECT_EQ(count, 32767);
    EXPECT_EQ(many.size(), 32767U);
    EXPECT_EQ(reports.Procedures(), (std::vector<std::string>{"gsb_UpdOutZone"}));
}

}  // namespace
