/*
 * Makes keyboard focus on the menu bar visible, and passes typed characters back to the widget
 * that had it before.
 */
#include "toolkit/qt/MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionMenuItem>

namespace morvath {

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && action == activeAction())
        option->state |= QStyle::State_Sunken;
}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text().trimmed();
    // Trimming empties the text of Space and Enter, so these still work the menus.
    if (typed.isEmpty() || !typed.front().isPrint())
        return QMenuBar::keyPressEvent(event);

    QKeyEvent escape{QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier};
    QMenuBar::keyPressEvent(&escape);
    // Sending the key to this bar again would recurse.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != this)
        QApplication::sendEvent(focus, event);
}

} // namespace morvath
