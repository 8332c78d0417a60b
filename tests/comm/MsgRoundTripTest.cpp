// The round trip: project A, built through the model's own edits with rows of every
// configuration kind, is downloaded to the simulated unit and uploaded into the empty
// project B that the new-project command makes for an upload; then every table of B must
// equal A's, but for the columns listed below, each with the reason it cannot travel. The
// loopback of a comparison with the unit (CommLoopback.h) must give what that upload gives.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "MsgFixture.h"
#include "SeqFixture.h"
#include "comm/CommEnd.h"
#include "comm/CommKinds.h"
#include "comm/CommLoopback.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/sim/SimKinds.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/ProjectFileCheck.h"
#include "data/tables/AmpZoneTables.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "support/ProjectSnapshot.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Exempt {
    const char* Table;
    const char* Column;  // a column, "Zone*" a run of columns, "+rows" rows only in B
    const char* Keys;    // the rows it covers: keys that begin so ("" every row)
    const char* Reason;
    int Variants = 7;  // the firmware variants it holds in, one bit each
};

// clang-format off
const Exempt kExempt[] = {
    {"kz_tbl", "Name", "", "the upload names the unit after its model"},
    {"kz_tbl", "LockOut", "", "never travels"},
    {"kzslot_tbl", "Name", "", "the upload names a slot after its module"},
    {"kzslot_tbl", "InitVol", "", "never travels"},
    {"music_tbl", "Name", "", "default name Ain- and the slot"},
    {"music_tbl", "InitVol", "", "never travels"},
    {"rm_tbl", "Name", "", "default name RM- and the ordinal"},
    {"rm_tbl", "Compressor", "", "never travels"},
    {"rm_tbl", "Password", "", "only four digits 1 to 5 come back"},
    {"rmsw_tbl", "Name", "", "default names; a key of function 0 comes back unnamed"},
    {"rmsw_tbl", "Pulse_Level", "", "never travels"},
    {"evmsg_tbl", "Name", "", "named by the caption of its kind"},
    {"sf_tbl", "Name", "", "default name SF- and the number"},
    {"sfslot_tbl", "Name", "", "the upload names a slot after its module"},
    {"amp_tbl", "Name", "", "named Zone- and the amplifier number"},
    {"ss_tbl", "Name", "", "named SS- and the amplifier number"},
    {"zone_tbl", "Name", "", "named Zone- and the amplifier number"},
    {"cin_tbl", "Name", "", "named Cin- and the number the unit sends"},
    {"cout_tbl", "Name", "", "named Cout- and the number the unit sends"},
    {"svfact_tbl", "Name", "", "an uploaded pattern in use is named SAVPF- and its number"},
    {"sfslot_tbl", "Module", "1/2/", "an amplifier module of kind 10 comes back as kind 2"},
    {"music_tbl", "Zone*", "1/3/", "a source of slot kind 9 sends no zones"},
    {"music_tbl", "Cout*", "1/3/", "a source of slot kind 9 sends no control outputs"},
    {"evmsg_tbl", "+rows", "", "the EV reply stores all sixteen messages, whatever the option"},
    {"pri_tbl", "+rows", "1/0/0/", "... and their priority rows"},
    {"pri_tbl", "Pri", "1/0/0/", "an EV message of kind 0 travels without its priority"},
    {"pri_tbl", "PriStyle", "1/0/0/", "an EV message of kind 0 travels without its priority"},
    {"rmsw_tbl", "Function", "1/1/1/6/", "variant 2 sends a password-lock key as no function", 4},
    {"rmsw_tbl", "TimeoutPass", "1/1/1/6/", "... and so nothing of it comes back", 4},
    {"svfact_tbl", "ExtFaultCin*", "", "variant 2 carries no external fault inputs", 4},
};
// clang-format on

