// Project files from arbitrary bytes through File, Open, the table readers and two compound
// edits (ProjectFileRun.h): the fuzz target's seeds, and seeded edits of a sample project.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "ProjectFileRun.h"
#include "support/Corpus.h"
#include "ui/QtTestApp.h"

namespace {

TEST(ProjectFileFuzzTest, TheFuzzSeedsAreRefusedOrOpenedAndEditedWhole) {
    const auto corpus = gfn_ReadCorpus(TERON_FUZZ_CORPUS "/project_file");
    ASSERT_FALSE(corpus.empty());
    gfn_TestApp();
    ProjectFileRun run;
    for (const auto& [name, bytes] : corpus) {
        EXPECT_TRUE(run.Feed(bytes.data(), bytes.size())) << name << ": " << run.Finding;
    }
    // The seeds reach both ends: files refused, and files opened and edited.
    EXPECT_GT(run.Refused, 0);
    EXPECT_GT(run.Opened, 0);
    EXPECT_GT(run.EditsWritten, 0);
}

// Short edit lists on the sample: most files stay usable enough to open, so the readers and
// the edits meet odd values, missing rows and extra ones.
TEST(ProjectFileFuzzTest, SeededEditsOfASampleAreRefusedOrOpenedAndEditedWhole) {
    gfn_TestApp();
    ProjectFileRun run;
    std::mt19937 rng(20261212);
    for (int n = 0; n < 120; ++n) {
        std::vector<uint8_t> input(1 + rng() % 24);
        for (auto& b : input) {
            b = static_cast<uint8_t>(rng());
        }
        input[0] |= 1;
        ASSERT_TRUE(run.Feed(input.data(), input.size())) << "input " << n << ": " << run.Finding;
    }
    EXPECT_GT(run.Opened, 0);
    EXPECT_GT(run.EditsWritten, 0);
    std::cout << run.Refused << " refused, " << run.Opened << " opened, " << run.EditsWritten
              << " edits written, " << run.EditsRefused << " edits not made\n";
    for (const std::string& where : run.ValueFailures) {
        std::cout << "odd value reported by " << where << "\n";
    }
}

}  // namespace
