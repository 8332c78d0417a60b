#pragma once
// Arbitrary bytes from the unit's side of the line while operations run: the harness of the
// seeded random-bytes test and of the libFuzzer target. One input is one operation. Its
// first byte picks the kind (low seven bits, modulo the number of kinds) and the mode (bit 7):
//
// - Byte mode: the rest is a series of (delay, length, bytes) chunks that reach the PC at
//   those moments, mixed into what the simulated unit answers.
// - Text mode: the unit answers as a unit does, in well-made frames with their check bytes,
//   but the rest of the input edits the texts inside them (see UnitTextEdits), so that the
//   reply parsers see arbitrary texts: the upload's parsers that write the project, the log
//   records, the check results.
//
// The operation must then end with a code and the box of that code, the link idle again,
// within ten virtual minutes;
// the supervision and connection checks, which run until the user stops them, are stopped
// once the input is spent, and a supervision initialisation the unit leaves unfinished ends
// at its dialog's time-out. A failed upload leaves its file as it was before.
//
// The project of a download, initial volume and EQ send holds rows of every configuration
// kind; the unit starts each input with that project as its own, so that an upload reads it
// back into a new empty file.
//
// Example: {2, 10, 3, 0x10, 0x02, 0x41} starts kind 6 (set clock) and, 200 ms later, hands
// the PC a DLE STX and a stray byte in the middle of the unit's own exchange.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "SeqFixture.h"

// The edits of text mode: a stream of bytes consumed one edit per unit text. An edit's first
// byte op says what happens to the text: op % 4 == 0 leaves it; 1 overwrites (op / 4) % 4 + 1
// bytes, each given by a position (modulo the length) and a value; 2 cuts the text to a
// length (modulo the length + 2, so that it may also grow by one byte); 3 keeps the first two
// bytes (the codes) and puts (op / 4) % 48 bytes of the stream after them. A spent stream
// leaves every further text as it is.
class UnitTextEdits {
  public:
    UnitTextEdits() = default;
    UnitTextEdits(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    void Apply(Bytes& text);

  private:
    uint8_t fn_Next() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
    size_t m_Pos = 0;
};

class UnitBytesRun : public SeqTest {
  public:
    // Sets up the line, the unit and the files once, for any number of runs.
    void Start();
    void Stop() { TearDown(); }
    // Runs one input; true when its operation ended, the link is idle and a failed upload
    // left its file as it was.
    bool Feed(const uint8_t* data, size_t size);

  private:
    // True when the operation's end showed the box of its result, and no other fault.
    bool EndedWithItsOwnBox() const;
    void TestBody() override {}
    void sb_PrepareUnit(uint8_t kind, UnitTextEdits* edits);
    void sb_FeedChunks(const uint8_t* data, size_t size);
    void sb_StopCheck(uint8_t kind, int before);
    // What the supervision initialisation's dialog does at its time-out.
    void sb_TimeOutSvIni(uint8_t kind, int before);
    bool fn_UploadKeptItsFile();

    std::string m_Project, m_Blank, m_Target;
    std::string m_BlankDump;
    std::map<uint8_t, std::map<uint32_t, Bytes>> m_UnitRecords;
    UnitTextEdits m_Edits;
    bool m_Editing = false;
};
