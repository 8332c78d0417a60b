// --take of the settings of remote microphones and control inputs, run as a process: an RM's
// kind (the mixing following it) and password, an EV message's kind, the priorities, RM keys
// and control inputs of the other file written as their windows write them, names kept; and
// what stays refused: what the windows would not offer (a pattern the project does not use,
// an FM-6400 on a KZ unit other than 1).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <vector>

#include "TakeRunFixture.h"
#include "support/MasterFixture.h"
#include "support/TempFolder.h"

namespace {

// Both files: a key and three inputs with a purpose, named, so that what the take writes
// renames nothing (a key or input given its first purpose takes a default name).
constexpr const char* kBoth =
    "UPDATE rmsw_tbl SET Function = 3, BasePtnID = 1, Name = 'Page' "
    "WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 1 AND SWNo = 2;"
    "UPDATE rmsw_tbl SET Function = 5, SFId = 1, SFSlotNo = 1, SSNo = 1, Name = 'Listen' "
    "WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 1 AND SWNo = 3;"
    "UPDATE cin_tbl SET Function = 3, BasePtnID = 1, Name = 'Door' "
    "WHERE KZId = 1 AND SFId = 0 AND TermNo = 1;"
    "UPDATE cin_tbl SET Function = 8, CoutTermNo = 1, Name = 'Lamp' "
    "WHERE KZId = 1 AND SFId = 0 AND TermNo = 3;"
    "UPDATE cin_tbl SET Function = 5, Monitor_SFID = 1, Monitor_SFSlotNo = 2, Monitor_SSNo = 1, "
    "Name = 'Watch' WHERE KZId = 1 AND SFId = 0 AND TermNo = 4;";

// The other file's settings of every window of the family, and two names.
constexpr const char* kOther =
    // A business RM made emergency-capable: unit 1 then has two on slot 1, which turns the
    // mixing off; its priority in the emergency band.
    "UPDATE rm_tbl SET Kind = 1 WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 2;"
    "UPDATE system_tbl SET Mixing = 0;"
    "UPDATE pri_tbl SET Pri = 40 WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 2;"
    "UPDATE rm_tbl SET Password = '1234' WHERE KZId = 2 AND KZSlotNo = 1 AND RMNo = 1;"
    // A message given the business kind (and another name) at a business priority.
    "UPDATE evmsg_tbl SET Kind = 1, Name = 'Lobby chime' WHERE KZId = 1 AND EVNo = 3;"
    "UPDATE pri_tbl SET Pri = 70 WHERE KZId = 1 AND EVNo = 3;"
    // The two emergency RMs that share 32 under the other rule; a business RM moved.
    "UPDATE pri_tbl SET PriStyle = 1 WHERE KZId = 1 AND Pri = 32 AND RMNo = 1;"
    "UPDATE pri_tbl SET Pri = 170 WHERE KZId = 2 AND KZSlotNo = 2 AND RMNo = 1;"
    // A key made a Talk key; a voice monitor key given another zone.
    "UPDATE rmsw_tbl SET Function = 17, BasePtnID = 0, TalkSwType = 1, Timeout = 5 "
    "WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 1 AND SWNo = 2;"
    "UPDATE rmsw_tbl SET SFId = 2, SFSlotNo = 2 "
    "WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 1 AND SWNo = 3;"
    // An input given another purpose, one its fault check, one another output, one another
    // zone.
    "UPDATE cin_tbl SET Function = 1, BasePtnID = 0, IntPtnID = 1, Name = 'Gate' "
    "WHERE KZId = 1 AND SFId = 0 AND TermNo = 1;"
    "UPDATE cin_tbl SET CinFaultCheck = 1 WHERE KZId = 1 AND SFId = 0 AND TermNo = 2;"
    "UPDATE cin_tbl SET CoutTermNo = 2 WHERE KZId = 1 AND SFId = 0 AND TermNo = 3;"
    "UPDATE cin_tbl SET Monitor_SFID = 2, Monitor_SFSlotNo = 1 "
    "WHERE KZId = 1 AND SFId = 0 AND TermNo = 4;";

using TakeRmRunTest = TakeRunFixture;

}  // namespace

// --take B A writes B's settings of the family into A: it prints each difference as --compare
// printed it, A then differs from B in the names alone and passes the check.
TEST_F(TakeRmRunTest, TakeWritesTheFamilyAsItsWindowsDo) {
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    gsb_ExecRaw(a, kBoth);
    gsb_ExecRaw(b, std::string(kBoth) + kOther);
    const typProgramOutput before = Compare(a, b);
    ASSERT_EQ(before.ExitCode, 1) << before.Err;
    // The names differ too, under the EV message's and the input's own captions.
    QStringList settings = gfn_TakeRunLines(before.Out);
    const QStringList names =
        settings.filter(QRegularExpression(R"(\| (EV message name|Name) \|)"));
    ASSERT_EQ(names.size(), 2) << before.Out;
    settings.removeIf([&](const QString& line) { return names.contains(line); });

    const typProgramOutput take = Take(b, a);
    EXPECT_EQ(take.ExitCode, 0) << take.Err;
    EXPECT_EQ(take.Err, "");
    EXPECT_EQ(gfn_TakeRunLines(take.Out), settings);
    // The message given its first kind takes B's name with it; the input, in use before,
    // keeps its own.
    const typProgramOutput after = Compare(a, b);
    EXPECT_EQ(gfn_TakeRunLines(after.Out), names.filter("| Name |")) << "only a name differs";
    EXPECT_EQ(Run({"--check", QString::fromStdString(a)}).ExitCode, 0);
}

// What the windows would not take refuses the whole take, each difference named with its
// window, and A keeps its bytes: a key and an input referring to patterns neither file uses
// (which their lists do not offer), and an RM's device the window does not offer its unit.
TEST_F(TakeRmRunTest, TakeRefusesWhatTheWindowsWouldNotOffer) {
    const struct {
        const char* What;
        const char* Sql;
        const char* Refused;  // in the line of the difference refused
    } cases[] = {
        {"a key's pattern not in use",
         "UPDATE rmsw_tbl SET BasePtnID = 2 "
         "WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 1 AND SWNo = 2;",
         "| Base pattern | 1 \"BASEPTN-1\" → 2 — "},
        {"an input's pattern not in use",
         "UPDATE cin_tbl SET Function = 1, BasePtnID = 0, IntPtnID = 2 "
         "WHERE KZId = 1 AND SFId = 0 AND TermNo = 1;",
         "| Interrupt Broadcast Pattern | (not shown) → 2 — "},
        {"an FM-6400 on a KZ unit other than 1",
         "UPDATE rm_tbl SET Device = 1, Kind = 1, MicCheck = 1 "
         "WHERE KZId = 2 AND KZSlotNo = 1 AND RMNo = 1;",
         "| Device | RM-6400 → FM-6400 — "},
    };
    const std::string a = Sample("a.md2");
    gsb_ExecRaw(a, kBoth);
    const std::string bytes = TempFolder::ReadAll(a);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string b = Sample("b" + std::to_string(++n) + ".md2");
        gsb_ExecRaw(b, std::string(kBoth) + c.Sql);
        const typProgramOutput take = Take(b, a);
        EXPECT_EQ(take.ExitCode, 2) << take.Out;
        EXPECT_EQ(take.Out, "");
        EXPECT_NE(take.Err.find(c.Refused), std::string::npos) << take.Err;
        EXPECT_EQ(TempFolder::ReadAll(a), bytes);
    }
}
