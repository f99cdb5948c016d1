/*
 * Shows the theme box and brings the shared theme into it. The copy is a one-shot: the first tick
 * after the timer starts copies the theme and stops the timer.
 */
#include "game/ThemeBand.h"

namespace morvath {

// clang-format off
ThemeBand::ThemeBand(Frame& frame, SharedState& state)
    : txtTheme{frame, {.spokenName = U"Tema", .place = {1440, 310, 5655, 390},
                       .back = inPlay.box, .font = calibri(15.75), .bordered = false}},
      cmdConfirm{frame, {.caption = U"OK", .place = {7200, 360, 615, 300},
                         .face = inPlay.button, .font = calibri(12), .enabled = false}},
      state{state},
      lblTheme{frame, {.caption = U"Tema:", .place = {240, 240, 1095, 495},
                       .font = calibri(20.25)}},
      Line3{frame, {.from = {120, 840}, .to = {8040, 840}}},
      Shape9{frame, {.place = {1320, 300, 6615, 420}, .fill = inPlay.box}},
      tmrTheme{frame, 10ms, [this] { copyTheme(); }}
// clang-format on
{
}

void ThemeBand::tint(const Accents& accents)
{
    cmdConfirm.setFace(accents.button);
    txtTheme.setBack(accents.box);
    Shape9.setFill(accents.box);
}

void ThemeBand::copyTheme()
{
    txtTheme.setText(state.strTheme);
    // Must be cleared, or the board would ask for another copy at its next tick.
    state.blnThemePending = false;
    // Left running, it would overwrite what the players type within 10 ms.
    tmrTheme.stop();
}

} // namespace morvath
