#include "toolkit/Window.h"

#include "toolkit/Desktop.h"
#include "toolkit/Timer.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/MessageBox.h"
#include "toolkit/qt/WindowWidget.h"

namespace morvath {

Window::Window(Desktop& desktop, const WindowDesign& design)
    : desktop{desktop}, widget{std::make_unique<WindowWidget>(design)}
{
    widget->onCloseBox = [this] { close(); };
}

Window::~Window() = default;

void Window::setCaption(const Text& caption)
{
    widget->setWindowTitle(toQt(caption));
}

void Window::setTabOrder(std::initializer_list<const Input*> inputs)
{
    QWidget* previous = &surface();
    for (const Input* input : inputs) {
        QWidget::setTabOrder(previous, &input->widget());
        previous = &input->widget();
    }
}

void Window::show(WindowId id)
{
    desktop.show(id, this);
}

void Window::close()
{
    desktop.close(*this);
}

void Window::showMessage(const Message& message)
{
    // A dialog that is still loading is not on the screen yet: its opener stands in for it.
    runMessageBox(message, widget->isVisible() ? widget.get() : widget->parentWidget());
}

QWidget& Window::surface()
{
    return widget->clientArea();
}

Clock& Window::clock()
{
    return desktop.clock;
}

void Window::open(const Window* opener)
{
    widget->placeFrom(opener ? opener->widget.get() : nullptr);
    load();
    phase = Phase::open;
    for (Timer* timer : timers)
        timer->start();
    clock().wake();
    widget->focusFirstInput();
}

void Window::shut()
{
    phase = Phase::closed;
    for (Timer* timer : timers)
        timer->stop();
    widget->setListening(false);
    widget->hide();
}

void Window::answer(const Handler& handler)
{
    // A screen reader's commands are not input events, so they get past the filter for those.
    if (!widget->takesInput())
        return;
    clock().wake();
    if (handler)
        handler();
    // The handler may have waited on a message box for longer than the clock stays awake.
    clock().wake();
}

} // namespace morvath
