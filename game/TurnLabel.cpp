/*
 * Keeps a label in step with the shared turn by polling it every 10 ms.
 */
#include "game/TurnLabel.h"

namespace morvath {

// clang-format off
TurnLabel::TurnLabel(Frame& frame, const SharedState& state)
    : state{state},
      lblPlayer{frame, {.caption = U"LIBRE", .place = {120, 360, 1935, 495},
                        .font = calibri(24, FontStyle::italic), .align = Align::centre}},
      tmrPlay{frame, 10ms, [this] { followTurn(); }}
// clang-format on
{
}

void TurnLabel::followTurn()
{
    // With conLibre as the number of players, turn 1 reads "LIBRE". A turn outside 1 to
    // mostPlayers leaves the caption as it was.
    if (state.intTurn == 1 && state.intPlayers == conLibre)
        lblPlayer.setCaption(U"LIBRE");
    else if (state.intTurn >= 1 && state.intTurn <= mostPlayers)
        lblPlayer.setCaption(U"JGR " + decimalText(state.intTurn));
}

} // namespace morvath
