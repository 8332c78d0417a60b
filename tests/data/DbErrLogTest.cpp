// The database error log: record layout byte for byte, sequence numbers, and logging that
// goes on past unreadable or awkward records.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "data/app/DbErrLog.h"
#include "platform/Clock.h"
#include "platform/LineBreaks.h"
#include "support/DataTest.h"
#include "support/ForkAlone.h"

namespace {

class FixedClock : public IClock {
  public:
    LocalDateTime Now() const override { return {2026, 3, 7, 9, 5, 2}; }
};

class DbErrLogTest : public DataTest {
  protected:
    std::vector<MsgRow> Messages() override {
        auto rows = StandardMessages();
        rows.push_back({99, 11, "Say \"no\"\nnow//second line", 0, 0});
        // The error log's messages and the words they take.
        rows.push_back({0, 132, "The error log ** is **, not a file.", 2, 0});
        rows.push_back({0, 133, "The error log ** cannot be written: **", 2, 0});
        rows.push_back({0, 144, "a folder", 0, 0});
        rows.push_back({0, 145, "a pipe", 0, 0});
        return rows;
    }
    void SetUp() override {
        DataTest::SetUp();
        gsb_SetClock(&Clock);
        Log = Folder.File("Teron.log");
    }
    void TearDown() override {
        gsb_SetClock(nullptr);
        DataTest::TearDown();
    }
    void Report(int16_t msgNo, int16_t dlg, int32_t k1, int32_t k2) {
        int16_t flag = 1;
        gsb_CtrlDBErr(flag, msgNo, dlg, k1, k2);
        EXPECT_EQ(flag, 1);
    }

    FixedClock Clock;
    std::string Log;
};

TEST_F(DbErrLogTest, RecordsAreWrittenByteForByte) {
    Report(10, 16, 1, 0);
    Report(55, 3, -7, -2147483647);  // a message the table does not hold
    EXPECT_EQ(TempFolder::ReadAll(Log),
              "1,\"2026/03/07 09:05:02\",\"Writing failed.\",16,1,0\r\n"
              "2,\"2026/03/07 09:05:02\",\"\",3,-7,-2147483647\r\n");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(DbErrLogTest, TheSequenceFollowsTheLastRecord) {
    struct Case {
        const char* Existing;
        const char* FirstField;
    };
    const Case cases[] = {
        {"", "1"},
        {"9,\"t\",\"m\",1,1,1\r\n7,\"t\",\"m\",1,1,1\r\n", "8"},
        // Records that cannot be read back are passed over.
        {"4,\"t\",\"m\",1,1,1\r\nnot a record\r\n\r\n", "5"},
        {"x,\"t\"\r\n", "1"},
        {"12,\"t\",\"m\",1,1,1", "13"},
    };
    for (const auto& c : cases) {
        TempFolder::WriteAll(Log, c.Existing);
        Report(10, 1, 2, 3);
        std::string all = TempFolder::ReadAll(Log);
        std::string last = all.substr(all.rfind('\n', all.size() - 2) + 1);
        if (all.find('\n') == all.size() - 1) {
            last = all;
        }
        EXPECT_EQ(last, std::string(c.FirstField) +
                            ",\"2026/03/07 09:05:02\",\"Writing failed.\",1,2,3\r\n")
            << c.Existing;
        EXPECT_TRUE(Presenter.Boxes.empty());
    }
}

TEST_F(DbErrLogTest, QuotesAndLineBreaksInAMessageKeepEveryRecordReadable) {
    Report(11, 1, 0, 0);
    Report(10, 2, 0, 0);
    EXPECT_EQ(TempFolder::ReadAll(Log),
              "1,\"2026/03/07 09:05:02\",\"Say \"\"no\"\" now\",1,0,0\r\n"
              "2,\"2026/03/07 09:05:02\",\"Writing failed.\",2,0,0\r\n");
}

// A log that cannot be written is told once in a run, however many failures go unrecorded.
TEST_F(DbErrLogTest, AnUnwritableLogIsToldOnce) {
    std::filesystem::create_directory(Log);  // a folder where the file should be
    Report(10, 1, 0, 0);
    Report(10, 2, 0, 0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text,
              "The error log " + gfn_PathInBox(Log) + " is a folder, not a file.");

    // A program folder that is a file: the log cannot be made in it, for the system's reason.
    const std::string notAFolder = Folder.File("not-a-folder");
    TempFolder::WriteAll(notAFolder, "");
    setenv("TERON_HOME", notAFolder.c_str(), 1);
    Report(10, 3, 0, 0);
    Report(10, 4, 0, 0);
    setenv("TERON_HOME", Folder.Path().c_str(), 1);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text, "The error log " + gfn_PathInBox(notAFolder + "/Teron.log") +
                                           " cannot be written: Not a directory");
}

// A pipe under the log's name, which nothing reads: a plain open for appending would wait for
// ever at the first logged error. The failure names it at once, and the pipe stays.
TEST_F(DbErrLogTest, APipeAsTheLogIsNamedNotWaitedOn) {
    ASSERT_EQ(mkfifo(Log.c_str(), 0600), 0);
    EXPECT_TRUE(gfn_EndsInTime([&] {
        Report(10, 1, 0, 0);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text,
                  "The error log " + gfn_PathInBox(Log) + " is a pipe, not a file.");
        EXPECT_EQ(gfn_NextDbErrSeq(Log), 1);
    }));
    EXPECT_TRUE(std::filesystem::is_fifo(Log));
}

}  // namespace
