#pragma once
// A simulated main unit: the unit's side of the link procedure, for tests, benchmarks and
// the command-line simulator. It accepts the PC's bid with ACK, acknowledges good frames
// and refuses damaged ones with NAK, bids with ENQ after the PC's EOT and then sends one
// reply frame and EOT. Replies come from a script or an answer function; faults are
// injected by kind and count. It does no I/O: bytes come in through Receive, go out
// through the writer, and every answer is deferred through the scheduler.
#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

enum class SimFault : uint8_t {
    NakEnq,         // answer the PC's ENQ with NAK
    IgnoreEnq,      // leave the PC's ENQ unanswered
    ContendEnq,     // answer the PC's ENQ with an ENQ of its own
    NakFrame,       // answer a good frame of the PC with NAK
    IgnoreFrame,    // leave a frame of the PC unanswered
    ContendFrame,   // answer a frame of the PC with ENQ
    BadCheck,       // send a reply frame with a wrong check byte
    StrayDle,       // send a reply frame with a DLE followed by 0x41 inside its text
    TruncateFrame,  // send a reply frame that stops before its DLE ETX
    NoBid,          // do not bid after the PC's EOT
    LateBid,        // bid only after the late-bid delay
    NoFrame,        // bid, but send no frame once the PC accepts
    NoEot,          // send the reply frame, but no EOT after it is acknowledged
    TwoFrames,      // send two frames in one turn: the reply and a second reply
    Count
};

inline constexpr int kSimAlways = INT_MAX;

class SimUnit {
  public:
    using Bytes = std::vector<uint8_t>;
    using Writer = std::function<void(const Bytes&)>;
    using Scheduler = std::function<void(int64_t delayUs, std::function<void()>)>;

    SimUnit(Writer writer, Scheduler scheduler);

    // Bytes from the PC, in order.
    void Receive(const uint8_t* bytes, size_t count);
    // Applies a fault at its next count opportunities.
    void Inject(SimFault fault, int count = 1);
    // Bids for the line on its own and sends text in its turn.
    void Bid(const Bytes& text);

    // Replies used first, in order; then Answer is asked. The default answer is the
    // positive acknowledgement 0x00 0x01.
    std::deque<Bytes> Replies;
    std::function<Bytes(const Bytes& text)> Answer;
    // Runs when the unit has ended a turn of its own with EOT.
    std::function<void()> TurnEnded;
    // Delay of every answer, and of a late bid.
    int64_t AnswerDelayUs = 0;
    int64_t LateBidUs = 12'000'000;

    // What the unit saw: good texts of the PC, and counts of the PC's bytes.
    std::vector<Bytes> Received;
    int EnqSeen = 0;
    int FramesSeen = 0;
    int BadFramesSeen = 0;
    int AckSeen = 0;
    int NakSeen = 0;
    int EotSeen = 0;

  private:
    enum class Mode : uint8_t { Idle, PcTurn, Bidding, Sending };

    bool fn_Take(SimFault fault);
    void sb_Send(Bytes bytes);
    void sb_OnByte(uint8_t c);
    void sb_OnControl(uint8_t c);
    void sb_OnFrame(bool good);
    void sb_OnEnq();
    void sb_OnEot();
    void sb_OnAck();
    void sb_OnNak();
    void sb_SendFrame(bool first);
    Bytes fn_NextReply(const Bytes& text);

    Writer m_Writer;
    Scheduler m_Scheduler;
    std::array<int, static_cast<size_t>(SimFault::Count)> m_Faults{};
    Mode m_Mode = Mode::Idle;
    // Receive framing of the PC's bytes.
    int m_RcvState = 0;
    Bytes m_RcvText;
    uint8_t m_RcvCheck = 0;
    // The turn: the text the PC sent last, and the frames of the unit's turn.
    Bytes m_LastText;
    bool m_HasRequest = false;
    std::deque<Bytes> m_TurnFrames;
    int m_Resends = 0;
};
