// Lookups by key and the display numbers of amplifiers, standby amplifiers, zones and RMs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../FailureReport.h"
#include "data/model/Lookups.h"
#include "data/records/DiagramLists.h"
#include "support/RecordingPresenter.h"

namespace {

// Only the three keys that the RM lookups in these tests search by are set.
typRm Rm(int32_t kz, int32_t slot, int32_t no) {
    typRm r;
    r.KZId = kz;
    r.KZSlotNo = slot;
    r.RMNo = no;
    return r;
}

// A standby flag of 1 makes a standby amplifier, 0 an ordinary one; the number tests count the two
// kinds separately.
typAmp Amp(int32_t sf, int32_t slot, int32_t standby, std::string name) {
    typAmp a;
    a.SFId = sf;
    a.SFSlotNo = slot;
    a.StandbyFlg = standby;
    a.Name = std::move(name);
    return a;
}

TEST(LookupsTest, IndexLookupTakesTheFirstMatchAndItsWildcard) {
    const std::vector<typRm> rms = {Rm(1, 2, 1), Rm(1, 3, 2), Rm(1, 3, 1), Rm(1, 3, 1)};
    // An RM number of -1 matches whatever RM is stored, so row 1 wins although row 2 holds the
    // lower RM number.
    EXPECT_EQ(gfn_GetRMIdx(rms, 4, 1, 3, -1), 1);  // first RM of the slot in array order
    EXPECT_EQ(gfn_GetRMIdx(rms, 4, 1, 3, 1), 2);   // the lower of two equal keys
    EXPECT_EQ(gfn_GetRMIdx(rms, 4, 1, 2, 1), 0);
    EXPECT_EQ(gfn_GetRMIdx(rms, 4, 2, 2, 1), 0);  // missing: the same 0
    // Row 2 is in the vector, but a count of 2 ends the scan after rows 0 and 1.
    EXPECT_EQ(gfn_GetRMIdx(rms, 2, 1, 3, 1), 0);  // the count bounds the scan
}

TEST(LookupsTest, NotFoundValues) {
    std::vector<typMusic> music(2);
    music[0].KZId = 1;
    music[0].KZSlotNo = 4;
    music[1].KZId = 1;
    music[1].KZSlotNo = 6;
    // Row 0 is a real hit here, so this lookup answers a miss with -1, while gfn_GetMusicIdx
    // returns whatever its last argument says.
    EXPECT_EQ(gfn_GetMusicIdxEX(music, 2, 1, 4), 0);
    EXPECT_EQ(gfn_GetMusicIdxEX(music, 2, 1, 5), -1);
    EXPECT_EQ(gfn_GetMusicIdx(music, 2, 1, 6, 0), 1);
    EXPECT_EQ(gfn_GetMusicIdx(music, 2, 1, 5, -7), -7);

    std::vector<typCOut> outs(3);
    for (int i = 0; i < 3; ++i) {
        // Three outputs that share unit, slot and RM keys and differ only in their number, 1 to 3.
        outs[i] = typCOut{1, 2, 4, i + 1, ""};
    }
    // The first -1 is the wildcard for the output number and the second the not-found value: keys
    // 1, 2, 4 stop at row 0, while 5 in the third key matches no row.
    EXPECT_EQ(gfn_GetCOutNo(outs, 3, 1, 2, 4, -1, -1), 0);
    EXPECT_EQ(gfn_GetCOutNo(outs, 3, 1, 2, 5, -1, -1), -1);
    EXPECT_EQ(gfn_GetCOutIdx(outs, 3, 1, 2, 4, 3), 2);
    // The 0 is the default not-found value, not a hit on row 0, because no row stores the number
    // -1.
    EXPECT_EQ(gfn_GetCOutIdx(outs, 3, 1, 2, 4, -1), 0);  // no wildcard here

    // A caller's own not-found value tells a missing row from row 0.
    std::vector<typSS> ss = {{1, 1, "", 2}};
    EXPECT_EQ(gfn_GetSSIdx(ss, 1, 1, 1, -1), 0);
    EXPECT_EQ(gfn_GetSSIdx(ss, 1, 1, 2, -1), -1);
    EXPECT_EQ(gfn_GetSSIdx(ss, 1, 1, 2), 0);
}

TEST(LookupsTest, EveryIndexLookupGivesTheCallersNotFoundValue) {
    // One row whose keys are all 0: key 0 finds it in row 0, key 5 misses. A dialog that
    // passes -1 must never be handed row 0 for a missing row.
    const auto one = [](auto row) { return std::vector<decltype(row)>{row}; };
    // Each entry puts k into one key and leaves the others 0, so k alone decides between hit and
    // miss. The one-row vector is a temporary that lives until the call has returned its index.
    const std::vector<std::function<int16_t(int32_t, int16_t)>> lookups = {
        [&](int32_t k, int16_t nf) { return gfn_GetRMIdx(one(typRm{}), 1, 0, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetRMSWIdx(one(typRmSw{}), 1, 0, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetEVMsgIdx(one(typEVMsg{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetAmpIdx(one(typAmp{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetSSIdx(one(typSS{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetOutZoneIdx(one(typOutZone{}), 1, 0, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetWatariIdx(one(typWatari{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) {
            // Here k is the slot key and the zone number after it stays 0; the other entries vary
            // their last key.
            return gfn_GetBaseZoneIdx(one(typBaseZone{}), 1, 0, k, 0, nf);
        },
        [&](int32_t k, int16_t nf) { return gfn_GetPriIdx(one(typPri{}), 1, 0, 0, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetIntPtnIdx(one(typIntPtn{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetEVPtnIdx(one(typEVPtn{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetBasePtnIdx(one(typBasePtn{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetCoutPtnIdx(one(typCoutPtn{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetVolPtnIdx(one(typVolPtn{}), 1, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetCInNo(one(typCIn{}), 1, 0, 0, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetCinIdx(one(typCIn{}), 1, 0, 0, 0, k, nf); },
        [&](int32_t k, int16_t nf) { return gfn_GetCOutIdx(one(typCOut{}), 1, 0, 0, 0, k, nf); },
    };
    for (std::size_t i = 0; i < lookups.size(); ++i) {
        // All lookups share the same three assertions, so the index in the trace is what tells
        // which one failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(lookups[i](0, -1), 0);
        EXPECT_EQ(lookups[i](5, -1), -1);
        EXPECT_EQ(lookups[i](5, 0), 0);
    }
}

// Counts of 0, -1 and -2 give the plain not-found value. A count larger than the array, or the
// lowest int16_t, gives it as well but must also leave a report.
TEST(LookupsTest, CountsBelowOneScanNothingAndBadCountsAreReported) {
    const std::vector<typRm> rms = {Rm(1, 1, 1)};
    for (int16_t n : {int16_t{0}, int16_t{-1}, int16_t{-2}}) {
        EXPECT_EQ(gfn_GetRMIdx(rms, n, 1, 1, 1), 0);
        EXPECT_EQ(gfn_GetMusicIdxEX({}, n, 1, 1), -1);
    }
    ReportedFailures reports;
    EXPECT_EQ(gfn_GetMusicIdxEX({}, 1, 1, 1), -1);  // count beyond the array
    EXPECT_EQ(gfn_GetMusicIdxEX({}, -32768, 1, 1), -1);
    // One entry for each of the two calls above, so a bad count is reported every time and not
    // just once.
    EXPECT_EQ(reports.Procedures(),
              (std::vector<std::string>{"gfn_GetMusicIdxEX", "gfn_GetMusicIdxEX"}));
}

TEST(LookupsTest, OtherKeysAndWildcards) {
    std::vector<typBaseZone> zones(3);
    zones[0] = {1, 2, 5, {}};
    zones[1] = {1, 3, 4, {}};
    zones[2] = {1, 3, 1, {}};
    // The wildcard takes row 1, the first of slot 3, although row 2 has the lower zone number.
    EXPECT_EQ(gfn_GetBaseZoneIdx(zones, 3, 1, 3, -1), 1);
    EXPECT_EQ(gfn_GetBaseZoneIdx(zones, 3, 1, 3, 1), 2);

    std::vector<typPri> pri = {{1, 1, 1, 0, 0, 0, 0}, {1, -1, -1, 2, 0, 0, 0}};
    // The two -1 keys are compared as plain values and equal those stored in row 1. In the next
    // call the -1 meets a stored 0 in row 0, so nothing matches.
    EXPECT_EQ(gfn_GetPriIdx(pri, 2, 1, -1, -1, 2), 1);
    EXPECT_EQ(gfn_GetPriIdx(pri, 2, 1, 1, 1, -1, -1), -1);  // -1 matches only a stored -1

    // Key rows of two units with equal slot, RM and key numbers: the first one, any unit.
    std::vector<typRmSw> keys(2);
    keys[0].KZId = 2;
    keys[1].KZId = 1;
    for (auto& k : keys) {
        k.KZSlotNo = 1;
        k.RMNo = 1;
        k.SWNo = 3;
    }
    EXPECT_EQ(gfn_GetRMSWIdx(keys, 2, 1, 1, 3), 0);

    std::vector<typCIn> cin(2);
    cin[0] = typCIn{1, 0, 0, 1};
    cin[1] = typCIn{1, 2, 3, 5};
    // Row 0 belongs to the same unit but has other slot and RM keys, so the wildcard number first
    // matches in row 1.
    EXPECT_EQ(gfn_GetCInNo(cin, 2, 1, 2, 3, -1), 1);
    EXPECT_EQ(gfn_GetCInNo(cin, 2, 1, 2, 4, -1, -1), -1);
}

TEST(LookupsTest, EvMessagePositionWithinItsKind) {
    std::vector<typEVMsg> ev(16);
    for (int i = 0; i < 16; ++i) {
        ev[i] = {1, i + 1, "", 3};
    }
    ev[0].Kind = 1;
    ev[1].Kind = 1;
    ev[2].Kind = 2;
    ev[3].Kind = 1;
    // The result is a zero-based position among the messages of the same kind. Messages 1, 2 and 4
    // are of kind 1, which puts message 4 at 2; message 16 is the last of the twelve of kind 3 and
    // gets 11.
    EXPECT_EQ(gfn_GetEVMsgIdxEX(ev, 4), 2);
    EXPECT_EQ(gfn_GetEVMsgIdxEX(ev, 3), 0);
    EXPECT_EQ(gfn_GetEVMsgIdxEX(ev, 17), 0);
    EXPECT_EQ(gfn_GetEVMsgIdxEX(ev, 16), 11);

    ReportedFailures reports;
    // The function takes no count and expects 16 rows, so a shorter array matters only when the
    // search runs past its end.
    ev.resize(15);
    EXPECT_EQ(gfn_GetEVMsgIdxEX(ev, 2), 1);   // found before the missing row
    EXPECT_EQ(gfn_GetEVMsgIdxEX(ev, 20), 0);  // fewer than 16 rows: reported
    EXPECT_EQ(reports.Procedures(), (std::vector<std::string>{"gfn_GetEVMsgIdxEX"}));
}

TEST(LookupsTest, AmplifierNumbersOnOneUnit) {
    const std::vector<typAmp> amps = {Amp(1, 1, 0, "A"), Amp(1, 2, 1, "S"), Amp(1, 3, 0, "B")};
    std::string name = "old";
    // The number counts the ordinary amplifiers up to the slot, and the name is that of the last
    // one counted. Slot 3 gives A and B, so "2" and "B"; slot 2 holds the standby, so the count
    // stays at A.
    EXPECT_EQ(gfn_GetAmpNo(amps, 3, 1, 3, name), "2");
    EXPECT_EQ(name, "B");
    EXPECT_EQ(gfn_GetAmpNo(amps, 3, 1, 2, name), "1");
    EXPECT_EQ(name, "A");
    EXPECT_EQ(gfn_GetSAmpNo(amps, 3, 1, 3, name, {}, 0), "1");
    EXPECT_EQ(name, "S");
    EXPECT_EQ(gfn_GetSAmpNo(amps, 3, 1, 1, name, {}, 0), "");  // no standby before it
    EXPECT_EQ(name, "");
    EXPECT_EQ(gfn_GetAmpNo({}, 0, 1, 1, name), "");
    EXPECT_EQ(name, "");

    // The last argument picks the kind to count, 0 for ordinary and 1 for standby, and an absent
    // unit gives 0.
    EXPECT_EQ(gfn_GetAmpNoEX(amps, 3, 1, 3, 0), 2);
    EXPECT_EQ(gfn_GetAmpNoEX(amps, 3, 1, 2, 0), 1);  // ordinary ones before a standby
    EXPECT_EQ(gfn_GetAmpNoEX(amps, 3, 1, 2, 1), 1);
    EXPECT_EQ(gfn_GetAmpNoEX(amps, 3, 2, 1, 0), 0);
}

TEST(LookupsTest, StandbyAmplifierServesLaterUnitsOnlyThroughWatariModules) {
    const std::vector<typAmp> amps = {Amp(1, 1, 1, "S"), Amp(2, 1, 0, "A"), Amp(3, 1, 0, "B")};
    const std::vector<typWatari> both = {{1, 4, ""}, {2, 4, ""}};
    const std::vector<typWatari> first = {{1, 4, ""}};
    std::string name;
    // The standby sits in unit 1, so reaching unit 3 takes a module in unit 1 and another in unit
    // 2. With the one in unit 1 alone the chain ends at unit 2.
    EXPECT_EQ(gfn_GetSAmpNo(amps, 3, 3, 1, name, both, 2), "1");
    EXPECT_EQ(name, "S");
    EXPECT_EQ(gfn_GetSAmpNo(amps, 3, 3, 1, name, first, 1), "");
    EXPECT_EQ(name, "");
    EXPECT_EQ(gfn_GetSAmpNo(amps, 3, 2, 1, name, first, 1), "1");
    EXPECT_EQ(name, "S");
}

TEST(LookupsTest, ZoneAndRmNumbers) {
    const std::vector<typOutZone> zones = {{1, 1, 1, "Z1"}, {1, 1, 2, "Z2"}};
    std::string name;
    EXPECT_EQ(gfn_GetOutZoneNo(zones, 2, 1, 1, 1, name), "1");
    EXPECT_EQ(name, "Z1");
    // A miss must also clear the name, which still holds "Z1" from the call before.
    EXPECT_EQ(gfn_GetOutZoneNo(zones, 2, 1, 1, 3, name), "");
    EXPECT_EQ(name, "");

    const std::vector<typRm> rms = {Rm(1, 1, 1), Rm(1, 2, 1), Rm(2, 1, 1), Rm(2, 1, 2)};
    // Numbering restarts in each unit but runs on across its slots: the third row is number 1 of
    // unit 2, and slot 2 of unit 1 continues at 2.
    EXPECT_EQ(gfn_GetRMNo(rms, 4, 2, 1, 1), 1);
    EXPECT_EQ(gfn_GetRMNo(rms, 4, 2, 1, 2), 2);
    EXPECT_EQ(gfn_GetRMNo(rms, 4, 1, 2, 1), 2);
    EXPECT_EQ(gfn_GetRMNo(rms, 4, 3, 1, 1), 0);

    // gfn_GetRMID takes no array and reads this global, so the test fills it and empties it again
    // at the end for the tests that follow.
    g_RmMng.Dtl = {{1, 1, 1, 0, 0, 0, 0}, {2, 3, 1, 0, 0, 0, 0}, {2, 3, 2, 0, 0, 0, 0}};
    g_RmMng.Cnt = 3;
    EXPECT_EQ(gfn_GetRMID(2, 3, 2), 2);
    EXPECT_EQ(gfn_GetRMID(1, 3, 2), 0);
    g_RmMng = typKzMng{};
}

}  // namespace
