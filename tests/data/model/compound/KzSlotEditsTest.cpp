// KZ slot edits on a new project file: microphones with their keys and priority rows, audio
// inputs, renumbering after a deletion, and failures that leave the file as it was.
#include <gtest/gtest.h>

#include <functional>

#include "CompoundTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/tables/KzTables.h"

namespace {

// Units 1 and 3 exist before each test. Expected priorities depend on the unit: a Device 1
// microphone gets 32 on unit 1 but 160 on unit 3.
class KzSlotEditsTest : public CompoundTest {
  protected:
    void SetUp() override {
        CompoundTest::SetUp();
        ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
        ASSERT_EQ(fnc_KzAdd(typKz{3}), 0);
    }
    static typRm Mic(int32_t kz, int32_t slot, int32_t no, int32_t device = 0, int32_t units = 0) {
        typRm rm;
        rm.KZId = kz;
        rm.KZSlotNo = slot;
        rm.RMNo = no;
        rm.Name = "RM-" + std::to_string(no);
        rm.Device = device;
        rm.Unit = units;
        return rm;
    }
    static typMusic Source(int32_t kz, int32_t slot, const std::string& name, int32_t bgm = 0) {
        typMusic music;
        music.KZId = kz;
        music.KZSlotNo = slot;
        music.Name = name;
        music.BGM = bgm;
        return music;
    }
    static std::string Where(int kz, int slot) {
        return " WHERE KZId=" + std::to_string(kz) + " AND KZSlotNo=" + std::to_string(slot);
    }
};

TEST_F(KzSlotEditsTest, MicrophoneOnAnEmptySlotThenExtendedAndShrunk) {
    typRm rm = Mic(1, 2, 1);
    ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
    EXPECT_EQ(Text("SELECT Module FROM kzslot_tbl" + Where(1, 2)), "1");
    EXPECT_EQ(Rows("SELECT RMNo,Name,MicCheck FROM rm_tbl"), "1|RM-1|1\n");
    EXPECT_EQ(Rows("SELECT KZSlotNo,RMNo,EVNo,Kind,Pri,PriStyle FROM pri_tbl"), "2|1|0|1|64|0\n");
    // A Device 0 microphone without extension units owns 15 switch rows, unnamed and with Function
    // 0.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl WHERE Name IS NULL AND Function=0"), 15);

    // One unit adds ten switches, 15 + 10 = 25. The added names are built from slot, microphone
    // and switch number, so switch 16 of microphone 1 in slot 2 is SW-2-1-16, while switch 15
    // stays unnamed.
    rm.Unit = 1;
    ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl"), 25);
    EXPECT_EQ(Rows("SELECT SWNo,Name FROM rmsw_tbl WHERE SWNo IN (15,16,25) ORDER BY SWNo"),
              "15|<null>\n16|SW-2-1-16\n25|SW-2-1-25\n");
    EXPECT_EQ(Text("SELECT Unit FROM rm_tbl"), "1");
    rm.Unit = 0;
    // Taking the unit away must delete switches 16 to 25 again, or the highest number would still
    // be 25.
    ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
    EXPECT_EQ(Int("SELECT MAX(SWNo) FROM rmsw_tbl"), 15);
}

TEST_F(KzSlotEditsTest, PrioritiesOfNewMicrophonesAndSources) {
    typRm rm = Mic(3, 1, 1, 1, 2);
    ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
    typRm one = Mic(1, 1, 1, 1, 2);
    ASSERT_EQ(fnc_RmUpdate(one, 0), 0);
    EXPECT_EQ(Rows("SELECT KZId,Pri FROM pri_tbl ORDER BY KZId"), "1|32\n3|160\n");
    // Device 1 with two units has 25 switches, not the 15 + 2 * 10 = 35 that the step in the first
    // test would suggest.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl WHERE KZId=3"), 25);
    // A microphone slot becomes a BGM audio input.
    typRm second = Mic(3, 1, 2);
    // With a second microphone in the slot, the change to an audio input has more than one
    // microphone's rows to remove.
    ASSERT_EQ(fnc_RmUpdate(second, 1), 0);
    const typMusic music = Source(3, 1, "Ain-1", 1);
    ASSERT_EQ(fnc_MusicUpdate(music, 4), 0);
    // Counts are never negative, so a sum of 0 shows that both tables are empty for the unit.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rm_tbl WHERE KZId=3") +
                  Int("SELECT COUNT(*) FROM rmsw_tbl WHERE KZId=3"),
              0);
    EXPECT_EQ(Rows("SELECT KZSlotNo,RMNo,Kind,Pri FROM pri_tbl WHERE KZId=3"), "1|0|2|216\n");
    EXPECT_EQ(Text("SELECT Module FROM kzslot_tbl" + Where(3, 1)), "4");
    // Module 1 is the value a microphone slot carries, so a source cannot take it; the slot
    // deletion after it names a slot the unit does not have. Both are refused with -1.
    EXPECT_EQ(fnc_MusicUpdate(music, 1), -1);
    EXPECT_EQ(fnc_KzSlotDelete(3, 9), -1);
    ASSERT_EQ(fnc_KzSlotDelete(3, 1), 0);
    EXPECT_EQ(
        Int("SELECT COUNT(*) FROM music_tbl") + Int("SELECT COUNT(*) FROM pri_tbl WHERE KZId=3"),
        0);
    // The slot row outlives the deletion; its Module merely goes back to 0, the value of an empty
    // slot.
    EXPECT_EQ(Text("SELECT Module FROM kzslot_tbl" + Where(3, 1)), "0");
}

