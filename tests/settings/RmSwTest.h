#pragma once
// The RM key function dialog on a real project file.
//   Unit 1 "Main" (EV option 1): RM 1-1 an emergency-and-business RM-6400 with one expansion
//   unit (25 keys), RM 1-2 a business RM-6400 (15 keys); SF 1 with 12 zones; 144 control
//   outputs. EV messages 1 "Biz1" (business), 2 "Alarm1", 3 "Evac1", 4 "Res1" (recovery),
//   5 "Biz2", 6 "False1", 7 "Alarm2"; base patterns 2 and 5, output pattern 3, volume patterns
//   4 and 7, supervision factor 1 and emergency patterns 10, 50 and 60 in use.
//   Unit 2 "Second" (no EV option): a business RM-6400; SF 2 (3 zones) and SF 3 (2 zones).
//   Unit 3 "Third": an RM, no SF unit.
#include <string>
#include <vector>

#include "settings/rm/RmSwModel.h"
#include "support/DataTest.h"

class RmSwTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MsgRow> Messages() override;

    // Loads the keys of RM kz-slot-rm on key swNo; the load must succeed.
    void Open(int32_t kz, int32_t slot, int32_t rm, int32_t swNo = 1);
    static typRmSwRequest Request(int32_t kz, int32_t slot, int32_t rm, int32_t swNo);
    // Rebuilds the globals and the diagram lists from the file.
    static void Reload();
    BoxTexts Shown() const { return Presenter.Texts(); }
    static void Inject(const std::string& table, const std::string& op, const std::string& when);
    const typRmSw& Key(int32_t swNo) const { return Model.Work().RmSw.at(swNo - 1); }

    static const typRmSwTexts kTexts;
    clsRmSwModel Model;
};
