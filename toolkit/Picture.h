#pragma once

#include "toolkit/Types.h"

#include <memory>
#include <span>

class QImage;

namespace morvath {

/// The bytes of a PNG file.
using Png = std::span<const unsigned char>;

/// A bitmap. Copies share the pixels, and are equal only to each other.
class Picture {
public:
    /// A filled rectangle, measured in pixels.
    struct Patch {
        int left;
        int top;
        int width;
        int height;
        Colour colour;
    };

    explicit Picture(Png png = {});
    /// Paints the patches in order, on white.
    Picture(int width, int height, std::span<const Patch> patches);

    [[nodiscard]] const QImage& image() const { return *pixels; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::shared_ptr<QImage> pixels;
};

} // namespace morvath
