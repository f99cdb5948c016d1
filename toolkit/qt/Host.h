#pragma once

#include "toolkit/Clock.h"
#include "toolkit/qt/WindowWidget.h"

#include <vector>

namespace morvath {

/// The inside of a Window: what its controls, menus and timers need, and its own code does not.
class Host {
public:
    Host(const WindowDesign& design, Clock& clock) : widget{design}, clock{clock} {}

    /// The timer will start when the window opens, and stop when it closes.
    void adopt(Timer& timer) { timers.push_back(&timer); }

    void open();
    void close();
    [[nodiscard]] bool isOpen() const { return opened; }

    /// Runs a handler in answer to the user, if the window takes input.
    void answer(const Handler& handler);

    WindowWidget widget;
    Clock& clock;

private:
    std::vector<Timer*> timers;
    bool opened = false;
};

} // namespace morvath
