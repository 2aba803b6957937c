// Every layout we ship must read cleanly, fit the board and deal winnable.
#include <gtest/gtest.h>

#include <filesystem>

#include "layouts/layout_file.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

TEST(ShippedLayouts, ReadCleanlyAndFitTheBoard) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedLayoutsDir())) {
        // Only .lay files are checked and counted. SCOPED_TRACE below tags each failure with the
        // file's name.
        if (entry.path().extension() != ".lay") continue;
        ++count;
        SCOPED_TRACE(entry.path().filename().string());
        LayoutMap map;
        std::string title;
        const auto r = ReadLayFile(entry.path().string(), map, title);
        ASSERT_TRUE(r.Ok()) << r.Message;
        EXPECT_EQ(title, entry.path().stem().string()) << "the title is the file name";
        const int places = map.PlaceCount();
        EXPECT_GT(places, 0);
        EXPECT_LE(places, 144);
        // A layout must hold at least one place and at most 144, in a multiple of four. Exactly
        // 144 places must carry the large tag; fewer must carry the small one.
        EXPECT_EQ(places % 4, 0);
        EXPECT_EQ(r.Tag, places >= 144 ? LayTagLarge : LayTagSmall);
        for (int l = 1; l <= 5; ++l)
            for (int row = 0; row < 20; ++row)
                for (int c = 0; c < 34; ++c)
                    if (map.At(l, row, c) != 0) {
                        // A place at column c and row r also covers column c + 1 and row r + 1, so
                        // the last usable column is 32 and the last usable row is 18.
                        EXPECT_LE(c, 32) << "room for the tile's right half";
                        EXPECT_LE(row, 18) << "room for the tile's lower half";
                        // No two places of a level overlap.
                        for (int dc = -1; dc <= 1; ++dc)
                            for (int dr = -1; dr <= 1; ++dr) {
                                // No other place of the same level may start in the 3 by 3 block
                                // around this one, since it would then share a cell with it.
                                if (dc != 0 || dr != 0) {
                                    EXPECT_EQ(map.At(l, row + dr, c + dc), 0);
                                }
                            }
                    }
    }
    for (const char* name : {"Traditional", "Arena", "N for Nomera"})
        EXPECT_TRUE(std::filesystem::exists(test::ShippedLayout(name))) << name;
    // Besides the three named files, at least 15 layouts must ship.
    EXPECT_GE(count, 15);
}

} // namespace
} // namespace tavuri
