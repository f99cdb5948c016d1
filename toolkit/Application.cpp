#include "toolkit/Application.h"

#include "toolkit/Desktop.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/InputRules.h"

#include <QApplication>
#include <QPalette>
#include <QPixmapCache>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace morvath {
namespace {

/// Safe to call from a signal handler.
[[noreturn]] void exitForWantOfDisplay()
{
    constexpr std::string_view complaint =
        "No se puede abrir la pantalla: este juego necesita un escritorio gráfico.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, complaint.data(), complaint.size());
    std::_Exit(EXIT_FAILURE);
}

/// Left alone, Qt aborts where there is no display and waits for ever on one that is frozen.
std::unique_ptr<QApplication> connectToDisplay(int& argumentCount, char** arguments)
{
    constexpr unsigned secondsOfPatience = 10;
    const auto usualMessageHandler = qInstallMessageHandler([](QtMsgType type, auto&, auto&) {
        if (type == QtFatalMsg)
            exitForWantOfDisplay();
    });
    const auto usualAlarmHandler = std::signal(SIGALRM, [](int) { exitForWantOfDisplay(); });
    alarm(secondsOfPatience);

    auto application = std::make_unique<QApplication>(argumentCount, arguments);

    alarm(0);
    std::signal(SIGALRM, usualAlarmHandler);
    qInstallMessageHandler(usualMessageHandler);
    return application;
}

/// Sets every role, so that none is left to the desktop's theme.
QPalette lightPalette()
{
    const QColor panel{0xF0, 0xF0, 0xF0};
    QPalette palette{panel, panel};
    palette.setColor(QPalette::Highlight, toQt(darkBlue));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setResolveMask(~QPalette::ResolveMask{});
    return palette;
}

} // namespace

Application::Application(std::string name) : name{std::move(name)}
{
    QApplication::setDesktopSettingsAware(false);
    QApplication::setDesktopFileName(QString::fromStdString(this->name));
    qt = connectToDisplay(argumentCount, arguments.data());

    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setFont(toQt(Font{}));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // At rest the caret is all that wakes the program, so it blinks at leisure.
    QApplication::setCursorFlashTime(1500);
    // Qt caches the icon of every new window, and would keep 10 MiB of them.
    QPixmapCache::setCacheLimit(256);
    QApplication::setQuitOnLastWindowClosed(false);
    qt->installEventFilter(new InputRules{qt.get()});
}

Application::~Application() = default;

int Application::run(Desktop& desktop)
{
    // Every timer's interval is a multiple of this.
    constexpr Milliseconds step = 10ms;
    QTimer realTime;
    realTime.setTimerType(Qt::PreciseTimer);
    realTime.callOnTimeout([&] {
        desktop.clock.advance(step);
        if (desktop.clock.isResting())
            realTime.stop();
    });
    realTime.start(step);
    desktop.clock.onWake = [&] { realTime.start(); };
    desktop.onEnd = [] { QApplication::exit(EXIT_SUCCESS); };

    const int status = QApplication::exec();
    desktop.clock.onWake = nullptr;
    return status;
}

} // namespace morvath
