// The version box rules of both system dialogs: typed keys, Backspace and Delete around the
// dots, and the check that normalises the text when the box is left.
#include <gtest/gtest.h>

#include "shell/lifecycle/VersionBox.h"

namespace {

struct typKeyCase {
    const char* text;
    int32_t selStart;
    int32_t selLength;
    int16_t key;
    int16_t result;
};

TEST(VersionBoxTest, TypedKeys) {
    const typKeyCase cases[] = {
        {"V1.0.0", 6, 0, '5', '5'},
        {"V123", 4, 0, '4', 0},  // a fourth digit
        {"V123", 4, 0, '.', '.'},
        {"V1.2.3", 6, 0, '.', 0},         // a third dot
        {"V111.222.333", 12, 0, '.', 0},  // 12 characters
        {"V111.222.333", 11, 1, '4', '4'},
        {"", 0, 0, 'v', 'V'},
        {"1.2", 0, 0, 'v', 'V'},
        {"V1", 0, 0, '5', 0},  // nothing before the "V"
        {"123", 0, 0, '.', 0},
        {"1.2.3", 0, 0, '.', '.'},  // at the start the dot count is not looked at
        {"V.2.3", 1, 0, '.', '.'},  // nor right after the "V"
        {"123", 1, 0, '4', 0},
        {"V1", 2, 0, 'a', 0},
        {"V1", 2, 0, 9, 0},
        {"V1", 1, 0, 'x', 0},
        {"V1..2", 3, 0, 8, 8},  // Backspace goes to its own rule
        {"V1.2", 3, 0, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.selStart) + " key " +
                     std::to_string(c.key));
        int16_t key = c.key;
        sb_CtrlKeyPress({c.text, c.selStart, c.selLength, false}, key);
        EXPECT_EQ(key, c.result);
    }
}

TEST(VersionBoxTest, BackspaceAndDeleteKeepTheDotsBetweenNumbers) {
    struct typCase {
        const char* text;
        int32_t selStart;
        int32_t selLength;
        bool back;
        bool del;
    };
    const typCase cases[] = {
        {"V1..2", 3, 0, true, false}, {"V1.2", 3, 0, false, true}, {"V.2", 2, 0, true, true},
        {"V1.2", 2, 0, true, false},  {"V.2", 1, 0, true, true},   {"V1.2", 0, 4, true, true},
        {"V1.2", 1, 2, false, false}, {"V12.3", 1, 2, true, true}, {"V1.", 3, 0, true, true},
        {".5", 1, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.selStart));
        int16_t back = 8;
        sb_CtrlKeyBack({c.text, c.selStart, c.selLength, false}, back);
        EXPECT_EQ(back != 0, c.back);
        int16_t del = 46;
        sb_CtrlKeyDelete({c.text, c.selStart, c.selLength, false}, del);
        EXPECT_EQ(del != 0, c.del);
    }
}

TEST(VersionBoxTest, PropertiesLetBackspaceRemoveALeadingDot) {
    int16_t back = 8;
    sb_CtrlKeyBack({".5", 1, 0, true}, back);
    EXPECT_EQ(back, 8);
    back = 8;
    sb_CtrlKeyBack({"1.5", 2, 0, true}, back);
    EXPECT_EQ(back, 0);
}

TEST(VersionBoxTest, CheckNormalises) {
    struct typCase {
        const char* text;
        int16_t result;
        const char* after;
    };
    const typCase cases[] = {
        {"V01.002.3", 0, "V1.2.3"},
        {"1.2", 0, "V1.2.0"},
        {"V", 0, "V0.0.0"},
        {"V1.", 0, "V1.0.0"},
        {"V..7", 0, "V0.0.7"},
        {"V10.0.100", 0, "V10.0.100"},
        {"", 0, ""},
        {"00", 0, "00"},
        {"0.0", 0, "V0.0.0"},
        {"V1.2.3.4", -2, nullptr},
        {"V1234", -2, nullptr},
        {"1V", -2, nullptr},
        {"v1", -2, nullptr},
        {"1 .2", -2, nullptr},
        {"111.222.3333", -2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(fn_ChkVersion(text), c.result);
        EXPECT_EQ(text, c.after != nullptr ? c.after : c.text);
    }
}

TEST(VersionBoxTest, SplitWritesAllThreeNumbers) {
    std::array<int32_t, 4> v{9, 9, 9, 9};
    gsb_SplitVersion("V1.2.3", v);
    EXPECT_EQ(v, (std::array<int32_t, 4>{1, 2, 3, 9}));
    // An empty version or one of zeros passes the check unchanged; no stale number survives.
    for (const char* text : {"", "00"}) {
        v = {9, 9, 9, 9};
        gsb_SplitVersion(text, v);
        EXPECT_EQ(v, (std::array<int32_t, 4>{0, 0, 0, 9}));
    }
    EXPECT_EQ(gfn_VersionText({10, 0, 7, 0}), "V10.0.7");
}

}  // namespace
