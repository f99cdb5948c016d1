/*
 * Registers a timer with its window's host, whose clock starts and stops it.
 */
#include "toolkit/Timer.h"

#include "toolkit/qt/Host.h"

namespace morvath {

Timer::Timer(Container& parent, Milliseconds interval, Handler onTick)
    : interval{interval}, onTick{std::move(onTick)}, host{parent.host()}
{
    host.adopt(*this);
}

void Timer::start()
{
    // Does nothing while the host is not open.
    if (host.isOpen())
        host.clock.start(*this);
}

void Timer::stop()
{
    host.clock.stop(*this);
}

} // namespace morvath