// An audio input edit given the caller's whole slot row leaves every table as the edit
// followed by a whole write of that row did: from an empty, a microphone and an audio slot.
TEST_F(KzSlotEditsTest, AnAudioInputWithItsSlotRowLeavesTheFileOfTheEditThenTheRowWrite) {
    // Slot 1 stays empty, slot 2 gets a microphone and slot 3 a source: the starting states that
    // the cases below select by slot number.
    typRm mic = Mic(3, 2, 1);
    ASSERT_EQ(fnc_RmUpdate(mic, 0), 0);
    ASSERT_EQ(fnc_MusicUpdate(Source(3, 3, "Ain-3"), 4), 0);
    struct Case {
        int32_t slot, module, initVol, bgm;
        const char* name;
    };
    const Case cases[] = {
        {1, 2, 0, 0, "Slot-1"}, {1, 12, 5, 1, "O'Brien"}, {2, 3, 0, 0, "Mic to audio"},
        {3, 4, 0, 1, "Slot-3"}, {3, 18, 9, 0, "Other"},
    };
    for (const Case& c : cases) {
        const typMusic music = Source(3, c.slot, "Source " + std::to_string(c.slot), c.bgm);
        const typKzSlot row{3, c.slot, c.name, c.module, c.initVol};
        // The two-step write runs first and its dump becomes the expected value. Rolling it back
        // gives the one-step write the same starting rows, and the second rollback does so for the
        // next case.
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        ASSERT_EQ(fnc_MusicUpdate(music, c.module), 0) << c.slot;
        ASSERT_EQ(gfn_KzSlotUpDateRs(row), 0) << c.slot;
        const std::string whole = Dump();
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        ASSERT_EQ(fnc_MusicUpdate(music, row), 0) << c.slot;
        EXPECT_EQ(Dump(), whole) << c.slot << " " << c.module;
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    }
}

TEST_F(KzSlotEditsTest, AMicrophoneOrSourceThatExistsIsNotAddedAgain) {
    typRm rm = Mic(1, 2, 1);
    ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
    const std::string before = Dump();
    // Same key but another Device and Name, so an overwrite would show in the dump. The argument 1
    // makes the call refuse an existing microphone, whereas the first test passes 0 to change one.
    typRm again = Mic(1, 2, 1, 1);
    again.Name = "Other";
    EXPECT_EQ(fnc_RmUpdate(again, 1), -2);
    EXPECT_EQ(fnc_RmAdd(again), -2);
    // Inserted by SQL so that the slot row keeps Module 0: the slot looks empty although its
    // source row exists.
    Exec("INSERT INTO music_tbl (KZId,KZSlotNo,Name,BGM,InitVol) VALUES (1,3,'Left',0,0)");
    const std::string withMusic = Dump();
    typMusic music;
    music.KZId = 1;
    music.KZSlotNo = 3;
    EXPECT_EQ(fnc_MusicAdd(music), -2);
    EXPECT_EQ(Dump(), withMusic);
    EXPECT_EQ(fnc_MusicUpdate(music, 2), -2);  // an empty slot that has a music row already
    EXPECT_EQ(Dump(), withMusic);
    music.KZSlotNo = 9;  // no such slot: the file refuses the row, and the add says so
    EXPECT_EQ(fnc_MusicAdd(music), -2);
    EXPECT_EQ(Dump(), withMusic);
    Exec("DELETE FROM music_tbl");
    // This also covers the two refused microphone calls, because withMusic was taken after them
    // and could not have shown what they wrote.
    EXPECT_EQ(Dump(), before);
}

