#pragma once
// The bytes, states, timers and result codes of the serial link to the main unit, and the
// interfaces through which the link driver reaches the port, its timers and its callers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Link control bytes.
enum enmCtrlChar : uint8_t {
    kSTX = 0x02,
    kETX = 0x03,
    kEOT = 0x04,
    kENQ = 0x05,
    kACK = 0x06,
    kDLE = 0x10,
    kNAK = 0x15,
};

// Send states of the driver.
enum enmSndState : uint8_t {
    kSndIdle = 0,        // the PC may bid; also after its EOT while it waits for the unit
    kSndUnitTurn = 1,    // the PC accepted the unit's ENQ and takes frames until its EOT
    kSndWaitEnqAck = 2,  // ENQ sent
    kSndWaitDatAck = 3,  // frame sent
};

// Receive states of the driver.
enum enmRcvState : uint8_t {
    kRcvOutside = 0,  // outside a frame
    kRcvDle = 1,      // DLE seen outside a frame
    kRcvText = 2,     // in the text
    kRcvTextDle = 3,  // DLE seen in the text
    kRcvCheck = 4,    // DLE ETX seen: the next byte is the check byte
};

// Notices to the operation sequencer.
enum enmDrvNotice : uint8_t {
    kNoticeFrame = 0,  // a good frame of the unit arrived
    kNoticeEot = 1,    // the unit gave the line back
};

// Link failures reported to the error sink.
enum enmLinkError : uint8_t {
    // The port took no byte of a write (not open, or failed) or reported that it failed:
    // the operation ends as one whose text the driver could not send.
    kErrNotSent = 12,
    kErrEnqNak = 102,
    kErrDatNak = 103,
    kErrEnqTimeout = 104,
    kErrDatTimeout = 105,
    kErrNoUnitEnq = 106,
    kErrNoFrameStart = 107,
    kErrFrameIncomplete = 108,
    kErrNoNextFrame = 109,
};

// The six one-shot link timers and their intervals in milliseconds.
inline constexpr int16_t kLinkTimerCount = 6;
inline constexpr std::array<int32_t, kLinkTimerCount> kLinkTimerMs = {3000, 3000, 10000,
                                                                      5000, 5000, 15000};

// The largest frame, check byte included, and so the largest text without a DLE.
inline constexpr size_t kMaxFrame = 256;
inline constexpr size_t kMaxFrameText = kMaxFrame - 5;
// The largest text a unit message holds; a longer receive text is a damaged frame.
inline constexpr size_t kMaxRcvText = 256;

// Resends allowed per operation before the link gives up, and NAKs allowed in a row for
// damaged frames of the unit.
inline constexpr int16_t kEnqRetryMax = 5;
inline constexpr int16_t kDatRetryMax = 3;
inline constexpr int16_t kBadFrameNakMax = 3;

// Run-time failure numbers of the serial port.
inline constexpr int kFaultPortOpen = 8002;
inline constexpr int kFaultPortIo = 8018;

// Stop bits as the settings ask for them.
enum class enmStopBits : uint8_t { One, OneAndHalf, Two };

// What the port is opened with.
struct typPortSettings {
    int32_t Port = 1;  // 1 to 9
    int32_t Baud = 19200;
    char Parity = 'E';  // 'N', 'O' or 'E'
    int32_t DataBits = 8;
    enmStopBits StopBits = enmStopBits::One;

    // The settings text: baud, parity, data bits and stop bits, comma-separated ("9600,N,8,1").
    std::string Text() const;
};

// The serial port as the driver uses it. Failures throw RuntimeFault.
class ICommPort {
  public:
    virtual ~ICommPort() = default;
    virtual void Open(const typPortSettings& settings) = 0;
    // Queues the bytes for sending, in order, behind whatever is queued already. A port that
    // cannot take them throws kFaultPortIo with a description that names the port and why
    // (the open that failed, or the write); a port whose write failed is closed by then.
    virtual void Output(const uint8_t* bytes, size_t count) = 0;
    virtual size_t InBufferCount() = 0;
    // The next received byte; only called while InBufferCount is not 0.
    virtual uint8_t Input() = 0;
    // The device the port opens, for the messages that name it; empty when it has none.
    virtual std::string DeviceName() const { return {}; }
};

// The six one-shot link timers. Starting a running timer restarts its whole interval.
class ICommTimers {
  public:
    virtual ~ICommTimers() = default;
    virtual void StartTimer(int16_t timerNo, int32_t intervalMs) = 0;
    virtual void StopTimer(int16_t timerNo) = 0;
};

// The operation sequencer's side of the driver's two notices.
class ICommNoticeSink {
  public:
    virtual ~ICommNoticeSink() = default;
    virtual void EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text, int16_t length) = 0;
};

// Where link failures go: the end of the running operation with the failure's code, the
// driver's send and receive states and the byte received last.
class ICommErrorSink {
  public:
    virtual ~ICommErrorSink() = default;
    virtual void ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) = 0;
};

// The timer gate: -1 while an operation's communication dialog is loaded, else 0. The
// driver neither starts nor stops nor handles a timer while it is 0.
extern int16_t g_CommDlgLoaded;
