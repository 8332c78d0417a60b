#pragma once
// What the link benches measure the program against: the texts the simulated unit accepted
// from the program, replayed by the plain client on the same line, and the line-rate limit
// of the bytes exchanged.
#include <cstdint>
#include <cstdio>
#include <future>
#include <vector>

#include "PlainLinkClient.h"
#include "PtyUnitRunner.h"

inline constexpr int32_t kLinkBaud = 19200;
inline constexpr int32_t kLinkBitsPerChar = 11;  // start, 8 data, parity, stop

// Every good text of the PC the unit took so far, in order, read on the runner's thread.
inline std::vector<PlainLinkClient::Bytes> gfn_UnitTexts(PtyUnitRunner& runner) {
    std::promise<std::vector<PlainLinkClient::Bytes>> texts;
    std::future<std::vector<PlainLinkClient::Bytes>> got = texts.get_future();
    runner.Post([&] { texts.set_value(runner.Unit().Received); });
    return got.get();
}

// The bytes both sides put on the line so far. Read after a turn of the runner's thread, so
// that the count of the byte it wrote last is in, even when the reader had that byte first.
inline uint64_t gfn_LineBytes(PtyUnitRunner& runner) {
    std::promise<void> turn;
    std::future<void> done = turn.get_future();
    runner.Post([&] { turn.set_value(); });
    done.get();
    return runner.BytesFromPc.load() + runner.BytesToPc.load();
}

inline double gfn_LineLimit(uint64_t bytes) {
    return static_cast<double>(bytes) * kLinkBitsPerChar / kLinkBaud;
}

// One operation: the program against the plain client and both against the line-rate
// limit of their own bytes. The two byte counts are equal when the client replayed the
// same exchanges and the unit gave the same answers.
struct typLinkFigures {
    double Program = 0;
    uint64_t ProgramBytes = 0;
    double Client = 0;
    uint64_t ClientBytes = 0;
};

inline void gsb_PrintLinkFigures(const char* name, const typLinkFigures& f) {
    const double programLimit = gfn_LineLimit(f.ProgramBytes);
    const double clientLimit = gfn_LineLimit(f.ClientBytes);
    std::printf("%-9s program       %.3f s, %llu bytes, line-rate limit %.3f s, ratio %.4f\n", name,
                f.Program, static_cast<unsigned long long>(f.ProgramBytes), programLimit,
                f.Program / programLimit);
    std::printf("          plain client  %.3f s, %llu bytes, line-rate limit %.3f s, ratio %.4f\n",
                f.Client, static_cast<unsigned long long>(f.ClientBytes), clientLimit,
                f.Client / clientLimit);
    std::printf("          program / plain client %.4f (target at most 1.02)%s\n",
                f.Program / f.Client,
                f.ProgramBytes == f.ClientBytes ? "" : "  (byte counts differ)");
}

// Replays texts with the plain client on the runner's line and fills in its figures.
inline bool gfn_RunPlainClient(PtyUnitRunner& runner, PlainLinkClient& client,
                               const std::vector<PlainLinkClient::Bytes>& texts,
                               typLinkFigures& f) {
    const std::vector<PlainLinkClient::Bytes> frames = PlainLinkClient::Frames(texts);
    const uint64_t before = gfn_LineBytes(runner);
    f.Client = client.Run(frames);
    f.ClientBytes = gfn_LineBytes(runner) - before;
    if (f.Client < 0) {
        std::fprintf(stderr, "plain client: %s\n", client.Error.c_str());
        return false;
    }
    return true;
}

// How closely the simulated unit kept the moments of its paced steps over the whole run.
inline void gsb_PrintUnitPacing(const PtyUnitRunner& runner) {
    const uint64_t steps = runner.StepsRun.load();
    const double meanUs =
        steps == 0 ? 0 : static_cast<double>(runner.StepsLateNs.load()) / 1e3 / steps;
    std::printf("simulated unit: %llu paced steps, late by %.1f us on average, at most %.1f us\n",
                static_cast<unsigned long long>(steps), meanUs,
                static_cast<double>(runner.StepLateMaxNs.load()) / 1e3);
}
