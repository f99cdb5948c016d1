/*
 * Keeps the missed characters and draws the hanging figure from their number. The strike cells are
 * the one record of the misses: the figure's timer counts them every 10 ms and sets which parts
 * show, so a new strike needs no call to the drawing. The final drop is different: it moves the
 * parts for good, so the caller has to ask for it just once, after the eighth strike.
 */
#include "game/Gallows.h"

#include <algorithm>
#include <array>

namespace morvath {
namespace {

constexpr Colour lightGrey = 0x00E0E0E0;
constexpr Colour olive = 0x0000C0C0;
constexpr Colour darkOrange = 0x000040C0;
constexpr Colour brown = 0x00004080;
constexpr Colour darkWood = 0x00000040;

Line::Design limb(Point from, Point to)
{
    return {.from = from, .to = to, .width = 2, .visible = false};
}

Shape::Design plank(const Place& place, Colour fill)
{
    return {.place = place, .fill = fill, .borderWidth = 2};
}

} // namespace

Strikes::Cell::Cell(Frame& frame, const Place& place)
    : lblStrike{frame,
                {.place = place,
                 .back = lightGrey,
                 .font = calibri(27.75),
                 .align = Align::centre}},
      Shape{frame, {.place = place}}
{
}

Strikes::Strikes(Frame& frame)
{
    // Steps of 720 leave 105 between cells 615 wide; the eighth ends at 5775.
    for (int index = 0; index < 8; ++index)
        cells.emplace_back(frame, Place{120 + 720 * index, 240, 615, 735});
}

void Strikes::add(char32_t missed)
{
    // The count is also the index of the first free cell, since the cells fill from the left
    // without gaps.
    if (!areAllTaken())
        cells[count()].lblStrike.setCaption({missed});
}

std::size_t Strikes::count() const
{
    // An empty caption marks a free cell, so there is no separate counter to keep in step.
    const auto isTaken = [](const Cell& cell) { return !cell.lblStrike.caption().empty(); };
    return static_cast<std::size_t>(std::ranges::count_if(cells, isTaken));
}

void Strikes::tint(Colour colour)
{
    for (Cell& cell : cells)
        cell.lblStrike.setBack(colour);
}

// clang-format off
Gallows::Gallows(Frame& frame, const Strikes& strikes)
    : strikes{strikes},
      prt2{frame, limb({2280, 1440}, {2280, 2280})},
      prt6{frame, limb({2280, 2280}, {2400, 3480})},
      prt5{frame, limb({2280, 2280}, {2160, 3480})},
      prt4{frame, limb({2280, 1440}, {2520, 2400})},
      prt3{frame, limb({2280, 1440}, {2040, 2400})},
      Shape80{frame, plank({240, 3840, 2895, 255}, brown)},
      prt8{frame, plank({2040, 3480, 495, 375}, darkOrange)},
      lnPalo1{frame, {.from = {1200, 960}, .to = {1680, 480}, .colour = darkWood, .width = 7}},
      Shape10{frame, plank({1080, 360, 135, 3495}, darkWood)},
      Shape11{frame, plank({1200, 360, 1215, 135}, darkWood)},
      LnSoga{frame, {.from = {2280, 360}, .to = {2280, 840}, .colour = olive, .width = 5}},
      prt1{frame, {.form = Shape::Form::circle, .place = {1920, 840, 735, 615},
                   .fill = white, .borderWidth = 2, .visible = false}},
      prt7{frame, {.caption = U"- -", .place = {2040, 960, 495, 375},
                   .font = {Typeface::comicSans, 12, FontStyle::bold}, .align = Align::centre,
                   .visible = false}},
      tmrMorvath{frame, 10ms, [this] { followStrikes(); }}
// clang-format on
{
}

void Gallows::dropFigure()
{
    constexpr Twips drop = 240;
    // The rope's upper end stays at the beam while its lower end goes from 840 to 1080, where the
    // top of the head arrives too.
    LnSoga.moveEndDown(drop);
    prt1.moveDown(drop);
    for (Line* part : {&prt2, &prt3, &prt4, &prt5, &prt6})
        part->moveDown(drop);
    // The eyes sink further than the head, so that it seems to hang forward.
    prt7.moveDown(drop + 120);
    prt7.setCaption(U"x x");
}

void Gallows::followStrikes()
{
    // In order of appearance, unlike the members, which are declared in painting order. Three
    // misses show indexes 0 to 2: the head, the body and one arm.
    const std::array<Control*, 7> parts{&prt1, &prt2, &prt3, &prt4, &prt5, &prt6, &prt7};
    const std::size_t misses = strikes.count();
    for (std::size_t index = 0; index < parts.size(); ++index)
        parts[index]->setVisible(index < misses);
    // Seven misses complete the figure but leave the block; the eighth takes it away.
    prt8.setVisible(!strikes.areAllTaken());
}

} // namespace morvath
