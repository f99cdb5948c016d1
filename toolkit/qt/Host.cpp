#include "toolkit/qt/Host.h"

#include "toolkit/Timer.h"

namespace morvath {

void Host::open()
{
    opened = true;
    for (Timer* timer : timers)
        timer->start();
    clock.wake();
    widget.focusFirstInput();
}

void Host::close()
{
    opened = false;
    for (Timer* timer : timers)
        timer->stop();
    widget.setListening(false);
    widget.hide();
}

void Host::answer(const Handler& handler)
{
    // A screen reader's commands are not input events, so they get past the rules for those.
    if (!widget.takesInput())
        return;
    clock.wake();
    if (handler)
        handler();
    // The handler may have waited on a message box for longer than the clock stays awake.
    clock.wake();
}

} // namespace morvath
