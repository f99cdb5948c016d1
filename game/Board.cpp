/*
 * Lays the shared phrase over a grid of letter cells and uncovers those that match a guess. Two
 * timers poll the shared state, one for the phrase and a waiting theme, the other for the colours,
 * so a change made elsewhere reaches the board without a call.
 */
#include "game/Board.h"

namespace morvath {
namespace {

constexpr int columns = 13;
constexpr int rows = 3;
// Ties the grid to the longest phrase, 3 × 13 = 39, because layOutPhrase() indexes the cells
// unchecked.
static_assert(std::size_t{rows} * columns == longestPhrase);

} // namespace

// clang-format off
Board::Cell::Cell(Frame& frame, Point corner)
    : lblLetter{frame, {.place = {corner.x, corner.y, 495, 495}, .back = white,
                        .font = calibri(21.75), .align = Align::centre, .visible = false}},
      lnLetter{frame, {.from = {corner.x, corner.y + 480}, .to = {corner.x + 480, corner.y + 480},
                       .width = 2, .visible = false}}
{
}

Board::Board(Frame& frame, const SharedState& state)
    : state{state},
      lblRe{frame, {.caption = U"RESPUESTA:", .place = {240, 840, 1455, 375},
                    .ink = darkRed, .font = calibri(14.25), .visible = false}},
      lblWords{frame, {.place = {1680, 840, 6255, 375},
                       .ink = darkRed, .font = calibri(14.25), .visible = false}},
      tmrWord{frame, 10ms, [this] { followState(); }},
      tmrDiseño{frame, 500ms, [this] { applyDesign(); }}
// clang-format on
{
    // Row by row, so that a cell's index is its character's position: index 15 is row 1, column 2,
    // at (1440, 2160).
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.emplace_back(frame, Point{240 + 600 * column, 1440 + 720 * row});
}

// A repeat would be counted again, so the caller must rule it out first. In "PAN CON MERMELADA",
// an A returns 3.
int Board::reveal(char32_t character)
{
    // On a busy machine, the first guess can be delivered ahead of the tick that would do this.
    layOutPhrase();

    int revealed = 0;
    for (Cell& cell : cells) {
        if (cell.lblLetter.caption() == Text{character}) {
            cell.lblLetter.setVisible(true);
            ++revealed;
        }
    }
    return revealed;
}

void Board::showAnswer()
{
    lblRe.setVisible(true);
    lblWords.setVisible(true);
}

void Board::followState()
{
    // The handler restarts the theme band's timer, whose copy clears the flag.
    if (state.blnThemePending)
        onThemePending();
    layOutPhrase();
}

void Board::layOutPhrase()
{
    lblWords.setCaption(state.strPhrase);
    const auto length = static_cast<std::size_t>(state.intPhraseLength);
    for (std::size_t index = 0; index < length; ++index) {
        const char32_t character = state.strPhrase[index];
        cells[index].lblLetter.setCaption({character});
        // A space gets no line, which shows where a word ends.
        cells[index].lnLetter.setVisible(character != U' ');
    }
}

void Board::applyDesign()
{
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const CellColours colours = cellColours(state.intDesign, index);
        cells[index].lblLetter.setBack(colours.back);
        cells[index].lblLetter.setInk(colours.text);
    }
}

} // namespace morvath
