#pragma once

#include "toolkit/Control.h"

#include <memory>

class QAction;
class QMenu;

namespace morvath {

/// Menus stand on the window's menu bar, and entries in their menu, in the order they were made.
class Menu : Pinned {
public:
    Menu(Window& window, const Text& caption);

private:
    friend class MenuEntry;
    Host& host;
    QMenu& popup;
};

enum class Shortcut { none, f1, f2, f3 };

class MenuEntry : Pinned {
public:
    MenuEntry(Menu& menu, const Text& caption, Shortcut shortcut = Shortcut::none);
    ~MenuEntry();

    /// Only this moves the check mark: choosing the entry does not.
    void setChecked(bool value);

    Handler onClick;

private:
    std::unique_ptr<QAction> action;
    bool checked = false;
};

} // namespace morvath
