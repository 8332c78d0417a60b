// Exchanges between the link driver and the simulated unit in virtual time: the exchange
// itself, every timer's expiry, the retry limits and contention.
#include <gmock/gmock.h>

#include "LinkFixture.h"
#include "comm/CommFrame.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

const Bytes kText = {0x50, 0x54};
const Bytes kAckText = {0x00, 0x01};

Bytes FrameOf(const Bytes& text) {
    Bytes frame;
    gfn_BuildFrame(text.data(), text.size(), frame);
    return frame;
}

// The moment timer n was last started before the end of the log.
int64_t LastStart(const VirtualLink& link, int16_t n) {
    int64_t t = -1;
    for (const auto& e : link.TimerLog) {
        if (e.TimerNo == n && e.What == 'S') {
            t = e.TimeUs;
        }
    }
    return t;
}

using ExchangeTest = LinkTest;

TEST_F(ExchangeTest, OneExchangeByteForByte) {
    ASSERT_TRUE(RunScript({kText}));
    // ENQ, the frame, EOT; then ACK to the unit's ENQ and ACK to its frame.
    Bytes expected = {kENQ};
    const Bytes frame = FrameOf(kText);
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), {kEOT, kACK, kACK});
    EXPECT_THAT(link.PcBytes(), ElementsAreArray(expected));
    EXPECT_EQ(link.PcWrites.size(), 5U);  // the frame is written as one block
    EXPECT_THAT(link.Unit().Received, ElementsAre(kText));
    EXPECT_THAT(seq.Frames, ElementsAre(kAckText));
    EXPECT_EQ(seq.Eots, 1);
    EXPECT_THAT(errors.Errors, IsEmpty());
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        EXPECT_FALSE(link.TimerRunning(n)) << n;
    }
    // Each timer of the exchange ran once: ENQ, frame, unit's bid, frame start, frame end,
    // next frame.
    std::vector<int16_t> started;
    for (const auto& e : link.TimerLog) {
        if (e.What == 'S') {
            started.push_back(e.TimerNo);
        }
    }
    EXPECT_THAT(started, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(drv.m_bySndState, kSndIdle);
}

TEST_F(ExchangeTest, RepliesWithDleAndTwoFramesInOneTurn) {
    link.Unit().Replies = {{0x21, 0x10, 0x10, 0x03}, {0x10}, {0x00, 0x01}};
    link.Unit().Inject(SimFault::TwoFrames);
    ASSERT_TRUE(RunScript({kText, {0x10, 0x41, 0x10}}));
    EXPECT_THAT(seq.Frames, ElementsAre(Bytes{0x21, 0x10, 0x10, 0x03}, Bytes{0x10}, kAckText));
    EXPECT_EQ(seq.Eots, 2);
    EXPECT_THAT(link.Unit().Received, ElementsAre(kText, Bytes{0x10, 0x41, 0x10}));
}

TEST_F(ExchangeTest, ManyExchangesTakeTheirLineTime) {
    std::vector<Bytes> texts(50, Bytes(30, 0x33));
    ASSERT_TRUE(RunScript(texts));
    EXPECT_EQ(link.Unit().Received.size(), 50U);
    // Per exchange: ENQ, 35-byte frame, EOT, 2 ACKs from the PC; ACK, ACK, ENQ, 7-byte
    // frame, EOT from the unit. The unit answers at once, so the line never idles.
    EXPECT_EQ(clock.Now(), 50 * (39 + 11) * kCharUs19200_8E1);
}

struct ExpiryCase {
    const char* Name;
    SimFault Fault;
    uint8_t Code;
    int16_t Timer;     // the timer whose expiry ends the exchange
    int Enqs;          // ENQs the PC sent
    int Frames;        // frames the PC sent
    size_t Delivered;  // frames of the unit passed on
    int Naks = 0;      // NAKs the PC sent
};

