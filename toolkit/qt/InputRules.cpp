#include "toolkit/qt/InputRules.h"

#include "toolkit/qt/WindowWidget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWindow>

namespace morvath {
namespace {

bool isInput(const QEvent& event)
{
    return event.isInputEvent() || event.type() == QEvent::InputMethod;
}

/// An event goes to a QWindow and then to a widget. By then a click has already moved the focus.
bool isInDisabledWindow(const QObject& target)
{
    const auto* widget = qobject_cast<const QWidget*>(&target);
    if (const auto* window = qobject_cast<const QWindow*>(&target))
        widget = QWidget::find(window->winId());
    const auto* ours = widget ? dynamic_cast<const WindowWidget*>(widget->window()) : nullptr;
    return ours && !ours->takesInput();
}

/// Returns whether the key is spent.
bool applyKeyRules(QObject& widget, const QKeyEvent& key)
{
    const bool typesSpace = qobject_cast<QLineEdit*>(&widget) != nullptr;
    if (key.isAutoRepeat())
        return isEnter(key) || (key.key() == Qt::Key_Space && !typesSpace);

    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (!button || !isEnter(key))
        return false;
    button->click();
    return true;
}

} // namespace

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool InputRules::eventFilter(QObject* target, QEvent* event)
{
    if (!isInput(*event))
        return false;
    if (event->type() == QEvent::ContextMenu || isInDisabledWindow(*target))
        return true;
    return event->type() == QEvent::KeyPress && target->isWidgetType() &&
           applyKeyRules(*target, static_cast<const QKeyEvent&>(*event));
}

} // namespace morvath
