#include "game/GuessBox.h"

#include "game/Rules.h"

namespace morvath {

// clang-format off
GuessBox::GuessBox(Frame& frame)
    : txtLetter{frame, {.spokenName = U"Letra o número", .place = {150, 240, 1080, 735},
                        .back = inPlay.box, .font = calibri(27.75), .align = Align::centre,
                        .maxLength = 1, .enabled = false}},
      cmdOk{frame, {.caption = U"OK", .place = {1360, 240, 1815, 735},
                    .face = inPlay.button, .font = calibri(15.75), .enabled = false}},
      tmrPermit{frame, 10ms, [this] { filter(); }}
// clang-format on
{
    // Without this, a click that came before the next tick would find "OK" still disabled.
    txtLetter.onEdit = [this] { filter(); };
    txtLetter.onEnter = [this] { confirm(); };
    cmdOk.onClick = [this] { confirm(); };
}

std::optional<char32_t> GuessBox::waitingGuess() const
{
    return txtLetter.isEnabled() ? guessIn(txtLetter.text()) : std::nullopt;
}

void GuessBox::enable()
{
    txtLetter.setEnabled(true);
    cmdOk.setEnabled(true); // Until the filter has looked at the box.
}

void GuessBox::disable()
{
    cmdOk.setEnabled(false);
    txtLetter.setEnabled(false);
}

void GuessBox::tint(const Accents& accents)
{
    cmdOk.setFace(accents.button);
    txtLetter.setBack(accents.box);
}

void GuessBox::filter()
{
    cmdOk.setEnabled(waitingGuess().has_value());
}

void GuessBox::confirm() const
{
    if (const auto guess = waitingGuess())
        onGuess(*guess);
}

} // namespace morvath