const ExpiryCase kExpiries[] = {
    {"ENQ refused", SimFault::NakEnq, kErrEnqNak, -1, 6, 0, 0},
    {"ENQ unanswered", SimFault::IgnoreEnq, kErrEnqTimeout, 0, 6, 0, 0},
    {"frame refused", SimFault::NakFrame, kErrDatNak, -1, 1, 4, 0},
    {"frame unanswered", SimFault::IgnoreFrame, kErrDatTimeout, 1, 1, 4, 0},
    {"no bid after EOT", SimFault::NoBid, kErrNoUnitEnq, 2, 1, 1, 0},
    {"no frame after ACK", SimFault::NoFrame, kErrNoFrameStart, 3, 1, 1, 0},
    {"frame never completed", SimFault::TruncateFrame, kErrFrameIncomplete, 4, 1, 1, 0},
    {"no EOT after the frame", SimFault::NoEot, kErrNoNextFrame, 5, 1, 1, 1},
    {"reply always damaged", SimFault::BadCheck, kErrNoFrameStart, -1, 1, 1, 0, 3},
};

TEST_F(ExchangeTest, EveryTimerAndRetryLimitEndsWithItsCode) {
    for (const ExpiryCase& c : kExpiries) {
        SCOPED_TRACE(c.Name);
        VirtualClock clk;
        clsCommDrv d;
        VirtualLink line(d, clk);
        RecordingCommErrors errs(d, line);
        errs.Clock = [&clk] { return clk.Now(); };
        ScriptedSequencer s(d);
        d.Attach(&line, &line, &s, &errs);
        d.InitData(0);
        line.Open({});
        g_CommDlgLoaded = -1;
        line.Unit().Inject(c.Fault, kSimAlways);
        s.ToSend = {kText};
        s.SendNext();
        clk.RunFor(120 * kSec);

        ASSERT_EQ(errs.Errors.size(), 1U);
        EXPECT_EQ(errs.Errors[0].Code, c.Code);
        EXPECT_EQ(line.PcControlTimes(kENQ).size(), static_cast<size_t>(c.Enqs));
        size_t frames = 0;
        for (const auto& w : line.PcWrites) {
            frames += w.Bytes.size() > 1 ? 1 : 0;
        }
        EXPECT_EQ(frames, static_cast<size_t>(c.Frames));
        if (c.Timer >= 0) {
            const int64_t interval = kLinkTimerMs[static_cast<size_t>(c.Timer)] * int64_t{1000};
            EXPECT_EQ(errs.Errors[0].TimeUs - LastStart(line, c.Timer), interval);
        }
        EXPECT_EQ(s.Frames.size(), c.Delivered);
        EXPECT_EQ(line.Unit().NakSeen, c.Naks);
        EXPECT_EQ(d.m_bySndState, kSndIdle);  // the end of the operation reset the driver
    }
}

TEST_F(ExchangeTest, UnansweredEnqIsSentSixTimesThreeSecondsApart) {
    link.Unit().Inject(SimFault::IgnoreEnq, kSimAlways);
    EXPECT_FALSE(RunScript({kText}));
    EXPECT_THAT(link.PcControlTimes(kENQ),
                ElementsAre(0, 3 * kSec, 6 * kSec, 9 * kSec, 12 * kSec, 15 * kSec));
    ASSERT_EQ(errors.Errors.size(), 1U);
    EXPECT_EQ(errors.Errors[0].Code, kErrEnqTimeout);
    EXPECT_EQ(errors.Errors[0].TimeUs, 18 * kSec);
    EXPECT_EQ(errors.Errors[0].SndState, kSndWaitEnqAck);
}

TEST_F(ExchangeTest, DamagedReplyIsRefusedThenTakenWhenResent) {
    // A wrong check byte three times; a stray DLE in every reply's first transmission.
    const std::pair<SimFault, int> faults[] = {{SimFault::BadCheck, 3}, {SimFault::StrayDle, 1}};
    for (const auto& [fault, count] : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        drv.InitData(0);
        g_CommDlgLoaded = -1;
        seq.Done = false;
        seq.Frames.clear();
        link.Unit().NakSeen = 0;
        link.Unit().Inject(fault, count == 1 ? kSimAlways : count);
        ASSERT_TRUE(RunScript({kText, kText}));
        EXPECT_EQ(link.Unit().NakSeen, count == 1 ? 2 : count);
        EXPECT_THAT(seq.Frames, ElementsAre(kAckText, kAckText));
        EXPECT_THAT(errors.Errors, IsEmpty());
        link.Unit().Inject(fault, 0);
    }
}

