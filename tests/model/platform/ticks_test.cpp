// Today's date as the hall of fame stores it: the system's short date format.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "platform/ticks.h"

namespace tavuri {
namespace {

TEST(SystemTicks, TodayTextFollowsTheLocalesShortDateFormat) {
    // The POSIX locale writes month/day/two-digit year.
    const std::string before = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    const SystemTicks ticks;
    CalendarDate today = ticks.Today();
    std::string text = ticks.TodayText();
    if (ticks.Today().Day != today.Day) { // midnight passed in between
        today = ticks.Today();
        text = ticks.TodayText();
    }
    std::setlocale(LC_TIME, before.c_str());
    char want[16];
    std::snprintf(want, sizeof want, "%02d/%02d/%02d", today.Month, today.Day, today.Year % 100);
    EXPECT_EQ(text, want);
}

TEST(ManualTicks, TodayTextIsTheSetTextOrTheDayMonthYear) {
    ManualTicks ticks;
    ticks.Date = {2026, 3, 7};
    EXPECT_EQ(ticks.TodayText(), "07/03/2026");
    ticks.DateText = "2026-03-07";
    EXPECT_EQ(ticks.TodayText(), "2026-03-07");
}

} // namespace
} // namespace tavuri