bool IsExempt(const std::string& table, const std::string& key, const std::string& column) {
    for (const Exempt& e : kExempt) {
        if ((e.Variants >> g_FwVariant & 1) == 0) {
            continue;
        }
        const std::string c = e.Column;
        const bool columnMatch =
            c.ends_with('*') ? column.starts_with(c.substr(0, c.size() - 1)) : column == c;
        if (table == e.Table && columnMatch && key.starts_with(e.Keys)) {
            return true;
        }
    }
    return false;
}

class MsgRoundTripTest : public SeqTest, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    std::vector<MsgRow> Messages() override { return SeqTest::Messages(); }
    void SetUp() override {
        SeqTest::SetUp();
        g_ProjectDb.CloseDB();
        g_MasterDb.CloseDB();
        gsb_WriteEvCaptions(Folder.File("Teron.mdb"));
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    }
    void SetVariant(int variant) {
        static constexpr uint8_t kMinor[] = {80, 70, 60};
        unit.Major = 2;
        unit.Minor = kMinor[variant];
    }
};

TEST_P(MsgRoundTripTest, DownloadThenUploadGivesTheSameProject) {
    const auto [variant, evOption] = GetParam();
    SetVariant(variant);
    gsb_NewUploadTarget(Folder.File("a.md2"));
    gsb_FillMsgProject(evOption);
    const std::string before = gfn_ProjectDump();
    ASSERT_TRUE(Run(kCommDownload));
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(gfn_ProjectDump(), before) << "a download changes nothing";
    const auto a = gfn_ProjectSnapshot();
    g_ProjectDb.CloseDB();
    gsb_NewUploadTarget(Folder.File("b.md2"));
    ASSERT_TRUE(Run(kCommUpload));
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    const auto diff = gfn_SnapshotDifferences(a, gfn_ProjectSnapshot(), IsExempt);
    EXPECT_TRUE(diff.empty()) << gfn_DifferencesText(diff);
    EXPECT_THAT(Shown(), ElementsAre("msg0[2]", "msg0[3]"));
}

TEST_F(MsgRoundTripTest, InitialVolumesAndOneEqualiserTravelOnTheirOwn) {
    SetVariant(0);
    gsb_NewUploadTarget(Folder.File("a.md2"));
    gsb_FillMsgProject(1);
    ASSERT_TRUE(Run(kCommInitVol));
    ASSERT_EQ(g_CommResult, 0);
    ASSERT_EQ(unit.Records[0x25].size(), 1U);
    EXPECT_EQ(unit.Records[0x25][0].size(), 91U);
    EXPECT_EQ(unit.Records[0x25][0][0], 21);  // input 1 at -21
    EXPECT_TRUE(unit.Records[0x29].empty());
    // The EQ of the first amplifier; the second has none, so nothing can be sent.
    g_EqSendRow = 1;
    ASSERT_TRUE(Run(kCommEq));
    ASSERT_EQ(g_CommResult, 0);
    ASSERT_EQ(unit.Records[0x29].size(), 1U);
    EXPECT_EQ(gfn_Hex(unit.Records[0x29].begin()->second), "01 01 06 0E 09 00 02 00 00 00 03");
    g_EqSendRow = 2;
    ASSERT_TRUE(Run(kCommEq));
    EXPECT_EQ(g_CommResult, 12);
    EXPECT_THAT(Shown(), ElementsAre("msg0[4]", "msg0[5]", "msg12[]"));
}

TEST_F(MsgRoundTripTest, ADayProgramTooLongForAFrameEndsTheDownloadUnsent) {
    SetVariant(0);
    gsb_NewUploadTarget(Folder.File("a.md2"));
    gsb_FillMsgProject(1);
    // Every byte 16 of a text travels doubled: sixteen such events overflow the frame.
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=6, StrTime='1616', EndTime='1616', "
        "VolWidth=16, VolPtnID=16 WHERE DayProgramID=2 AND Id<=16");
    ASSERT_TRUE(Run(kCommDownload));
    EXPECT_EQ(g_CommResult, 12);
    EXPECT_TRUE(unit.Records[0x2A].empty());
    // The frame builder reports the text it cannot frame; the operation ends with 12.
    EXPECT_THAT(Shown(), ElementsAre(HasSubstr("Failure in Set_SndData"), "msg12[]"));
}

