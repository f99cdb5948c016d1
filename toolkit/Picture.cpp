/*
 * Makes the shared image behind a picture, from PNG bytes or from coloured rectangles.
 */
#include "toolkit/Picture.h"

#include "toolkit/qt/Convert.h"

#include <QImage>
#include <QPainter>

namespace morvath {

Picture::Picture(Png png) : pixels{std::make_shared<QImage>()}
{
    // Empty or unreadable bytes leave a null image, yet the pointer is set, so image() still has
    // something to refer to.
    if (!png.empty())
        pixels->loadFromData(png, "PNG");
}

Picture::Picture(int width, int height, std::span<const Patch> patches)
    : pixels{std::make_shared<QImage>(width, height, QImage::Format_RGB32)}
{
    // A new QImage has undefined pixels, so this must precede the patches.
    pixels->fill(Qt::white);
    QPainter painter{pixels.get()};
    for (const Patch& patch : patches)
        painter.fillRect(patch.left, patch.top, patch.width, patch.height, toQt(patch.colour));
}

} // namespace morvath
