/*
 * Declares the window that offers three colour designs and shows them on a row of sample cells.
 * The design itself lives in the shared state, which the window refers to and does not own.
 */
#pragma once

#include "state/SharedState.h"
#include "toolkit/Buttons.h"
#include "toolkit/Drawings.h"
#include "toolkit/Window.h"

#include <deque>

namespace morvath {

/// The colour-design window. A choice holds at once; the game window waits for "ACEPTAR".
class frmDiseño final : public Window {
public:
    frmDiseño(Desktop& desktop, SharedState& state);

private:
    struct PreviewCell {
        PreviewCell(Window& window, char32_t letter, Twips left);
        // Qualified because the member bears the name of its type and hides it inside this struct.
        morvath::Label Label;
        morvath::Line Line;
    };

    void load() override;

    void choose(DesignScheme design);
    void accept();

    SharedState& state;

    // clang-format off
    Shape Shape1{*this, {.place = {120, 120, 6015, 1215}}};
    // A deque adds at the end without moving what it holds, so the controls in a cell keep their
    // addresses. The constructor fills it, one cell per letter.
    std::deque<PreviewCell> preview;
    Option Option1{*this, {.caption = U"Normal", .place = {120, 1440, 1935, 495},
                           .face = white, .font = calibri(12)}};
    Option Option2{*this, {.caption = U"Colores", .place = {2160, 1440, 1935, 495},
                           .face = green, .font = calibri(12)}};
    Option Option3{*this, {.caption = U"White-Black", .place = {4200, 1440, 1935, 495},
                           .face = black, .font = calibri(12)}};
    Button cmdOk{*this, {.caption = U"ACEPTAR", .place = {120, 2040, 6015, 495},
                         .face = lightBlue, .font = calibri(14.25)}};
    // clang-format on
};

} // namespace morvath
