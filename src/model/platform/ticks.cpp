// The system clock behind the tick seam.
#include "platform/ticks.h"

#include <chrono>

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

} // namespace tavuri
