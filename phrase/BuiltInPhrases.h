#pragma once

#include "toolkit/Text.h"

#include <array>
#include <cstdint>

namespace morvath {

struct BuiltInPhrase {
    TextView phrase;
    TextView theme;
};

extern const std::array<BuiltInPhrase, 25> builtInPhrases;

/// The phrase that a random number 0 ≤ r < 1 draws. Each has an equal share of that range.
std::int16_t drawnIndex(float r);

} // namespace morvath
