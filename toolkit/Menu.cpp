/*
 * Puts menus on the menu bar of a window's host, and turns the choice of an entry into a call of
 * its onClick through that host. The menu has to be made before its entries and must outlive none
 * of the host's menu bar, since it only refers to the popup there.
 */
#include "toolkit/Menu.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Host.h"

#include <QMenuBar>

namespace morvath {
namespace {

QKeySequence keyOf(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::f1: return Qt::Key_F1;
    case Shortcut::f2: return Qt::Key_F2;
    case Shortcut::f3: return Qt::Key_F3;
    case Shortcut::none: break;
    }
    // An empty sequence leaves the entry without a shortcut.
    return {};
}

} // namespace

Menu::Menu(Window& window, const Text& caption)
    : host{window.host()}, popup{*host.widget.menuBar().addMenu(toQt(caption))}
{
}

MenuEntry::MenuEntry(Menu& menu, const Text& caption, Shortcut shortcut)
    : action{std::make_unique<QAction>(toQt(caption))}
{
    action->setShortcut(keyOf(shortcut));
    menu.popup.addAction(action.get());
    QObject::connect(action.get(), &QAction::triggered, [this, &host = menu.host] {
        // Qt flips a checkable action before it reports the choice, so the mark is put back before
        // the handler runs.
        action->setChecked(checked);
        host.answer(onClick);
    });
}

MenuEntry::~MenuEntry() = default;

void MenuEntry::setChecked(bool value)
{
    checked = value;
    action->setCheckable(true);
    action->setChecked(checked);
}

} // namespace morvath
