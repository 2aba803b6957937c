// The hall of fame's tables beside the layouts' own: every game category with its section in
// Hallfame.ini and its caption in the hall window, in the window's order. The table itself and
// the window both read this one list, so no category can be left out of either.
#pragma once

#include <cstdint>

namespace tavuri {

namespace texts {
inline constexpr const char* RiversEasy = "Rivers (Easy)";
inline constexpr const char* RiversHard = "Rivers (Hard)";
inline constexpr const char* MemoryEasy = "Memory (Easy)";
inline constexpr const char* MemoryHard = "Memory (Hard)";
inline constexpr const char* ClicksEasy = "Clicks (Easy)";
inline constexpr const char* ClicksNormal = "Clicks (Normal)";
inline constexpr const char* ClicksHard = "Clicks (Hard)";
inline constexpr const char* SliderEasy = "Slider (Easy)";
inline constexpr const char* SliderHardTable = "Slider (Hard)";
inline constexpr const char* HashiraTable = "Hashira";
} // namespace texts

struct HallCategory {
    std::int32_t Category;
    const char* Section; // in Hallfame.ini
    const char* Caption; // in the hall window's list, a language key
};

inline constexpr HallCategory GameHallCategories[] = {
    {1000, "Rivers", texts::RiversEasy},       {1001, "Rivers2", texts::RiversHard},
    {1010, "Memory", texts::MemoryEasy},       {1011, "Memory2", texts::MemoryHard},
    {1020, "Clicks", texts::ClicksEasy},       {1022, "Clicks3", texts::ClicksNormal},
    {1021, "Clicks2", texts::ClicksHard},      {1030, "Slider", texts::SliderEasy},
    {1031, "Slider2", texts::SliderHardTable}, {1040, "Columns", texts::HashiraTable},
};

} // namespace tavuri