// The kinds an upload of EV option 3 asks for, by old code.
constexpr uint8_t kUploadKinds[] = {0x20, 0x21, 0x3C, 0x22, 0x23, 0x24, 0x25, 0x26,
                                    0x27, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x32, 0x33,
                                    0x34, 0x35, 0x36, 0x37, 0x39, 0x3A, 0x3B, 0x4B};

// A fault in the reply to the first request of one kind leaves B exactly as it was, and the
// upload can be run again into the same file.
TEST_F(MsgRoundTripTest, AFaultyReplyAtAnyKindLeavesTheFileAsItWas) {
    SetVariant(0);
    gsb_NewUploadTarget(Folder.File("a.md2"));
    gsb_FillMsgProject(3);
    ASSERT_TRUE(Run(kCommDownload));
    ASSERT_EQ(g_CommResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[2]"));
    g_ProjectDb.CloseDB();
    int file = 0;
    // Each upload ends with exactly one box: the text of its result.
    const auto endsWith = [this](const std::string& text) {
        const size_t before = Presenter.Boxes.size();
        ASSERT_TRUE(Run(kCommUpload));
        ASSERT_EQ(Presenter.Boxes.size(), before + 1);
        EXPECT_EQ(Presenter.Boxes.back().Text,
                  text.empty() ? "msg" + std::to_string(g_CommResult) + "[]" : text);
    };
    for (uint8_t old : kUploadKinds) {
        const typSimKind* kind = nullptr;
        for (uint8_t code : {old, static_cast<uint8_t>(old + 0x40)}) {
            kind = kind != nullptr ? kind : gfn_SimKindOf(code, 0);
        }
        ASSERT_NE(kind, nullptr);
        Bytes request = {0x20, gfn_SimCode(*kind, 0)};
        for (uint8_t b : kind->Key == enmSimKey::Single  ? Bytes{}
                         : kind->Key == enmSimKey::Byte0 ? Bytes{1}
                         : kind->Key == enmSimKey::Word0 ? Bytes{0, 1}
                                                         : Bytes{1, 1}) {
            request.push_back(b);
        }
        const Bytes real = unit.Answer(request);
        Bytes wrong = real;
        wrong[kind->Key == enmSimKey::Word0 ? 3 : 2] = 99;
        const Bytes shorter(real.begin(), real.end() - 1);
        struct Fault {
            const char* Name;
            Bytes Reply;
            bool Retry;
        };
        std::vector<Fault> faults = {{"refusal", {0x00, 0x00}, true}, {"short", shorter, false}};
        // A kind of one record carries no number, but for the KZ unit's.
        if (kind->Key != enmSimKey::Single || old == 0x20) {
            faults.push_back({"wrong number", wrong, false});
        }
        for (const Fault& f : faults) {
            SCOPED_TRACE(std::to_string(old) + " " + f.Name);
            g_ProjectDb.CloseDB();
            gsb_NewUploadTarget(Folder.File("b" + std::to_string(++file) + ".md2"));
            const std::string before = gfn_ProjectDump();
            unit.Replace = {{request, f.Reply}};
            endsWith("");
            EXPECT_NE(g_CommResult, 0);
            EXPECT_EQ(gfn_ProjectDump(), before);
            unit.Replace.clear();
            if (f.Retry) {
                endsWith("msg0[3]");
                EXPECT_EQ(g_CommResult, 0);
            }
        }
    }
}

// The zone map of zones 1 to zones as SQL terms, one per field (Zone1 to Zone13), joined by
// separator: ", " to set it, " AND " to test for it.
std::string fn_EveryZone(int64_t zones, const char* separator) {
    std::string terms;
    for (int k = 1; k <= 13; ++k) {
        const int64_t in = std::clamp<int64_t>(zones - 8 * (k - 1), 0, 8);
        terms += (k == 1 ? "" : separator) + std::string("Zone") + std::to_string(k) + "=" +
                 std::to_string((1 << in) - 1);
    }
    return terms;
}

// The unit keeps the zone maps the PC sent it, but an upload makes one zone for each amplifier
// the unit reports: an amplifier of four zones (kind 4) comes back as none. The uploaded
// project's maps keep only the zones it has, whatever its operating type, so the file passes
// the open check.
TEST_F(MsgRoundTripTest, AnUploadKeepsItsZoneMapsWithinTheZonesItMade) {
    SetVariant(0);
    for (const int runType : {0, 1}) {
        SCOPED_TRACE("RunType " + std::to_string(runType));
        Presenter.Boxes.clear();
        gsb_NewUploadTarget(Folder.File("a" + std::to_string(runType) + ".md2"));
        gsb_FillMsgProject(1);
        typAmp amp;
        gsb_InitAmp(amp);
        amp.SFId = 2;
        amp.SFSlotNo = 1;
        ASSERT_EQ(fnc_AmpAdd(amp, 4, 4), 0);
        const int64_t sent = gfn_ProjectInt("SELECT COUNT(*) FROM zone_tbl");
        gsb_ProjectExec("UPDATE system_tbl SET RunType=" + std::to_string(runType));
        gsb_ProjectExec("UPDATE intptn_tbl SET Use=1, " + fn_EveryZone(sent, ", ") +
                        " WHERE KZId=1 AND IntPtnID=1");
        ASSERT_TRUE(Run(kCommDownload));
        ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
        g_ProjectDb.CloseDB();
        const std::string b = Folder.File("b" + std::to_string(runType) + ".md2");
        gsb_NewUploadTarget(b);
        ASSERT_TRUE(Run(kCommUpload));
        ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
        EXPECT_THAT(Shown(), ElementsAre("msg0[2]", "msg0[3]"));
        EXPECT_EQ(gfn_ProjectInt("SELECT RunType FROM system_tbl"), runType);
        const int64_t made = gfn_ProjectInt("SELECT COUNT(*) FROM zone_tbl");
        ASSERT_EQ(made, sent - 4);
        EXPECT_EQ(gfn_ProjectText("SELECT " + fn_EveryZone(made, " AND ") +
                                  " FROM intptn_tbl WHERE KZId=1 AND IntPtnID=1"),
                  "1");
        g_ProjectDb.CloseDB();
        const typProjectFileVerdict verdict = gfn_ExamineProjectFile(b);
        EXPECT_EQ(verdict.Kind, enmProjectFileKind::Current) << verdict.Reason;
    }
}

// The number a control input of an SF slot travels under: its row among every input, from 1.
uint8_t fn_CinNo(int32_t SFId, int32_t SFSlotNo, int32_t TermNo) {
    std::vector<typCIn> rows;
    gfn_CtrInSelectRs(1, 0, 0, rows, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].SFId == SFId && rows[i].SFSlotNo == SFSlotNo && rows[i].TermNo == TermNo) {
            return static_cast<uint8_t>(i + 1);
        }
    }
    return 0;
}

