// The system clock behind the tick seam.
#include "platform/ticks.h"

#include <chrono>
#include <ctime>

namespace tavuri {

std::uint32_t SystemTicks::TickCount() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

std::int32_t SystemTicks::UtcMillisecondsOfDay() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<std::int32_t>(ms % 86'400'000);
}

CalendarDate SystemTicks::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace tavuri
