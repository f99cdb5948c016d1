// Makes the Help window's picture from the game window as built: help-picture FILE.png

#include "setup/Program.h"
#include "state/WindowIds.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QWidget>

#include <array>
#include <iostream>
#include <optional>

namespace {

constexpr QSize pictureSize{712, 529};

// The window stands in the middle, with the callouts around it.
constexpr QPointF windowCorner{131, 128};
constexpr double reduction = 0.56;
constexpr int titleBarHeight = 28;

// The two ends use different coordinates: from is already in picture units, while control is
// unreduced and is only mapped onto the picture by drawCallout. Moving a control in the game
// window means changing control here by the same number of pixels.
struct Pointer {
    QPointF from;    ///< In the picture.
    QPointF control; ///< In the game window's client area, in pixels.
};

struct Callout {
    const char* text;
    QRectF box;
    // Empty for a callout whose box lies directly over the part of the window it describes, so no
    // line is drawn.
    std::optional<Pointer> pointer;
};

// clang-format off
const std::array<Callout, 8> callouts{{
    {"CASILLA PARA ESCRIBIR UNA LETRA O UN NÚMERO.",
     {5, 83, 190, 38}, {{{88, 119}, {36, 42}}}},
    {"BOTÓN PARA CONFIRMAR LA LETRA O NÚMERO QUE SE QUIERE ESCRIBIR.",
     {5, 186, 116, 80}, {{{119, 226}, {130, 64}}}},
    {"LETRAS ERRONEAS.",
     {232, 95, 130, 26}, {{{298, 119}, {326, 38}}}},
    {"TURNO DEL JUGADOR QUE LE TOCA DECIR UNA LETRA O UN NÚMERO.",
     {474, 83, 234, 38}, {{{626, 119}, {768, 46}}}},
    {"BOTÓN PARA CONFIRMAR EL TEMA.",
     {592, 212, 116, 52}, {{{594, 238}, {768, 130}}}},
    {"LINEAS DE LA FRASE O PALABRA.",
     {315, 284, 214, 28}, std::nullopt},
    {"EVENTO ACTUAL DEL JUEGO.",
     {110, 391, 186, 24}, {{{262, 393}, {290, 373}}}},
    {"BOTÓN PARA COMENZAR EL JUEGO O INICIAR OTRA PARTIDA.",
     {592, 335, 116, 80}, {{{594, 384}, {760, 360}}}},
}};
// clang-format on

QFont fontOf(const char* family, int pixels)
{
    QFont font{family};
    // A pixel size keeps the text the same height whatever DPI the platform reports, which the
    // hand-placed boxes rely on.
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void drawTitleBar(QPainter& painter, const QWidget& window)
{
    const QRect bar{0, 0, window.width(), titleBarHeight};
    painter.fillRect(bar, QColor{0x28, 0x48, 0xA8});
    window.windowIcon().paint(&painter, {4, 2, 24, 24});
    painter.setFont(fontOf("Liberation Sans", 16));
    painter.setPen({Qt::white, 2});
    painter.drawText(bar, Qt::AlignCenter, window.windowTitle());

    // The minimise button and the close box.
    painter.translate(bar.right() - 48, 9);
    // The origin was just moved, so these are offsets from it; for a window 800 wide, bar.right()
    // is 799 and the cross spans x 779 to 789. The translation is not undone, so anything drawn
    // later with this painter would be shifted.
    painter.drawLines(QList{QLine{0, 10, 10, 10}, QLine{28, 0, 38, 10}, QLine{28, 10, 38, 0}});
}

QImage reducedPictureOf(QWidget& window)
{
    const QPixmap contents = window.grab();
    const QSize size = window.size() + QSize{0, titleBarHeight};
    // The image is allocated in device pixels and starts uninitialised; the title bar and the
    // grabbed contents together cover all of it.
    QImage framed{size * contents.devicePixelRatio(), QImage::Format_RGB32};
    framed.setDevicePixelRatio(contents.devicePixelRatio());
    {
        // The inner scope ends the painter before the image's ratio is changed and its pixels are
        // read.
        QPainter painter{&framed};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, titleBarHeight, contents);
        drawTitleBar(painter, window);
    }
    // With the ratio back at 1, the scaled copy counts one pixel per picture unit; a ratio of 2
    // would make drawImage show it at half the intended size.
    framed.setDevicePixelRatio(1);
    return framed.scaled(size * reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawCallout(QPainter& painter, const Callout& callout, const QPointF& clientCorner)
{
    if (const auto& pointer = callout.pointer) {
        // A control at x 36 lands 36 * 0.56 = 20.16 right of the client corner, so at x 151.16 in
        // the picture.
        const QPointF end = clientCorner + pointer->control * reduction;
        painter.setPen({Qt::black, 1.4});
        painter.setBrush(Qt::black);
        painter.drawLine(pointer->from, end);
        painter.drawEllipse(end, 2, 2);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // Painted after the line, the filled box hides the line's start, which lies just inside the
    // edge. The half-pixel inset keeps the one-pixel outline sharp and within the box.
    painter.drawRoundedRect(callout.box.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    painter.setFont(fontOf("Comic Neue", 12));
    painter.drawText(callout.box.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     callout.text);
}

QImage helpPictureOf(QWidget& window)
{
    QImage picture{pictureSize, QImage::Format_RGB32};
    picture.fill(Qt::white);
    QPainter painter{&picture};

    const QImage reduced = reducedPictureOf(window);
    painter.drawImage(windowCorner, reduced);
    // Growing the rectangle by one pixel up and left puts the outline just outside the window's
    // image instead of over its edge.
    painter.drawRect(QRectF{windowCorner, reduced.size()}.adjusted(-1, -1, 0, 0));

    // Control positions are measured below the menu bar, so its height is added to the title
    // bar's. The window must have a layout with a menu bar set.
    const int bars = titleBarHeight + window.layout()->menuBar()->height();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Callout& callout : callouts)
        drawCallout(painter, callout, windowCorner + QPointF{0, bars * reduction});
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace morvath;
    if (argc != 2) {
        std::cerr << "usage: help-picture FILE.png\n";
        return EXIT_FAILURE;
    }
    // Drawn at twice the size, the window stays legible when reduced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment has to be set before Application is constructed, because Qt reads it while
    // starting up.
    qputenv("QT_SCALE_FACTOR", "2");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const Application application{"morvath"};
    Program program{clockSeededChance()};
    program.desktop().show(id::frmMorvath);
    // Delivers the pending show and activation events, on which activeWindow() and focusWidget()
    // below depend.
    QApplication::processEvents();

    QWidget& window = *QApplication::activeWindow();
    // Without focus, the field is grabbed with no text cursor or focus frame.
    window.focusWidget()->clearFocus();
    return helpPictureOf(window).save(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
