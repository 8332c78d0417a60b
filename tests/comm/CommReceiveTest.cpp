// The receiver of the link driver: every receive state against every class of byte, and
// whole frames as the unit sends them.
#include <gmock/gmock.h>

#include <deque>

#include "LinkFixture.h"
#include "comm/CommFrame.h"

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// A port fed by hand, recording what the driver writes.
class BytePort : public ICommPort {
  public:
    void Open(const typPortSettings&) override {}
    void Output(const uint8_t* bytes, size_t count) override {
        Written.insert(Written.end(), bytes, bytes + count);
    }
    size_t InBufferCount() override { return In.size(); }
    uint8_t Input() override {
        const uint8_t c = In.front();
        In.pop_front();
        return c;
    }
    std::deque<uint8_t> In;
    Bytes Written;
};

class RecordingNotices : public ICommNoticeSink {
  public:
    void EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text, int16_t length) override {
        Notices.push_back(notice);
        Texts.emplace_back(text.begin(), text.begin() + length);
    }
    std::vector<uint8_t> Notices;
    std::vector<Bytes> Texts;
};

class ReceiveTest : public ::testing::Test {
  protected:
    ReceiveTest() {
        drv.Attach(&port, nullptr, &notices, &errors);
        drv.InitData(0);
    }
    void Feed(const Bytes& bytes) {
        port.In.insert(port.In.end(), bytes.begin(), bytes.end());
        gsb_EvtHdl(drv, kCommEvReceive);
    }
    // Puts the driver in the unit's turn (it answered the unit's ENQ).
    void EnterUnitTurn() {
        Feed({kENQ});
        ASSERT_EQ(drv.m_bySndState, kSndUnitTurn);
        port.Written.clear();
    }

    RecordingPresenter presenter;
    BytePort port;
    RecordingNotices notices;
    RecordingCommErrors errors;
    clsCommDrv drv;
};

// Bytes that bring the receiver from state 0 to the given state.
const Bytes kToState[] = {{}, {kDLE}, {kDLE, kSTX}, {kDLE, kSTX, kDLE}, {kDLE, kSTX, kDLE, kETX}};

constexpr uint8_t kOther = 0x41;

struct Cell {
    uint8_t State;
    uint8_t Byte;
    uint8_t NextState;
    Bytes Stored;      // receive text afterwards
    Bytes Written;     // what the driver answers
    int Notice;        // -1 none
    uint8_t SndState;  // send state afterwards
};

// In the unit's turn (send state 1). The frame prefix DLE STX DLE ETX leaves the check
// 0x03, so ETX is the only good check byte in state 4.
const Cell kCells[] = {
    {0, kDLE, 1, {}, {}, -1, 1},     {0, kSTX, 0, {}, {}, -1, 1},
    {0, kETX, 0, {}, {}, -1, 1},     {0, kENQ, 0, {}, {kACK}, -1, 1},
    {0, kEOT, 0, {}, {}, 1, 0},      {0, kACK, 0, {}, {}, -1, 1},
    {0, kNAK, 0, {}, {}, -1, 1},     {0, kOther, 0, {}, {}, -1, 1},
    {1, kDLE, 1, {}, {}, -1, 1},     {1, kSTX, 2, {}, {}, -1, 1},
    {1, kETX, 1, {}, {}, -1, 1},     {1, kENQ, 0, {}, {kACK}, -1, 1},
    {1, kEOT, 1, {}, {}, -1, 1},     {1, kACK, 1, {}, {}, -1, 1},
    {1, kNAK, 1, {}, {}, -1, 1},     {1, kOther, 1, {}, {}, -1, 1},
    {2, kDLE, 3, {}, {}, -1, 1},     {2, kSTX, 2, {kSTX}, {}, -1, 1},
    {2, kETX, 2, {kETX}, {}, -1, 1}, {2, kENQ, 2, {kENQ}, {}, -1, 1},
    {2, kEOT, 2, {kEOT}, {}, -1, 1}, {2, kACK, 2, {kACK}, {}, -1, 1},
    {2, kNAK, 2, {kNAK}, {}, -1, 1}, {2, kOther, 2, {kOther}, {}, -1, 1},
    {3, kDLE, 2, {kDLE}, {}, -1, 1}, {3, kSTX, 3, {}, {}, -1, 1},
    {3, kETX, 4, {}, {}, -1, 1},     {3, kENQ, 3, {}, {}, -1, 1},
    {3, kEOT, 3, {}, {}, -1, 1},     {3, kACK, 3, {}, {}, -1, 1},
    {3, kNAK, 3, {}, {}, -1, 1},     {3, kOther, 3, {}, {}, -1, 1},
    {4, kDLE, 0, {}, {kNAK}, -1, 1}, {4, kSTX, 0, {}, {kNAK}, -1, 1},
    {4, kETX, 0, {}, {kACK}, 0, 1},  {4, kENQ, 0, {}, {kNAK}, -1, 1},
    {4, kEOT, 0, {}, {kNAK}, -1, 1}, {4, kACK, 0, {}, {kNAK}, -1, 1},
    {4, kNAK, 0, {}, {kNAK}, -1, 1}, {4, kOther, 0, {}, {kNAK}, -1, 1},
};

