#pragma once

#include "toolkit/Drawings.h"
#include "toolkit/Timer.h"

#include <deque>

namespace morvath {

/// The eight cells that take the missed characters, from left to right.
class Strikes {
public:
    explicit Strikes(Frame& frame);

    /// Does nothing once all are taken.
    void add(char32_t missed);
    [[nodiscard]] std::size_t count() const;
    [[nodiscard]] bool areAllTaken() const { return count() == cells.size(); }
    void tint(Colour colour);

private:
    struct Cell {
        Cell(Frame& frame, const Place& place);
        Label lblStrike;
        morvath::Shape Shape;
    };

    std::deque<Cell> cells;
};

/// The figure gains a part with each of the first seven strikes, and loses its block at the eighth.
class Gallows {
public:
    Gallows(Frame& frame, const Strikes& strikes);

    void dropFigure();

private:
    void followStrikes();

    const Strikes& strikes;

    // From the back of the picture to its front.
    Line prt2;     ///< The body.
    Line prt6;     ///< A leg.
    Line prt5;     ///< The other leg.
    Line prt4;     ///< An arm.
    Line prt3;     ///< The other arm.
    Shape Shape80; ///< The floor.
    Shape prt8;    ///< The block.
    Line lnPalo1;  ///< The brace.
    Shape Shape10; ///< The post.
    Shape Shape11; ///< The beam.
    Line LnSoga;   ///< The rope.
    Shape prt1;    ///< The head.
    Label prt7;    ///< The eyes.
    Timer tmrMorvath;
};

} // namespace morvath
