// A reply of the unit that would store a value no window writes, and which the open check then
// refuses, is refused with 203 and stores nothing: an upload never writes a project the
// program could not open again.
#include "MsgFixture.h"
#include "support/ProjectQuery.h"

namespace {

class MsgUnitValuesTest : public MsgTest {};

struct typUnitValueCase {
    const char* Name;
    uint8_t Kind;   // old code
    int32_t RecNo;  // the record asked for
    Bytes Payload;  // as the unit would send it, but for the one value
};

TEST_F(MsgUnitValuesTest, AReplyWithAValueNoWindowWritesIsRefusedAndStoresNothing) {
    Bytes volume(14, 0);
    volume[0] = 1;
    volume[1] = 2;  // a target form the pattern has not: 1 is the amplifiers' map
    volume[4] = 1;
    const typUnitValueCase cases[] = {
        {"timer option 2", 0x20, 1, {1, 0, 0, 1, 2, 1}},
        {"microphone check 2", 0x22, 3, {3, 4, 0, 1, 2, 40, 0, 0, 1, 2, 3, 4}},
        {"volume pattern target 2", 0x37, 1, volume},
        // Year 10000: the date would take a fifth digit.
        {"holiday from a fifth year digit", 0x2C, 3, {3, 39, 16, 4, 29, 7, 212, 5, 5, 3}},
        {"holiday month 100", 0x2C, 3, {3, 7, 212, 4, 29, 7, 212, 100, 5, 3}},
        {"summer hour 100", 0x2D, 1, {7, 232, 3, 31, 100, 0, 0, 7, 232, 10, 27, 3, 0, 0}},
    };
    for (const typUnitValueCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string before = gfn_ProjectDump();
        const Parsed parsed = Parse(c.Kind, c.RecNo, Reply(c.Kind, c.Payload));
        EXPECT_EQ(parsed.Result, 0);
        EXPECT_EQ(parsed.Code, 203);
        EXPECT_EQ(gfn_ProjectDump(), before);
    }
}

}  // namespace