TEST_F(KzSlotEditsTest, DeletingAMicrophoneRenumbersTheRest) {
    for (int32_t n = 1; n <= 3; ++n) {
        typRm rm = Mic(1, 4, n);
        ASSERT_EQ(fnc_RmUpdate(rm, 1), 0);
    }
    // Marks a switch of microphone 3, to show below that switch rows move with their microphone to
    // number 2 and are not created afresh.
    Exec("UPDATE rmsw_tbl SET Name='Third' WHERE RMNo=3 AND SWNo=1");
    ASSERT_EQ(fnc_RmDelete(1, 4, 2), 0);
    EXPECT_EQ(Rows("SELECT RMNo,Name FROM rm_tbl ORDER BY RMNo"), "1|RM-1\n2|RM-3\n");
    EXPECT_EQ(Rows("SELECT RMNo FROM pri_tbl ORDER BY RMNo"), "1\n2\n");
    EXPECT_EQ(Rows("SELECT RMNo,COUNT(*) FROM rmsw_tbl GROUP BY RMNo"), "1|15\n2|15\n");
    EXPECT_EQ(Text("SELECT RMNo FROM rmsw_tbl WHERE Name='Third'"), "2");
    // Microphone number 0 stands for all microphones of the slot. Unlike fnc_KzSlotDelete, this
    // leaves the slot's Module at 1.
    ASSERT_EQ(fnc_RmDelete(1, 4, 0), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rm_tbl") + Int("SELECT COUNT(*) FROM pri_tbl"), 0);
    EXPECT_EQ(Text("SELECT Module FROM kzslot_tbl" + Where(1, 4)), "1");
}

TEST_F(KzSlotEditsTest, AFailureHalfWayLeavesEveryTableAsItWas) {
    typRm base = Mic(1, 4, 1);
    ASSERT_EQ(fnc_RmUpdate(base, 0), 0);
    // Slot 4 needs two microphones: deleting the first then has to renumber the second to 1, which
    // is the update that one case below makes fail.
    typRm second = Mic(1, 4, 2);
    ASSERT_EQ(fnc_RmUpdate(second, 1), 0);
    typMusic source;
    source.KZId = 1;
    source.KZSlotNo = 6;
    ASSERT_EQ(fnc_MusicUpdate(source, 2), 0);
    // The code tells which step failed. For the slot deletion, -4 is the slot row, -3 the source
    // and -2 the switches. Slot 5 is empty, slot 6 holds the source.
    ExpectUndone({
        {"kzslot_tbl", "UPDATE", "1", -4, [] { return fnc_KzSlotDelete(1, 6); }},
        {"music_tbl", "DELETE", "1", -3, [] { return fnc_KzSlotDelete(1, 6); }},
        {"rmsw_tbl", "DELETE", "1", -2, [] { return fnc_KzSlotDelete(1, 4); }},
        {"rmsw_tbl", "INSERT", "NEW.SWNo=10", -2,
         [] {
             // The record is built inside the lambda because ExpectUndone calls it twice, and both
             // runs must start from the same input.
             typRm rm = Mic(1, 5, 1);
             return fnc_RmUpdate(rm, 0);
         }},
        {"kzslot_tbl", "UPDATE", "1", -6,
         [] {
             typRm rm = Mic(1, 5, 1);
             return fnc_RmUpdate(rm, 0);
         }},
        {"rm_tbl", "UPDATE", "NEW.RMNo=1", -2, [] { return fnc_RmDelete(1, 4, 1); }},
        {"kzslot_tbl", "UPDATE", "1", -5,
         [] {
             // Slot 4 holds microphones here, so when the slot row cannot be written their removal
             // has to be undone as well.
             typMusic m;
             m.KZId = 1;
             m.KZSlotNo = 4;
             return fnc_MusicUpdate(m, 3);
         }},
    });
}

// A dialog's save runs several edits inside its own transaction: an edit that fails undoes
// its own statements, and the save that then rolls back undoes the edits that stood.
TEST_F(KzSlotEditsTest, EditsInsideASaveStandOrFallWithIt) {
    const std::string before = Dump();
    // The failing pass must come first: its rollback restores the starting rows, while the second
    // pass commits the rows counted at the end.
    for (bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "failing save" : "save");
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        typKz unit{3};
        unit.EVOption = 1;
        ASSERT_EQ(fnc_KzUpdate(unit), 0);
        typRm rm = Mic(3, 2, 1);
        ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
        if (fail) {
            Inject("music_tbl", "INSERT", "1");
        }
        typMusic music;
        music.KZId = 3;
        music.KZSlotNo = 5;
        const int16_t result = fnc_MusicUpdate(music, 2);
        // Has to run before the rollback. The trigger was created inside this transaction, so
        // SQLite would remove it with the rollback and DROP TRIGGER would then find nothing. In
        // the passing round the list is empty and nothing happens.
        ClearInjections();
        // The failed edit may undo its own statements but must not end the transaction of the save
        // around it.
        EXPECT_TRUE(g_ProjectDb.InTransaction());
        if (result != 0) {
            EXPECT_EQ(result, -2);
            ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
            EXPECT_EQ(Dump(), before);
        } else {
            ASSERT_EQ(g_ProjectDb.CommitTrans(), kTrue);
        }
    }
    // EVOption 1 created the 16 messages; only the committed pass contributes to these counts.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM evmsg_tbl WHERE KZId=3"), 16);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rm_tbl WHERE KZId=3"), 1);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM music_tbl WHERE KZId=3"), 1);
    EXPECT_FALSE(g_ProjectDb.InTransaction());
}

}  // namespace
