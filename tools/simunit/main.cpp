// The simulated main unit on a terminal line: makes a pseudo-terminal pair (or opens
// --device), prints the device the program is to open, and answers until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "CheckScript.h"
#include "PtyUnitRunner.h"
#include "comm/sim/SimKzUnit.h"

namespace {

// The signal handler takes no context argument, so it reaches the runner through this pointer. It
// is null until main has finished applying the options, and null again once Run has returned
// normally.
PtyUnitRunner* g_Runner = nullptr;

void sb_OnSignal(int) {
    if (g_Runner != nullptr) {
        g_Runner->Stop();
    }
}

// Both the fault parser and the usage text walk this table, so a new entry here becomes accepted
// and listed at once. Names are matched exactly, including case.
const std::pair<const char*, SimFault> kFaultNames[] = {
    {"nak-enq", SimFault::NakEnq},
    {"ignore-enq", SimFault::IgnoreEnq},
    {"contend-enq", SimFault::ContendEnq},
    {"nak-frame", SimFault::NakFrame},
    {"ignore-frame", SimFault::IgnoreFrame},
    {"contend-frame", SimFault::ContendFrame},
    {"bad-check", SimFault::BadCheck},
    {"stray-dle", SimFault::StrayDle},
    {"truncate-frame", SimFault::TruncateFrame},
    {"no-bid", SimFault::NoBid},
    {"late-bid", SimFault::LateBid},
    {"no-frame", SimFault::NoFrame},
    {"no-eot", SimFault::NoEot},
    {"two-frames", SimFault::TwoFrames},
};

// Hands back 2 so that main can return the call directly. Bad arguments thus exit with 2, while an
// exception while running exits with 1.
int sb_Usage() {
    std::fprintf(stderr,
                 "usage: teron_simunit [--device PATH] [--baud N] [--bits N] [--delay-ms N]\n"
                 "                     [--late-bid-ms N] [--reply HEX]... [--fault NAME[=N]]...\n"
                 "                     [--mode N] [--version MAJOR.MINOR] [--log N]\n"
                 "                     [--replace KEYHEX=REPLYHEX]... [--silent-after-log 1]\n"
                 "                     [--checks FILE]\n"
                 "faults (N times, 'always' for every time):");
    for (const auto& f : kFaultNames) {
        std::fprintf(stderr, " %s", f.first);
    }
    std::fprintf(stderr, "\n");
    return 2;
}

// Turns each pair of digits into one byte and appends it, so "1002" adds 0x10 and 0x02. An odd
// length fails before anything is added, but a bad later pair leaves the earlier bytes in out. An
// empty string succeeds and adds nothing.
bool fn_ParseHex(const std::string& hex, SimUnit::Bytes& out) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0') {
            return false;
        }
        out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