TEST_F(ReceiveTest, EveryStateAgainstEveryByteClass) {
    for (const Cell& c : kCells) {
        SCOPED_TRACE("state " + std::to_string(c.State) + " byte " + std::to_string(c.Byte));
        drv.InitData(0);
        notices.Notices.clear();
        EnterUnitTurn();
        Feed(kToState[c.State]);
        ASSERT_EQ(drv.m_byRcvState, c.State);
        port.Written.clear();

        Feed({c.Byte});
        EXPECT_EQ(drv.m_byRcvState, c.NextState);
        EXPECT_EQ(drv.m_byRcvChar, c.Byte);
        if (c.Notice != 0) {
            EXPECT_THAT(drv.m_byRcvBuf, ElementsAreArray(c.Stored));
            EXPECT_EQ(drv.m_iRcvCnt, static_cast<int16_t>(c.Stored.size()));
        }
        EXPECT_THAT(port.Written, ElementsAreArray(c.Written));
        if (c.Notice < 0) {
            EXPECT_THAT(notices.Notices, IsEmpty());
        } else {
            EXPECT_THAT(notices.Notices, ElementsAreArray({static_cast<uint8_t>(c.Notice)}));
        }
        EXPECT_EQ(drv.m_bySndState, c.SndState);
    }
}

struct FrameCase {
    const char* Name;
    Bytes Wire;
    Bytes Delivered;  // empty with Good false: nothing delivered
    bool Good;
    uint8_t StateAfter;
};

const FrameCase kFrames[] = {
    {"doubled DLE",
     {0x10, 0x02, 0x41, 0x10, 0x10, 0x42, 0x10, 0x03, 0x10},
     {0x41, 0x10, 0x42},
     true,
     0},
    {"controls as text",
     {0x10, 0x02, 0x05, 0x06, 0x15, 0x04, 0x02, 0x03, 0x10, 0x03,
      0x05 ^ 0x06 ^ 0x15 ^ 0x04 ^ 0x02 ^ 0x03 ^ 0x03},
     {0x05, 0x06, 0x15, 0x04, 0x02, 0x03},
     true,
     0},
    // After DLE and another byte the byte is dropped; a lone ETX then ends the text.
    {"stray DLE then ETX",
     {0x10, 0x02, 0x41, 0x10, 0x42, 0x43, 0x03, 0x41 ^ 0x03},
     {0x41},
     true,
     0},
    // A DLE after the dropped byte opens DLE ETX, so the frame still ends there.
    {"stray DLE then DLE ETX",
     {0x10, 0x02, 0x41, 0x10, 0x42, 0x10, 0x03, 0x41 ^ 0x03},
     {0x41},
     true,
     0},
    // The text after a stray DLE is lost: the check byte fails and the frame is refused,
    // so the unit sends it again.
    {"stray DLE in a longer text",
     {0x10, 0x02, 0x41, 0x10, 0x99, 0x42, 0x43, 0x10, 0x03, 0x41 ^ 0x42 ^ 0x43 ^ 0x03},
     {},
     false,
     0},
    // A frame cut short and begun again: the first DLE STX's frame ends at the second one's
    // DLE ETX and is refused.
    {"cut frame, then the whole frame",
     {0x10, 0x02, 0x41, 0x10, 0x02, 0x50, 0x10, 0x03, 0x53},
     {},
     false,
     0},
    {"bad check", {0x10, 0x02, 0x50, 0x54, 0x10, 0x03, 0x08}, {}, false, 0},
    {"noise before the frame",
     {0x41, 0x10, 0x41, 0x10, 0x02, 0x50, 0x10, 0x03, 0x53},
     {0x50},
     true,
     0},
};

