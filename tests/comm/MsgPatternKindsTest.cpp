// The pattern and emergency kinds against the worked values of their parsers: the empty
// tests, default names, reverse mappings and numbering of the blocks.
#include "MsgFixture.h"
#include "comm/CommState.h"
#include "support/ProjectQuery.h"

namespace {

class MsgPatternKindsTest : public MsgTest {};

TEST_F(MsgPatternKindsTest, PatternRepliesAreEmptiedOrNamedByWhatTheyCarry) {
    // Control-output pattern 7: no output bit empties it; one names it.
    Bytes cp = gfn_Zeros(17);
    cp[0] = 7;
    ASSERT_EQ(Parse(0x33, 7, Reply(0x33, cp)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name FROM outptn_tbl WHERE CoutPtnID=7"), "0|<null>");
    cp[2] = 4;
    ASSERT_EQ(Parse(0x33, 7, Reply(0x33, cp)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name, Cout2 FROM outptn_tbl WHERE CoutPtnID=7"),
              "1|OUTPTN-7|4");
    // A user's name stays.
    gsb_ProjectExec("UPDATE intptn_tbl SET Name='Lobby' WHERE IntPtnID=2");
    Bytes ip = gfn_Zeros(28);
    ip[0] = 2;
    ip[1] = 3;
    ip[2] = 1;
    ASSERT_EQ(Parse(0x34, 2, Reply(0x34, ip)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name, KZSlotNo, Zone1 FROM intptn_tbl WHERE IntPtnID=2"),
              "1|Lobby|3|1");
    // EV message 0 empties an EV pattern whatever its zones.
    Bytes ep = gfn_Zeros(28);
    ep[0] = 3;
    ep[2] = 0xFF;
    ASSERT_EQ(Parse(0x35, 3, Reply(0x35, ep)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name FROM evptn_tbl WHERE EVPtnID=3"), "0|<null>");
    // Number 0 is "nothing here"; another number is 202; another length 201.
    EXPECT_EQ(Parse(0x35, 4, Reply(0x35, gfn_Zeros(28))).Result, -1);
    EXPECT_EQ(Parse(0x35, 4, Reply(0x35, ep)).Code, 202);
    EXPECT_EQ(Parse(0x35, 3, Reply(0x35, gfn_Zeros(25))).Code, 201);
}

TEST_F(MsgPatternKindsTest, BaseReplyStoresTheSlotGroupsThatNameTheirSlot) {
    Bytes p = gfn_Zeros(105);
    p[0] = 4;
    p[1 + 2 * 11] = 3;  // group 3 names slot 3
    p[2 + 2 * 11] = 0x05;
    p[1 + 3 * 11] = 2;  // group 4 names slot 2: not its own, left as stored
    p[2 + 3 * 11] = 0x07;
    p[89] = 0x10;  // control outputs
    ASSERT_EQ(Parse(0x36, 4, Reply(0x36, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT KZSlotNo, Zone1 FROM basezone_tbl WHERE BasePtnID=4 AND Zone1<>0"),
              "3|5");
    EXPECT_EQ(gfn_Rows("SELECT Use, Name, Cout1 FROM baseptn_tbl WHERE BasePtnID=4"),
              "1|BASEPTN-4|16");
    // Outputs alone leave the pattern not in use.
    p[2 + 2 * 11] = 0;
    ASSERT_EQ(Parse(0x36, 4, Reply(0x36, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name FROM baseptn_tbl WHERE BasePtnID=4"), "0|<null>");
}

TEST_F(MsgPatternKindsTest, VolumeReplyRebuildsTheTargetFromItsForm) {
    struct Case {
        Bytes Payload;  // number, form, slot, position, amplifier map
        const char* Stored;
    };
    const Case cases[] = {
        {{1, 0, 4, 0}, "1|0|4|0|0"},        // input slot 4
        {{1, 0, 0, 9}, "1|1|4|0|1"},        // amplifier 9 alone: bit 1 of element 1
        {{1, 1, 0, 0, 1, 1}, "1|1|4|1|1"},  // amplifiers 1 and 9
        {{1, 0, 0, 0}, "0|1|4|1|1"},        // nothing: not in use, the rest as stored
    };
    for (const Case& c : cases) {
        Bytes p = c.Payload;
        p.resize(14, 0);
        ASSERT_EQ(Parse(0x37, 1, Reply(0x37, p)).Result, -1);
        EXPECT_EQ(gfn_Rows("SELECT Use, InOut, KZSlotNo, Amp1, Amp2 FROM volptn_tbl WHERE "
                           "VolPtnID=1"),
                  c.Stored);
    }
}

TEST_F(MsgPatternKindsTest, AlarmAndEvacuationPatternsAreNumberedWithinTheirBlock) {
    Bytes p = gfn_Zeros(28);
    p[0] = 7;
    p[1] = 3;
    p[2] = 0x02;
    ASSERT_EQ(Parse(0x39, 7, Reply(0x39, p)).Result, -1);
    ASSERT_EQ(Parse(0x3A, 7, Reply(0x3A, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT EmrPtnID, Use, Name, EVNo, Phase1_Zone1 FROM emrptn_tbl WHERE "
                       "Use=1"),
              "57|1|EMRPTN-7|3|2\n107|1|EMRPTN-57|3|2");
    // Only the EV message: not in use.
    p[2] = 0;
    ASSERT_EQ(Parse(0x39, 7, Reply(0x39, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name FROM emrptn_tbl WHERE EmrPtnID=57"), "0|<null>");
    EXPECT_EQ(Parse(0x28, 1, Reply(0x28, {1, 2, 3})).Code, 201);
    EXPECT_EQ(Parse(0x28, 1, Reply(0x28, {1, 2, 3, 4, 5})).Code, 201);
    ASSERT_EQ(Parse(0x28, 1, Reply(0x28, {1, 2, 3, 4})).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Phase1_EVNo, Phase1_Continue, Phase2_EVNo, Phase2_Continue FROM "
                       "emr_tbl"),
              "1|2|3|4");
}

}  // namespace
