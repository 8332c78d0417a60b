/*
 * Tests the message layer: gfn_SendData builds a text from g_FCode and g_SCode in the shared
 * buffer g_SndText and hands it to g_CommDrv, which carries it to the simulated unit. Driver,
 * codes and buffer are globals, so the fixture wires the driver to its own doubles and resets them
 * afterwards. Time is virtual, so an exchange moves on only while the clock is run.
 */
#include <gmock/gmock.h>

#include "LinkFixture.h"
#include "comm/CommFrame.h"
#include "comm/CommText.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// The message layer sends through the program's driver.
class CommTextTest : public ::testing::Test {
  protected:
    CommTextTest() : link(g_CommDrv, clock), errors(g_CommDrv, link), seq(g_CommDrv) {
        g_CommDrv.Attach(&link, &link, &seq, &errors);
        g_CommDrv.InitData(0);
        link.Open({});
        g_CommDlgLoaded = -1;
    }
    // The doubles die with the fixture while g_CommDrv lives on, so it must be detached or it
    // would keep pointers to dead objects.
    ~CommTextTest() override {
        g_CommDlgLoaded = 0;
        g_CommDrv.InitData(0);
        g_CommDrv.Attach(nullptr, nullptr, nullptr, nullptr);
        g_FCode = kFCodeNone;
        g_SCode = kFCodeNone;
        gsb_ClrSndText();
    }
    // Sends the message of g_FCode and g_SCode and runs its exchange.
    int16_t SendAndRun() {
        const int16_t result = gfn_SendData();
        // Eots counts over the whole test, so the wait is for a count above the one the last call
        // left.
        clock.RunUntil([this] { return seq.Eots > m_Eots; }, 60 * kSec);
        m_Eots = seq.Eots;
        return result;
    }

    RecordingPresenter presenter;
    VirtualClock clock;
    VirtualLink link;
    RecordingCommErrors errors;
    ScriptedSequencer seq;

  private:
    int m_Eots = 0;
};

TEST_F(CommTextTest, PreparatoryCommandsAreTwoByteTextsInTheirOrder) {
    g_FCode = 'C';
    g_SCode = 0x00;
    std::vector<uint8_t> codes;
    // Six commands come before the code ends the run; a chain that comes back round ends the
    // test too, with the codes it went through.
    while (g_FCode != kFCodeNone && codes.size() < 12) {
        // The code is noted before the send, because the exchange leaves the next command in
        // g_FCode.
        codes.push_back(g_FCode);
        ASSERT_EQ(SendAndRun(), 0);
        EXPECT_EQ(g_SndTextLen, 2);
    }
    EXPECT_THAT(codes, ElementsAre('C', 'S', 'T', 'U', 'V', 'W'));
    ASSERT_EQ(link.Unit().Received.size(), 6U);
    EXPECT_THAT(link.Unit().Received[0], ElementsAre(0x43, 0x00));
    EXPECT_THAT(link.Unit().Received[5], ElementsAre(0x57, 0x00));
    EXPECT_TRUE(errors.Errors.empty());
}

TEST_F(CommTextTest, LogRequestGoesOutWithoutPayloadAndKeepsItsCode) {
    g_FCode = kFCodeLogRequest;
    g_SCode = 0xFF;
    ASSERT_EQ(SendAndRun(), 0);
    EXPECT_EQ(g_FCode, kFCodeLogRequest);
    Bytes frame;
    const Bytes text = {0x40, 0xFF};
    gfn_BuildFrame(text.data(), text.size(), frame);
    // Write 0 is the ENQ that bids for the line, so the frame is write 1.
    EXPECT_EQ(link.PcWrites.at(1).Bytes, frame);
}

TEST_F(CommTextTest, RefusedOrUnbuildableMessagesGiveMinusTwo) {
    // The driver is busy with an exchange.
    link.Unit().Inject(SimFault::IgnoreEnq, kSimAlways);
    g_FCode = 'C';
    g_SCode = 0x00;
    ASSERT_EQ(gfn_SendData(), 0);
    // The clock has not run since the first send, so that exchange is still open.
    EXPECT_EQ(gfn_SendData(), -2);
    // A code that names no data kind has no builder.
    g_CommDrv.InitData(0);
    g_FCode = 0x21;
    g_SCode = 0x00;
    EXPECT_EQ(gfn_SendData(), -2);
    // One ENQ in all: neither refused message reached the line.
    EXPECT_EQ(link.PcControlTimes(kENQ).size(), 1U);
}

TEST_F(CommTextTest, AppendsStopAtTheValueRangeAndTheBufferEnd) {
    FailureTexts texts;
    gsb_ClrSndText();
    gsb_SetDataL(255);
    gsb_SetDataL(0);
    gsb_SetDataL(256);
    gsb_SetDataL(-1);
    EXPECT_EQ(g_SndTextLen, 2);
    EXPECT_EQ(g_SndText[0], 255);
    // Two bytes are in already, so each value from 2 to 255 lands at the index of the same number
    // and the buffer is exactly full at 256.
    for (int i = 2; i < 256; ++i) {
        sb_SetDataB(static_cast<uint8_t>(i));
    }
    EXPECT_EQ(g_SndTextLen, 256);
    sb_SetDataB(0x99);
    EXPECT_EQ(g_SndTextLen, 256);
    EXPECT_EQ(g_SndText[255], 255);
    EXPECT_THAT(FailureTexts::Shown(presenter),
                ElementsAre(HasSubstr("gsb_SetDataL"), HasSubstr("gsb_SetDataL"),
                            HasSubstr("sb_SetDataB")));
    EXPECT_THAT(FailureTexts::Shown(presenter)[0], HasSubstr("6"));
}

}  // namespace
