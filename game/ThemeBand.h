#pragma once

#include "game/Accents.h"
#include "state/SharedState.h"
#include "toolkit/Buttons.h"
#include "toolkit/Drawings.h"
#include "toolkit/TextBoxes.h"
#include "toolkit/Timer.h"

namespace morvath {

/// Shows the theme of a drawn phrase, or whatever the players type there, which nothing reads.
class ThemeBand {
public:
    ThemeBand(Frame& frame, SharedState& state);

    /// Copies the shared theme into the box at the next tick, as it does once after opening.
    void scheduleCopy() { tmrTheme.start(); }
    void tint(const Accents& accents);

    TextBox txtTheme;
    Button cmdConfirm;

private:
    void copyTheme();

    SharedState& state;
    Label lblTheme;
    Line Line3;
    Shape Shape9;
    Timer tmrTheme;
};

} // namespace morvath