TEST_F(ExchangeTest, BidUpToTenSecondsLateIsAccepted) {
    for (const auto& [delay, ok] : {std::pair{9'900'000, true}, std::pair{10'100'000, false}}) {
        SCOPED_TRACE(delay);
        drv.InitData(0);
        g_CommDlgLoaded = -1;
        errors.Errors.clear();
        link.Unit().LateBidUs = delay;
        link.Unit().Inject(SimFault::LateBid);
        seq.Done = false;
        EXPECT_EQ(RunScript({kText}), ok);
        if (!ok) {
            ASSERT_EQ(errors.Errors.size(), 1U);
            EXPECT_EQ(errors.Errors[0].Code, kErrNoUnitEnq);
            clock.RunFor(20 * kSec);  // let the late bid pass
        }
    }
}

struct RetryBudgetCase {
    const char* Name;
    SimFault Fault;
    int Allowed;
    uint8_t Code;
};

TEST_F(ExchangeTest, RetriesAreCountedPerOperationNotPerText) {
    const RetryBudgetCase cases[] = {
        {"ENQ", SimFault::NakEnq, 5, kErrEnqNak},
        {"frame", SimFault::NakFrame, 3, kErrDatNak},
    };
    for (const RetryBudgetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        drv.InitData(0);
        g_CommDlgLoaded = -1;
        errors.Errors.clear();
        seq.Done = false;
        // The first text uses up the resends, and still goes through.
        link.Unit().Inject(c.Fault, c.Allowed);
        ASSERT_TRUE(RunScript({kText}));
        // The next text of the same operation fails at its first refusal.
        link.Unit().Inject(c.Fault, 1);
        seq.Done = false;
        EXPECT_FALSE(RunScript({kText}));
        ASSERT_EQ(errors.Errors.size(), 1U);
        EXPECT_EQ(errors.Errors[0].Code, c.Code);
        // A new operation starts with the full allowance again.
        drv.InitData(0);
        g_CommDlgLoaded = -1;
        errors.Errors.clear();
        link.Unit().Inject(c.Fault, c.Allowed);
        seq.Done = false;
        EXPECT_TRUE(RunScript({kText}));
    }
}

TEST_F(ExchangeTest, UnitsEnqWhileThePcWaitsForItsAckIsNotAnswered) {
    link.Unit().Inject(SimFault::ContendEnq);
    ASSERT_TRUE(RunScript({kText}));
    // ENQ at 0 meets the unit's ENQ, which gets no ACK; the PC bids again after 3 s.
    const auto enqs = link.PcControlTimes(kENQ);
    ASSERT_EQ(enqs.size(), 2U);
    EXPECT_EQ(enqs[1], 3 * kSec);
    EXPECT_EQ(link.PcControlTimes(kACK).size(), 2U);  // only the ACKs of the unit's own turn
    EXPECT_EQ(drv.m_iEnqRetry, 1);
    EXPECT_THAT(seq.Frames, ElementsAre(kAckText));
}

TEST_F(ExchangeTest, UnitsEnqWhileThePcWaitsForItsFrameAckIsNotAnswered) {
    link.Unit().Inject(SimFault::ContendFrame);
    ASSERT_TRUE(RunScript({kText}));
    EXPECT_EQ(PcFrames().size(), 2U);
    EXPECT_EQ(drv.m_iDatRetry, 1);
    EXPECT_EQ(link.PcControlTimes(kACK).size(), 2U);
}

TEST_F(ExchangeTest, YieldingContentionRuleAnswersTheUnit) {
    drv.InitData(1);
    link.Unit().Inject(SimFault::ContendEnq);
    seq.ToSend = {kText};
    seq.SendNext();
    clock.RunFor(1 * kSec);
    EXPECT_EQ(drv.m_bySndState, kSndUnitTurn);
    EXPECT_THAT(link.PcControlTimes(kACK), ElementsAre(testing::Gt(0)));
    EXPECT_FALSE(link.TimerRunning(0));
    EXPECT_TRUE(link.TimerRunning(3));
}

