#pragma once

#include "toolkit/Types.h"

#include <chrono>
#include <vector>

namespace morvath {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Timer;

/// The one clock behind all timers. It moves only when advanced: in real time by the Application,
/// by hand in a test.
///
/// Timers only bring the screen into line with what the user did. So once a while has passed with
/// no input and no control changed, more ticks can do nothing, and real time may stop advancing.
class Clock {
public:
    /// Runs the ticks that fall due, earliest first; those due together, in order of starting.
    void advance(Milliseconds span);

    [[nodiscard]] bool isResting() const;

    /// Notes input or a changed control.
    void wake();

    void start(const Timer& timer);
    void stop(const Timer& timer);

    /// Called when a rest ends.
    Handler onWake;

private:
    struct NextTick {
        const Timer* timer;
        Milliseconds due;
    };

    std::vector<NextTick> nextTicks;
    Milliseconds now{};
    Milliseconds lastActivity{};
};

} // namespace morvath
