#include "toolkit/Desktop.h"

#include "toolkit/qt/Host.h"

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

void Desktop::show(WindowId id, Window* opener)
{
    Window* alreadyOpen = find(id);
    Window& window = alreadyOpen ? *alreadyOpen : open(id, opener);
    window.host().widget.bringToFront();
}

void Desktop::close(Window& window)
{
    const auto entry = std::ranges::find_if(
        openWindows, [&](const OpenWindow& each) { return each.window.get() == &window; });
    if (entry == openWindows.end())
        return;

    auto* closed = new ClosedWindow{std::move(entry->window), closedWindows.get()};
    openWindows.erase(entry);
    window.host().close();
    // Asked only after the handler, which may yet open another window.
    QObject::connect(closed, &QObject::destroyed, [this] {
        if (openWindows.empty() && onEnd)
            onEnd();
    });
}

void Desktop::closeAll()
{
    // The newest first, so that a dialog goes before the window that it stands on.
    while (!openWindows.empty())
        close(*openWindows.back().window);
}

Window* Desktop::find(WindowId id)
{
    const auto entry = std::ranges::find(openWindows, id, &OpenWindow::id);
    return entry == openWindows.end() ? nullptr : entry->window.get();
}

void Desktop::setListening(WindowId id, bool listening)
{
    if (Window* window = find(id))
        window->host().widget.setListening(listening);
}

Window& Desktop::open(WindowId id, Window* opener)
{
    Window& window = *openWindows.emplace_back(OpenWindow{id, factories.at(id)()}).window;
    Host& host = window.host();
    host.widget.setObjectName(QString::fromUtf8(id));
    host.widget.placeFrom(opener ? &opener->host().widget : nullptr);
    window.load();
    host.open();
    return window;
}

} // namespace morvath
