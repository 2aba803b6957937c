// Seeding the generator from the clock.
#include "board/random.h"

#include "platform/ticks.h"

namespace tavuri {

void RandomGenerator::Randomize(const Ticks& ticks) {
    RandSeed = static_cast<std::uint32_t>(ticks.UtcMillisecondsOfDay());
}

} // namespace tavuri
