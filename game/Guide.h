#pragma once

#include "game/GuessBox.h"
#include "state/SharedState.h"
#include "toolkit/Drawings.h"
#include "toolkit/Timer.h"

namespace morvath {

/// What the players should do next.
enum class GuideStep : std::int16_t { stpPlay = 1, stpTheme, stpLetter, stpOk, stpNewGame };

/// Frames the control to use next, while "Señalar Pasos" is on. It follows the game even when off.
class Guide {
public:
    Guide(Frame& guessFrame, Frame& boardFrame, const SharedState& state, const GuessBox& guessBox);

    void moveTo(GuideStep step) { intStep = step; }
    void tint(const Accents& accents);

private:
    void followGame();

    const SharedState& state;
    const GuessBox& guessBox;
    GuideStep intStep = GuideStep::stpPlay;

    Shape shpPaso1; ///< Around "JUGAR", and "NUEVO JUEGO" in its place.
    Shape shpPaso2; ///< Around the theme band.
    Shape shpPaso3; ///< Around the guess box.
    Shape shpPaso4; ///< Around its "OK".
    Timer tmrPasos;
};

} // namespace morvath
