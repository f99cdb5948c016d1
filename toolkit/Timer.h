#pragma once

#include "toolkit/Clock.h"
#include "toolkit/Control.h"

namespace morvath {

/// Ticks from one interval after its window's load until the window closes, disabled or not.
class Timer : Pinned {
public:
    Timer(Container& parent, Milliseconds interval, Handler onTick);

    /// Leaves the next tick of a running timer where it is.
    void start();
    void stop();

    const Milliseconds interval;
    const Handler onTick;

private:
    Host& host;
};

} // namespace morvath
