#include "setup/frmInicio.h"

#include "state/WindowIds.h"

#include <array>

namespace morvath {
namespace {

constexpr int passes = 5;

/// Blues, from pale to dark. There are as many bars, and as many frames.
constexpr std::array<Colour, 7> shades{0x00FFBFBF, 0x00FF8080, 0x00FF4040, 0x00FF0000,
                                       0x00BF0000, 0x00800000, 0x00400000};

/// Outlined bars, one under another, whose shades start at the given one and wrap around.
Picture barsFrom(std::size_t topShade)
{
    constexpr int width = 169;
    constexpr int height = 217;
    constexpr int barHeight = 25;
    constexpr int barPitch = 32;
    std::vector<Picture::Patch> patches;
    for (std::size_t bar = 0; bar < shades.size(); ++bar) {
        const int top = barPitch * static_cast<int>(bar);
        const Colour shade = shades[(topShade + bar) % shades.size()];
        patches.push_back({0, top, width, barHeight, black});
        patches.push_back({1, top + 1, width - 2, barHeight - 2, shade});
    }
    return {width, height, patches};
}

} // namespace

frmInicio::frmInicio(Desktop& desktop)
    : Window{
          desktop,
          {.caption = U"Inicio", .icon = programIcon, .size = {6615, 4695}, .border = Border::none}}
{
    for (std::size_t shade = 0; shade < shades.size(); ++shade)
        Image.push_back(barsFrom(shade));
}

void frmInicio::animate()
{
    imgLoad.setPicture(Image[static_cast<std::size_t>(intFrame - 1)]);
    if (++intFrame > std::ssize(Image)) {
        intFrame = 1;
        ++intCycles;
    }
    if (intCycles == passes) {
        show(id::frmMenu);
        close();
    }
}

} // namespace morvath
