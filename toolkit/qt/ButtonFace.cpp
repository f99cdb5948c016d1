/*
 * Paints push buttons and check boxes from their design and their present state. Both choose an
 * ink that shows up on the face, dim it if the button is disabled, and draw the plate before the
 * marks and the caption. That order matters, because the plate fills its whole inside and would
 * cover them.
 */
#include "toolkit/qt/ButtonFace.h"

#include "toolkit/qt/Convert.h"

#include <QPainterPath>

namespace morvath {
namespace {

/// The colour of the caption, and of every mark of the button's state.
QColor inkOn(const QColor& face)
{
    // The grey value weighs green most and blue least. Pure blue gives 39 and pure red 87, so both
    // get white ink, while pure green gives 127 and gets black.
    return qGray(face.rgb()) < 96 ? Qt::white : Qt::black;
}

QColor dimmedIfDisabled(const QColor& colour, const QAbstractButton& button)
{
    return button.isEnabled() ? colour : faint(colour, disabledOpacity);
}

/// A shadow along two sides: the upper left if the button is down, else the lower right.
void drawRelief(QPainter& painter, const QRect& face, const QColor& ink, bool down)
{
    // The lit part is the face less 2 pixels on the two shaded sides. On a face of 100 by 30 it is
    // 98 by 28, which leaves two strips. The region splits them into rectangles that do not
    // overlap, so the translucent shadow is not doubled in the corner.
    const QRect lit = down ? face.adjusted(2, 2, 0, 0) : face.adjusted(0, 0, -2, -2);
    for (const QRect& side : QRegion{face} - lit)
        painter.fillRect(side, faint(ink, down ? 0.6F : 0.25F));
}

void drawFocus(QPainter& painter, const QRect& area, const QColor& ink)
{
    QPen dashes{ink, 1, Qt::CustomDashLine, Qt::FlatCap};
    // Counted in pen widths, so here 2 pixels on and 2 off. The flat cap keeps the dashes from
    // growing into the gaps.
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    // Half a pixel inwards, the pen's middle runs along the middle of the outermost pixels.
    painter.drawRect(QRectF{area}.adjusted(0.5, 0.5, -0.5, -0.5));
}

QPainterPath stroked(const QPainterPath& path, double width)
{
    // Turns a line into the outline of its stroke, so that drawMark can fill every mark alike.
    return QPainterPathStroker{QPen{Qt::black, width, Qt::SolidLine, Qt::FlatCap}}.createStroke(
        path);
}

QPainterPath polygon(const QPolygonF& corners)
{
    QPainterPath path;
    // The path stays open: filling closes it by itself, while tick() needs it open, or its stroke
    // would gain a third side.
    path.addPolygon(corners);
    return path;
}

// The marks below are drawn around the origin.

QPainterPath leftArrow()
{
    return polygon({{-8, 0}, {-1, -5.5}, {-1, -1.5}, {8, -1.5}, {8, 1.5}, {-1, 1.5}, {-1, 5.5}});
}

QPainterPath circularArrow()
{
    const QRectF circle{-5, -4, 10, 10};
    QPainterPath arc;
    // Without this move, arcTo would first draw a line from the origin. The arc runs anticlockwise
    // from the top through 280 degrees, which leaves a gap at the upper right, and the arrowhead
    // at the top points into it.
    arc.arcMoveTo(circle, 90);
    arc.arcTo(circle, 90, 280);
    return stroked(arc, 2) | polygon({{-0.5, -7.5}, {5, -4}, {-0.5, -0.5}});
}

QPainterPath dot()
{
    QPainterPath path;
    path.addEllipse({0, 0}, 3.5, 3.5);
    return path;
}

QPainterPath tick()
{
    return stroked(polygon({{-4, 0}, {-1.2, 3}, {4, -3.5}}), 2);
}

void drawMark(QPainter& painter, const QPainterPath& mark, const QRectF& area, const QColor& ink)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(mark.translated(area.center()), ink);
    // Switched off again so that straight edges drawn afterwards stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void drawCaption(QPainter& painter, const QRect& area, const ButtonDesign& design,
                 const QColor& ink)
{
    switch (design.glyph) {
    case Glyph::leftArrow: return drawMark(painter, leftArrow(), area, ink);
    case Glyph::circularArrow: return drawMark(painter, circularArrow(), area, ink);
    case Glyph::none:
        return drawFittedText(painter, area, toQt(design.caption),
                              {.font = toQt(design.font), .ink = ink, .align = Qt::AlignCenter});
    }
}

/// The face in its exact colour, with the marks of being pointed at and of being pressed.
void drawPlate(QPainter& painter, const QRect& area, const QAbstractButton& button,
               const QColor& face)
{
    const QRect inside = grown(area, -1);
    drawOutline(painter, area, dimmedIfDisabled(Qt::black, button));
    painter.fillRect(inside, face);
    // Being pressed wins over being pointed at. The tint comes from the ink, so a dark face gets
    // lighter and a light one darker.
    if (button.isDown())
        painter.fillRect(inside, faint(inkOn(face), 0.25F));
    else if (button.isEnabled() && button.underMouse())
        drawOutline(painter, inside, faint(inkOn(face), 0.7F), 2);
}

} // namespace

void paintPushButton(QPainter& painter, const QAbstractButton& button, const ButtonDesign& design)
{
    const QRect area = button.rect();
    const QColor ink = dimmedIfDisabled(inkOn(toQt(design.face)), button);
    // A checked button keeps the relief and the shifted caption of a pressed one, but not the
    // tint, for which drawPlate asks isDown alone.
    const bool down = button.isDown() || button.isChecked();

    drawPlate(painter, area, button, toQt(design.face));
    if (button.isEnabled())
        drawRelief(painter, grown(area, -1), ink, down);
    if (button.hasFocus())
        drawFocus(painter, grown(area, -3), ink);
    // The dot is centred in the left 30 pixels and sits one pixel low, like the shifted caption: a
    // height of 40 puts it at (15, 21).
    if (button.isChecked())
        drawMark(painter, dot(), QRect{0, 1, 30, area.height()}, ink);
    const QRect room = area.adjusted(4, 2, -4, -2);
    drawCaption(painter, down ? room.translated(1, 1) : room, design, ink);
}

void paintCheckBox(QPainter& painter, const QAbstractButton& button, const ButtonDesign& design)
{
    constexpr int side = 13;
    // Centred in the height: 20 pixels leave (20 - 13) / 2 = 3 above the box.
    const QRect box{0, (button.height() - side) / 2, side, side};
    const QRect beside = button.rect().adjusted(side + 2, 3, 0, -3);
    const QColor ink = dimmedIfDisabled(inkOn(toQt(design.face)), button);

    drawPlate(painter, box, button, toQt(design.face));
    if (button.isChecked())
        drawMark(painter, tick(), box, ink);
    if (button.hasFocus())
        drawFocus(painter, beside, ink);
    // Two pixels further in than the focus frame, which keeps the two apart.
    drawCaption(painter, grown(beside, -2), design, ink);
}

} // namespace morvath