// The number an amplifier travels under in its equaliser record.
uint8_t fn_AmpNo(int32_t SFId, int32_t SFSlotNo) {
    std::vector<typAmp> amps;
    const int16_t n = gfn_AmpSelectRs(0, 0, amps, 0);
    return static_cast<uint8_t>(gfn_GetAmpNoEX(amps, n, SFId, SFSlotNo, 0));
}

// A data record the unit refuses ends the download with message 19, which names the record:
// its data kind, unit and slot, and a control input's input.
struct RefusedRecord {
    const char* Name;
    // The start of the record's text (new codes of variant 0).
    Bytes (*Key)();
    const char* Place;
};

const RefusedRecord kRefusedRecords[] = {
    {"KzSlot",
     [] {
         return Bytes{'!', 0x61, 3};
     },
     "KZ slots, KZ unit 1, slot 3"},
    {"SfUnit",
     [] {
         return Bytes{'!', 0x7C, 2, 1};
     },
     "SF units, KZ unit 1, SF unit 2"},
    {"ControlInputOfTheKzUnit",
     [] {
         return Bytes{'!', 0x64, fn_CinNo(0, 0, 5)};
     },
     "Control inputs, KZ unit 1, input 5"},
    {"ControlInputOfAnSfSlot",
     [] {
         return Bytes{'!', 0x64, fn_CinNo(1, 4, 3)};
     },
     "Control inputs, KZ unit 1, SF unit 1, slot 4, input 3"},
    // Stored and numbered among KZ unit 1's inputs, but its SF unit hangs on KZ unit 2.
    {"ControlInputOfAnSfUnitOfKzUnitTwo",
     [] {
         return Bytes{'!', 0x64, fn_CinNo(4, 9, 2)};
     },
     "Control inputs, KZ unit 2, SF unit 4, slot 9, input 2"},
    {"EqualiserOfAnSfUnitOfKzUnitTwo",
     [] {
         return Bytes{'!', 0x69, fn_AmpNo(4, 1)};
     },
     "Equalisers, KZ unit 2, SF unit 4, slot 1"},
};

