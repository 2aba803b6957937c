// Seeding the generator from the clock, and reading a typed seed.
#include "board/random.h"

#include <charconv>

#include "platform/ticks.h"

namespace tavuri {

void RandomGenerator::Randomize(const Ticks& ticks) {
    RandSeed = static_cast<std::uint32_t>(ticks.UtcMillisecondsOfDay());
}

std::int32_t ParseSeed(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos) return 0;
    // from_chars takes a minus sign but not a plus sign.
    if (text[at] == '+' && at + 1 < text.size() && text[at + 1] != '-') ++at;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + at, end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

} // namespace tavuri
