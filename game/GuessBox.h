#pragma once

#include "game/Accents.h"
#include "toolkit/Buttons.h"
#include "toolkit/TextBoxes.h"
#include "toolkit/Timer.h"

#include <optional>

namespace morvath {

/// The box for one character, and its "OK", which is enabled while that character can be played.
class GuessBox {
public:
    explicit GuessBox(Frame& frame);

    /// Goes by the box's text at this instant, not by the filter's last tick.
    [[nodiscard]] std::optional<char32_t> waitingGuess() const;

    void enable();
    void disable();
    void tint(const Accents& accents);

    /// Called with a playable character, in capitals.
    std::function<void(char32_t)> onGuess;

    TextBox txtLetter;
    Button cmdOk;

private:
    void filter();
    void confirm() const;

    Timer tmrPermit;
};

} // namespace morvath