class RefusedRecordTest : public MsgRoundTripTest {
  protected:
    void SetUp() override {
        MsgRoundTripTest::SetUp();
        // The names of the data kinds, as the delivered master database gives them.
        g_MasterDb.CloseDB();
        gsb_ExecRaw(Folder.File("Teron.mdb"),
                    "CREATE TABLE IF NOT EXISTS CommInf (InfNo LONG, InfDatNo LONG, Dat_Jap TEXT, "
                    "Dat_Eng TEXT, Dat_Ger TEXT, Dat_Fra TEXT, Dat_Other TEXT);"
                    "INSERT INTO CommInf (InfNo, InfDatNo, Dat_Eng) VALUES (1, 97, 'KZ slots'), "
                    "(1, 124, 'SF units'), (1, 100, 'Control inputs'), "
                    "(1, 105, 'Equalisers');");
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    }
};

TEST_F(RefusedRecordTest, ARefusedRecordIsNamedByItsKindUnitAndSlot) {
    SetVariant(0);
    gsb_NewUploadTarget(Folder.File("a.md2"));
    gsb_FillMsgProject(1);
    // SF unit 4 on KZ unit 2, with an amplifier with an equaliser in slot 1 and a
    // control-input module in slot 9.
    ASSERT_EQ(fnc_KzAddNamed(gfn_NewKz(2)), 0);
    typSf sf;
    gsb_InitSF(sf, 4);
    sf.KZId = 2;
    ASSERT_EQ(fnc_SfAdd(sf), 0);
    typAmp amp;
    gsb_InitAmp(amp);
    amp.SFId = 4;
    amp.SFSlotNo = 1;
    amp.EQ = 1;
    ASSERT_EQ(fnc_AmpAdd(amp, 1, 2), 0);
    ASSERT_EQ(fnc_CtrInAdd(4, 9, 6), 0);
    ASSERT_EQ(gfn_ReadData(), 0);
    for (const RefusedRecord& r : kRefusedRecords) {
        SCOPED_TRACE(r.Name);
        Presenter.Boxes.clear();
        unit.Replace = {{r.Key(), {0x00, 0x00}}};
        ASSERT_TRUE(Run(kCommDownload));
        EXPECT_EQ(g_CommResult, 19);
        EXPECT_THAT(Shown(), ElementsAre(std::string("msg19[") + r.Place + "]"));
    }
    EXPECT_THAT(LogFile(), HasSubstr(std::string("log19:") + kRefusedRecords[0].Place + " ("));
}

INSTANTIATE_TEST_SUITE_P(VariantsAndEvOptions, MsgRoundTripTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 3},
                                           std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 3},
                                           std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 3}));

