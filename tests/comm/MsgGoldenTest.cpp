// Every configuration kind's texts in each firmware variant, against the golden texts kept
// as hex in comm/data/msg_golden.txt. TERON_UPDATE_GOLDEN=1 rewrites the file from the
// builders (review the difference before committing it).
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "MsgFixture.h"
#include "comm/CommKinds.h"
#include "comm/CommState.h"

namespace {

// Code is the kind's old code, which stays the argument to Texts in all three variants; Name goes
// into the golden key, so renaming a kind orphans its stored lines.
struct KindName {
    uint8_t Code;
    const char* Name;
};

// clang-format off
constexpr KindName kKinds[] = {
    {0x20, "kz"}, {0x21, "kzslot"}, {0x3C, "sf"}, {0x3D, "amp"}, {0x22, "rm"}, {0x23, "ev"},
    {0x24, "cin"}, {0x25, "inivol"}, {0x26, "sv"}, {0x27, "svfact"}, {0x28, "emgseq"},
    {0x29, "eq"}, {0x2A, "day"}, {0x2B, "week"}, {0x2C, "holiday"}, {0x2D, "summer"},
    {0x32, "rmsw"}, {0x33, "coutpat"}, {0x34, "intpat"}, {0x35, "evpat"},
    {0x36, "basepat"}, {0x37, "volpat"}, {0x38, "emgpat"}, {0x39, "warpat"}, {0x3A, "evapat"},
    {0x3B, "emgcout"}, {0x4B, "emgzone"},
};
// clang-format on

std::string GoldenPath() {
    return std::string(TERON_COMM_DATA) + "/msg_golden.txt";
}

// A file that cannot be opened gives an empty map, which the test rejects before comparing.
std::map<std::string, std::string> ReadGolden() {
    std::map<std::string, std::string> lines;
    std::ifstream in(GoldenPath());
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        // The '#' check matters even with the colon check, because the header written by the
        // update run contains a colon itself.
        if (line.empty() || line[0] == '#' || colon == std::string::npos) {
            continue;
        }
        // The space after the colon stays in the value, since Collect starts its joined texts with
        // one; trimming here would make every non-empty entry differ.
        lines[line.substr(0, colon)] = line.substr(colon + 1);
    }
    return lines;
}

class MsgGoldenTest : public MsgTest {
  protected:
    // key -> texts joined by " | "
    void Collect(int32_t evOption, std::map<std::string, std::string>& out) {
        for (uint8_t variant = 0; variant < 3; ++variant) {
            SetVariant(variant);
            for (const KindName& k : kKinds) {
                // First codes: 0x21 data, 0x20 request, 0x22 prepare.
                for (uint8_t f : {uint8_t{0x21}, uint8_t{0x20}, uint8_t{0x22}}) {
                    std::string joined;
                    for (const Bytes& t : Texts(f, k.Code)) {
                        joined += (joined.empty() ? " " : " | ") + gfn_Hex(t);
                    }
                    char key[64];
                    // For example "ev1 v0 kz 21". A kind without texts still gets its key, with an
                    // empty value, so texts that appear or vanish show up as a difference.
                    std::snprintf(key, sizeof key, "ev%d v%d %s %02X", evOption, variant, k.Name,
                                  f);
                    out[key] = joined;
                }
            }
        }
    }
};

TEST_F(MsgGoldenTest, EveryKindInEveryVariantMatchesTheGoldenTexts) {
    std::map<std::string, std::string> built;
    gsb_FillMsgProject(1);
    Collect(1, built);
    // The EV option 3 layout: a second project, the same rows otherwise.
    g_ProjectDb.CloseDB();
    gsb_NewUploadTarget(Folder.File("msg3.md2"));
    gsb_FillMsgProject(3);
    Collect(3, built);
    // Being set is enough, even to an empty value.
    if (std::getenv("TERON_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(GoldenPath());
        out << "# Golden texts of the configuration kinds: <EV option> <variant> <kind> <first "
               "code>: the texts\n# built from the fixture project of MsgFixture.cpp, one "
               "after the other.\n";
        // The map iterates in key order, so a rewrite keeps lines in place and the difference
        // shows only changed texts.
        for (const auto& [key, texts] : built) {
            out << key << ':' << texts << '\n';
        }
        // Skipping also returns, so a rewriting run compares nothing.
        GTEST_SKIP() << "golden texts rewritten";
    }
    const auto golden = ReadGolden();
    ASSERT_FALSE(golden.empty()) << GoldenPath();
    for (const auto& [key, texts] : built) {
        const auto it = golden.find(key);
        // A missing key must end the test before the iterator is dereferenced; differing texts
        // only record a failure, so one run lists them all.
        ASSERT_NE(it, golden.end()) << key;
        EXPECT_EQ(texts, it->second) << key;
    }
}

}  // namespace
