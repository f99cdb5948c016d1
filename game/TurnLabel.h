#pragma once

#include "state/SharedState.h"
#include "toolkit/Drawings.h"
#include "toolkit/Timer.h"

namespace morvath {

/// Says whose turn it is.
class TurnLabel {
public:
    TurnLabel(Frame& frame, const SharedState& state);

private:
    void followTurn();

    const SharedState& state;
    Label lblPlayer;
    Timer tmrPlay;
};

} // namespace morvath
