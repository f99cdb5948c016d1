#pragma once

#include "toolkit/Control.h"
#include "toolkit/Picture.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

namespace morvath {

class Desktop;

using WindowId = std::string_view;

enum class Border {
    resizable, ///< With a minimise button and a close box.
    fixed,     ///< With a close box.
    dialog,    ///< No close box. Stays above the window that opened it, and must close before it.
    none,      ///< No title bar either, and no entry in the task bar.
};

enum class Centre { ofScreen, ofOpener };

struct WindowDesign {
    Text caption{};
    Png icon{};
    Size size{}; ///< Of the client area, below any menu bar.
    Border border = Border::resizable;
    std::variant<Centre, Point> position = Centre::ofScreen;
    Png background{}; ///< Drawn at its own size from the top-left corner, over white.
};

/// The base of every window. A window has its controls as members, and lives for one opening.
class Window : Pinned, public Container {
public:
    ~Window() override;

    Host& host() final { return *ownHost; }
    QWidget& surface() final;

protected:
    Window(Desktop& desktop, const WindowDesign& design);

    /// Runs once, before the window is shown and before its timers start.
    virtual void load() {}

    void setCaption(const Text& caption);
    void setTabOrder(std::initializer_list<const Input*> inputs);

    /// Opens that window, or brings it to the front if it is open.
    void show(WindowId id);

    void close();

    /// Returns when the user has closed it. Until then no window takes input, but timers tick on.
    void showMessage(const Message& message);

    Desktop& desktop;

private:
    friend Desktop;
    std::unique_ptr<Host> ownHost;
};

} // namespace morvath
