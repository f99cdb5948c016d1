#pragma once

#include "resources/Pictures.h"
#include "toolkit/Drawings.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

#include <vector>

namespace morvath {

/// The splash window: five passes through its animation, then the player-count window.
class frmInicio final : public Window {
public:
    explicit frmInicio(Desktop& desktop);

private:
    void animate();

    std::vector<Picture> Image; ///< The frames of the animation.
    std::int16_t intFrame = 1;  ///< The one to show next, counted from 1.
    std::int16_t intCycles = 0;

    // clang-format off
    Label Label1{*this, {.caption = U"MORVATH Quillane", .place = {240, 120, 6495, 735},
                         .font = {Typeface::comicSans, 24, FontStyle::bold}}};
    ImageBox Image17{*this, {240, 960, 3495, 3255}, Picture{programIcon}};
    Shape Shape1{*this, {.place = {0, 0, 6615, 4695}}};
    Shape Shape2{*this, {.place = {240, 960, 3495, 3255}, .borderWidth = 2}};
    ImageBox imgLoad{*this, {3840, 960, 2535, 3255}};
    Timer Timer1{*this, 100ms, [this] { animate(); }};
    // clang-format on
};

} // namespace morvath
