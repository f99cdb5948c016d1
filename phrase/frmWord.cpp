/*
 * Takes the secret phrase, typed on the on-screen keys or drawn from the built-in ones, and gives
 * it to the game window. The theme goes to the shared state as soon as it changes, with a flag
 * that the board's timer looks for. The phrase follows in handOver(), which also enables the game
 * window again.
 */
#include "phrase/frmWord.h"

#include "phrase/BuiltInPhrases.h"
#include "resources/Pictures.h"
#include "state/WindowIds.h"
#include "toolkit/Desktop.h"

#include <algorithm>

namespace morvath {

frmWord::frmWord(Desktop& desktop, SharedState& state, const Chance& chance)
    : Window{desktop,
             {.caption = U"TEMA: (Ninguno)",
              .icon = programIcon,
              .size = {7935, 4575},
              .border = Border::dialog,
              .position = Centre::ofOpener}},
      state{state}, chance{chance}
{
    // Before it has a handler: merely opening the window must leave an earlier theme alone.
    Option1.select();

    keyboard.onCharacter = [this](char32_t character) { append(character); };
    keyboard.cmdSpace.onClick = [this] { append(U' '); };
    keyboard.cmdBack.onClick = [this] { backSpace(); };
    keyboard.cmdClean.onClick = [this] { clear(); };
    Option1.onClick = [this] { choosePersonal(); };
    Option2.onClick = [this] { draw(); };
    cmdOther.onClick = [this] { draw(); };
    Check1.onClick = [this] { applyVisibility(); };
    cmdOk.onClick = [this] { handOver(); };
}

void frmWord::load()
{
    showMessage({.text = U"QUE NADIE VEA SU FRASE O PALABRA",
                 .title = U"Word Secret",
                 .icon = MessageIcon::information});
    countCharacters();
    if (state.strTheme.empty())
        showThemeInCaption();
}

void frmWord::append(char32_t character)
{
    txtWord.setText(txtWord.text() + character);
    // The space key waits for a first character, and clear() locks it again.
    keyboard.cmdSpace.setEnabled(true);
}

void frmWord::backSpace()
{
    const Text& phrase = txtWord.text();
    // Removing the last character goes through clear() instead, so that the space key is locked
    // again.
    if (phrase.size() > 1) {
        txtWord.setText(phrase.substr(0, phrase.size() - 1));
    } else {
        clear();
        desktop.beep();
    }
}

void frmWord::clear()
{
    txtWord.setText({});
    keyboard.cmdSpace.setEnabled(false);
}

void frmWord::countCharacters()
{
    const auto intLength = static_cast<std::int16_t>(txtWord.text().size());
    lblLettersLimit.setCaption(U"CARACTERES: " + decimalText(intLength) + U"/" +
                               decimalText(longestPhrase));
}

void frmWord::choosePersonal()
{
    Check1.setEnabled(false);
    cmdOther.setEnabled(false);
    // Emptied first, or a screen reader would be told the drawn phrase.
    clear();
    txtWord.setSecret(false);
    setTheme({});
}

void frmWord::draw()
{
    Check1.setEnabled(true);
    cmdOther.setEnabled(true);
    // Comes before the new phrase, since choosePersonal() leaves the box readable.
    applyVisibility();

    state.intRandomIndex = drawnIndex(chance());
    const BuiltInPhrase& drawn = builtInPhrases.at(static_cast<std::size_t>(state.intRandomIndex));
    txtWord.setText(Text{drawn.phrase});
    setTheme(drawn.theme);
}

void frmWord::applyVisibility()
{
    txtWord.setSecret(!Check1.isTicked());
}

void frmWord::setTheme(TextView theme)
{
    state.strTheme = theme;
    // The flag announces an empty theme too, which wipes an earlier one from the game window.
    state.blnThemePending = true;
    showThemeInCaption();
}

void frmWord::showThemeInCaption()
{
    setCaption(U"Tema: " + (state.strTheme.empty() ? U"(Ninguno)" : state.strTheme));
}

void frmWord::handOver()
{
    const Text& phrase = txtWord.text();
    if (phrase.empty()) {
        return showMessage({.text = U"Escriba una frase o palabra para jugar.",
                            .title = U"INVALIDO",
                            .icon = MessageIcon::error});
    }

    // Spaces can't be guessed, so they don't count towards a win: "PAN CON MERMELADA" has 17
    // characters, 2 of them spaces, which leaves 15 to reveal.
    const auto intSpaces = std::ranges::count(phrase, U' ');
    // Filled before the game window is enabled: the board reads the phrase and its length
    // together, and a guess is scored against the letter count.
    state.strPhrase = phrase;
    state.intPhraseLength = static_cast<std::int16_t>(phrase.size());
    state.intLetterCount = static_cast<std::int16_t>(state.intPhraseLength - intSpaces);
    close();
    desktop.enable(id::frmMorvath);
    show(id::frmMorvath);
}

} // namespace morvath
