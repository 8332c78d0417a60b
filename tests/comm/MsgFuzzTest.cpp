// Every parser against seeded random and mutated replies: none crashes, each either takes
// the reply or refuses it with a code, and an upload that fails leaves the file as it was.
#include <random>

#include "MsgFixture.h"
#include "comm/CommKinds.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "support/ProjectQuery.h"

namespace {

constexpr uint8_t kKinds[] = {0x20, 0x21, 0x3C, 0x3D, 0x22, 0x23, 0x24, 0x25, 0x26,
                              0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x32, 0x33,
                              0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x4B};

class MsgFuzzTest : public MsgTest {};

TEST_F(MsgFuzzTest, RandomAndMutatedRepliesEndWithACodeAndChangeNothingOnFailure) {
    gsb_FillMsgProject(3);
    const std::string before = gfn_ProjectDump();
    std::mt19937 rng(20261212);
    const auto byte = [&rng] { return static_cast<uint8_t>(rng() % 256); };
    int taken = 0;
    int refused = 0;
    for (uint8_t variant = 0; variant < 3; ++variant) {
        SetVariant(variant);
        for (uint8_t kind : kKinds) {
            // The data texts of the kind are replies of the right layout to start from.
            std::vector<Bytes> seeds = Texts(0x21, kind);
            if (seeds.empty() || seeds[0] == Bytes{'E', 'R', 'R'}) {
                seeds = {Reply(kind, gfn_Zeros(20))};
            }
            for (int round = 0; round < 30; ++round) {
                Bytes reply = seeds[static_cast<size_t>(round) % seeds.size()];
                reply[0] = 0x21;
                switch (round % 3) {
                    case 0:  // a few bytes changed
                        for (int n = 0; n < 3; ++n) {
                            reply[2 + rng() % (reply.size() > 2 ? reply.size() - 2 : 1)] = byte();
                        }
                        break;
                    case 1:  // every payload byte random
                        for (size_t i = 2; i < reply.size(); ++i) {
                            reply[i] = byte();
                        }
                        break;
                    default:  // a random length
                        reply.resize(2 + rng() % 200, 0);
                        break;
                }
                const int32_t recNo = reply.size() > 2 && rng() % 2 == 0 ? reply[2] : 1;
                ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
                const Parsed p = Parse(kind, recNo, reply);
                if (p.Result == 0) {
                    ++refused;
                    EXPECT_NE(p.Code, 0) << gfn_Hex(reply);
                } else {
                    ++taken;
                }
                ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
            }
        }
    }
    // The only box a reply may bring is the date conversion's report of a year the unit
    // cannot mean (high byte 128 or more); every other refusal is a code.
    for (const auto& box : Presenter.Boxes) {
        EXPECT_NE(box.Text.find("Failure in fn_GetDate"), std::string::npos) << box.Text;
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(gfn_ProjectDump(), before);
}

}  // namespace
