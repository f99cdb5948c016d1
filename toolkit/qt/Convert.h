#pragma once

#include "toolkit/Types.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// From the toolkit's types to Qt's, where lengths are logical pixels.
namespace morvath {

QString toQt(const Text& text);
QColor toQt(Colour colour);
QPoint toQt(Point point);
QSize toQt(Size size);
QRect toQt(const Place& place);
Qt::Alignment toQt(Align align);
QFont toQt(const Font& font);

} // namespace morvath
