#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "platform/ProgressSink.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

// Counts the progress steps of database work; the bar itself moves only for the owner it
// was started with (OwnerSteps of Total).
class CountingProgress : public IProgressSink {
  public:
    void Start(int32_t total, int16_t ownerId, int16_t, int16_t) override {
        Total = total;
        Owner = ownerId;
        OwnerSteps = 0;
    }
    void Update(int32_t steps, int16_t ownerId, int16_t captionIdx) override {
        Steps += steps;
        LastOwner = ownerId;
        LastCaption = captionIdx;
        if (ownerId == Owner) {
            OwnerSteps += steps;
        }
    }
    void End(int16_t) override {}
    int32_t Steps = 0;
    int16_t LastOwner = 0;
    int16_t LastCaption = -1;
    int32_t Total = -1;
    int16_t Owner = 0;
    int32_t OwnerSteps = 0;
};

// A program folder of its own, a recording presenter, a small master database with the
// messages the data layer shows, opened in g_MasterDb, and English columns. No project's units
// are in memory (the topology model) when a test starts. Everything is closed and reset
// afterwards.
class DataTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The messages of the small master database; a test may add rows before SetUp runs.
    static std::vector<MsgRow> StandardMessages();
    virtual std::vector<MsgRow> Messages() { return StandardMessages(); }

    TempFolder Folder;
    RecordingPresenter Presenter;
    CountingProgress Progress;
};
