/*
 * Puts a thick frame around the control to use next. The game window sets the other steps through
 * moveTo(), but the step to "OK" is found here, by looking for a playable character in the guess
 * box. A 100 ms timer does that and turns the current step into visible frames.
 */
#include "game/Guide.h"

namespace morvath {
namespace {

Shape::Design thickFrame(const Place& place)
{
    return {.place = place, .border = inPlay.line, .borderWidth = 5, .visible = false};
}

} // namespace

// clang-format off
Guide::Guide(Frame& guessFrame, Frame& boardFrame, const SharedState& state,
             const GuessBox& guessBox)
    : state{state}, guessBox{guessBox},
      shpPaso1{boardFrame, thickFrame({4880, 3680, 3105, 510})},
      shpPaso2{boardFrame, thickFrame({1280, 250, 6705, 510})},
      shpPaso3{guessFrame, thickFrame({120, 195, 1155, 800})},
      shpPaso4{guessFrame, thickFrame({1320, 195, 1905, 800})},
      tmrPasos{boardFrame, 100ms, [this] { followGame(); }}
// clang-format on
{
}

void Guide::tint(const Accents& accents)
{
    for (Shape* frame : {&shpPaso1, &shpPaso2, &shpPaso3, &shpPaso4})
        frame->setBorder(accents.line);
}

void Guide::followGame()
{
    using enum GuideStep;
    const auto shows = [this](GuideStep step) { return state.blnShowSteps && intStep == step; };
    shpPaso1.setVisible(shows(stpPlay) || shows(stpNewGame));
    shpPaso2.setVisible(shows(stpTheme));
    shpPaso3.setVisible(shows(stpLetter));
    shpPaso4.setVisible(shows(stpOk));

    // Tested while the frames are switched off too, so that the step is right when they come on. A
    // disabled box has no waiting guess, so this can't displace stpNewGame after the end.
    if (guessBox.waitingGuess())
        intStep = stpOk;
}

} // namespace morvath
