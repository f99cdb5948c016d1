#pragma once

#include "state/SharedState.h"
#include "toolkit/Drawings.h"
#include "toolkit/Timer.h"

#include <deque>

namespace morvath {

/// The phrase on three rows of letter cells, each hidden until guessed, and the hidden answer.
class Board {
public:
    Board(Frame& frame, const SharedState& state);

    /// Shows the cells that hold a character not played before, and returns how many they are.
    int reveal(char32_t character);
    void showAnswer();

    /// Called on every tick that finds a new theme waiting to be shown.
    Handler onThemePending;

private:
    struct Cell {
        Cell(Frame& frame, Point corner);
        Label lblLetter;
        Line lnLetter;
    };

    void followState();
    void layOutPhrase();
    void applyDesign();

    const SharedState& state;
    std::deque<Cell> cells;
    Label lblRe;
    Label lblWords;
    Timer tmrWord;
    Timer tmrDiseño;
};

} // namespace morvath