// The rows A holds beyond gsb_FillMsgProject that a download leaves out or the link never
// carries: a holiday and a day program not in use with settings of their own, Lock out on,
// and summer time off with dates of another day.
constexpr const char* kRowsNotSent =
    "UPDATE holidayprogram_tbl SET StrDate='20200102', EndDate='20200103', DayProgramID=2 "
    "WHERE Use=0;"
    "UPDATE timerevent_tbl SET Function=4, CoutPtnID=1, StrTime='0700', EndTime='0710' "
    "WHERE DayProgramID IN (SELECT DayProgramID FROM dayprogram_tbl WHERE Use=0);"
    "UPDATE kz_tbl SET LockOut=1;"
    "UPDATE system_tbl SET SmrTmEnabled=0, SmrTmStr='20200301020000', "
    "SmrTmEnd='20201025030000';";

// The loopback of a comparison with the unit against the simulated unit: project A, with
// rows of every configuration kind and rows not in use, is downloaded to the unit and uploaded
// into B over the line, and put through the loopback into C. C must hold exactly what B holds,
// in every table and column, for every firmware variant and EV option: the loopback answers
// each request as a unit answers it after that download. Neither half may change A, the link's
// state or anything it does not own, and a project a download cannot send fails as it would.
class CommLoopbackTest : public MsgRoundTripTest {
  protected:
    // Project A at name, open, with its model read.
    void MakeA(int evOption, const std::string& name = "a.md2") {
        gsb_NewUploadTarget(Folder.File(name));
        gsb_FillMsgProject(evOption);
        gsb_ProjectExec(kRowsNotSent);
        ASSERT_EQ(gfn_ReadData(), 0);
    }
    // With project A open: A downloaded to the unit and uploaded into B over the line, and put
    // through the loopback into C; B and C must hold the same in every table and column.
    void ExpectLoopbackIsUpload(uint8_t variant) {
        ASSERT_TRUE(Run(kCommDownload));
        ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
        const std::string a = gfn_ProjectDump();
        typLoopbackRecords records;
        ASSERT_EQ(gfn_LoopbackDownload(variant, records), 0);
        EXPECT_EQ(gfn_ProjectDump(), a) << "the loopback changes nothing of the project";
        // The unit kept every record the download sent it, each as the loopback keeps it.
        for (const auto& [code, held] : unit.Records) {
            ASSERT_TRUE(records.Records.contains(code)) << int(code);
            EXPECT_EQ(records.Records.at(code).size(), held.size()) << int(code);
        }
        g_ProjectDb.CloseDB();
        gsb_NewUploadTarget(Folder.File("b.md2"));
        ASSERT_TRUE(Run(kCommUpload));
        ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
        const typProjectSnapshot b = gfn_ProjectSnapshot();
        const typProjectSnapshot c = Into("c.md2", records);
        const auto diff = gfn_SnapshotDifferences(b, c, nullptr);
        EXPECT_TRUE(diff.empty()) << gfn_DifferencesText(diff);
        // The download's and the upload's own ends; the loopback shows nothing.
        EXPECT_THAT(Shown(), ::testing::ElementsAre("msg0[2]", "msg0[3]"));
    }
    // The records uploaded into a new upload file at name, left open.
    typProjectSnapshot Into(const std::string& name, const typLoopbackRecords& records) {
        g_ProjectDb.CloseDB();
        gsb_NewUploadTarget(Folder.File(name));
        std::string fault;
        EXPECT_EQ(gfn_LoopbackUpload(records, fault), 0) << fault;
        return gfn_ProjectSnapshot();
    }
};

TEST_P(CommLoopbackTest, TheLoopbackHoldsWhatAnUploadAfterTheDownloadHolds) {
    const auto [variant, evOption] = GetParam();
    SetVariant(variant);
    MakeA(evOption);
    ExpectLoopbackIsUpload(static_cast<uint8_t>(variant));
}

// The least project: KZ unit 1 and SF unit 1 without a module, so no amplifier and nothing in
// use that the download would send.
TEST_F(CommLoopbackTest, TheLoopbackOfTheLeastProjectIsItsUpload) {
    SetVariant(0);
    gsb_NewUploadTarget(Folder.File("a.md2"));
    ExpectLoopbackIsUpload(0);
}

