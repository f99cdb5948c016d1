#pragma once

#include "toolkit/Types.h"

namespace morvath {

/// The four shades that tint the game window.
struct Accents {
    Colour text;
    Colour line;
    Colour button;
    Colour box;
};

inline constexpr Accents inPlay{darkBlue, blue, lightBlue, paleBlue};
inline constexpr Accents won{darkGreen, green, lightGreen, paleGreen};
inline constexpr Accents lost{darkRed, red, lightRed, paleRed};

} // namespace morvath
