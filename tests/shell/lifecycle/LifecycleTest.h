#pragma once
// A program folder with a small master database and a new project file open in g_ProjectDb,
// a recording progress sink, and SQL helpers to look at what the project holds.
#include <cstdint>
#include <string>
#include <vector>

#include "support/DataTest.h"

// Every progress call of owner 2.
class RecordingProgress : public IProgressSink {
  public:
    void Start(int32_t total, int16_t ownerId, int16_t, int16_t stepMode) override {
        Totals.push_back(total);
        Owner = ownerId;
        StepMode = stepMode;
    }
    void Update(int32_t steps, int16_t ownerId, int16_t) override {
        if (ownerId == Owner) {
            Advances.push_back(steps);
        }
    }
    void End(int16_t) override { ++Ends; }
    int32_t Advanced() const {
        int32_t n = 0;
        for (const int32_t a : Advances) {
            n += a;
        }
        return n;
    }
    std::vector<int32_t> Totals;
    std::vector<int32_t> Advances;
    int16_t Owner = -1;
    int16_t StepMode = -1;
    int32_t Ends = 0;
};

class LifecycleTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the project and opens a new empty one; the recordings start over.
    void NewProjectFile();

    static int64_t Int(const std::string& sql);
    static std::string Rows(const std::string& sql);
    static void Exec(const std::string& sql);
    // Every row of every table, to show that a failed write left the file as it was.
    static std::string Dump();
    std::vector<std::string> LogLines() const;

    RecordingProgress Recorded;

  private:
    int m_Files = 0;
};
