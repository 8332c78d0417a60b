// Whatever the unit sends at an awkward moment, the operation ends with a code within the
// time limit of the timer that guards that moment, on the virtual clock.
#include <gmock/gmock.h>

#include <optional>

#include "SeqFixture.h"
#include "comm/CommLink.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"

namespace {

constexpr int64_t kSecUs = 1'000'000;
// A byte of text: no control code of the link.
constexpr uint8_t kTextByte = 0x41;
// The time the unit's bytes take on the line after the moment.
constexpr int64_t kLineUs = 100'000;

struct HangCase {
    const char* Name;
    uint8_t Kind;
    // The moment: the PC has just accepted the unit's bid (ACK to its ENQ) in this state.
    uint8_t State;
    // What the unit sends at that moment, ahead of its own frame.
    Bytes Injected;
    // A fault in the unit's own next frame instead.
    std::optional<SimFault> Fault;
    uint8_t Code;
    // The longest the operation may take from the moment to its end.
    int64_t LimitUs;
    int NaksFromPc;
};

// A stray EOT makes the PC idle while the unit goes on with the frame of the turn, which
// an idle PC does not take: the unit's next bid is due within 10 s (106). A frame cut
// before its DLE ETX is refused at the end of the frame that follows it and sent again;
// left alone it ends after 5 s (108). A stray DLE in a frame costs one resend.
const HangCase kHangCases[] = {
    {"EOT in the log read", kCommGetLog, 20, {kEOT}, {}, 106, 10 * kSecUs + kLineUs, 0},
    {"EOT as the supervision check starts",
     kCommSvChk,
     27,
     {kEOT},
     {},
     106,
     10 * kSecUs + kLineUs,
     0},
    {"EOT as the connection check starts",
     kCommCnctChk,
     31,
     {kEOT},
     {},
     106,
     10 * kSecUs + kLineUs,
     0},
    {"cut frame, then the unit's frame",
     kCommGetLog,
     20,
     {kDLE, kSTX, kTextByte},
     {},
     0,
     60 * kSecUs,
     1},
    {"cut frame, then nothing",
     kCommGetLog,
     20,
     {},
     SimFault::TruncateFrame,
     108,
     5 * kSecUs + kLineUs,
     0},
    {"stray DLE inside the frame", kCommGetLog, 20, {}, SimFault::StrayDle, 0, 60 * kSecUs, 1},
    {"stray DLE ahead of the frame", kCommGetLog, 20, {kDLE}, {}, 0, 60 * kSecUs, 0},
};

void PrintTo(const HangCase& c, std::ostream* os) {
    *os << c.Name;
}

class LinkNeverHangsTest : public SeqTest, public ::testing::WithParamInterface<HangCase> {};

TEST_P(LinkNeverHangsTest, EndsWithItsCodeWithinItsLimit) {
    const HangCase& c = GetParam();
    unit.Mode = 1;
    unit.Log = {Bytes(16, 1), Bytes(16, 2)};
    gsb_CtrlComm(c.Kind, 1);
    ASSERT_TRUE(clock.RunUntil(
        [&] { return g_CommState == c.State && g_CommDrv.m_bySndState == kSndUnitTurn; },
        60 * kSecUs));
    const int64_t moment = clock.Now();
    link.InjectToPc(c.Injected);
    if (c.Fault) {
        link.Unit().Inject(*c.Fault);
    }
    ASSERT_TRUE(RunToEnd(120 * kSecUs));
    EXPECT_EQ(g_CommResult, c.Code);
    EXPECT_LE(clock.Now() - moment, c.LimitUs);
    EXPECT_EQ(g_CommState, 1);
    EXPECT_EQ(static_cast<int>(link.PcControlTimes(kNAK).size()), c.NaksFromPc);
    // A failed operation says so with its code's message; a good one with its own.
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_THAT(Presenter.Boxes[0].Text,
                ::testing::HasSubstr("msg" + std::to_string(c.Code) + "["));
}

INSTANTIATE_TEST_SUITE_P(Moments, LinkNeverHangsTest, ::testing::ValuesIn(kHangCases),
                         [](const auto& row) { return std::to_string(row.index); });

}  // namespace
