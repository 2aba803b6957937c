// The one source of time: a millisecond tick count, the UTC time of day and today's date.
// The game uses the system's; tests and tools drive a manual one.
#pragma once

#include <cstdint>
#include <string>

namespace tavuri {

struct CalendarDate {
    int Year = 2000, Month = 1, Day = 1;
};

// A date as "dd/mm/yyyy".
std::string DayMonthYearText(const CalendarDate& date);

class Ticks {
public:
    virtual ~Ticks() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick counter.
    virtual std::uint32_t TickCount() const = 0;
    // Milliseconds since midnight UTC, 0 .. 86'399'999.
    virtual std::int32_t UtcMillisecondsOfDay() const = 0;
    // The local calendar date, for the dates of hall-of-fame entries.
    virtual CalendarDate Today() const = 0;
    // Today in the system's short date format (the user's locale), for hall-of-fame entries.
    virtual std::string TodayText() const = 0;
};

class SystemTicks final : public Ticks {
public:
    std::uint32_t TickCount() const override;
    std::int32_t UtcMillisecondsOfDay() const override;
    CalendarDate Today() const override;
    std::string TodayText() const override;
};

class ManualTicks final : public Ticks {
public:
    std::uint32_t TickCount() const override { return Now; }
    std::int32_t UtcMillisecondsOfDay() const override { return TimeOfDay; }
    CalendarDate Today() const override { return Date; }
    // DateText when set, else Date as "dd/mm/yyyy".
    std::string TodayText() const override {
        return DateText.empty() ? DayMonthYearText(Date) : DateText;
    }

    void Advance(std::uint32_t ms) { Now += ms; }

    std::uint32_t Now = 0;
    std::int32_t TimeOfDay = 0;
    CalendarDate Date;
    std::string DateText;
};

} // namespace tavuri
