// The tool's time source: no clock runs, so the tick count stays still; the time of day that
// seeds the generator is the --seed number when one is given.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ticks.h"

namespace tavuri::tool {

class PlayTicks final : public Ticks {
public:
    explicit PlayTicks(std::optional<std::int32_t> seed) : Seed(seed) {}

    std::uint32_t TickCount() const override { return 0; }
    std::int32_t UtcMillisecondsOfDay() const override {
        return Seed ? *Seed : System.UtcMillisecondsOfDay();
    }
    CalendarDate Today() const override { return System.Today(); }
    std::string TodayText() const override { return System.TodayText(); }

    std::optional<std::int32_t> Seed;

private:
    SystemTicks System;
};

} // namespace tavuri::tool
