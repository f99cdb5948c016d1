#include "toolkit/Clock.h"

#include "toolkit/Timer.h"

#include <algorithm>

namespace morvath {
namespace {

/// Well beyond the longest interval of any timer.
constexpr Milliseconds calmBeforeRest = 1500ms;

} // namespace

void Clock::advance(Milliseconds span)
{
    const Milliseconds end = now + span;
    // A tick may start and stop timers, so the next one is looked up afresh each time.
    while (true) {
        const auto next = std::ranges::min_element(nextTicks, {}, &NextTick::due);
        if (next == nextTicks.end() || next->due > end)
            break;
        now = next->due;
        next->due += next->timer->interval;
        next->timer->onTick();
    }
    now = end;
}

bool Clock::isResting() const
{
    return now - lastActivity >= calmBeforeRest;
}

void Clock::wake()
{
    const bool wasResting = isResting();
    lastActivity = now;
    if (wasResting && onWake)
        onWake();
}

void Clock::start(const Timer& timer)
{
    if (std::ranges::find(nextTicks, &timer, &NextTick::timer) == nextTicks.end())
        nextTicks.push_back({&timer, now + timer.interval});
}

void Clock::stop(const Timer& timer)
{
    std::erase_if(nextTicks, [&](const NextTick& next) { return next.timer == &timer; });
}

} // namespace morvath
