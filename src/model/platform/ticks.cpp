// The system clock behind the tick seam.
#include "platform/ticks.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tavuri {

std::string DayMonthYearText(const CalendarDate& date) {
    char buffer[48];
    // The 48-byte buffer leaves room for unusually wide fields; snprintf truncates anything longer
    // instead of overflowing.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.Day, date.Month, date.Year);
    return buffer;
}

std::uint32_t SystemTicks::TickCount() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // The steady clock never jumps when the wall clock is set. The cast keeps the low 32 bits, so
    // the count wraps about every 49.7 days.
    return static_cast<std::uint32_t>(ms);
}

std::int32_t SystemTicks::UtcMillisecondsOfDay() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The system_clock epoch falls at midnight UTC, so the remainder counts milliseconds since the
    // last UTC midnight.
    return static_cast<std::int32_t>(ms % 86'400'000);
}

CalendarDate SystemTicks::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills this local tm rather than shared static storage.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string SystemTicks::TodayText() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // "%x" follows LC_TIME, which the window's toolkit takes from the environment at start.
    char buffer[64];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%x", &local);
    // strftime returns 0 when the text does not fit or is empty; dd/mm/yyyy is then used.
    if (length == 0)
        return DayMonthYearText({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    return std::string(buffer, length);
}

} // namespace tavuri