INSTANTIATE_TEST_SUITE_P(VariantsAndEvOptions, CommLoopbackTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 3},
                                           std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 3},
                                           std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 3}));

// Neither half touches the state of the link or of an operation: what a half found there is
// there afterwards, however it ended, and a half asked while an operation runs does nothing.
TEST_F(CommLoopbackTest, TheLinkStateIsLeftAsItWas) {
    MakeA(1);
    g_FwVariant = 1;
    g_FCode = 0x5A;
    g_SCode = 0xA5;
    g_RecIdx = 7;
    g_RecCnt = 9;
    g_DayHalf = 2;
    g_ReqSCode = 0x33;
    g_CommProgress.total = 4321;
    g_CommSystem.BatIntvl = 77;
    gsb_ClrSndText();
    sb_SetDataB(0x42);
    const auto state = [] {
        return ::testing::PrintToString(std::vector<int64_t>{
            g_CommState, g_CommKind, g_CommUnitNo, g_FwVariant, g_FCode, g_SCode, g_RecIdx,
            g_RecCnt, g_DayHalf, g_ReqSCode, g_ReqRecNo, g_ReqRmNo, g_ReqSwNo, g_CommProgress.total,
            g_CommSystem.BatIntvl, g_SndTextLen, g_SndText[0], g_CommDlgLoaded});
    };
    const std::string before = state();
    typLoopbackRecords records;
    ASSERT_EQ(gfn_LoopbackDownload(0, records), 0);
    EXPECT_EQ(state(), before);
    g_ProjectDb.CloseDB();
    gsb_NewUploadTarget(Folder.File("c.md2"));
    std::string fault;
    ASSERT_EQ(gfn_LoopbackUpload(records, fault), 0) << fault;
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(link.Unit().Received.empty()) << "nothing went to the line";

    const std::string c = gfn_ProjectDump();
    const uint8_t running = g_CommState;
    g_CommState = 18;
    EXPECT_EQ(gfn_LoopbackDownload(0, records), kCommBusy);
    EXPECT_TRUE(records.Records.empty());
    g_CommState = running;
    ASSERT_EQ(gfn_LoopbackDownload(0, records), 0);
    g_CommState = 18;
    EXPECT_EQ(gfn_LoopbackUpload(records, fault), kCommBusy);
    g_CommState = running;
    EXPECT_EQ(gfn_ProjectDump(), c);
}

// A project whose download cannot be built fails as the download fails (12, a text too long
// for a frame) and gives no records; an upload refused on the way stores nothing.
TEST_F(CommLoopbackTest, WhatADownloadCannotSendOrAnUploadCannotStoreFails) {
    MakeA(1);
    // Every byte 16 of a text travels doubled: sixteen such events overflow the frame.
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=6, StrTime='1616', EndTime='1616', "
        "VolWidth=16, VolPtnID=16 WHERE DayProgramID=2 AND Id<=16");
    typLoopbackRecords records;
    EXPECT_EQ(gfn_LoopbackDownload(0, records), kCommSendFail);
    EXPECT_TRUE(records.Records.empty());
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());

    // An SF record that names no KZ unit of an installation is refused (203) by its parser.
    g_ProjectDb.CloseDB();
    MakeA(1, "a2.md2");
    ASSERT_EQ(gfn_LoopbackDownload(0, records), 0);
    ASSERT_FALSE(records.Records[0x3C].empty());
    records.Records[0x3C].front()[1] = 9;
    g_ProjectDb.CloseDB();
    gsb_NewUploadTarget(Folder.File("c.md2"));
    const std::string before = gfn_ProjectDump();
    std::string fault;
    EXPECT_EQ(gfn_LoopbackUpload(records, fault), kCommDbFail);
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    EXPECT_EQ(gfn_ProjectDump(), before);
}

}  // namespace
