// The favourites list as drops leave it: first-character ordering by exchanges and neighbouring
// copies dropped; and the order of entries loaded into a sorted list box.
#include <gtest/gtest.h>

#include "layouts/favourites.h"

namespace tavuri {
namespace {

using Names = std::vector<std::string>;

TEST(FavouritesDrop, OrdersByFirstCharacterAndDropsNeighbouringCopies) {
    struct Case {
        const char* what;
        Names before;
        std::size_t position;
        std::string name;
        Names after;
    };
    const Case cases[] = {
        {"T, A, B become A, B, T", {"Tower", "Arena"}, 2, "Bridge", {"Arena", "Bridge", "Tower"}},
        {"appended past the end", {"Arena"}, 9, "Tower", {"Arena", "Tower"}},
        {"a copy next to its twin is dropped", {"Arena", "Tower"}, 1, "Arena", {"Arena", "Tower"}},
        // Same-letter names keep the order the exchanges leave: here Bravo jumps over Beta.
        {"same first letter",
         {"Tower", "Beta", "Bravo"},
         0,
         "Apple",
         {"Apple", "Bravo", "Beta", "Tower"}},
        {"byte codes: upper case before lower case", {"arena"}, 1, "Zen", {"Zen", "arena"}},
    };
    for (const Case& c : cases) {
        Names list = c.before;
        DropFavourite(list, c.position, c.name);
        EXPECT_EQ(list, c.after) << c.what;
    }
}

TEST(FavouritesDrop, CopiesApartAfterTheOrderingStay) {
    // Arena, Arena2, Arena: the two copies are not neighbours once ordered by first letter.
    Names list = {"Arena", "Arena2"};
    DropFavourite(list, 2, "Arena");
    EXPECT_EQ(list, (Names{"Arena", "Arena2", "Arena"}));
}

TEST(FavouritesDrop, LoadedEntriesSortCaseInsensitively) {
    Names names = {"traditional", "Arena", "N for Nomera", "bridge"};
    SortLikeListBox(names);
    EXPECT_EQ(names, (Names{"Arena", "bridge", "N for Nomera", "traditional"}));
}

} // namespace
} // namespace tavuri
