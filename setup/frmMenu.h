/*
 * Declares the window that sets the number of players, and the helper that turns typed text into a
 * count. Three options stand for fixed counts; the fourth takes its count from a box that stays
 * hidden until that option is selected.
 */
#pragma once

#include "state/SharedState.h"
#include "toolkit/Buttons.h"
#include "toolkit/Drawings.h"
#include "toolkit/TextBoxes.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

namespace morvath {

/// The number that begins the text, rounded (a half to the even side) and held within 16 bits.
std::int16_t typedCount(TextView text);

/// The player-count window, which leads to the game window.
class frmMenu final : public Window {
public:
    frmMenu(Desktop& desktop, SharedState& state);

private:
    void load() override;

    void showCountBoxIfNeeded();
    // Reads the controls and changes nothing; the range is checked in storeCount().
    [[nodiscard]] std::int16_t chosenCount() const;
    void storeCount();
    void goOn();

    static constexpr Place wideOption4{360, 3000, 4215, 465};
    // Keeps the right edge of the wide place, as 360 + 4215 and 4080 + 495 are both 4575. The left
    // part gives way to Label2.
    static constexpr Place narrowOption4{4080, 3000, 495, 465};

    SharedState& state;

    // clang-format off
    Label Label1{*this, {.caption = U"¿Cuántos jugadores jugarán a decir letras?",
                         .place = {120, 120, 4815, 855}, .font = calibri(18.75),
                         .align = Align::centre}};
    Option Option1{*this, {.caption = U"LIBRE", .place = {360, 1200, 4215, 465},
                           .face = paleBlue, .font = calibri(15.75)}};
    Option Option2{*this, {.caption = U"2", .place = {360, 1800, 4215, 465},
                           .face = paleBlue, .font = calibri(15.75)}};
    Option Option3{*this, {.caption = U"3", .place = {360, 2400, 4215, 465},
                           .face = paleBlue, .font = calibri(15.75)}};
    Option Option4{*this, {.caption = U"4+", .place = wideOption4,
                           .face = paleBlue, .font = calibri(15.75)}};
    Label Label2{*this, {.caption = U"Anote la cantidad de jugadores:",
                         .place = {360, 3000, 3735, 495}, .font = calibri(14.25)}};
    // Holds 4 from the start, so "4+" gives a valid count before anything is typed.
    TextBox txtCant{*this, {.text = U"4", .spokenName = U"Cantidad de jugadores",
                            .place = {4080, 3000, 495, 495}, .back = paleBlue,
                            .font = calibri(14.25), .align = Align::centre, .visible = false}};
    Button cmdOk{*this, {.caption = U"CONTINUAR>>>", .place = {360, 3720, 4215, 495},
                         .face = darkBlue, .font = calibri(12)}};
    // Declared last, so the controls that storeCount() reads are built before the timer and
    // destroyed after it.
    Timer tmrPlayers{*this, 10ms, [this] { storeCount(); }};
    // clang-format on
};

} // namespace morvath
