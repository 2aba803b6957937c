// Hall-of-fame records as the window and the side panel show them, and the name field's rules.
#include <gtest/gtest.h>

#include "persistence/hall_text.h"

namespace tavuri {
namespace {

TEST(HallText, WindowRowsByCategory) {
    struct Case {
        int category;
        const char* record;
        HallRowText want;
    };
    const Case cases[] = {
        {3, "Alice      75   40 31/12/99", {"Alice   ", "01:15", "00:40", "31/12/99"}},
        {3, "-------- 0000    0 00/00/00", {" ", "   ", "   ", ""}},
        {3, "-------- 0000    0", {" ", "   ", "   ", "        "}},
        {1020, "Carl       12    0 01/01/01", {"Carl    ", "  12", "", "01/01/01"}},
        {1031, "Dee      5321    0 01/01/01", {"Dee     ", "5321", "", "01/01/01"}},
        {1040, "Eve        57    3 01/01/01", {"Eve     ", "5700", "3", "01/01/01"}},
        {1040, "Eve         2    0 01/01/01", {"Eve     ", " 200", "", "01/01/01"}},
        {1000, "Fay      6000    0 01/01/01", {"Fay     ", "100:00", "00:00", "01/01/01"}},
        {5, "Gus", {"Gus     ", "00:00", "00:00", "        "}}, // short: blank columns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const HallRowText row = HallWindowRow(c.category, c.record);
        EXPECT_EQ(row.Name, c.want.Name);
        EXPECT_EQ(row.Value, c.want.Value);
        EXPECT_EQ(row.Fourth, c.want.Fourth);
        EXPECT_EQ(row.Date, c.want.Date);
    }
    EXPECT_EQ(HallPanelValue(3, "Alice      75   40 31/12/99"), "01:15");
    EXPECT_EQ(HallPanelValue(1040, "Eve        57    3 01/01/01"), "5700");
}

TEST(HallText, PlayerNameField) {
    const std::string entry = "Player1   75    0 31/12/99";
    struct Case {
        const char* text;
        const char* playerName;
        bool fromGame;
        const char* wantName;
        const char* wantEntry; // nullptr: the entry is not renamed
    };
    const Case cases[] = {
        {"Zed", "Player1", true, "Zed", "Zed        75    0 31/12/99"},
        {"Longername12", "Player1", true, "Longername12", "Longernam  75    0 31/12/99"},
        {" ab", "Player1", true, " ab", "-ab        75    0 31/12/99"},
        {"", "Player1", true, "-", "           75    0 31/12/99"},
        {"Player1", "Player1", true, "Player1", nullptr},
        {"Zed", "Player1", false, "Zed", nullptr},
        {" ab", "Player1", false, "-ab", nullptr},
        {"", "Player1", false, "-", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const auto out = PlayerNameChange(c.text, c.playerName, c.fromGame ? &entry : nullptr);
        EXPECT_EQ(out.PlayerName, c.wantName);
        if (c.wantEntry == nullptr) {
            EXPECT_FALSE(out.NewEntry.has_value());
        } else {
            ASSERT_TRUE(out.NewEntry.has_value());
            EXPECT_EQ(*out.NewEntry, std::string(c.wantEntry).substr(0, 8) + entry.substr(8));
        }
        EXPECT_FALSE(out.Ombrel.has_value());
    }
    EXPECT_EQ(PlayerNameChange("Ombrel", "x", nullptr).Ombrel, true);
    EXPECT_EQ(PlayerNameChange("Soleil", "x", nullptr).Ombrel, false);
}

} // namespace
} // namespace tavuri