// Splits NAME[=N] at the first equals sign: "nak-frame=3" injects that fault with count 3, and a
// bare "nak-frame" uses 1. An unknown name returns false and leaves the unit untouched.
bool fn_ParseFault(const std::string& arg, SimUnit& unit) {
    const size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    int count = 1;
    if (eq != std::string::npos) {
        const std::string n = arg.substr(eq + 1);
        count = n == "always" ? kSimAlways : std::atoi(n.c_str());
    }
    for (const auto& f : kFaultNames) {
        if (name == f.first) {
            unit.Inject(f.second, count);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string device;
    int32_t baud = 19200;
    int32_t bits = 11;
    // These options need the unit, which exists only once device, baud and bits are known, so they
    // are kept in command-line order and applied later.
    std::vector<std::pair<std::string, std::string>> unitArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Each option takes a value, so a last argument standing alone is an error.
        if (i + 1 >= argc) {
            return sb_Usage();
        }
        const std::string v = argv[++i];
        if (a == "--device") {
            device = v;
        } else if (a == "--baud") {
            baud = std::atoi(v.c_str());
        } else if (a == "--bits") {
            bits = std::atoi(v.c_str());
        } else if (a == "--delay-ms" || a == "--late-bid-ms" || a == "--reply" || a == "--fault" ||
                   a == "--mode" || a == "--version" || a == "--log" || a == "--replace" ||
                   a == "--silent-after-log" || a == "--checks") {
            unitArgs.emplace_back(a, v);
        } else {
            return sb_Usage();
        }
    }
    try {
        PtyUnitRunner runner =
            device.empty() ? PtyUnitRunner(baud, bits) : PtyUnitRunner(device, baud, bits);
        SimUnit& unit = runner.Unit();
        // The lambdas hold runner by reference. Declaring kz after runner means kz is destroyed
        // first, so they don't outlive it.
        SimKzUnit kz(
            unit, [&runner](int64_t d, std::function<void()> t) { runner.After(d, std::move(t)); },
            [&runner] { return runner.NowUs(); });
        for (const auto& [a, v] : unitArgs) {
            SimUnit::Bytes reply;
            SimUnit::Bytes key;
            const size_t eq = v.find('=');
            if (a == "--mode") {
                kz.Mode = static_cast<uint8_t>(std::atoi(v.c_str()));
            } else if (a == "--version") {
                kz.Major = static_cast<uint8_t>(std::atoi(v.c_str()));
                // For "2.15" the major conversion stops at the dot and gives 2, and this gives 15.
                // Without a dot, npos + 1 wraps to 0, so "3" sets both numbers to 3.
                kz.Minor = static_cast<uint8_t>(std::atoi(v.substr(v.find('.') + 1).c_str()));
            } else if (a == "--log") {
                // Records of 17 May 2024 from 10:00, one a minute, log code 1.
                for (int n = 0; n < std::atoi(v.c_str()); ++n) {
                    // Record 125 gets hour 10 + 2 = 12 and minute 5. The hour stays within 10 to
                    // 23, so record 840 starts again at 10:00 on the same date.
                    kz.Log.push_back({0x07, 0xE8, 5, 17, static_cast<uint8_t>(10 + n / 60 % 14),
                                      static_cast<uint8_t>(n % 60), 0, 0x11,
                                      static_cast<uint8_t>(n % 256), 0, 0, 0, 0, 0, 0, 0});
                }
            } else if (a == "--checks") {
                std::string error;
                if (!gfn_LoadCheckScript(v, kz, error)) {
                    std::fprintf(stderr, "teron_simunit: %s\n", error.c_str());
                    return 2;
                }
            } else if (a == "--silent-after-log") {
                kz.SilentAfterLogRecord = v != "0";
            } else if (a == "--replace" && eq != std::string::npos &&
                       fn_ParseHex(v.substr(0, eq), key) && fn_ParseHex(v.substr(eq + 1), reply)) {
                kz.Replace.push_back({key, reply});
            } else if (a == "--delay-ms") {
                // Milliseconds become microseconds, so 250 is stored as 250000.
                unit.AnswerDelayUs = std::atoll(v.c_str()) * 1000;
            } else if (a == "--late-bid-ms") {
                unit.LateBidUs = std::atoll(v.c_str()) * 1000;
            } else if (a == "--reply" && fn_ParseHex(v, reply)) {
                unit.Replies.push_back(reply);
            } else if (a != "--fault" || !fn_ParseFault(v, unit)) {
                return sb_Usage();
            }
        }
        // Set before the handlers are installed, so the first signal they catch already finds a
        // runner to stop.
        g_Runner = &runner;
        std::signal(SIGINT, sb_OnSignal);
        std::signal(SIGTERM, sb_OnSignal);
        std::printf("device: %s\n", runner.DevicePath().c_str());
        // Output to a pipe is normally block-buffered. Without the flush, a program waiting to
        // read the device path might not see it while Run is busy.
        std::fflush(stdout);
        runner.Run();
        std::printf("bytes from the PC: %llu, to the PC: %llu\n",
                    static_cast<unsigned long long>(runner.BytesFromPc.load()),
                    static_cast<unsigned long long>(runner.BytesToPc.load()));
        // The runner is destroyed when the try block ends, so a signal arriving after this must
        // find null.
        g_Runner = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "teron_simunit: %s\n", e.what());
        return 1;
    }
    return 0;
}
