// Where the main window opens: a stored position off every screen, or numbers no screen can
// hold, still give a window wholly on a screen.
#include <gtest/gtest.h>

#include <climits>

#include "ui/core/dialog_placement.h"

namespace tavuri {
namespace {

// Each case gives a stored rectangle, whether the screen width matches the one stored, and the
// free areas of the screens. It expects PlaceStoredWindow to return a rectangle lying wholly on
// one screen, clamped to the smallest and largest sizes.
TEST(PlaceStoredWindow, TheWindowLandsWhollyOnAScreen) {
    const QRect primary(0, 0, 1920, 1040); // the free area under a panel
    const QRect right(1920, 0, 1280, 1024);
    struct Case {
        const char* what;
        WindowBounds stored;
        bool sameWidth;
        std::vector<QRect> screens;
        QRect want;
    };
    // Worked numbers follow. Far right: x is pulled back to 1920 − 800 = 1120. Sliver: x becomes
    // 1120 and y becomes 1040 − 576 = 464. Other width: the window is centred at ((1920 − 800) /
    // 2, (1040 − 576) / 2) = (560, 232). Mostly on the second screen: x becomes 1920 + 1280 − 800
    // = 2400. On no screen: x is clamped onto the first screen at 0, while y = 100 stays. INT_MIN
    // and INT_MAX check that the arithmetic cannot overflow.
    const Case cases[] = {
        {"inside stays", {100, 50, 800, 576}, true, {primary}, {100, 50, 800, 576}},
        {"far right comes back whole", {5000, 50, 800, 576}, true, {primary}, {1120, 50, 800, 576}},
        {"far up-left comes back whole",
         {-4000, -300, 800, 576},
         true,
         {primary},
         {0, 0, 800, 576}},
        {"a sliver at the edge moves in",
         {1900, 1000, 800, 576},
         true,
         {primary},
         {1120, 464, 800, 576}},
        {"too large shrinks to the screen", {0, 0, 5000, 3000}, true, {primary}, primary},
        {"too small grows to the least size",
         {10, 10, 5, 5},
         true,
         {primary},
         {10, 10, SmallestWindowWidth, SmallestWindowHeight}},
        {"smallest numbers",
         {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
         true,
         {primary},
         {0, 0, SmallestWindowWidth, SmallestWindowHeight}},
        {"largest numbers", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, true, {primary}, primary},
        {"smallest numbers, other screen width",
         {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
         false,
         {primary},
         {800, 400, SmallestWindowWidth, SmallestWindowHeight}},
        {"other screen width centres",
         {5000, 5000, 800, 576},
         false,
         {primary},
         {560, 232, 800, 576}},
        {"the second screen keeps it",
         {2100, 100, 800, 576},
         true,
         {primary, right},
         {2100, 100, 800, 576}},
        {"mostly on the second screen moves onto it",
         {2800, 100, 800, 576},
         true,
         {primary, right},
         {2400, 100, 800, 576}},
        {"on no screen goes to the first",
         {-9000, 100, 800, 576},
         true,
         {primary, right},
         {0, 100, 800, 576}},
    };
    // The case's label is printed on failure, so one loop can cover every case.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceStoredWindow(c.stored, c.sameWidth, c.screens), c.want) << c.what;
}

} // namespace
} // namespace tavuri