TEST_F(ExchangeTest, SendIsRefusedOutsideTheIdleState) {
    link.Unit().Inject(SimFault::IgnoreEnq, kSimAlways);
    ASSERT_EQ(drv.Snd_Dat(kText), kTrue);
    const auto writes = link.PcWrites.size();
    EXPECT_EQ(drv.Snd_Dat(Bytes{0x01}), kFalse);  // state 2
    EXPECT_EQ(link.PcWrites.size(), writes);
    EXPECT_EQ(drv.m_bySndState, kSndWaitEnqAck);
    clock.RunFor(100'000);  // the unit ignores that ENQ

    link.Unit().Inject(SimFault::IgnoreEnq, 0);
    link.Unit().Inject(SimFault::IgnoreFrame, kSimAlways);
    drv.InitData(0);
    ASSERT_EQ(drv.Snd_Dat(kText), kTrue);
    clock.RunFor(100'000);
    ASSERT_EQ(drv.m_bySndState, kSndWaitDatAck);
    EXPECT_EQ(drv.Snd_Dat(Bytes{0x01}), kFalse);  // state 3
    EXPECT_EQ(drv.m_bySndBuf, FrameOf(kText));
}

TEST_F(ExchangeTest, UnitsBidOutsideAnOperationHoldsTheLineUntilReset) {
    g_CommDlgLoaded = 0;
    link.Unit().Inject(SimFault::NoEot);
    link.Unit().Bid({0x41, 0x42});
    clock.RunFor(60 * kSec);
    EXPECT_EQ(drv.m_bySndState, kSndUnitTurn);
    EXPECT_THAT(seq.Frames, ElementsAre(Bytes{0x41, 0x42}));  // ACKed and passed on
    EXPECT_THAT(link.TimerLog, IsEmpty());  // no timer guards traffic outside an operation
    EXPECT_EQ(drv.Snd_Dat(kText), kFalse);
    drv.InitData(0);
    EXPECT_EQ(drv.Snd_Dat(kText), kTrue);
}

TEST_F(ExchangeTest, TimersDoNothingWhileTheGateIsClosed) {
    g_CommDlgLoaded = 0;
    link.Unit().Inject(SimFault::IgnoreEnq, kSimAlways);
    ASSERT_EQ(drv.Snd_Dat(kText), kTrue);
    drv.Set_Timer(0, kTrue);
    drv.Err_Timeout(0);
    clock.RunFor(60 * kSec);
    EXPECT_THAT(link.TimerLog, IsEmpty());
    EXPECT_EQ(link.PcControlTimes(kENQ).size(), 1U);
    EXPECT_EQ(drv.m_iEnqRetry, 0);
    EXPECT_THAT(errors.Errors, IsEmpty());
}

TEST_F(ExchangeTest, AnEnqThePortDoesNotTakeIsATextNotSent) {
    link.PortOpen = false;
    EXPECT_EQ(drv.Snd_Dat(kText), kFalse);
    clock.RunFor(60 * kSec);
    EXPECT_EQ(drv.m_bySndState, kSndIdle);  // the next operation can bid
    EXPECT_THAT(link.TimerLog, IsEmpty());
    EXPECT_THAT(errors.Errors, IsEmpty());  // the caller ends the operation
    EXPECT_THAT(presenter.Boxes, IsEmpty());
}

// The port stops taking bytes after the PC's n-th write of one exchange: ENQ, frame, EOT,
// ACK to the unit's ENQ, ACK to its frame. The next write ends the operation at once with
// one failure, before any timer runs out, and nothing more is written or retried.
class FailedWriteTest : public LinkTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(FailedWriteTest, TheFirstFailedWriteEndsTheOperation) {
    const size_t writes = GetParam();
    seq.ToSend = {kText};
    seq.SendNext();
    ASSERT_TRUE(clock.RunUntil([&] { return link.PcWrites.size() == writes; }, 60 * kSec));
    link.PortOpen = false;
    clock.RunFor(60 * kSec);
    ASSERT_EQ(errors.Errors.size(), 1U);
    EXPECT_EQ(errors.Errors[0].Code, kErrNotSent);
    EXPECT_LT(errors.Errors[0].TimeUs, 3 * kSec);
    EXPECT_EQ(link.PcWrites.size(), writes);
    EXPECT_FALSE(seq.Done);
    EXPECT_THAT(presenter.Boxes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AfterWrites, FailedWriteTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
