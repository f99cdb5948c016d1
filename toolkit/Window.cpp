/*
 * Joins a window to its Qt host, and passes requests to show or close windows to the Desktop.
 */
#include "toolkit/Window.h"

#include "toolkit/Desktop.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Host.h"
#include "toolkit/qt/MessageBox.h"

namespace morvath {

Window::Window(Desktop& desktop, const WindowDesign& design)
    : desktop{desktop}, ownHost{std::make_unique<Host>(design, desktop.clock)}
{
    // The close box takes the same way as close(), so the Desktop drops the window from its list
    // in both cases.
    host().widget.onCloseBox = [this] { close(); };
}

Window::~Window() = default;

void Window::setCaption(const Text& caption)
{
    host().widget.setWindowTitle(toQt(caption));
}

void Window::setTabOrder(std::initializer_list<const Input*> inputs)
{
    // Qt orders two widgets at a time, so each input is linked to the one before it, beginning
    // with the client area.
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
    // Ownership leaves the Desktop's list here, and the window is deleted later from the event
    // loop, so nothing may keep a pointer to it beyond the running handler.
    desktop.close(*this);
}

void Window::showMessage(const Message& message)
{
    // A dialog that is still loading is not on the screen yet: its opener stands in for it.
    runMessageBox(message, host().isOpen() ? &host().widget : host().widget.parentWidget());
}

QWidget& Window::surface()
{
    return host().widget.clientArea();
}

} // namespace morvath
