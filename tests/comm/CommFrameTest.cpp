/*
 * Checks how a text is wrapped into a link frame, first through gfn_BuildFrame alone and then
 * through the driver against the simulated unit. A frame is 0x10 0x02, the text with each 0x10
 * doubled, 0x10 0x03 and one check byte, at most 256 bytes in total. A text that does not fit must
 * leave no trace, neither in the output buffer nor on the line.
 */
#include <gmock/gmock.h>

#include "LinkFixture.h"
#include "comm/CommFrame.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// The 0xEE marker must be gone from the result, which shows that building replaces the buffer's
// contents instead of appending.
Bytes Frame(const Bytes& text) {
    Bytes frame{0xEE};
    EXPECT_TRUE(gfn_BuildFrame(text.data(), text.size(), frame));
    return frame;
}

// The check byte is the XOR of the undoubled text and the closing 0x03: 0x50 ^ 0x54 ^ 0x03 = 0x07.
// In the second case it comes out as 0x10 and is still sent once.
TEST(CommFrame, BuildsFramesWithDoubledDleAndUndoubledCheck) {
    struct Case {
        Bytes Text;
        Bytes Frame;
    };
    const Case cases[] = {
        {{0x50, 0x54}, {0x10, 0x02, 0x50, 0x54, 0x10, 0x03, 0x07}},
        {{0x41, 0x10, 0x42}, {0x10, 0x02, 0x41, 0x10, 0x10, 0x42, 0x10, 0x03, 0x10}},
        {{}, {0x10, 0x02, 0x10, 0x03, 0x03}},
        {{0x10, 0x10}, {0x10, 0x02, 0x10, 0x10, 0x10, 0x10, 0x10, 0x03, 0x03}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(Frame(c.Text), ElementsAreArray(c.Frame));
    }
}

// Five bytes surround the text, so 251 bytes without a 0x10 just fit. One 0x10 among them, or a
// 252nd byte, makes 257.
TEST(CommFrame, FrameMayFillExactly256Bytes) {
    Bytes text(251);
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<uint8_t>(0x20 + i % 0x50);
    }
    const Bytes frame = Frame(text);
    ASSERT_EQ(frame.size(), 256U);
    EXPECT_EQ(frame[254], 0x03);
    EXPECT_EQ(frame[255], gfn_FrameCheck(text.data(), text.size()));

    struct Case {
        size_t Size;
        bool WithDle;
    };
    for (const Case c : {Case{251, true}, Case{252, false}, Case{256, false}}) {
        Bytes tooLong(c.Size, 0x41);
        if (c.WithDle) {
            tooLong[100] = 0x10;
        }
        Bytes kept{0xEE};
        EXPECT_FALSE(gfn_BuildFrame(tooLong.data(), tooLong.size(), kept)) << c.Size;
        // A refused text leaves the caller's buffer as it was.
        EXPECT_THAT(kept, ElementsAreArray(Bytes{0xEE}));
    }
}

using SendFrameTest = LinkTest;

TEST_F(SendFrameTest, LongestTextGoesOutAsOneWholeFrame) {
    const Bytes text(251, 0x41);
    ASSERT_TRUE(RunScript({text}));
    const auto frames = PcFrames();
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0].size(), 256U);
    ASSERT_EQ(link.Unit().Received.size(), 1U);
    EXPECT_EQ(link.Unit().Received[0], text);
}

TEST_F(SendFrameTest, TextTooLongSendsNothingAndNeverAnOlderFrame) {
    FailureTexts texts;
    // A successful exchange first, so that an earlier frame exists which could wrongly go out
    // again.
    ASSERT_TRUE(RunScript({{0x50, 0x54}}));
    const size_t writesBefore = link.PcWrites.size();

    Bytes tooLong(251, 0x41);
    tooLong[0] = 0x10;
    EXPECT_EQ(drv.Snd_Dat(tooLong), kFalse);
    EXPECT_EQ(drv.m_bySndState, kSndIdle);
    EXPECT_THAT(FailureTexts::Shown(presenter), ElementsAreArray({HasSubstr("Set_SndData")}));

    // A stray ACK from the unit finds the driver idle: the earlier frame stays unsent.
    link.InjectToPc({kACK});
    clock.RunFor(20 * kSec);
    EXPECT_EQ(link.PcWrites.size(), writesBefore);
    EXPECT_TRUE(errors.Errors.empty());
}

}  // namespace
