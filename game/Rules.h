#pragma once

#include "toolkit/Text.h"

#include <cstdint>
#include <optional>

namespace morvath {

/// The character that this text plays, in capitals. None, unless the text is a single letter from
/// A to Z or Ñ, in either case, or a single digit.
std::optional<char32_t> guessIn(TextView typed);

std::int16_t nextTurn(std::int16_t turn, std::int16_t players);

} // namespace morvath
