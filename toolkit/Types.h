#pragma once

#include "toolkit/Text.h"

#include <cstdint>
#include <functional>

namespace morvath {

using Handler = std::function<void()>;

/// A base for whatever is pointed at by handlers, and so can be neither copied nor moved.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

/// 15 twips make one logical pixel.
using Twips = int;

struct Point {
    Twips x = 0;
    Twips y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    Twips width = 0;
    Twips height = 0;
};

/// Measured from the corner of a window's client area, or from the outer corner of a frame.
struct Place {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

/// 0x00BBGGRR: red is the low byte.
using Colour = std::uint32_t;

inline constexpr Colour black = 0x00000000;
inline constexpr Colour white = 0x00FFFFFF;
inline constexpr Colour paleBlue = 0x00FFC0C0;
inline constexpr Colour lightBlue = 0x00FF8080;
inline constexpr Colour blue = 0x00FF0000;
inline constexpr Colour darkBlue = 0x00C00000;
inline constexpr Colour navy = 0x00400000;
inline constexpr Colour paleGreen = 0x00C0FFC0;
inline constexpr Colour lightGreen = 0x0080FF80;
inline constexpr Colour green = 0x0000FF00;
inline constexpr Colour darkGreen = 0x0000C000;
inline constexpr Colour paleRed = 0x00C0C0FF;
inline constexpr Colour lightRed = 0x008080FF;
inline constexpr Colour red = 0x000000FF;
inline constexpr Colour darkRed = 0x000000C0;

enum class Align { left, centre };

enum class Typeface { sansSerif, calibri, comicSans };
enum class FontStyle { regular, bold, italic, boldItalic };

struct Font {
    Typeface face = Typeface::sansSerif;
    double points = 9.75;
    FontStyle style = FontStyle::regular;
};

constexpr Font calibri(double points, FontStyle style = FontStyle::regular)
{
    return {Typeface::calibri, points, style};
}

enum class MessageIcon { information, error };

struct Message {
    Text text;
    Text title;
    MessageIcon icon;
};

} // namespace morvath
