#pragma once

#include "toolkit/Clock.h"
#include "toolkit/Window.h"

#include <map>
#include <memory>
#include <vector>

class QObject;

namespace morvath {

/// Knows how to make each window, and owns those that are open: at most one for each id.
class Desktop : Pinned {
public:
    Desktop();
    ~Desktop();

    /// Each opening makes a new `Kind{desktop, arguments...}`. The arguments are not copied.
    template <class Kind, class... Arguments>
    void define(WindowId id, Arguments&... arguments)
    {
        factories[id] = [&] { return std::make_unique<Kind>(*this, arguments...); };
    }

    /// Makes and loads the window unless it is open, and brings it to the front.
    void show(WindowId id, Window* opener = nullptr);

    /// A disabled window keeps its looks, its focus and its timers, and takes no input.
    void disable(WindowId id) { setListening(id, false); }
    void enable(WindowId id) { setListening(id, true); }

    /// Takes effect at once, yet the window's own handler can safely run on to its end.
    void close(Window& window);
    void closeAll();

    Clock clock;

    /// Sounds the system beep.
    Handler beep;

    /// Called once a handler has ended with no window left open.
    Handler onEnd;

private:
    struct OpenWindow {
        WindowId id;
        std::unique_ptr<Window> window;
    };

    Window* find(WindowId id);
    void setListening(WindowId id, bool listening);
    Window& open(WindowId id, Window* opener);

    std::map<WindowId, std::function<std::unique_ptr<Window>()>> factories;
    std::vector<OpenWindow> openWindows;
    std::unique_ptr<QObject> closedWindows;
};

} // namespace morvath