TEST_F(ReceiveTest, WholeFramesInTheUnitsTurn) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.Name);
        drv.InitData(0);
        notices.Notices.clear();
        notices.Texts.clear();
        EnterUnitTurn();
        Feed(c.Wire);
        EXPECT_EQ(drv.m_byRcvState, c.StateAfter);
        if (c.Good) {
            ASSERT_THAT(notices.Texts, ElementsAreArray({c.Delivered}));
            EXPECT_THAT(port.Written, ElementsAreArray({kACK}));
        } else {
            EXPECT_THAT(notices.Notices, IsEmpty());
            EXPECT_THAT(port.Written, c.StateAfter == 0 ? Bytes{kNAK} : Bytes{});
        }
    }
}

TEST_F(ReceiveTest, FramesOutsideTheUnitsTurnGetNoAckButBadOnesGetNak) {
    const Bytes good = {0x10, 0x02, 0x50, 0x54, 0x10, 0x03, 0x07};
    const Bytes bad = {0x10, 0x02, 0x50, 0x54, 0x10, 0x03, 0x08};
    // Send states 0, 2 and 3: idle, after the PC's ENQ, after its frame.
    const std::vector<Bytes> toSendState = {{}, {}, {kACK}};
    for (int snd = 0; snd < 3; ++snd) {
        SCOPED_TRACE(snd);
        drv.InitData(0);
        if (snd > 0) {
            ASSERT_EQ(drv.Snd_Dat(Bytes{0x01}), kTrue);
            Feed(toSendState[static_cast<size_t>(snd)]);
        }
        const uint8_t state = drv.m_bySndState;
        port.Written.clear();
        Feed(good);
        Feed({kEOT});
        EXPECT_THAT(port.Written, IsEmpty());
        EXPECT_THAT(notices.Notices, IsEmpty());
        Feed(bad);
        EXPECT_THAT(port.Written, ElementsAreArray({kNAK}));
        EXPECT_EQ(drv.m_bySndState, state);
    }
}

TEST_F(ReceiveTest, TextLongerThanAnyMessageIsDropped) {
    EnterUnitTurn();
    Bytes text(kMaxRcvText + 1, 0x41);
    Bytes wire = {kDLE, kSTX};
    wire.insert(wire.end(), text.begin(), text.end());
    wire.insert(wire.end(), {kDLE, kETX, gfn_FrameCheck(text.data(), text.size())});
    Feed(wire);
    EXPECT_THAT(notices.Notices, IsEmpty());
    EXPECT_LE(drv.m_byRcvBuf.size(), kMaxRcvText);
    // A message of the largest size still arrives.
    text.pop_back();
    Bytes frame = {kDLE, kSTX};
    frame.insert(frame.end(), text.begin(), text.end());
    frame.insert(frame.end(), {kDLE, kETX, gfn_FrameCheck(text.data(), text.size())});
    Feed(frame);
    ASSERT_EQ(notices.Texts.size(), 1U);
    EXPECT_EQ(notices.Texts[0], text);
}

TEST_F(ReceiveTest, OnlyTheReceiveEventReadsThePort) {
    port.In.push_back(kENQ);
    for (int16_t ev : {1, 3, 4, 5, 6, 7, 1001, 1004, 1006, 1008, 1009, 1010, 1011, -1}) {
        gsb_EvtHdl(drv, ev);
    }
    EXPECT_EQ(port.In.size(), 1U);
    EXPECT_EQ(drv.m_bySndState, kSndIdle);
    gsb_EvtHdl(drv, kCommEvReceive);
    EXPECT_TRUE(port.In.empty());
    EXPECT_EQ(drv.m_bySndState, kSndUnitTurn);
}

}  // namespace
