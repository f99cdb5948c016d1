/*
 * Builds a top-level window from its design, places it on the screen, and decides when it may take
 * input. The constructor makes the client area, a menu bar is added on request, and placement then
 * counts the bar's height, so the bar has to be asked for first. Closing and activation both
 * depend on whether the window is listening: one that is not refuses to close, and passes
 * activation on to its visible child windows.
 */
#include "toolkit/qt/WindowWidget.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/MenuBar.h"
#include "toolkit/qt/MessageBox.h"
#include "toolkit/qt/Painting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace morvath {
namespace {

Qt::WindowFlags flagsFor(Border border)
{
    // CustomizeWindowHint drops Qt's default decorations, leaving just those named here. The close
    // button's flag also decides in closeEvent whether the window may be closed at all.
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags closable = titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Border::resizable: return Qt::Window | closable | Qt::WindowMinimizeButtonHint;
    case Border::fixed: return Qt::Window | closable;
    case Border::dialog: return Qt::Dialog | titled;
    case Border::none: break;
    }
    return Qt::SplashScreen | Qt::FramelessWindowHint;
}

/// With a doubled copy, since a desktop that enlarges an icon blurs it.
QIcon iconFrom(Png png)
{
    const QPixmap pixels = QPixmap::fromImage(Picture{png}.image());
    QIcon icon{pixels};
    icon.addPixmap(pixels.transformed(QTransform::fromScale(2, 2)));
    return icon;
}

std::unique_ptr<QWidget> makeClientArea(const Picture& background)
{
    // Captured by value, because the lambda is kept in the widget and paints long after this call
    // has returned.
    return painted<QWidget>([background](QPainter& painter, const QWidget& area) {
        painter.fillRect(area.rect(), Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, background.image());
    });
}

/// A window out of sight could not be answered. If it is too large, its top left wins.
QRect keptWithin(const QRect& screen, QRect window)
{
    constexpr int titleBar = 32;
    // The last moves win, so left and top come after right and bottom. On a screen from 0 to 1279,
    // a window 1400 wide is first moved to a left of -120, and then back to 0.
    window.moveRight(std::min(window.right(), screen.right()));
    window.moveBottom(std::min(window.bottom(), screen.bottom()));
    window.moveLeft(std::max(window.left(), screen.left()));
    window.moveTop(std::max(window.top(), screen.top() + titleBar));
    return window;
}

} // namespace

WindowWidget::WindowWidget(const WindowDesign& design)
    : QWidget{nullptr, flagsFor(design.border)}, design{design},
      client{makeClientArea(Picture{design.background}).release()}
{
    // A lone terminator reads as an empty title. Given none at all, Qt would put the program's
    // name there, and some window managers a text of their own.
    setWindowTitle(design.caption.empty() ? QString(1, QChar::Null) : toQt(design.caption));
    setWindowIcon(iconFrom(design.icon));
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins({});
    column->addWidget(client);
}

QMenuBar& WindowWidget::menuBar()
{
    if (!bar) {
        bar = new MenuBar{this};
        bar->setNativeMenuBar(false);
        layout()->setMenuBar(bar);
    }
    return *bar;
}

void WindowWidget::placeFrom(QWidget* opener)
{
    // As a child of its opener, the dialog can be found by handOverToDialog. The flags are passed
    // again since setParent without them would embed it in the opener as an ordinary widget.
    if (design.border == Border::dialog)
        setParent(opener, windowFlags());

    // The design's size is that of the client area alone, so the bar's height comes on top.
    QRect area{{}, toQt(design.size) + QSize{0, bar ? bar->sizeHint().height() : 0}};
    resize(area.size());
    if (design.border != Border::resizable)
        setFixedSize(area.size());

    const QRect screenArea = (opener ? opener->screen() : screen())->availableGeometry();
    if (const auto* corner = std::get_if<Point>(&design.position)) {
        area.moveTopLeft(screenArea.topLeft() + toQt(*corner));
        // Unlike setGeometry, this places the corner of the border.
        move(keptWithin(screenArea, area).topLeft());
    } else {
        const bool onOpener = opener && std::get<Centre>(design.position) == Centre::ofOpener;
        area.moveCenter((onOpener ? opener->geometry() : screenArea).center());
        setGeometry(keptWithin(screenArea, area));
    }
}

void WindowWidget::focusFirstInput()
{
    // The focus chain is a ring, so coming back to this window means that nothing qualified, and
    // the focus stays as it was. Visibility is judged relative to this window, which works even
    // before it is shown.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(this))
            return next->setFocus();
    }
}

void WindowWidget::bringToFront()
{
    // Clears only the minimised bit, so that a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool WindowWidget::takesInput() const
{
    // A message box anywhere in the program blocks every window, whatever its own setting.
    return listening && !isMessageBoxRunning();
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // A desktop can ask a window to close even if it has no close button, so the flag is tested as
    // well.
    event->setAccepted(takesInput() && windowFlags().testFlag(Qt::WindowCloseButtonHint));
    if (event->isAccepted())
        onCloseBox();
}

void WindowWidget::changeEvent(QEvent* event)
{
    // The event also comes when a window loses activation, hence the check that this one is now
    // active.
    if (event->type() == QEvent::ActivationChange && !listening &&
        QApplication::activeWindow() == this)
        handOverToDialog();
    QWidget::changeEvent(event);
}

void WindowWidget::handOverToDialog() const
{
    // The client area and the menu bar are direct children too, but are not windows.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) {
            child->showNormal();
            child->activateWindow();
        }
    }
}

} // namespace morvath
