#pragma once
// The configuration messages against a project file: a master database with the EV message
// captions, a project made as the new-project command makes one for an upload (KZ unit 1
// and SF unit 1 with their default rows), and helpers that run one kind's builder or parser
// the way the sequencer does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/DataTest.h"

using Bytes = std::vector<uint8_t>;

class MsgTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Every text of one kind (given by its old code) with first code fcode in the current
    // variant, as the sequencer asks for them until the kind ends; a text whose builder
    // failed is "ERR".
    std::vector<Bytes> Texts(uint8_t fcode, uint8_t oldCode);
    // Hands a reply to a request for record recNo of the kind: the dispatcher's result
    // (-1 taken, 0 refused) and its code.
    struct Parsed {
        int16_t Result = 0;
        uint8_t Code = 0;
    };
    Parsed Parse(uint8_t oldCode, int32_t recNo, const Bytes& reply);
    // The reply text of a kind: 0x21, the kind's current code, then the payload.
    static Bytes Reply(uint8_t oldCode, const Bytes& payload);
    static void SetVariant(uint8_t variant);
};

// Creates the EV message captions "cap0" to "cap24" that the download's builders read in
// the master database (closed).
void gsb_WriteEvCaptions(const std::string& masterPath);
// The project of an upload: system row, KZ unit 1 and SF unit 1 with their default rows.
void gsb_NewUploadTarget(const std::string& file);
// Fills the open upload target through the model's edits into a project with rows of every
// configuration kind (see MsgFixture.cpp for the list), with the given EV option; reloads
// the model.
void gsb_FillMsgProject(int32_t evOption);
// Hex text of bytes ("21 20 01").
std::string gfn_Hex(const Bytes& bytes);
Bytes gfn_Unhex(const std::string& text);
// The rows of a query on the open project, one line each, without the last line end.
std::string gfn_Rows(const std::string& sql);
inline Bytes gfn_Zeros(size_t n) {
    return Bytes(n, 0);
}
