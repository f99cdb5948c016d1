#include "toolkit/qt/InputRules.h"

#include "toolkit/qt/WindowWidget.h"

#include <QAbstractButton>
#include <QWindow>

namespace morvath {
namespace {

bool isInput(const QEvent& event)
{
    return event.isInputEvent() || event.type() == QEvent::InputMethod;
}

/// An event goes to a QWindow and then to a widget, or else straight to the widget.
bool isInDisabledWindow(const QObject& target)
{
    const auto* widget = qobject_cast<const QWidget*>(&target);
    if (const auto* window = qobject_cast<const QWindow*>(&target))
        widget = QWidget::find(window->winId());
    const auto* ours = widget ? dynamic_cast<const WindowWidget*>(widget->window()) : nullptr;
    return ours && !ours->takesInput();
}

bool pressesButtons(const QKeyEvent& key)
{
    return isEnter(key) || key.key() == Qt::Key_Space;
}

bool isFunctionKey(const QKeyEvent& key)
{
    return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
}

/// Returns whether the key clicked a button. Qt would wait for Space to come up, but a held key
/// seems to come up again and again.
bool clickByKey(QObject& target, const QKeyEvent& key)
{
    auto* button = qobject_cast<QAbstractButton*>(&target);
    if (!button || key.type() != QEvent::KeyPress || !pressesButtons(key))
        return false;
    button->click();
    return true;
}

} // namespace

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool InputRules::notify(QObject* target, QEvent* event)
{
    return (isInput(*event) && intercepts(*target, *event)) || QApplication::notify(target, event);
}

bool InputRules::intercepts(QObject& target, QEvent& event)
{
    auto* key = dynamic_cast<QKeyEvent*>(&event);
    if (key && target.isWindowType() && dropsRepeat(*key))
        return true;
    if (event.type() == QEvent::ContextMenu || isInDisabledWindow(target))
        return true;
    return key && clickByKey(target, *key);
}

bool InputRules::dropsRepeat(QKeyEvent& key)
{
    // A key that a screen reader has heard comes again, as a copy with no time. It has been judged.
    if (key.timestamp() == 0)
        return false;
    if (key.type() == QEvent::KeyRelease) {
        lastReleasedKey = key.key();
        lastReleaseTime = key.timestamp();
        return false;
    }
    // X11 repeats a key as a release and a press at the same instant. Qt marks most such, not all.
    const bool repeats =
        key.isAutoRepeat() || (key.key() == lastReleasedKey && key.timestamp() == lastReleaseTime);
    if (!repeats || !(pressesButtons(key) || isFunctionKey(key)))
        return false;
    key.accept(); // Which keeps it from the menus' shortcuts too.
    return true;
}

} // namespace morvath
