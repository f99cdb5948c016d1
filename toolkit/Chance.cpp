#include "toolkit/Chance.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace morvath {

Chance clockSeededChance()
{
    return [bits = std::uint32_t{}]() mutable {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        // The last result joins the seed, so that draws differ even if the clock has not moved.
        std::seed_seq seed{bits, static_cast<std::uint32_t>(now),
                           static_cast<std::uint32_t>(now >> 32)};
        bits = static_cast<std::uint32_t>(std::mt19937{seed}());
        // A float holds 24 bits exactly; with more, the largest values would round up to 1.
        return static_cast<float>(bits >> 8U) * 0x1p-24F;
    };
}

} // namespace morvath
