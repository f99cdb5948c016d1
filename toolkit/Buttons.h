#pragma once

#include "toolkit/Control.h"

namespace morvath {

enum class Glyph { none, leftArrow, circularArrow };

struct ButtonDesign {
    Text caption{};
    Glyph glyph = Glyph::none; ///< Drawn in place of a caption.
    Text spokenName{};         ///< What a screen reader says where there is no caption.
    Place place{};
    Colour face = white; ///< The caption is black on it, or white if the face is dark.
    Font font{};
    bool enabled = true;
    bool visible = true;
};

/// What the three kinds of button share. Space and Enter click the one that has the focus.
class Clickable : public Input {
public:
    void setFace(Colour face) { change(design.face, face); }
    void setPlace(const Place& place) { change(design.place, place); }

    Handler onClick;

protected:
    Clickable(Container& parent, ButtonDesign initial, std::unique_ptr<QWidget> button);

    ButtonDesign design;

private:
    void refresh() final;
};

class Button final : public Clickable {
public:
    Button(Container& parent, ButtonDesign initial);
};

/// Drawn as a push button that stays down. A container has at most one selected.
class Option final : public Clickable {
public:
    Option(Container& parent, ButtonDesign initial);

    /// Does what a click does, which on the selected option is nothing.
    void select();
    [[nodiscard]] bool isSelected() const { return parent.selectedOption == this; }
};

class CheckBox final : public Clickable {
public:
    CheckBox(Container& parent, ButtonDesign initial);

    [[nodiscard]] bool isTicked() const { return ticked; }

private:
    void toggle();
    bool ticked = false;
};

} // namespace morvath
