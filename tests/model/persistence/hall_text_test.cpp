// Hall-of-fame records as the window and the side panel show them, and the name field's rules.
#include <gtest/gtest.h>

#include "persistence/hall_text.h"

namespace tavuri {
namespace {

// Category 3 shows 75 and 40 as minutes and seconds, "01:15" and "00:40"; a "--------" record
// shows blanks, even without a date. Categories 1020 and 1031 show the value 4 wide with an empty
// fourth column. For 1040 the value is multiplied by 100 (57 gives "5700"), and the fourth column
// shows only when nonzero. For 1000, 6000 seconds gives "100:00", with minutes that do not wrap.
TEST(HallText, WindowRowsByCategory) {
    struct Case {
        int category;
        const char* record;
        HallRowText want;
    };
    const Case cases[] = {
        {3, "Alice      75   40 31/12/99", {"Alice   ", "01:15", "00:40", "31/12/99"}},
        {3, "-------- 0000    0 00/00/00", {" ", "   ", "   ", ""}},
        {3, "-------- 0000    0", {" ", "   ", "   ", ""}},
        {1020, "Carl       12    0 01/01/01", {"Carl    ", "  12", "", "01/01/01"}},
        {1031, "Dee      5321    0 01/01/01", {"Dee     ", "5321", "", "01/01/01"}},
        {1040, "Eve        57    3 01/01/01", {"Eve     ", "5700", "3", "01/01/01"}},
        {1040, "Eve         2    0 01/01/01", {"Eve     ", " 200", "", "01/01/01"}},
        {1000, "Fay      6000    0 01/01/01", {"Fay     ", "100:00", "00:00", "01/01/01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const HallRowText row = HallWindowRow(c.category, HallRecord{c.record});
        EXPECT_EQ(row.Name, c.want.Name);
        EXPECT_EQ(row.Value, c.want.Value);
        EXPECT_EQ(row.Fourth, c.want.Fourth);
        EXPECT_EQ(row.Date, c.want.Date);
    }
    // The panel shows the same value text as the window's value column.
    EXPECT_EQ(HallPanelValue(3, HallRecord{"Alice      75   40 31/12/99"}), "01:15");
    EXPECT_EQ(HallPanelValue(1040, HallRecord{"Eve        57    3 01/01/01"}), "5700");
}

// From the game, a name other than the current "Player1" renames the entry, and a leading blank
// stays. Otherwise no rename happens and a leading blank becomes "-". Empty text becomes "-"
// either way.
TEST(HallText, PlayerNameField) {
    struct Case {
        const char* text;
        bool fromGame;
        const char* wantName;
        bool wantRename;
    };
    const Case cases[] = {
        {"Zed", true, "Zed", true},   {" ab", true, " ab", true},
        {"", true, "-", true},        {"Player1", true, "Player1", false},
        {"Zed", false, "Zed", false}, {" ab", false, "-ab", false},
        {"", false, "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const auto out = PlayerNameChange(c.text, "Player1", c.fromGame);
        EXPECT_EQ(out.PlayerName, c.wantName);
        EXPECT_EQ(out.RenameEntry, c.wantRename);
        EXPECT_FALSE(out.Ombrel.has_value());
    }
    // Ombrel is set only for these words, true for "Ombrel" and false for "Soleil"; the names
    // above leave it empty.
    EXPECT_EQ(PlayerNameChange("Ombrel", "x", false).Ombrel, true);
    EXPECT_EQ(PlayerNameChange("Soleil", "x", true).Ombrel, false);
}

} // namespace
} // namespace tavuri
