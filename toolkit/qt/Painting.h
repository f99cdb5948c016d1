#pragma once

#include <QPainter>
#include <QTextOption>
#include <QWidget>

#include <functional>
#include <memory>

namespace morvath {

/// A stock widget, with its behaviour and its role for screen readers, but with our looks.
template <class Widget>
class Painted : public Widget {
public:
    using Paint = std::function<void(QPainter&, const Widget&)>;

    explicit Painted(Paint paint) : paint{std::move(paint)} {}

private:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter{this};
        paint(painter, *this);
    }

    Paint paint;
};

template <class Widget>
std::unique_ptr<Widget> painted(typename Painted<Widget>::Paint paint)
{
    return std::make_unique<Painted<Widget>>(std::move(paint));
}

/// A negative margin shrinks it.
inline QRect grown(const QRect& area, int margin)
{
    return area.adjusted(-margin, -margin, margin, margin);
}

/// The colour, letting through some of what lies beneath.
QColor faint(QColor colour, float opacity);

/// How opaque the border and the caption of a disabled control are.
inline constexpr float disabledOpacity = 0.42F;

/// Draws just inside the area's edges.
void drawOutline(QPainter& painter, const QRect& area, const QColor& colour, int width = 1);

struct TextStyle {
    QFont font;
    QColor ink = Qt::black;
    Qt::Alignment align;
    QTextOption::WrapMode wrap = QTextOption::WordWrap;
};

/// Wraps the text at the area's width and shrinks it, if need be, until none of its ink is cut.
void drawFittedText(QPainter& painter, const QRect& area, const QString& text,
                    const TextStyle& style);

} // namespace morvath
