#pragma once
// The send text of the message layer: the two leading codes of the next message, the text
// being built behind them, and its hand-over to the link driver.
#include <array>
#include <cstdint>

// The text of the message being built and its length (the index of the next byte).
extern std::array<uint8_t, 256> g_SndText;
extern int16_t g_SndTextLen;
// First code and data-kind code of the next message; 0xFF when none is pending.
extern uint8_t g_FCode;
extern uint8_t g_SCode;
// Set when an append to the send text failed; the text is then never sent.
extern bool g_SndTextFault;

// First codes that the message layer sends without a data-kind builder.
enum enmFCodeSimple : uint8_t {
    kFCodePrepFirst = 0x43,  // 'C', the first of the six preparatory commands
    kFCodeLogRequest = 0x40,
    kFCodeNone = 0xFF,
};

// Empties the send text: length 0 and every byte 0.
void gsb_ClrSndText();
// Appends one byte. Past the 256th byte the common failure report is shown and nothing is
// appended.
void sb_SetDataB(uint8_t value);
// Appends a value as one byte. A value outside 0 to 255 is an overflow: the common failure
// report is shown and nothing is appended.
void gsb_SetDataL(int32_t value);

// The first code that follows a preparatory command: C, S, T, U, V, W, then 0xFF.
uint8_t gfn_NextPrepCode(uint8_t fcode);

// The builder of the log request: no payload behind the two codes.
int16_t fn_BldLog();

// Builds the message named by g_FCode and g_SCode into g_SndText and hands it to the
// driver g_CommDrv. 0 when the driver took it; -2 when nothing could be built or the driver
// refused it (busy, or a text too long for a frame); -1 when the data kind has no further
// record (nothing sent). The six preparatory commands and the log request are built here,
// every other text through the data-kind table; a kind without a builder gives -2, and so
// does a text with a value that could not be appended.
int16_t gfn_SendData();
