// The status line: revealed from its end, at once without "Cool Status", and the bounce.
#include <gtest/gtest.h>

#include "core/status_line.h"

namespace tavuri {
namespace {

struct RevealCase {
    bool CoolStatus;
    std::vector<std::string> Shown; // what each tick shows ("" = no change)
};

void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << (c.CoolStatus ? "Cool Status on" : "Cool Status off");
}

class StatusReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(StatusReveal, ThreeLetterMessage) {
    StatusLine line;
    line.Show("abc");
    EXPECT_EQ(line.StatusPos, 3) << "only the last character would show";
    for (const std::string& expected : GetParam().Shown) {
        const auto shown = line.Tick(GetParam().CoolStatus);
        EXPECT_EQ(shown.value_or(""), expected);
    }
    EXPECT_EQ(line.StatusMessage(), " ") << "once fully shown, the message is forgotten";
}

INSTANTIATE_TEST_SUITE_P(CoolStatusOnAndOff, StatusReveal,
                         ::testing::Values(RevealCase{true, {"bc", "abc", "", ""}},
                                           RevealCase{false, {"abc", "", ""}}));

TEST(StatusLine, CountsCharactersNotBytes) {
    StatusLine line;
    line.Show("Layout \u201CA\u201D");
    EXPECT_EQ(line.StatusPos, 10);
    EXPECT_EQ(line.Tick(true).value(), "A\u201D");
    EXPECT_EQ(line.Tick(true).value(), "\u201CA\u201D");
}

TEST(StatusLine, BounceSlidesBackAndForth) {
    StatusLine line;
    line.Show("abcd");
    line.StartBounce();
    std::vector<int> positions;
    for (int i = 0; i < 9; ++i) {
        line.Tick(true);
        positions.push_back(line.StatusPos);
    }
    // At the end it turns round (staying put for a tick), then walks to 1 and turns again.
    EXPECT_EQ(positions, (std::vector<int>{4, 3, 2, 1, 1, 2, 3, 3, 2}));
}

} // namespace
} // namespace tavuri
