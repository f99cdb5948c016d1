/*
 * Turns the toolkit's values into their Qt counterparts. The functions keep no state, and each
 * result depends only on the argument, except that a font's family also depends on what is
 * installed. Positions and sizes go through one rounding helper, while font sizes, being in
 * points, are scaled apart from it.
 */
#include "toolkit/qt/Convert.h"

#include <QFontDatabase>

namespace morvath {
namespace {

// At 1440 twips and 96 logical pixels to the inch, a pixel is 15 twips: 100 twips give 6.67, so 7.
int pixels(Twips twips)
{
    return qRound(twips / 15.0);
}

QString installedOf(const QString& named, const QString& freeStandIn)
{
    return QFontDatabase::hasFamily(named) ? named : freeStandIn;
}

QString familyOf(Typeface face)
{
    switch (face) {
    case Typeface::calibri: return installedOf("Calibri", "Carlito");
    case Typeface::comicSans: return installedOf("Comic Sans MS", "Comic Neue");
    case Typeface::sansSerif: break;
    }
    return installedOf("MS Sans Serif", "Liberation Sans");
}

} // namespace

QString toQt(const Text& text)
{
    return QString::fromStdU32String(text);
}

QColor toQt(Colour colour)
{
    const auto channel = [colour](int index) {
        // The shift binds tighter than the mask, and red is the lowest byte: 0x0000FF gives red
        // 255, green 0, blue 0.
        return static_cast<int>(colour >> 8 * index & 0xFF);
    };
    return {channel(0), channel(1), channel(2)};
}

QPoint toQt(Point point)
{
    return {pixels(point.x), pixels(point.y)};
}

QSize toQt(Size size)
{
    return {pixels(size.width), pixels(size.height)};
}

QRect toQt(const Place& place)
{
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

Qt::Alignment toQt(Align align)
{
    return align == Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

QFont toQt(const Font& font)
{
    QFont result{familyOf(font.face)};
    // A point is 4/3 of a pixel at 96 to the inch, so 9 points become 12 pixels.
    result.setStyleHint(QFont::SansSerif);
    // In pixels, and with no hinting across, text takes the same room on every screen.
    result.setPixelSize(qRound(font.points * 4 / 3));
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setBold(font.style == FontStyle::bold || font.style == FontStyle::boldItalic);
    result.setItalic(font.style == FontStyle::italic || font.style == FontStyle::boldItalic);
    return result;
}

} // namespace morvath
