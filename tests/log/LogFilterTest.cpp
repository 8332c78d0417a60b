// The WHERE text of every filter, and the records each filter lists from a project file
// holding every kind in every operating mode.
#include <gtest/gtest.h>

#include <set>

#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/tables/LogTable.h"
#include "log/LogFilter.h"
#include "support/DataTest.h"

namespace {

// Builds a filter with Option 1, under which the boxes are read; 1 is ticked, 0 is not. The place
// in SelData is the LogCode it selects, so errors, at place 2, stand for LogCode=2.
typLogFilter Sel(int16_t events, int16_t faults, int16_t errors, int16_t business,
                 int16_t emergency) {
    typLogFilter f;
    f.Option = 1;
    f.SelData = {events, faults, errors};
    f.SelEvent = {business, emergency};
    return f;
}

// The mode conditions are compared as exact text, so the order of modes counts. Each begins with "
// and (" because it goes inside the parentheses of LogCode=0. With both mode boxes ticked all
// eight modes are spelled out, while with neither ticked the condition is left out.
const std::string kBoth =
    " and (LogMvMode=0 or LogMvMode=1 or LogMvMode=2 or LogMvMode=3 or LogMvMode=4 or "
    "LogMvMode=5 or LogMvMode=6 or LogMvMode=7)";
const std::string kBusiness =
    " and (LogMvMode=0 or LogMvMode=1 or LogMvMode=2 or LogMvMode=3 or LogMvMode=5 or "
    "LogMvMode=6 or LogMvMode=7)";
const std::string kEmergency = " and (LogMvMode=4)";

TEST(LogFilterTest, EveryCombinationGivesItsWhereText) {
    struct Case {
        typLogFilter Filter;
        std::string Where;
    };
    typLogFilter allTicked = Sel(1, 1, 1, 1, 1);
    allTicked.Option = 0;
    const std::vector<Case> cases = {
        {allTicked, ""},  // all records: the boxes are not read
        {Sel(0, 0, 0, 1, 1), ""},
        {Sel(1, 0, 0, 1, 1), "(LogCode=0" + kBoth + ")"},
        {Sel(1, 0, 0, 1, 0), "(LogCode=0" + kBusiness + ")"},
        {Sel(1, 0, 0, 0, 1), "(LogCode=0" + kEmergency + ")"},
        {Sel(1, 0, 0, 0, 0), "(LogCode=0)"},
        {Sel(0, 1, 0, 0, 0), "(LogCode=1)"},
        {Sel(0, 0, 1, 0, 0), "(LogCode=2)"},
        {Sel(0, 1, 0, 1, 1), "(LogCode=1)"},  // modes count only with control events
        {Sel(1, 1, 0, 0, 1), "(LogCode=0" + kEmergency + ") or (LogCode=1)"},
        {Sel(1, 0, 1, 1, 0), "(LogCode=0" + kBusiness + ") or (LogCode=2)"},
        {Sel(0, 1, 1, 0, 0), "(LogCode=1) or (LogCode=2)"},
        {Sel(1, 1, 1, 0, 0), "(LogCode=0) or (LogCode=1) or (LogCode=2)"},
        {Sel(1, 1, 1, 1, 1),
         "(LogCode=0 and (LogMvMode=0 or LogMvMode=1 or LogMvMode=2 or LogMvMode=3 or "
         "LogMvMode=4 or LogMvMode=5 or LogMvMode=6 or LogMvMode=7)) or (LogCode=1) or "
         "(LogCode=2)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fn_GetSqlWhr(c.Filter), c.Where);
    }
}

class LogFilterProjectTest : public DataTest {};

TEST_F(LogFilterProjectTest, EveryFilterListsTheRecordsItNames) {
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("log.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
    // Every kind in every operating mode, Id = 10 * kind + mode + 1.
    for (uint8_t code = 0; code <= 2; ++code) {
        for (uint8_t mode = 0; mode <= 7; ++mode) {
            typLog r;
            // The term mode + 1 runs from 1 to 8, so no two records share an Id: kind 1 in mode 4
            // is 15, and the last, kind 2 in mode 7, is 28.
            r.Id = 10 * code + mode + 1;
            r.LogDate = "20260101";
            r.LogTime = "120000";
            r.LogCode = code;
            r.LogMvMode = mode;
            ASSERT_EQ(gfn_LogAddRs(r), 0);
        }
    }
    // Each number from 0 to 31 is one setting of the five boxes, bit 0 being the events box and
    // bit 4 the emergency box. For example, 9 is binary 01001, events with business, and must list
    // Ids 1 to 4 and 6 to 8.
    for (int bits = 0; bits < 32; ++bits) {
        const auto bit = [&](int i) { return static_cast<int16_t>((bits >> i) & 1); };
        const typLogFilter f = Sel(bit(0), bit(1), bit(2), bit(3), bit(4));
        std::vector<typLog> recs;
        // The file holds every kind in every mode, so each filter must find something; a result of
        // 0 or less ends the test here.
        ASSERT_GT(gfn_LogSelectRs(recs, fn_GetSqlWhr(f)), 0) << bits;
        std::set<int32_t> got;
        for (const auto& r : recs) {
            got.insert(r.Id);
        }
        std::set<int32_t> want;
        // The expected Ids are worked out from the boxes alone, without the WHERE text, so a text
        // that is well formed but selects the wrong rows is still noticed.
        const bool anyKind = bit(0) || bit(1) || bit(2);
        for (int code = 0; code <= 2; ++code) {
            for (int mode = 0; mode <= 7; ++mode) {
                // With no kind ticked every record is listed. Otherwise kinds 1 and 2 follow their
                // own box, and kind 0 stays false here until the mode boxes are looked at below.
                bool listed = !anyKind || (code > 0 && bit(code));
                if (code == 0 && bit(0)) {
                    const bool business = bit(3), emergency = bit(4);
                    // Neither mode box ticked means no limit on the mode. Otherwise mode 4 follows
                    // the emergency box and the other seven the business box: bits 17, events with
                    // emergency, leaves only Id 5.
                    listed = (!business && !emergency) || (mode == 4 ? emergency : business);
                }
                if (listed) {
                    want.insert(10 * code + mode + 1);
                }
            }
        }
        EXPECT_EQ(got, want) << fn_GetSqlWhr(f);
    }
}

}  // namespace
