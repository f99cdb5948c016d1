#include "toolkit/Timer.h"

#include "toolkit/Window.h"

namespace morvath {

Timer::Timer(Container& parent, Milliseconds interval, Handler onTick)
    : window{parent.window()}, interval{interval}, onTick{std::move(onTick)}
{
    window.timers.push_back(this);
}

void Timer::start()
{
    if (window.phase == Window::Phase::open)
        window.clock().start(*this);
}

void Timer::stop()
{
    window.clock().stop(*this);
}

} // namespace morvath
