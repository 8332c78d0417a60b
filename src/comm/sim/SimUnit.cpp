/*
 * Plays the unit's half of the link procedure as a state machine driven by the bytes that arrive.
 * sb_OnByte separates single control bytes from framed text, and the handlers for each kind move
 * m_Mode and decide the answer. An exchange runs from an accepted ENQ (PcTurn) through a good
 * frame kept in m_LastText to EOT, which starts the unit's own bid (Bidding); ACK then leads to
 * Sending and, after the last frame, back to Idle. The mode changes at once while the bytes leave
 * later through the scheduler. Armed faults are asked for at each decision point and divert the
 * exchange there.
 */
#include "comm/sim/SimUnit.h"

#include <utility>

#include "comm/CommFrame.h"
#include "comm/CommLink.h"

namespace {

// How often the unit resends a frame the PC refuses before it gives its turn up.
constexpr int kUnitResendMax = 3;

}  // namespace

SimUnit::SimUnit(Writer writer, Scheduler scheduler)
    : Answer([](const Bytes&) {
          return Bytes{0x00, 0x01};
      }),
      m_Writer(std::move(writer)),
      m_Scheduler(std::move(scheduler)) {}

// Sets the remaining count rather than adding to it, so a second call replaces the first and a
// count of 0 disarms the fault. The fault must be a real kind, since SimFault::Count would index
// past the array.
void SimUnit::Inject(SimFault fault, int count) {
    m_Faults[static_cast<size_t>(fault)] = count;
}

// Asking spends the fault: with a count of 2, the first two calls return true and the third
// returns false. Call it only where the fault would really take effect, or the count is used up
// without a trace.
bool SimUnit::fn_Take(SimFault fault) {
    int& left = m_Faults[static_cast<size_t>(fault)];
    if (left <= 0) {
        return false;
    }
    // kSimAlways is a marker, not a number to count down, so such a fault stays armed until Inject
    // replaces it.
    if (left != kSimAlways) {
        --left;
    }
    return true;
}

// The closure owns its copy of the bytes, so the caller's buffer may go away before the delay
// ends. It also holds this, so the unit must outlive the tasks it has scheduled.
void SimUnit::sb_Send(Bytes bytes) {
    m_Scheduler(AnswerDelayUs, [this, b = std::move(bytes)] { m_Writer(b); });
}

// Replaces whatever turn was under way with a single frame. The text goes out only after the PC
// answers the ENQ with ACK, and neither Replies nor Answer is consulted.
void SimUnit::Bid(const Bytes& text) {
    m_TurnFrames = {text};
    m_Mode = Mode::Bidding;
    sb_Send({kENQ});
}

void SimUnit::Receive(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        sb_OnByte(bytes[i]);
    }
}

// Receive state: 0 waits for a control or DLE, 1 has seen DLE and expects STX, 2 collects text, 3
// has seen DLE inside the text, 4 expects the check byte. The state lives in members, so a frame
// may arrive one byte per Receive call. Only state 0 passes bytes to sb_OnControl, so a byte equal
// to ENQ or EOT inside a text is plain data.
void SimUnit::sb_OnByte(uint8_t c) {
    switch (m_RcvState) {
        case 0:
            if (c == kDLE) {
                m_RcvState = 1;
            } else {
                sb_OnControl(c);
            }
            break;
        case 1:
            // A DLE not followed by STX opens no frame: both bytes are dropped and the next one is
            // read as a control again.
            m_RcvState = c == kSTX ? 2 : 0;
            m_RcvText.clear();
            m_RcvCheck = 0;
            break;
        case 2:
            if (c == kDLE) {
                m_RcvState = 3;
            } else {
                m_RcvText.push_back(c);
                m_RcvCheck ^= c;
            }
            break;
        case 3:
            if (c == kETX) {
                // The check is the XOR of the text bytes and ETX, without the DLE before ETX. For
                // the text 00 01 it is 00 ^ 01 ^ 03 = 02.
                m_RcvCheck ^= kETX;
                m_RcvState = 4;
            } else {
                // A DLE pair in the text stands for one DLE: the first only switched the state,
                // and this second one enters the text and the check once.
                m_RcvText.push_back(c);
                m_RcvCheck ^= c;
                m_RcvState = 2;
            }
            break;
        default:
            m_RcvState = 0;
            sb_OnFrame(c == m_RcvCheck);
            break;
    }
}

void SimUnit::sb_OnControl(uint8_t c) {
    switch (c) {
        case kENQ:
            sb_OnEnq();
            break;
        case kEOT:
            sb_OnEot();
            break;
        case kACK:
            sb_OnAck();
            break;
        case kNAK:
            sb_OnNak();
            break;
        default:
            break;
    }
}

// At most one fault acts per ENQ, in the order of these tests: with IgnoreEnq and NakEnq both
// armed once, the first ENQ stays unanswered and the second gets NAK. A faulted ENQ leaves m_Mode
// as it was.
void SimUnit::sb_OnEnq() {
    ++EnqSeen;
    if (fn_Take(SimFault::IgnoreEnq)) {
        return;
    }
    if (fn_Take(SimFault::NakEnq)) {
        sb_Send({kNAK});
        return;
    }
    if (fn_Take(SimFault::ContendEnq)) {
        sb_Send({kENQ});
        return;
    }
    // An accepted ENQ opens a PC turn from any mode, so a bid or a sending turn of the unit gives
    // way to it. Clearing m_HasRequest keeps a text from an earlier turn from being answered
    // again.
    m_Mode = Mode::PcTurn;
    m_HasRequest = false;
    sb_Send({kACK});
}

