#pragma once

#include "toolkit/Control.h"

namespace morvath {

/// One line to type in.
class TextBox final : public Input {
public:
    struct Design {
        Text text{};
        Text spokenName{}; ///< What a screen reader calls the box.
        Place place{};
        Colour back = white;
        Font font{};
        Align align = Align::left;
        std::size_t maxLength = Text::npos;
        bool bordered = true;
        bool enabled = true;
        bool visible = true;
    };

    TextBox(Container& parent, const Design& design);

    [[nodiscard]] Text text() const;
    /// Cuts the text to the maximum length, and calls no handler.
    void setText(const Text& text);
    void setBack(Colour value) { change(back, value); }

    Handler onEdit;
    Handler onEnter;

private:
    void refresh() override;
    Colour back;
};

/// Shows the whole of a text, and takes no typing, focus or selection.
class LockedBox final : public Control {
public:
    struct Design {
        Place place{};
        Font font{};
        std::size_t maxLength = Text::npos;
    };

    LockedBox(Container& parent, const Design& design);

    [[nodiscard]] const Text& text() const { return content; }
    /// Cuts the text to the maximum length.
    void setText(const Text& text) { change(content, text.substr(0, maxLength)); }
    /// A secret box is all black, and tells screen readers nothing.
    void setSecret(bool value) { change(secret, value); }

private:
    void refresh() override;
    [[nodiscard]] Text shownText() const { return secret ? Text{} : content; }

    Text content;
    bool secret = false;
    std::size_t maxLength;
};

/// A read-only text with a vertical scroll bar and no border.
class ScrollBox final : public Input {
public:
    struct Design {
        Text text{};
        Text spokenName{};
        Place place{};
        Font font{};
    };

    ScrollBox(Container& parent, const Design& design);
};

} // namespace morvath
