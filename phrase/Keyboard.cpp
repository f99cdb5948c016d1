/*
 * Builds the on-screen keys and reports what they type; the owner decides what a key does. The
 * character keys share one callback, while the three others are open to the owner's own handlers.
 */
#include "phrase/Keyboard.h"

namespace morvath {

// clang-format off
Keyboard::Keyboard(Frame& frame)
    : characterKeys{makeCharacterKeys(frame)},
      cmdBack{frame, {.glyph = Glyph::leftArrow, .spokenName = U"Retroceso",
                      .place = {3600, 1320, 495, 375}, .face = lightBlue}},
      cmdClean{frame, {.caption = U"BORRAR", .place = {4080, 1320, 975, 375}, .face = lightBlue}},
      cmdSpace{frame, {.spokenName = U"Espacio", .place = {1200, 1680, 2895, 375},
                       .face = paleBlue, .enabled = false}}
// clang-format on
{
}

// Runs while the members declared after characterKeys are not built yet, so it must not touch
// them.
std::deque<Button> Keyboard::makeCharacterKeys(Frame& frame)
{
    std::deque<Button> keys;
    Twips top = 240;
    for (const TextView row : {U"1234567890", U"QWERTYUIOP", U"ASDFGHJKLÑ", U"ZXCVBNM"}) {
        Twips left = 240;
        for (const char32_t character : row) {
            const ButtonDesign design{.caption = {character},
                                      .place = {left, top, 495, 375},
                                      .face = paleBlue,
                                      .font = {Typeface::sansSerif, 12, FontStyle::bold}};
            Button& key = keys.emplace_back(frame, design);
            // Looks onCharacter up at the click, so the owner may set it after construction.
            key.onClick = [this, character] { onCharacter(character); };
            // Less than a key's width of 495, so neighbours overlap by 15.
            left += 480;
        }
        top += 360;
    }
    return keys;
}

} // namespace morvath
