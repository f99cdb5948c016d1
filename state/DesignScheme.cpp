/*
 * Maps a colour design and the index of a cell to a background and a text colour, keeping no
 * state.
 */
#include "state/DesignScheme.h"

#include <array>

namespace morvath {
namespace {

constexpr std::uint32_t white = 0x00FFFFFF;
constexpr std::uint32_t black = 0x00000000;
constexpr std::uint32_t red = 0x000000FF;
// Red is the lowest byte: full red and half green.
constexpr std::uint32_t orange = 0x000080FF;
constexpr std::uint32_t yellow = 0x0000FFFF;
constexpr std::uint32_t green = 0x0000FF00;
constexpr std::uint32_t blue = 0x00FF0000;

constexpr std::array rainbow{red, orange, yellow, green, blue};

} // namespace

CellColours cellColours(DesignScheme design, std::size_t cell)
{
    switch (design) {
    case DesignScheme::dsgColores: return {.back = rainbow[cell % rainbow.size()], .text = black};
    case DesignScheme::dsgWhiteBlack: return {.back = black, .text = white};
    // Leaves the switch for the black on white below, which also serves a value that has no
    // enumerator.
    case DesignScheme::dsgNormal: break;
    }
    return {.back = white, .text = black};
}

} // namespace morvath
