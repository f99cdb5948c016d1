#include "toolkit/qt/Painting.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace morvath {
namespace {

void breakIntoLines(QTextLayout& layout, int width, const TextStyle& style)
{
    QTextOption option{style.align & Qt::AlignHorizontal_Mask};
    option.setWrapMode(style.wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, top});
        top += std::round(line.ascent() + line.descent());
    }
    layout.endLayout();
}

/// Lines are taller than their letters, and several of ours are taller than their labels: it is
/// the ink that has to fit.
QRect inkOf(const QTextLayout& layout)
{
    const QFontMetricsF metrics{layout.font()};
    QRectF ink;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const QString words = layout.text().mid(line.textStart(), line.textLength()).trimmed();
        const QPointF start{line.naturalTextRect().left(), line.y() + line.ascent()};
        ink |= metrics.tightBoundingRect(words).translated(start);
    }
    return ink.toAlignedRect();
}

/// Where the style puts the text, or the nearest place at which all the ink is inside the area.
QPoint originIn(const QRect& area, const QTextLayout& layout, const QRect& ink,
                const TextStyle& style)
{
    const double spare = area.height() - layout.boundingRect().height();
    const int top = area.top() + (style.align.testFlag(Qt::AlignVCenter) ? qRound(spare / 2) : 0);
    return {std::clamp(area.left(), area.left() - ink.left(), area.right() - ink.right()),
            std::clamp(top, area.top() - ink.top(), area.bottom() - ink.bottom())};
}

} // namespace

QColor faint(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

void drawOutline(QPainter& painter, const QRect& area, const QColor& colour, int width)
{
    for (const QRect& side : QRegion{area} - grown(area, -width))
        painter.fillRect(side, colour);
}

void drawFittedText(QPainter& painter, const QRect& area, const QString& text,
                    const TextStyle& style)
{
    QFont font = style.font;
    for (int size = font.pixelSize(); size > 0; --size) {
        font.setPixelSize(size);
        QTextLayout layout{text, font};
        breakIntoLines(layout, area.width(), style);
        const QRect ink = inkOf(layout);
        // Shrunk to the very edge, a text would run into its neighbour.
        const int gap = size < style.font.pixelSize() ? 4 : 0;
        if (ink.width() + gap <= area.width() && ink.height() <= area.height()) {
            painter.setPen(style.ink);
            layout.draw(&painter, originIn(area, layout, ink, style));
            return;
        }
    }
}

} // namespace morvath
