#pragma once

#include <functional>

namespace morvath {

/// A source of numbers r, spread evenly over 0 ≤ r < 1.
using Chance = std::function<float()>;

/// Seeds itself from the time of day before every number.
Chance clockSeededChance();

} // namespace morvath
