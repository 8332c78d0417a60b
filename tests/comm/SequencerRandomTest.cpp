// Arbitrary unit replies, seeded: every operation ends with a code, nothing hangs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "SeqFixture.h"
#include "UnitBytesRun.h"
#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "support/Corpus.h"

namespace {

TEST_F(SeqTest, RandomRepliesAlwaysEndTheOperationWithACode) {
    std::mt19937 rng(20261212);
    const uint8_t kinds[] = {kCommFirmware, kCommReadClock, kCommSetClock, kCommGetLog,
                             kCommSvIni,    kCommCnfgChk,   kCommGenChk};
    int ends = 0;
    for (int run = 0; run < 60; ++run) {
        unit.Replace.clear();
        // One text of the opening or the operation gets an arbitrary reply.
        const std::vector<Bytes> keys = {{'P'},  {' ', '/'}, {'C'},  {'W'}, {0x20, 0x3F},
                                         {0x21}, {0x40},     {0xA0}, {0xA1}};
        Bytes reply(rng() % 24);
        for (auto& b : reply)
            b = static_cast<uint8_t>(rng() % 4 == 0 ? rng() % 4 : rng());
        const Bytes& key = keys[rng() % keys.size()];
        unit.Replace.push_back({key, reply});
        g_SendTimeText = "20240517143000";
        unit.Mode = 1;
        unit.SvIniStates = {Bytes(8, 2)};
        unit.CnfgPayload.assign(35 + 21 * 8 - 2, 0);
        const uint8_t kind = kinds[rng() % std::size(kinds)];
        const size_t boxesBefore = Presenter.Boxes.size();
        ASSERT_TRUE(Run(kind, 600'000'000))
            << "run " << run << " kind " << int(kind) << " key " << int(key[0]) << " state "
            << int(g_CommState) << " reply size " << reply.size();
        EXPECT_EQ(g_CommState, 1);
        // Each end shows one box, the text of its result; a started general check none.
        if (g_CommResult == kCommGenChkStarted) {
            EXPECT_EQ(Presenter.Boxes.size(), boxesBefore) << "run " << run;
        } else {
            ASSERT_EQ(Presenter.Boxes.size(), boxesBefore + 1) << "run " << run;
            EXPECT_EQ(
                Presenter.Boxes.back().Text.rfind("msg" + std::to_string(g_CommResult) + "[", 0),
                0U)
                << Presenter.Boxes.back().Text;
        }
        ++ends;
    }
    EXPECT_EQ(ends, 60);
}

// One run for the tests of arbitrary unit bytes: its set-up fills a project and downloads it.
class UnitBytesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_Run = new UnitBytesRun();
        s_Run->Start();
    }
    static void TearDownTestSuite() {
        s_Run->Stop();
        delete s_Run;
        s_Run = nullptr;
    }
    static UnitBytesRun* s_Run;
};
UnitBytesRun* UnitBytesTest::s_Run = nullptr;

// Seeded arbitrary bytes from the unit's side, in chunks at arbitrary moments or as edits of
// well-made reply texts, into every receive state and reply parser of every operation: each
// operation still ends with a code, and a failed upload leaves its file as it was.
TEST_F(UnitBytesTest, ArbitraryUnitBytesNeverKeepAnOperationRunning) {
    UnitBytesRun& run = *s_Run;
    std::mt19937 rng(20261213);
    for (int n = 0; n < 300; ++n) {
        std::vector<uint8_t> input(1 + rng() % 300);
        for (auto& b : input) {
            // Control bytes often, so that frames start and end at random.
            const uint8_t controls[] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x15};
            b = rng() % 3 == 0 ? controls[rng() % std::size(controls)]
                               : static_cast<uint8_t>(rng());
        }
        ASSERT_TRUE(run.Feed(input.data(), input.size()))
            << "input " << n << " state " << int(g_CommState) << " kind " << int(g_CommKind);
    }
}

// Text mode edits the texts inside well-made frames: an upload without edits reads the whole
// project; a reply cut short in the middle of it fails the upload, and the file stays as it
// was (the run checks that).
TEST_F(UnitBytesTest, TextEditsReachTheUploadParsers) {
    UnitBytesRun& run = *s_Run;
    const uint8_t upload = 0x80 | 8;
    const std::vector<uint8_t> plain = {upload};
    ASSERT_TRUE(run.Feed(plain.data(), plain.size()));
    EXPECT_EQ(g_CommResult, 0);
    // Twelve replies left as they are, then the next one cut to a single byte.
    const std::vector<uint8_t> cut = {upload, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0};
    ASSERT_TRUE(run.Feed(cut.data(), cut.size()));
    EXPECT_NE(g_CommResult, 0);
}

// A result frame that says an SF unit is still busy, and then nothing from the unit: the PC
// waits for the next frame as long as the dialog lets it (a unit may take minutes), and the
// dialog's time-out ends the run with code 3 and its message.
TEST_F(UnitBytesTest, ASupervisionInitialiseTheUnitLeavesUnfinishedEndsAtItsTimeOut) {
    UnitBytesRun& run = *s_Run;
    // Text mode, kind 4 (the supervision initialisation); its one result frame gets SF unit 3
    // busy.
    const std::vector<uint8_t> busy = {0x80 | 4, 0x01, 0x02, 0x01};
    ASSERT_TRUE(run.Feed(busy.data(), busy.size()));
    EXPECT_EQ(g_CommResult, 3);
}

// The seed inputs of the fuzz target, the inputs it once stopped on among them.
TEST_F(UnitBytesTest, TheFuzzSeedsEndEveryOperation) {
    const auto corpus = gfn_ReadCorpus(TERON_FUZZ_CORPUS "/unit_bytes");
    ASSERT_FALSE(corpus.empty());
    UnitBytesRun& run = *s_Run;
    for (const auto& [name, bytes] : corpus) {
        ASSERT_TRUE(run.Feed(bytes.data(), bytes.size()))
            << name << " state " << int(g_CommState) << " kind " << int(g_CommKind);
    }
}

}  // namespace
