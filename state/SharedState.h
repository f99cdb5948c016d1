#pragma once

#include "state/DesignScheme.h"

#include <cstdint>
#include <string>

namespace morvath {

/// The player count that stands for free play, without turns.
inline constexpr std::int16_t conLibre = 1;
inline constexpr std::int16_t mostPlayers = 10;

/// The board has this many cells, so no phrase is longer.
inline constexpr std::size_t longestPhrase = 39;

/// All that the windows tell each other. Nothing announces a change: their timers look.
struct SharedState {
    std::u32string strPhrase;         ///< The secret: A to Z, Ñ, digits and spaces.
    std::u32string strTheme;          ///< Of a drawn phrase; empty for a typed one.
    std::int16_t intPhraseLength = 0; ///< Spaces included.
    std::int16_t intLetterCount = 0;  ///< The cells to reveal for a win.
    std::int16_t intRandomIndex = 0;  ///< The built-in phrase drawn last.
    DesignScheme intDesign = DesignScheme::dsgNormal;
    std::int16_t intPlayers = 0;  ///< conLibre, or 2 to 10; 0 until first asked.
    std::int16_t intTurn = 0;     ///< From 1 to intPlayers. It carries into the next game.
    bool blnShowSteps = false;    ///< The switch of the step guide.
    bool blnThemePending = false; ///< Asks the game window to show strTheme.
};

} // namespace morvath
