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
#include <fcntl.h>
#include <unistd.h>

namespace morvath {
namespace {

/// On Wayland Qt cannot place a window, choose its title-bar buttons or beep, so X goes first.
void preferX()
{
    const bool onWayland =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (onWayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

/// Sends stderr nowhere, and returns a descriptor for where it went before.
int muteStderr()
{
    const int usual = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    return usual;
}

/// Safe to call from a signal handler.
[[noreturn]] void exitForWantOfDisplay(int errorOutput)
{
    constexpr std::string_view complaint =
        "No se puede abrir la pantalla: este juego necesita un escritorio gráfico.\n";
    [[maybe_unused]] const auto written = write(errorOutput, complaint.data(), complaint.size());
    std::_Exit(EXIT_FAILURE);
}

/// Left alone, Qt aborts where there is no display and waits for ever on one that is frozen, and
/// the libraries beneath it print complaints of their own.
std::unique_ptr<QApplication> connectToDisplay(int& argumentCount, char** arguments)
{
    constexpr unsigned secondsOfPatience = 10;
    static const int usualStderr = muteStderr(); // Static, since the handlers can capture nothing.
    const auto usualMessageHandler = qInstallMessageHandler([](QtMsgType type, auto&, auto&) {
        if (type == QtFatalMsg)
            exitForWantOfDisplay(usualStderr);
    });
    const auto usualAlarmHandler =
        std::signal(SIGALRM, [](int) { exitForWantOfDisplay(usualStderr); });
    alarm(secondsOfPatience);

    auto application = std::make_unique<InputRules>(argumentCount, arguments);

    alarm(0);
    std::signal(SIGALRM, usualAlarmHandler);
    qInstallMessageHandler(usualMessageHandler);
    dup2(usualStderr, STDERR_FILENO);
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
    preferX();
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
