#pragma once
// The history log's tests: the log text lists as "<list:position>" texts in the small master
// database, and a small project in memory (name lists and topology) for the name lookups.
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"
#include "support/DataTest.h"

// The row counts of lists 0 to 18 the fixture writes: list 6 has four rows, list 11 three.
std::vector<int> gfn_LogListCounts();
// Creates PrintInf in the master file (closed) with rows "<k:p>" for list k (InfKind k + 1).
void gsb_WriteLogTexts(const std::string& masterPath, const std::vector<int>& counts);
// Messages of the viewer (21/0 to 21/3) and of the reports (32/0, 32/1).
std::vector<MsgRow> gfn_LogMessages();

// KZ unit 1 "Main"; RMs of unit 1 "Desk", "", "Lobby" (an RM of unit 2 between them); music
// source of unit 1 slot 3 "Radio"; control inputs "Door", "", "Fire"; amplifiers "Amp1" to
// "Amp80", the second without a name; SF units 1 "Front" (standby "Spare A"), 2 "Back"
// ("Spare B"), 3 without a name (standby not used).
void gsb_SetLogProject();
void gsb_ClearLogProject();

// The small master database with the log messages and the "<k:p>" lists, and the small
// project in memory.
class LogTextTest : public DataTest {
  protected:
    std::vector<MsgRow> Messages() override;
    void SetUp() override;
    void TearDown() override;
    // Writes the lists with these counts into the master database and loads them.
    int16_t Load(const std::vector<int>& counts = gfn_LogListCounts());
};

// A record with its date, time, mode, kind and data bytes.
typLog gfn_LogRec(int32_t id, const std::string& date, const std::string& time, uint8_t mode,
                  uint8_t code, std::vector<uint8_t> data);
