/*
 * Draws the controls that only show something: captions, lines, shapes and pictures. Each
 * constructor gives its widget a lambda that reads the control's own design or picture at every
 * paint, so the look is not copied into the widget. What Qt has to hold itself, the geometry and a
 * label's accessible name, is carried over by refresh, which the constructors of the three
 * designed controls call once at the end.
 */
#include "toolkit/Drawings.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Painting.h"

#include <QLabel>

namespace morvath {
namespace {

void paintLabel(QPainter& painter, const QRect& area, const Label::Design& design)
{
    if (design.back)
        painter.fillRect(area, toQt(*design.back));
    // Align holds just left or centre, so the vertical centring is added here.
    drawFittedText(painter, area, toQt(design.caption),
                   {.font = toQt(design.font),
                    .ink = toQt(design.ink),
                    .align = toQt(design.align) | Qt::AlignVCenter});
}

void paintLine(QPainter& painter, const QPoint& origin, const Line::Design& design)
{
    // An odd width is sharp along the middle of a row of pixels, an even one between two rows.
    const double toMiddle = design.width % 2 == 1 ? 0.5 : 0;
    // The design is measured in the parent, but the painter starts at the widget's corner, so the
    // widget's position is taken off. A line of width 1 at x = 100 in a widget at x = 99 is drawn
    // at 100 + 0.5 - 99 = 1.5, the middle of its pixel column.
    painter.translate(QPointF{toMiddle, toMiddle} - origin);
    painter.setRenderHint(QPainter::Antialiasing);
    // A round end would make an underline start outside its cell.
    const Qt::PenCapStyle cap = design.width == 2 ? Qt::FlatCap : Qt::RoundCap;
    painter.setPen({toQt(design.colour), static_cast<double>(design.width), Qt::SolidLine, cap});
    painter.drawLine(toQt(design.from), toQt(design.to));
}

void paintRectangle(QPainter& painter, const QRect& area, const Shape::Design& design)
{
    if (design.fill)
        painter.fillRect(area, toQt(*design.fill));
    // The fill covers the whole area, so the outline has to follow it.
    drawOutline(painter, area, toQt(design.border), design.borderWidth);
}

void paintCircle(QPainter& painter, const QRectF& area, const Shape::Design& design)
{
    // Half of the pen falls outside the radius, so the border comes off the diameter first. An
    // area 21 wide with a border of 3 gives (21 - 3) / 2 = 9, and the pen then reaches 10.5, just
    // the edge of the area.
    const double radius = (std::min(area.width(), area.height()) - design.borderWidth) / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen({toQt(design.border), static_cast<double>(design.borderWidth)});
    if (design.fill)
        painter.setBrush(toQt(*design.fill));
    painter.drawEllipse(area.center(), radius, radius);
}

} // namespace

// The base is built before the design, so the lambda must not run until the constructor is done.
// It captures this, and so depends on the control staying where it is.
Label::Label(Container& parent, Design initial)
    : Control{parent, Layer::drawings, painted<QLabel>([this](QPainter& painter, auto& label) {
                  paintLabel(painter, label.rect(), design);
              })},
      design{std::move(initial)}
{
    // Comes before refresh, which reads isVisible to choose the accessible name.
    setVisible(design.visible);
    refresh();
}

void Label::refresh()
{
    widget().setGeometry(toQt(design.place));
    widget().setAccessibleName(isVisible() ? toQt(design.caption) : QString{});
}

Line::Line(Container& parent, const Design& initial)
    : Control{parent, Layer::drawings, painted<QWidget>([this](QPainter& painter, auto& line) {
                  paintLine(painter, line.pos(), design);
              })},
      design{initial}
{
    setVisible(design.visible);
    refresh();
}

void Line::moveDown(Twips distance)
{
    // The start moves directly in the design before the end goes through change, so whatever
    // change sets off finds the start already moved.
    design.from.y += distance;
    moveEndDown(distance);
}

void Line::refresh()
{
    // The span takes its two corners in either order, so a line may run up or to the left. Growing
    // it by the width leaves room for a thick pen and its round ends, even when the line is level
    // and the span is one pixel high.
    const QRect span = QRect::span(toQt(design.from), toQt(design.to));
    widget().setGeometry(grown(span, design.width));
}

Shape::Shape(Container& parent, const Design& initial)
    : Control{parent, Layer::drawings, painted<QWidget>([this](QPainter& painter, auto& shape) {
                  if (design.form == Form::circle)
                      paintCircle(painter, shape.rect(), design);
                  else
                      paintRectangle(painter, shape.rect(), design);
              })},
      design{initial}
{
    setVisible(design.visible);
    refresh();
}

void Shape::refresh()
{
    // Makes room for the part of the border outside the place. A border of 3 adds (3 - 1) / 2 = 1
    // pixel on each side, while 1 or 2 adds none.
    widget().setGeometry(grown(toQt(design.place), (design.borderWidth - 1) / 2));
}

// The place is used here and not kept, so later only the picture can change. A default picture
// holds a null image, for which nothing is drawn.
ImageBox::ImageBox(Container& parent, Place place, Picture initial)
    : Control{parent, Layer::drawings, painted<QWidget>([this](QPainter& painter, auto& box) {
                  painter.drawImage(box.rect(), picture.image());
              })},
      picture{std::move(initial)}
{
    widget().setGeometry(toQt(place));
}

} // namespace morvath
