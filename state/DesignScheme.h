#pragma once

#include <cstddef>
#include <cstdint>

namespace morvath {

enum class DesignScheme : std::int16_t { dsgNormal = 0, dsgColores = 1, dsgWhiteBlack = 2 };

/// Both as 0x00BBGGRR.
struct CellColours {
    std::uint32_t back;
    std::uint32_t text;
};

/// The colours of a letter cell, counted from 0, on the board and in the preview alike.
CellColours cellColours(DesignScheme design, std::size_t cell);

} // namespace morvath
