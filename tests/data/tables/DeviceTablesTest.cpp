// The device table families: result shapes, failures, texts, memory-only members and the
// conditions that each select and delete builds from its keys.
#include <functional>

#include "TableTest.h"
#include "data/tables/TableAccess.h"

namespace {

using Keys = std::vector<std::string>;

std::string fn_Key(std::initializer_list<int32_t> keys) {
    std::string s;
    for (int32_t k : keys) {
        s += (s.empty() ? "" : ".") + std::to_string(k);
    }
    return s;
}

// Adds the RM and key rows that several tests start from, and reads keys back as dotted texts. A
// test that changes the rows in AddRmKeys must recheck the literal key lists in the tests that
// call it.
class DeviceTablesTest : public TableTest {
  protected:
    // KZ units 2 and 3 with slots 1 and 2; RMs 1 and 2 in slot 2 of unit 3 with keys 7 and
    // 8, key 8 of RM 2 having function 5.
    void AddRmKeys() {
        // Rows go in from the top down: unit, slot, RM, key. An add whose parent row is missing
        // can return 0 and still store nothing, as the event message case further down shows, so a
        // wrong order might not fail here.
        for (int kz : {2, 3}) {
            AddKz(kz);
            for (int slot : {1, 2}) {
                AddKzSlot(kz, slot);
            }
        }
        AddRm(2, 1, 1);
        AddRm(3, 2, 1);
        AddRm(3, 2, 2);
        for (auto [kz, slot, rm, sw, fn] : std::vector<std::array<int, 5>>{{2, 1, 1, 7, 5},
                                                                           {3, 2, 1, 7, 0},
                                                                           {3, 2, 1, 8, 0},
                                                                           {3, 2, 2, 7, 0},
                                                                           {3, 2, 2, 8, 5}}) {
            typRmSw k;
            k.KZId = kz;
            k.KZSlotNo = slot;
            k.RMNo = rm;
            k.SWNo = sw;
            k.Function = fn;
            // A failed ASSERT leaves this helper but not the test that called it, which then runs
            // on with fewer rows.
            ASSERT_EQ(gfn_RmSwAddRs(k), 0);
        }
    }

