#pragma once

#include "toolkit/Buttons.h"

#include <deque>

namespace morvath {

/// The on-screen keyboard, laid out as a Spanish one.
class Keyboard {
public:
    explicit Keyboard(Frame& frame);

    /// Called by each of the 37 character keys.
    std::function<void(char32_t)> onCharacter;

private:
    std::deque<Button> makeCharacterKeys(Frame& frame);

    // Made first, so that the Tab key reaches them first.
    std::deque<Button> characterKeys;

public:
    Button cmdBack;
    Button cmdClean;
    Button cmdSpace;
};

} // namespace morvath
