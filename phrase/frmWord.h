/*
 * Lays out the window in which the secret phrase is typed or drawn, in three frames: the phrase
 * box, the on-screen keyboard and the choice of mode. The controls are members whose initialisers
 * name their parent, so they are built in declaration order and a frame must stand above whatever
 * is placed in it. A 10 ms timer runs countCharacters() for as long as the window exists. The
 * shared state and the source of chance are held by reference and must outlive the window.
 */
#pragma once

#include "phrase/Keyboard.h"
#include "state/SharedState.h"
#include "toolkit/Buttons.h"
#include "toolkit/Chance.h"
#include "toolkit/Drawings.h"
#include "toolkit/TextBoxes.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

namespace morvath {

/// The phrase window, where the secret is typed or drawn. The game window waits for its "OK".
///
/// The space bar is disabled whenever the phrase box is empty, so no phrase begins with a space.
class frmWord final : public Window {
public:
    frmWord(Desktop& desktop, SharedState& state, const Chance& chance);

private:
    void load() override;

    void append(char32_t character);
    void backSpace();
    void clear();
    void countCharacters();

    void choosePersonal();
    void draw();
    void applyVisibility();
    void setTheme(TextView theme);
    void showThemeInCaption();

    void handOver();

    SharedState& state;
    const Chance& chance;

    // clang-format off
    Frame Frame2{*this, {.place = {120, 1920, 5295, 2295}}};
    Frame Frame1{*this, {.place = {120, 120, 5295, 1815}}};
    Frame Frame3{*this, {.place = {5400, 120, 2415, 4095}, .back = paleBlue}};

    Label Label1{Frame1, {.caption = U"INTRODUZCA SU PALABRA O FRASE:",
                          .place = {120, 120, 4215, 375}, .font = calibri(14.25)}};
    // Limited to the 39 cells of the board, so whatever fits here can be shown there.
    LockedBox txtWord{Frame1, {.place = {120, 480, 5055, 855}, .font = calibri(14.25),
                               .maxLength = longestPhrase}};
    Label lblLettersLimit{Frame1, {.place = {120, 1320, 2055, 255}, .font = calibri(12)}};

    Shape Shape2{Frame3, {.place = {0, 0, 2415, 90}, .fill = white, .border = white}};
    Label Label2{Frame3, {.caption = U"DESEA QUE SU FRASE O PALABRA SEA:",
                          .place = {120, 240, 2175, 615}, .font = calibri(12)}};
    Line Line1{Frame3, {.from = {120, 960}, .to = {2280, 960}}};

    // The inputs, in reading order.
    Option Option1{Frame3, {.caption = U"PERSONAL", .place = {120, 1080, 2175, 375},
                            .font = calibri(12)}};
    // Belongs to Frame1 but stands between two options of Frame3, because this list follows the
    // reading order and not the frames.
    CheckBox Check1{Frame1, {.caption = U"VISIBLE", .place = {4200, 1320, 975, 375},
                             .font = calibri(9.75), .enabled = false}};
    Option Option2{Frame3, {.caption = U"AL AZAR", .place = {120, 1560, 1695, 375},
                            .font = calibri(12)}};
    // Option2 is cut to a width of 1695 to make room for this button on the same row.
    Button cmdOther{Frame3, {.glyph = Glyph::circularArrow, .spokenName = U"Otra frase al azar",
                             .place = {1800, 1560, 495, 375}, .enabled = false}};
    Keyboard keyboard{Frame2};
    Button cmdOk{Frame3, {.caption = U"OK", .place = {120, 3360, 2175, 495},
                          .face = lightBlue, .font = calibri(14.25, FontStyle::boldItalic)}};
    // clang-format on

    Timer Timer1{Frame1, 10ms, [this] { countCharacters(); }};
};

} // namespace morvath