// A damaged frame is refused in any mode, but a good one is answered only within a PC turn.
void SimUnit::sb_OnFrame(bool good) {
    if (!good) {
        ++BadFramesSeen;
        sb_Send({kNAK});
        return;
    }
    ++FramesSeen;
    // The mode is tested first so that a frame outside a PC turn does not spend an IgnoreFrame
    // count.
    if (m_Mode != Mode::PcTurn || fn_Take(SimFault::IgnoreFrame)) {
        return;
    }
    if (fn_Take(SimFault::NakFrame)) {
        sb_Send({kNAK});
        return;
    }
    if (fn_Take(SimFault::ContendFrame)) {
        sb_Send({kENQ});
        return;
    }
    // Received keeps each accepted text, repeats included, while m_LastText holds only the newest.
    // A turn with several frames therefore gets a reply to its last one.
    Received.push_back(m_RcvText);
    m_LastText = m_RcvText;
    m_HasRequest = true;
    sb_Send({kACK});
}

// Takes a scripted reply off the queue, so each is used once; the text matters only when Answer is
// asked.
SimUnit::Bytes SimUnit::fn_NextReply(const Bytes& text) {
    if (!Replies.empty()) {
        Bytes reply = std::move(Replies.front());
        Replies.pop_front();
        return reply;
    }
    return Answer(text);
}

// Ends the PC's turn and, if it brought an accepted frame, prepares the reply and bids for the
// line. An EOT outside a PC turn is only counted.
void SimUnit::sb_OnEot() {
    ++EotSeen;
    if (m_Mode != Mode::PcTurn) {
        return;
    }
    m_Mode = Mode::Idle;
    // A turn without an accepted frame ends here before NoBid is asked, so the fault waits for a
    // turn that would have led to a bid.
    if (!m_HasRequest || fn_Take(SimFault::NoBid)) {
        return;
    }
    // The reply is fetched now, before the bid is accepted, so later changes to Replies or Answer
    // do not affect this turn.
    m_TurnFrames = {fn_NextReply(m_LastText)};
    if (fn_Take(SimFault::TwoFrames)) {
        m_TurnFrames.push_back(fn_NextReply(m_LastText));
    }
    m_Mode = Mode::Bidding;
    const int64_t delay = fn_Take(SimFault::LateBid) ? LateBidUs : AnswerDelayUs;
    m_Scheduler(delay, [this] { m_Writer({kENQ}); });
}

// An ACK means two things: while Bidding it grants the line, while Sending it confirms the front
// frame. In the other modes it is only counted.
void SimUnit::sb_OnAck() {
    ++AckSeen;
    if (m_Mode == Mode::Bidding) {
        if (fn_Take(SimFault::NoFrame)) {
            m_Mode = Mode::Idle;
            return;
        }
        m_Mode = Mode::Sending;
        m_Resends = 0;
        sb_SendFrame(true);
    } else if (m_Mode == Mode::Sending) {
        // The front frame stays queued until its ACK because sb_OnNak sends it again from there.
        // The resend count starts afresh for the next frame.
        m_TurnFrames.pop_front();
        m_Resends = 0;
        if (!m_TurnFrames.empty()) {
            sb_SendFrame(true);
            return;
        }
        m_Mode = Mode::Idle;
        if (!fn_Take(SimFault::NoEot)) {
            sb_Send({kEOT});
            // The EOT is only scheduled at this point, so it may not have reached the writer yet.
            // The mode is already Idle, so the callback may call Bid to start another turn.
            if (TurnEnded) {
                TurnEnded();
            }
        }
    }
}

void SimUnit::sb_OnNak() {
    ++NakSeen;
    if (m_Mode != Mode::Sending) {
        return;
    }
    // A frame goes out at most four times, once and then three resends; the fourth NAK drops the
    // turn without EOT and without calling TurnEnded.
    if (++m_Resends > kUnitResendMax) {
        m_Mode = Mode::Idle;
        m_TurnFrames.clear();
        return;
    }
    sb_SendFrame(false);
}

// Builds the front frame anew for each transmission, so damage done to one copy does not carry
// over to the resend. If the frame cannot be built, the unit goes Idle and sends nothing.
void SimUnit::sb_SendFrame(bool first) {
    const Bytes& text = m_TurnFrames.front();
    Bytes frame;
    if (!gfn_BuildFrame(text.data(), text.size(), frame)) {
        m_Mode = Mode::Idle;
        return;
    }
    // A wrong check byte may hit every transmission; the other faults only the first.
    if (fn_Take(SimFault::BadCheck)) {
        frame.back() ^= 0xFF;
    } else if (first && fn_Take(SimFault::StrayDle)) {
        // Inserted after the frame was built, so the check byte at its end does not cover these
        // two bytes.
        frame.insert(frame.begin() + 3, {kDLE, 0x41});
    } else if (first && fn_Take(SimFault::TruncateFrame)) {
        // Cuts the last three bytes: DLE, ETX and the check byte.
        frame.resize(frame.size() - 3);
    }
    sb_Send(std::move(frame));
}
