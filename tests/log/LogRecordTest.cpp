// History-log records from arbitrary bytes, from the unit and from a project file, through the
// log read's parser, the log table and the viewer's decoder (LogRecordRun.h).
#include <gtest/gtest.h>

#include <random>

#include "LogRecordRun.h"
#include "support/Corpus.h"

namespace {

TEST(LogRecordTest, TheFuzzSeedsReadBackAndDecode) {
    const auto corpus = gfn_ReadCorpus(TERON_FUZZ_CORPUS "/log_record");
    ASSERT_FALSE(corpus.empty());
    LogRecordRun run;
    run.Start();
    for (const auto& [name, bytes] : corpus) {
        EXPECT_TRUE(run.Feed(bytes.data(), bytes.size())) << name;
    }
    run.Stop();
}

// Mostly texts of a record's length, so that the parser takes them; every detail code and
// argument the unit may send.
TEST(LogRecordTest, SeededRecordsReadBackAndDecode) {
    LogRecordRun run;
    run.Start();
    std::mt19937 rng(20261214);
    for (int n = 0; n < 400; ++n) {
        const size_t size = rng() % 4 == 0 ? rng() % 40 : 19;
        std::vector<uint8_t> input(size);
        for (auto& b : input) {
            b = static_cast<uint8_t>(rng());
        }
        if (size == 19 && rng() % 2 == 0) {
            input[0] &= 0xFE;
        }
        ASSERT_TRUE(run.Feed(input.data(), input.size())) << "input " << n;
    }
    run.Stop();
}

}  // namespace