    // Gives the keys in the order the select returned them, without sorting, so a comparison with
    // a literal list also checks the order. The select's return code is dropped: a failed select
    // looks like one that found no rows.
    static Keys RmSwKeys(int32_t kz, int32_t slot, int32_t rm, int32_t sw, int32_t fn) {
        std::vector<typRmSw> v;
        gfn_RmSwSelectRs(kz, slot, rm, sw, v, fn);
        Keys keys;
        for (const auto& r : v) {
            keys.push_back(fn_Key({r.KZId, r.KZSlotNo, r.RMNo, r.SWNo}));
        }
        return keys;
    }
};

// Each select: its result with no matching row and with no open project, and that the
// caller's array is emptied either way.
struct typShapeCase {
    // Printed with a failed expectation, as all cases run in one loop.
    const char* Name;
    std::function<int16_t(bool& emptied)> Select;
    // Either 0 or -1, depending on the table family. Callers of the -1 families cannot treat a
    // negative result as a failure without looking at its value.
    int16_t NoRows;
    // The families that give -1 for no rows give -2 here. Those that give 0 for no rows give 0
    // here too, so their result does not tell a closed project from an empty answer.
    int16_t NoProject;
};

// Wraps a select on records of type R into the common signature of the table of cases. R has to be
// named by the caller, since it cannot be deduced from a generic lambda; F is deduced.
template <class R, class F>
std::function<int16_t(bool&)> fn_Shape(F select) {
    // The select is captured by value because the returned function outlives this call. The array
    // starts with two default records, so it can be empty afterwards only if the select cleared
    // it.
    return [select](bool& emptied) {
        std::vector<R> v(2);
        const int16_t r = select(v);
        emptied = v.empty();
        return r;
    };
}

const std::vector<typShapeCase>& fn_ShapeCases() {
    // Built on the first call and then kept, so the test runs the same selects before and after
    // the project is closed. Where -1 is passed for a key, 0 would be a real value to look for and
    // not a wildcard.
    static const std::vector<typShapeCase> cases{
        {"RmSw", fn_Shape<typRmSw>([](auto& v) { return gfn_RmSwSelectRs(9, 0, 0, 0, v, 0); }), 0,
         0},
        {"Rm", fn_Shape<typRm>([](auto& v) { return gfn_RmSelectRs(9, 0, 0, v); }), -1, -2},
        {"KZ", fn_Shape<typKz>([](auto& v) { return gfn_KZSelectRs(9, v); }), 0, 0},
        {"KzSlot", fn_Shape<typKzSlot>([](auto& v) { return gfn_KzSlotSelectRs(9, 0, v); }), 0, 0},
        {"Music", fn_Shape<typMusic>([](auto& v) { return gfn_MusicSelectRs(9, 0, v); }), -1, -2},
        {"KzEq", fn_Shape<typKzEq>([](auto& v) { return gfn_KzEqSelectRs(9, 0, v); }), 0, 0},
        {"Pri", fn_Shape<typPri>([](auto& v) { return gfn_PriSelectRs(9, -1, -1, -1, v); }), -1,
         -2},
        {"EvMsg", fn_Shape<typEvMsg>([](auto& v) { return gfn_EvMsgSelectRs(9, 0, -1, v); }), 0, 0},
        {"SF", fn_Shape<typSf>([](auto& v) { return gfn_SFSelectRs(9, v, 1); }), 0, 0},
        {"SfSlot", fn_Shape<typSfSlot>([](auto& v) { return gfn_SfSlotSelectRs(9, 0, v); }), 0, 0},
        {"Amp", fn_Shape<typAmp>([](auto& v) { return gfn_AmpSelectRs(9, 0, v, 1); }), -1, -2},
        {"OutZone",
         fn_Shape<typOutZone>([](auto& v) { return gfn_OutZoneSelectRs(9, 0, 0, v, 1); }), -1, -2},
        {"CtrOut", fn_Shape<typCOut>([](auto& v) { return gfn_CtrOutSelectRs(9, 0, 0, v); }), 0, 0},
        {"CtrIn", fn_Shape<typCIn>([](auto& v) { return gfn_CtrInSelectRs(9, 0, 0, v, 0); }), 0, 0},
        {"SS", fn_Shape<typSS>([](auto& v) { return gfn_SSSelectRs(9, 0, v); }), 0, 0},
        {"Watari", fn_Shape<typWatari>([](auto& v) { return gfn_WatariSelectRs(9, 0, v); }), 0, 0},
    };
    return cases;
}

TEST_F(DeviceTablesTest, SelectsGiveTheirShapeForNoRowsAndNoProjectAndEmptyTheArray) {
    for (const auto& c : fn_ShapeCases()) {
        bool emptied = false;
        EXPECT_EQ(c.Select(emptied), c.NoRows) << c.Name;
        EXPECT_TRUE(emptied) << c.Name;
    }
    // From here on the same selects run without an open project, and the second expected code
    // applies.
    g_ProjectDb.CloseDB();
    for (const auto& c : fn_ShapeCases()) {
        bool emptied = false;
        EXPECT_EQ(c.Select(emptied), c.NoProject) << c.Name;
        EXPECT_TRUE(emptied) << c.Name;
    }
    // Neither an empty answer nor a closed project is shown to the user; the return code is the
    // only sign.
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// Adds, updates and deletes all give -2 once the project is closed, unlike the selects, part of
// which give 0. No message box appears, so a caller has to check the code.
TEST_F(DeviceTablesTest, WritersReportAFailedStatementAsMinusTwo) {
    g_ProjectDb.CloseDB();
    typKz kz;
    typRm rm;
    typAmp amp;
    EXPECT_EQ(gfn_KzAddRs(kz), -2);
    EXPECT_EQ(gfn_KZUpDateRs(kz), -2);
    EXPECT_EQ(gfn_KZDeleteRs(1), -2);
    EXPECT_EQ(gfn_RmAddRs(rm), -2);
    EXPECT_EQ(gfn_AmpUpDateRs(amp), -2);
    EXPECT_EQ(gfn_CtrInDeleteRs(1, 0, 0), -2);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(DeviceTablesTest, ANullHalfwayIsReportedAndNoHalfReadRecordReachesTheCaller) {
    AddRmKeys();
    ASSERT_EQ(g_ProjectDb.UpdateDB("rmsw_tbl", "TimeoutPass=NULL", "KZId=3 AND RMNo=2 AND SWNo=7"),
              0);
    std::vector<typRmSw> keys;
    EXPECT_EQ(gfn_RmSwSelectRs(3, 0, 0, 0, keys, 0), -2);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(ReportedDamaged("gfn_RmSwSelectRs"));

    AddSf(1, 2);
    AddSfSlot(1, 1);
    typAmp amp;
    amp.SFId = 1;
    amp.SFSlotNo = 1;
    ASSERT_EQ(gfn_AmpAddRs(amp), 0);
    ASSERT_EQ(g_ProjectDb.UpdateDB("amp_tbl", "EQBand5=NULL", "SFId=1"), 0);
    // Starts with one record, so the check for empty below proves that the failed select cleared
    // the array.
    std::vector<typAmp> amps(1);
    EXPECT_EQ(gfn_AmpSelectRs(1, 0, amps, 1), -2);
    EXPECT_TRUE(amps.empty());
    // The user was told once for the open file; the log names every reader that failed.
    EXPECT_TRUE(LoggedDamaged("gfn_AmpSelectRs"));
}

TEST_F(DeviceTablesTest, AnSfRangeBeyond32BitsIsReportedAndReadsNothing) {
    std::vector<typSf> sfs(1);
    // The last id of a range is the first id plus the count less one: 2147483647 + 2 - 1 =
    // 2147483648, one more than a signed 32-bit number holds. The select must refuse this instead
    // of wrapping to a negative id.
    EXPECT_EQ(gfn_SFSelectRs(2147483647, sfs, 2), -2);
    EXPECT_TRUE(sfs.empty());
    EXPECT_TRUE(Reported("gfn_SFSelectRs"));
    std::vector<typOutZone> zones(1);
    EXPECT_EQ(gfn_OutZoneSelectRs(2147483647, 0, 0, zones, 3), -2);
    EXPECT_TRUE(Reported("gfn_OutZoneSelectRs"));
}

// Every text a writer puts into a statement is quoted with its apostrophes doubled, also
// the ones that were meant never to hold an apostrophe; empty texts are stored as NULL.
TEST_F(DeviceTablesTest, TextsWithApostrophesAreStoredAsGivenAndEmptyTextsAsNull) {
    typKz kz;
    kz.KZId = 1;
    kz.Name = "Bob's unit";
    ASSERT_EQ(gfn_KzAddRs(kz), 0);
    // The doubling happens in the statement text only and must not leak into the caller's record.
    EXPECT_EQ(kz.Name, "Bob's unit");
    EXPECT_EQ(Value("Name", "kz_tbl", "KZId=1"), "Bob's unit");
    // Two apostrophes in the text are two characters to store. They must come back as two, not be
    // taken for one that is already doubled.
    kz.Name = "it''s";
    ASSERT_EQ(gfn_KZUpDateRs(kz), 0);
    EXPECT_EQ(Value("Name", "kz_tbl", "KZId=1"), "it''s");

    typKzSlot slot;
    slot.KZId = 1;
    slot.KZSlotNo = 1;
    // Without doubling, the apostrophe would end the SQL literal, the bracket would close the
    // value list and the dashes would turn the rest into a comment.
    slot.Name = "Slot') --";
    ASSERT_EQ(gfn_KzSlotAddRs(slot), 0);
    EXPECT_EQ(Value("Name", "kzslot_tbl", "KZId=1"), "Slot') --");
    slot.Name = "";
    ASSERT_EQ(gfn_KzSlotUpDateRs(slot), 0);
    EXPECT_EQ(Value("Name", "kzslot_tbl", "KZId=1"), "<null>");

    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = 1;
    rm.RMNo = 1;
    rm.Password = "1'2";
    ASSERT_EQ(gfn_RmAddRs(rm), 0);
    EXPECT_EQ(Value("Password", "rm_tbl", "RMNo=1"), "1'2");
    std::vector<typRm> rms;
    ASSERT_EQ(gfn_RmSelectRs(1, 1, 1, rms), 1);
    EXPECT_EQ(rms[0].Password, "1'2");
    // The name was never set, and an empty text is stored as NULL. Reading turns that NULL back
    // into an empty text, whereas a NULL in a number column makes the read fail.
    EXPECT_EQ(rms[0].Name, "");

    AddSf(4, 1);
    typSfSlot sfSlot;
    sfSlot.SFId = 4;
    sfSlot.SFSlotNo = 2;
    sfSlot.Name = "x'y";
    ASSERT_EQ(gfn_SfSlotAddRs(sfSlot), 0);
    EXPECT_EQ(Value("Name", "sfslot_tbl", "SFId=4"), "x'y");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(DeviceTablesTest, MembersWithoutAColumnAreNeitherWrittenNorRead) {
    typKz kz;
    kz.KZId = 1;
    // Twelve values, of which the first goes to column InitVol1. The last, at index 11, is the one
    // that does not come back.
    kz.InitVol = {-3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5};
    ASSERT_EQ(gfn_KzAddRs(kz), 0);
    EXPECT_EQ(Value("InitVol1", "kz_tbl", "KZId=1"), "-3");
    std::vector<typKz> kzs;
    ASSERT_EQ(gfn_KZSelectRs(1, kzs), 1);
    // The read record has 0 at index 11 where 5 was given. With that one element adjusted, the
    // whole records can be compared, so any other lost member would show.
    kz.InitVol[11] = 0;
    EXPECT_EQ(kzs[0], kz);

    typKzSlot slot;
    slot.KZId = 1;
    slot.KZSlotNo = 2;
    slot.InitVol = 3;
    ASSERT_EQ(gfn_KzSlotAddRs(slot), 0);
    // This member does have a column, but only the add writes it. The update leaves the stored 3
    // in place of 9, and the select below gives 0 although the column holds 3.
    slot.InitVol = 9;
    ASSERT_EQ(gfn_KzSlotUpDateRs(slot), 0);
    EXPECT_EQ(Value("InitVol", "kzslot_tbl", "KZSlotNo=2"), "3");
    std::vector<typKzSlot> slots;
    ASSERT_EQ(gfn_KzSlotSelectRs(1, 2, slots), 1);
    EXPECT_EQ(slots[0].InitVol, 0);

    typMusic music;
    music.KZId = 1;
    music.KZSlotNo = 2;
    // Both arrays are filled completely so that the border shows on reading: Cout comes back up to
    // index 15 and Zone up to index 12, and the next element of each is 0.
    music.Cout.fill(7);
    music.Zone.fill(9);
    ASSERT_EQ(gfn_MusicAddRs(music), 0);
    std::vector<typMusic> musics;
    ASSERT_EQ(gfn_MusicSelectRs(1, 0, musics), 1);
    EXPECT_EQ(musics[0].Cout[15], 7);
    EXPECT_EQ(musics[0].Cout[16], 0);
    EXPECT_EQ(musics[0].Zone[12], 9);
    EXPECT_EQ(musics[0].Zone[13], 0);
}

// Both writers force MicCheck to 1, in the row and in the caller's record, so no caller can store
// it as 0 through them.
TEST_F(DeviceTablesTest, RmWritersStoreTheMicrophoneCheckAsOn) {
    AddKz(1);
    AddKzSlot(1, 1);
    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = 1;
    rm.RMNo = 4;
    ASSERT_EQ(gfn_RmAddRs(rm), 0);
    EXPECT_EQ(rm.MicCheck, 1);
    // Set to 0 past the writers, so that the 1 found at the end must come from the update and not
    // from the earlier add.
    ASSERT_EQ(g_ProjectDb.UpdateDB("rm_tbl", "MicCheck=0", "RMNo=4"), 0);
    rm.MicCheck = 0;
    ASSERT_EQ(gfn_RmUpDateRs(rm), 0);
    EXPECT_EQ(rm.MicCheck, 1);
    EXPECT_EQ(Value("MicCheck", "rm_tbl", "RMNo=4"), "1");
}

TEST_F(DeviceTablesTest, DuplicatesOrphansAndMissingRowsChangeNothingAndSucceed) {
    typKz kz;
    kz.KZId = 1;
    kz.Name = "first";
    ASSERT_EQ(gfn_KzAddRs(kz), 0);
    // Same key, other name: the second add returns 0 and the first row stays. A result of 0
    // therefore does not prove that the record was stored.
    kz.Name = "second";
    EXPECT_EQ(gfn_KzAddRs(kz), 0);
    EXPECT_EQ(Value("Name", "kz_tbl", "KZId=1"), "first");

    typEvMsg ev;
    // There is no unit 8, so the message has no parent. The add returns 0 without storing a row,
    // and the update below returns 0 without finding one.
    ev.KZId = 8;
    ev.EVNo = 1;
    EXPECT_EQ(gfn_EvMsgAddRs(ev), 0);
    EXPECT_EQ(Count("evmsg_tbl"), 0);
    EXPECT_EQ(gfn_EvMsgUpDateRs(ev), 0);

    typPri pri;
    pri.KZId = 8;
    EXPECT_EQ(gfn_PriAddRs(pri), 0);
    EXPECT_EQ(Count("pri_tbl"), 1) << "a priority needs no source";
}

TEST_F(DeviceTablesTest, RmKeySelectFollowsItsCascadeAndFunctionCode) {
    AddRmKeys();
    EXPECT_EQ(RmSwKeys(0, 0, 0, 0, 0),
              (Keys{"2.1.1.7", "3.2.1.7", "3.2.1.8", "3.2.2.7", "3.2.2.8"}));
    // Unit 0 means every unit, and slot, RM and key are then ignored: the 9s match nothing, yet
    // two rows come back. The function code is still applied.
    EXPECT_EQ(RmSwKeys(0, 9, 9, 9, 5), (Keys{"2.1.1.7", "3.2.2.8"}));
    // RM 0 leaves the RM open but does not end the cascade, so key 7 is still looked for in each
    // RM of the slot.
    EXPECT_EQ(RmSwKeys(3, 2, 0, 7, 0), (Keys{"3.2.1.7", "3.2.2.7"}));
    // Slot 0 does end it: RM 1 and key 8 are ignored. So is function 5, which counts only when no
    // unit is given; three of the four rows returned have function 0.
    EXPECT_EQ(RmSwKeys(3, 0, 1, 8, 5), (Keys{"3.2.1.7", "3.2.1.8", "3.2.2.7", "3.2.2.8"}));
    EXPECT_EQ(RmSwKeys(3, 2, 2, 0, 0), (Keys{"3.2.2.7", "3.2.2.8"}));

    EXPECT_EQ(gfn_RmSwDeleteRs(3, 2, 1, 0), 0);
    EXPECT_EQ(RmSwKeys(3, 0, 0, 0, 0), (Keys{"3.2.2.7", "3.2.2.8"}));
    EXPECT_EQ(gfn_RmDeleteRs(3, 2, 2), 0);
    EXPECT_EQ(Count("rmsw_tbl", "KZId=3"), 0) << "the keys go with their RM";
    EXPECT_EQ(gfn_RmSwDeleteRs(0, 5, 5, 5), 0);
    EXPECT_EQ(Count("rmsw_tbl"), 0);
}

TEST_F(DeviceTablesTest, PrioritiesTakeMinusOneAsNotGivenAndDeleteByMode) {
    for (auto [kz, slot, rm, ev] : std::vector<std::array<int, 4>>{
             {3, 1, 0, 0}, {3, 2, 1, 0}, {3, 2, 2, 0}, {3, 0, 0, 4}, {4, 2, 1, 0}}) {
        typPri p;
        p.KZId = kz;
        p.KZSlotNo = slot;
        p.RMNo = rm;
        p.EVNo = ev;
        ASSERT_EQ(gfn_PriAddRs(p), 0);
    }
    // Sorts the texts, so unlike the other key lists in these tests the expectations say nothing
    // about the order of the select.
    auto keys = [](int32_t kz, int32_t slot, int32_t rm, int32_t ev) {
        std::vector<typPri> v;
        gfn_PriSelectRs(kz, slot, rm, ev, v);
        Keys k;
        for (const auto& p : v) {
            k.push_back(fn_Key({p.KZId, p.KZSlotNo, p.RMNo, p.EVNo}));
        }
        std::sort(k.begin(), k.end());
        return k;
    };
    EXPECT_EQ(keys(0, 7, 7, 7).size(), 5U);
    // The first -1 ends the conditions: with slot -1, RM 5 and event 7 are ignored and all of unit
    // 3 is returned. A 0 is compared as a value, as in the next line, which finds just the row
    // with slot 0.
    EXPECT_EQ(keys(3, -1, 5, 7), (Keys{"3.0.0.4", "3.1.0.0", "3.2.1.0", "3.2.2.0"}));
    EXPECT_EQ(keys(3, 0, 0, 4), (Keys{"3.0.0.4"}));
    EXPECT_EQ(keys(3, 2, -1, 9), (Keys{"3.2.1.0", "3.2.2.0"}));
    EXPECT_EQ(keys(3, 2, 1, 0), (Keys{"3.2.1.0"}));

    EXPECT_EQ(gfn_PriDeleteRs(3, 2, 1, 0, 2), 0);
    EXPECT_EQ(keys(3, -1, -1, -1), (Keys{"3.0.0.4", "3.1.0.0", "3.2.2.0"}));
    EXPECT_EQ(gfn_PriDeleteRs(3, 9, 9, 0, 3), 0);
    EXPECT_EQ(keys(3, -1, -1, -1), (Keys{"3.0.0.4"}));
    EXPECT_EQ(gfn_PriDeleteRs(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Count("pri_tbl"), 2) << "mode 0 with KZ id 0 deletes only rows of KZ id 0";
    // A mode such as 9 falls through to a delete without conditions: unit 4 is given, but the
    // remaining row of unit 3 goes as well.
    EXPECT_EQ(gfn_PriDeleteRs(4, 0, 0, 0, 9), 0);
    EXPECT_EQ(Count("pri_tbl"), 0);
}

TEST_F(DeviceTablesTest, EvMessagesSelectByNumberAndKind) {
    AddKz(3);
    AddKz(4);
    for (auto [kz, no, kind] :
         std::vector<std::array<int, 3>>{{3, 1, 1}, {3, 2, 2}, {3, 5, 2}, {4, 1, 2}}) {
        typEvMsg m;
        m.KZId = kz;
        m.EVNo = no;
        m.Kind = kind;
        ASSERT_EQ(gfn_EvMsgAddRs(m), 0);
    }
    // Number 0 leaves the number open and kind -1 leaves the kind open. With unit 0 both are
    // ignored, which is why 9 and 9 below still return all four messages.
    auto keys = [](int32_t kz, int32_t no, int32_t kind) {
        std::vector<typEvMsg> v;
        gfn_EvMsgSelectRs(kz, no, kind, v);
        Keys k;
        for (const auto& m : v) {
            k.push_back(fn_Key({m.KZId, m.EVNo}));
        }
        return k;
    };
    EXPECT_EQ(keys(3, 0, 2), (Keys{"3.2", "3.5"}));
    EXPECT_EQ(keys(3, 5, 2), (Keys{"3.5"}));
    // Message 1 of unit 3 exists but has kind 1. Number and kind must both match.
    EXPECT_EQ(keys(3, 1, 2), Keys{});
    EXPECT_EQ(keys(0, 9, 9), (Keys{"3.1", "3.2", "3.5", "4.1"}));
    EXPECT_EQ(gfn_EvMsgDeleteRs(3, 0), 0);
    EXPECT_EQ(keys(0, 0, -1), (Keys{"4.1"}));
}

TEST_F(DeviceTablesTest, SfUnitsModulesAndZonesSelectByRangeAndCascade) {
    AddKz(1);
    for (int sf = 1; sf <= 5; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.KZId = 1;
        ASSERT_EQ(gfn_SFAddRs(unit), 0);
        // Each of the five units gets slots 2 and 3, each slot one amp and zones 1 and 3. That
        // makes 10 amps and 20 zones, the base for the counts below.
        for (int slot : {2, 3}) {
            AddSfSlot(sf, slot);
            AddSs(sf, slot);
            typAmp amp;
            amp.SFId = sf;
            amp.SFSlotNo = slot;
            ASSERT_EQ(gfn_AmpAddRs(amp), 0);
            for (int ss : {1, 3}) {
                typOutZone z;
                z.SFId = sf;
                z.SFSlotNo = slot;
                z.SSNo = ss;
                ASSERT_EQ(gfn_OutZoneAddRs(z), 0);
            }
        }
    }
    auto sfs = [](int32_t sf, int16_t count) {
        std::vector<typSf> v;
        gfn_SFSelectRs(sf, v, count);
        Keys k;
        for (const auto& r : v) {
            k.push_back(std::to_string(r.SFId));
        }
        return k;
    };
    EXPECT_EQ(sfs(3, 1), Keys{"3"});
    // A count below 1 is taken as 1, so the range never runs backwards.
    EXPECT_EQ(sfs(3, -5), Keys{"3"});
    EXPECT_EQ(sfs(3, 2), (Keys{"3", "4"}));
    // SF id 0 returns all units; the count of 2 does not limit the result.
    EXPECT_EQ(sfs(0, 2).size(), 5U);

    auto amps = [](int32_t sf, int32_t slot, int16_t count) {
        std::vector<typAmp> v;
        gfn_AmpSelectRs(sf, slot, v, count);
        Keys k;
        for (const auto& r : v) {
            k.push_back(fn_Key({r.SFId, r.SFSlotNo}));
        }
        return k;
    };
    EXPECT_EQ(amps(0, 5, 8).size(), 10U);
    // The range covers units 1 and 2, and the slot is a further condition on each of them.
    EXPECT_EQ(amps(1, 3, 2), (Keys{"1.3", "2.3"}));
    EXPECT_EQ(amps(2, 3, 1), (Keys{"2.3"}));

    auto zones = [](int32_t sf, int32_t slot, int32_t ss, int16_t count) {
        std::vector<typOutZone> v;
        gfn_OutZoneSelectRs(sf, slot, ss, v, count);
        Keys k;
        for (const auto& r : v) {
            k.push_back(fn_Key({r.SFId, r.SFSlotNo, r.SSNo}));
        }
        return k;
    };
    // Slot 0 ends the cascade, so zone 3 is ignored and the zones 1 of both slots come back too.
    EXPECT_EQ(zones(4, 0, 3, 1), (Keys{"4.2.1", "4.2.3", "4.3.1", "4.3.3"}));
    EXPECT_EQ(zones(4, 2, 3, 1), (Keys{"4.2.3"}));
    EXPECT_EQ(zones(4, 3, 0, 2), (Keys{"4.3.1", "4.3.3", "5.3.1", "5.3.3"}));

    // The delete cascades the same way: with slot 0 the last key is ignored, and zone 3 goes along
    // with zone 1.
    EXPECT_EQ(gfn_OutZoneDeleteRs(3, 0, 1), 0);
    EXPECT_EQ(Count("zone_tbl", "SFId=3"), 0);
    EXPECT_EQ(gfn_SSDeleteRs(4, 2), 0);
    EXPECT_EQ(Count("zone_tbl", "SFId=4"), 2) << "the SS row takes its slot's zones";
    EXPECT_EQ(gfn_SFDeleteRs(0), 0);
    EXPECT_EQ(Count("sf_tbl"), 5) << "SF id 0 is no wildcard for the unit delete";
    EXPECT_EQ(gfn_SfSlotDeleteRs(2, 3), 0);
    EXPECT_EQ(Count("amp_tbl", "SFId=2"), 1);
    // Here SF id 0 is a wildcard, and slot 3 is then ignored: the slots 2 go too, and with them
    // their amps, SS rows and zones. The unit delete above treats the same 0 as an ordinary id.
    EXPECT_EQ(gfn_SfSlotDeleteRs(0, 3), 0);
    EXPECT_EQ(Count("sfslot_tbl"), 0);
    EXPECT_EQ(Count("amp_tbl") + Count("ss_tbl") + Count("zone_tbl"), 0);
}

TEST_F(DeviceTablesTest, UnitDeletesNeverEmptyTheTableButSlotDeletesWithZeroDo) {
    AddKz(1);
    AddKz(2);
    AddKzSlot(2, 1);
    EXPECT_EQ(gfn_KZDeleteRs(0), 0);
    EXPECT_EQ(Count("kz_tbl"), 2);
    // Slot 7 does not exist, but with unit 0 it is ignored and slot 1 of unit 2 is deleted.
    EXPECT_EQ(gfn_KzSlotDeleteRs(0, 7), 0);
    EXPECT_EQ(Count("kzslot_tbl"), 0);
    // Put back so that the unit delete has a dependent row to take with it.
    AddKzSlot(2, 1);
    EXPECT_EQ(gfn_KZDeleteRs(2), 0);
    EXPECT_EQ(Count("kzslot_tbl"), 0) << "the unit's rows go with it";
}

TEST_F(DeviceTablesTest, ControlTerminalsSelectByCascadeOrFunctionAndDeleteByMode) {
    AddKz(1);
    AddKz(2);
    for (auto [kz, sf, slot, term, fn] : std::vector<std::array<int, 5>>{
             {1, 0, 0, 1, 5}, {1, 4, 3, 2, 0}, {1, 4, 3, 1, 0}, {2, 0, 0, 1, 0}, {2, 4, 0, 1, 5}}) {
        typCIn in;
        in.KZId = kz;
        in.SFId = sf;
        in.SFSlotNo = slot;
        in.TermNo = term;
        in.Function = fn;
        ASSERT_EQ(gfn_CtrInAddRs(in), 0);
        typCOut out;
        out.KZId = kz;
        out.SFId = sf;
        out.SFSlotNo = slot;
        out.TermNo = term;
        ASSERT_EQ(gfn_CtrOutAddRs(out), 0);
    }
    auto ins = [](int32_t kz, int32_t sf, int32_t slot, int32_t fn) {
        std::vector<typCIn> v;
        gfn_CtrInSelectRs(kz, sf, slot, v, fn);
        Keys k;
        for (const auto& r : v) {
            k.push_back(fn_Key({r.KZId, r.SFId, r.SFSlotNo, r.TermNo}));
        }
        return k;
    };
    EXPECT_EQ(ins(0, 0, 0, 5), (Keys{"1.0.0.1", "2.4.0.1"}));
    EXPECT_EQ(ins(2, 0, 3, 5), (Keys{"2.0.0.1", "2.4.0.1"}));
    // Terminal 2 was added before terminal 1, so this also shows that the result is ordered by
    // terminal.
    EXPECT_EQ(ins(1, 4, 3, 0), (Keys{"1.4.3.1", "1.4.3.2"}));
    std::vector<typCOut> outs;
    EXPECT_EQ(gfn_CtrOutSelectRs(1, 4, 3, outs), 2);

    EXPECT_EQ(gfn_CtrInDeleteRs(4, 0, kCtrDelSfSlot), 0);
    EXPECT_EQ(ins(0, 0, 0, 0).size(), 4U) << "mode 2 with slot 0 deletes slot 0 only";
    EXPECT_EQ(gfn_CtrInDeleteRs(0, 0, kCtrDelKz), 0);
    EXPECT_EQ(ins(0, 0, 0, 0).size(), 4U);
    // Without the slot condition the two terminals in slot 3 go as well, whichever unit they
    // belong to.
    EXPECT_EQ(gfn_CtrInDeleteRs(4, 0, kCtrDelSf), 0);
    EXPECT_EQ(ins(0, 0, 0, 0), (Keys{"1.0.0.1", "2.0.0.1"}));
    // Mode 3 empties the table: id 1 does not protect the outputs of unit 2.
    EXPECT_EQ(gfn_CtrOutDeleteRs(1, 0, 3), 0);
    EXPECT_EQ(Count("cout_tbl"), 0);
}

TEST_F(DeviceTablesTest, SystemRowIsRowOneAndAFailedReadLeavesTheRecord) {
    typSystem rec;
    rec.ProjName = "keep";
    EXPECT_EQ(gfn_SystemSelectRs(rec), -1);
    EXPECT_EQ(rec.ProjName, "keep");

    typSystem sys;
    // The add stores row 1 whatever Id the record has, and a second add changes nothing, so the
    // table keeps a single row.
    sys.Id = 7;
    sys.RunType = 2;
    sys.ProjName = "Ann's";
    sys.MakeDate = "202401";
    ASSERT_EQ(gfn_SystemAddRs(sys), 0);
    ASSERT_EQ(gfn_SystemAddRs(sys), 0);
    EXPECT_EQ(Count("system_tbl"), 1);
    EXPECT_EQ(Value("Id", "system_tbl", ""), "1");
    // MakeDate is a text of fixed width: six characters are filled up with blanks to eight, and
    // the blanks are stored and read back.
    EXPECT_EQ(Value("MakeDate", "system_tbl", ""), "202401  ");
    EXPECT_EQ(Value("MakePerson", "system_tbl", ""), "<null>");

    sys.RunType = 3;
    ASSERT_EQ(gfn_SystemUpDateRs(sys), 0);
    typSystem read;
    ASSERT_EQ(gfn_SystemSelectRs(read), 0);
    EXPECT_EQ(read.Id, 1);
    EXPECT_EQ(read.RunType, 3);
    EXPECT_EQ(read.ProjName, "Ann's");
    EXPECT_EQ(read.MakeDate.str(), "202401  ");

    ASSERT_EQ(g_ProjectDb.UpdateDB("system_tbl", "RunMode=NULL,MakeDate=NULL", "Id=1"), 0);
    typSystem before = read;
    // Differs from the stored 3, so a read that copied RunType before it met the NULL would show
    // in the comparison.
    before.RunType = 99;
    typSystem after = before;
    EXPECT_EQ(gfn_SystemSelectRs(after), -2);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(ReportedDamaged("gfn_SystemSelectRs"));
}

}  // namespace
