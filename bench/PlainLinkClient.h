#pragma once
// The floor of the link benches: a plain client of the link procedure with nothing but
// termios, read and write, on the same kind of terminal device and against the same
// simulated unit as the program. Each exchange is the program's: ENQ, the unit's ACK, the
// frame, ACK, EOT; then the unit bids with ENQ, the client accepts with ACK, acknowledges
// every frame of the unit's turn and waits for its EOT. The frames are built before the
// clock starts, so the time it takes is what the line, the pseudo-terminal and the
// simulated unit cost, and whatever the program takes beyond it is the program's own.
//
//   PlainLinkClient client(runner.DevicePath());
//   std::vector<std::vector<uint8_t>> frames = ...;      // gfn_BuildFrame of each text
//   const double s = client.Run(frames);                 // < 0: client.Error tells why
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "comm/CommFrame.h"
#include "comm/CommLink.h"

class PlainLinkClient {
  public:
    using Bytes = std::vector<uint8_t>;

    // Opens the device raw at 19200 baud, 8 data bits, even parity, 1 stop bit, as the
    // program opens it. A read waits at most five seconds.
    explicit PlainLinkClient(const std::string& device) {
        m_Fd = open(device.c_str(), O_RDWR | O_NOCTTY);
        if (m_Fd < 0) {
            Error = device + " cannot be opened";
            return;
        }
        termios t{};
        tcgetattr(m_Fd, &t);
        cfmakeraw(&t);
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
        t.c_cflag |= PARENB | CLOCAL | CREAD;
        t.c_cflag &= ~(PARODD | CSTOPB);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 50;
        tcsetattr(m_Fd, TCSANOW, &t);
        tcflush(m_Fd, TCIOFLUSH);
    }
    ~PlainLinkClient() {
        if (m_Fd >= 0) {
            close(m_Fd);
        }
    }
    PlainLinkClient(const PlainLinkClient&) = delete;
    PlainLinkClient& operator=(const PlainLinkClient&) = delete;

    // Frames of texts, each built before any timing.
    static std::vector<Bytes> Frames(const std::vector<Bytes>& texts) {
        std::vector<Bytes> frames;
        for (const Bytes& text : texts) {
            Bytes frame;
            gfn_BuildFrame(text.data(), text.size(), frame);
            frames.push_back(std::move(frame));
        }
        return frames;
    }

    // Runs one exchange per frame and gives the seconds they took, or -1 with Error set.
    // The texts of the unit's frames are kept in Replies.
    double Run(const std::vector<Bytes>& frames) {
        if (m_Fd < 0) {
            return -1;
        }
        Replies.clear();
        const auto start = std::chrono::steady_clock::now();
        for (const Bytes& frame : frames) {
            if (!fn_Exchange(frame)) {
                return -1;
            }
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<Bytes> Replies;
    std::string Error;

  private:
    bool fn_Exchange(const Bytes& frame) {
        if (!fn_Send(kENQ) || !fn_Expect(kACK, "the ACK of the bid") ||
            !fn_Write(frame.data(), frame.size()) || !fn_Expect(kACK, "the ACK of the frame") ||
            !fn_Send(kEOT) || !fn_Expect(kENQ, "the unit's bid") || !fn_Send(kACK)) {
            return false;
        }
        for (;;) {
            uint8_t c = 0;
            if (!fn_Read(c, "the unit's frame or EOT")) {
                return false;
            }
            if (c == kEOT) {
                return true;
            }
            if (c != kDLE || !fn_ReadFrame() || !fn_Send(kACK)) {
                if (Error.empty()) {
                    Error = "unexpected byte " + std::to_string(c) + " from the unit";
                }
                return false;
            }
        }
    }

    // The rest of a frame after its DLE: STX, the text with doubled DLEs, DLE ETX and the
    // check byte.
    bool fn_ReadFrame() {
        if (!fn_Expect(kSTX, "STX")) {
            return false;
        }
        Bytes text;
        for (;;) {
            uint8_t c = 0;
            if (!fn_Read(c, "the frame text")) {
                return false;
            }
            if (c == kDLE) {
                if (!fn_Read(c, "the frame text")) {
                    return false;
                }
                if (c == kETX) {
                    break;
                }
            }
            text.push_back(c);
        }
        uint8_t check = 0;
        if (!fn_Read(check, "the check byte")) {
            return false;
        }
        if (check != gfn_FrameCheck(text.data(), text.size())) {
            Error = "a frame of the unit with a wrong check byte";
            return false;
        }
        Replies.push_back(std::move(text));
        return true;
    }

    bool fn_Send(uint8_t c) { return fn_Write(&c, 1); }

    bool fn_Write(const uint8_t* bytes, size_t count) {
        while (count > 0) {
            const ssize_t n = write(m_Fd, bytes, count);
            if (n <= 0) {
                Error = "write failed";
                return false;
            }
            bytes += n;
            count -= static_cast<size_t>(n);
        }
        return true;
    }

    bool fn_Expect(uint8_t want, const char* what) {
        uint8_t c = 0;
        if (!fn_Read(c, what)) {
            return false;
        }
        if (c != want) {
            Error = std::string("byte ") + std::to_string(c) + " in place of " + what;
            return false;
        }
        return true;
    }

    // One byte, from what one read() brought in or from a new read().
    bool fn_Read(uint8_t& c, const char* what) {
        if (m_Pos == m_Have) {
            const ssize_t n = read(m_Fd, m_Buf, sizeof m_Buf);
            if (n <= 0) {
                Error = std::string("no ") + what + " from the unit";
                return false;
            }
            m_Have = static_cast<size_t>(n);
            m_Pos = 0;
        }
        c = m_Buf[m_Pos++];
        return true;
    }

    int m_Fd = -1;
    uint8_t m_Buf[512] = {};
    size_t m_Have = 0;
    size_t m_Pos = 0;
};
