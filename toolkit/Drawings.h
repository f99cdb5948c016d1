#pragma once

#include "toolkit/Control.h"
#include "toolkit/Picture.h"

#include <optional>

namespace morvath {

/// Wraps at its width, and shrinks a caption that still would not fit. While it is hidden, its
/// caption is hidden from screen readers too.
class Label final : public Control {
public:
    struct Design {
        Text caption{};
        Place place{};
        std::optional<Colour> back{}; ///< Transparent if none.
        Colour ink = black;
        Font font{};
        Align align = Align::left;
        bool visible = true;
    };

    Label(Container& parent, Design initial);

    [[nodiscard]] const Text& caption() const { return design.caption; }
    void setCaption(const Text& caption) { change(design.caption, caption); }
    void setBack(Colour back) { change(design.back, {back}); }
    void setInk(Colour ink) { change(design.ink, ink); }
    void moveDown(Twips distance) { change(design.place.top, design.place.top + distance); }

private:
    void refresh() override;
    Design design;
};

class Line final : public Control {
public:
    struct Design {
        Point from{};
        Point to{};
        Colour colour = black;
        int width = 1; ///< In pixels.
        bool visible = true;
    };

    Line(Container& parent, const Design& initial);

    void setColour(Colour colour) { change(design.colour, colour); }
    void moveEndDown(Twips distance) { change(design.to.y, design.to.y + distance); }
    void moveDown(Twips distance);

private:
    void refresh() override;
    Design design;
};

class Shape final : public Control {
public:
    enum class Form { rectangle, circle };

    struct Design {
        Form form = Form::rectangle;
        Place place{};
        std::optional<Colour> fill{};
        Colour border = black;
        int borderWidth = 1; ///< In pixels. A thick border straddles the edge of the place.
        bool visible = true;
    };

    Shape(Container& parent, const Design& initial);

    void setFill(Colour fill) { change(design.fill, {fill}); }
    void setBorder(Colour border) { change(design.border, border); }
    void moveDown(Twips distance) { change(design.place.top, design.place.top + distance); }

private:
    void refresh() override;
    Design design;
};

/// Stretches its picture over its place, without blur.
class ImageBox final : public Control {
public:
    ImageBox(Container& parent, Place place, Picture initial = Picture{});

    void setPicture(const Picture& value) { change(picture, value); }

private:
    Picture picture;
};

} // namespace morvath
