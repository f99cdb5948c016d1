#include "toolkit/Desktop.h"

#include "toolkit/qt/WindowWidget.h"

#include <QApplication>

#include <algorithm>

namespace morvath {
namespace {

/// Keeps a closed window alive until the handler that closed it has returned.
class ClosedWindow final : public QObject {
public:
    ClosedWindow(std::unique_ptr<Window> window, QObject* parent)
        : QObject{parent}, window{std::move(window)}
    {
        deleteLater();
    }

private:
    std::unique_ptr<Window> window;
};

} // namespace

Desktop::Desktop() : beep{QApplication::beep}, closedWindows{std::make_unique<QObject>()} {}

Desktop::~Desktop()
{
    onEnd = nullptr;
    closeAll();
}

void Desktop::show(WindowId id, const Window* opener)
{
    Window* window = find(id);
    if (!window) {
        window = openWindows.emplace_back(OpenWindow{id, factories.at(id)()}).window.get();
        window->widget->setObjectName(QString::fromUtf8(id));
        window->open(opener);
    }
    window->widget->bringToFront();
}

void Desktop::closeAll()
{
    // The newest first, so that a dialog goes before the window that it stands on.
    while (!openWindows.empty())
        close(*openWindows.back().window);
}

Window* Desktop::find(WindowId id)
{
    const auto open = std::ranges::find(openWindows, id, &OpenWindow::id);
    return open == openWindows.end() ? nullptr : open->window.get();
}

void Desktop::setListening(WindowId id, bool listening)
{
    if (const Window* window = find(id))
        window->widget->setListening(listening);
}

void Desktop::close(Window& window)
{
    const auto open = std::ranges::find_if(
        openWindows, [&](const OpenWindow& each) { return each.window.get() == &window; });
    if (open == openWindows.end())
        return;

    auto* closed = new ClosedWindow{std::move(open->window), closedWindows.get()};
    openWindows.erase(open);
    window.shut();
    // Asked only after the handler, which may yet open another window.
    QObject::connect(closed, &QObject::destroyed, [this] {
        if (openWindows.empty() && onEnd)
            onEnd();
    });
}

} // namespace morvath
