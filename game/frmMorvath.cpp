/*
 * Runs one game, from "JUGAR" to the verdict, by connecting the controls of the window. Starting
 * opens the phrase window, which fills the shared state; a guess then goes through play(), which
 * updates the board, the strikes, the turn and the guide. A win and a loss both finish in
 * endGame(), and a new game means closing this window and showing another.
 */
#include "game/frmMorvath.h"

#include "game/Rules.h"
#include "resources/Pictures.h"
#include "state/WindowIds.h"
#include "toolkit/Desktop.h"

namespace morvath {

using enum GuideStep;

frmMorvath::frmMorvath(Desktop& desktop, SharedState& state)
    : Window{desktop, {.caption = U"MORVATH Quillane", .icon = programIcon, .size = {12030, 6120}}},
      state{state}
{
    setTabOrder({&guessBox.cmdOk, &guessBox.txtLetter, &theme.cmdConfirm, &cmdNewGame, &cmdGame,
                 &theme.txtTheme});

    cmdGame.onClick = [this] { startPlay(); };
    theme.cmdConfirm.onClick = [this] { confirmTheme(); };
    theme.txtTheme.onEnter = [this] {
        if (theme.cmdConfirm.isEnabled())
            confirmTheme();
    };
    // The board finds the waiting theme but doesn't know the theme band; this joins the two.
    board.onThemePending = [this] { theme.scheduleCopy(); };
    guessBox.onGuess = [this](char32_t strGuess) { play(strGuess); };
    cmdNewGame.onClick = [this] { newGame(); };

    mnuMenuNew.onClick = [this] { newGame(); };
    mnuMenuBack.onClick = [this] { choosePlayers(); };
    mnuMenuExit.onClick = [&desktop] { desktop.closeAll(); };
    mnuMenuLessons.onClick = [this] { toggleGuide(); };
    mnuMenuColors.onClick = [this] { chooseDesign(); };
    mnuHelpAyuda.onClick = [this] { show(id::frmAyuda); };
    mnuHelpAbout.onClick = [this] { show(id::frmAcerca); };
}

void frmMorvath::load()
{
    // The new window's board would otherwise lay out the last game's phrase.
    state.strPhrase.clear();
    state.intPhraseLength = 0;
    mnuMenuLessons.setChecked(state.blnShowSteps);
}

void frmMorvath::startPlay()
{
    lblGame.setCaption(U"JUGANDO");
    // Before "JUGAR" hides: it would pass the focus on as Tab does, selecting a typed theme.
    theme.txtTheme.focus();
    cmdGame.setVisible(false);
    cmdNewGame.setVisible(true);
    guide.moveTo(stpTheme);
    guessBox.enable();
    theme.cmdConfirm.setEnabled(true);
    // Stays disabled until the phrase window hands over a phrase and enables it again.
    desktop.disable(id::frmMorvath);
    show(id::frmWord);
}

void frmMorvath::confirmTheme()
{
    guide.moveTo(stpLetter);
    guessBox.txtLetter.focus();
}

void frmMorvath::play(char32_t strGuess)
{
    guide.moveTo(stpLetter);
    // Comes before any scoring: a repeat costs neither a strike nor the turn, and reveal() would
    // count its cells twice.
    if (cmdReLetra(strGuess))
        return refuseRepeat();

    const int hits = board.reveal(strGuess);
    intRevealed = static_cast<std::int16_t>(intRevealed + hits);
    guessBox.txtLetter.focus();
    txtAlfa += strGuess;
    guessBox.txtLetter.setText({});
    if (hits == 0)
        cmdStrikes(strGuess);
    state.intTurn = nextTurn(state.intTurn, state.intPlayers);
    // Spaces are in neither number. After a losing miss the two can't be equal, since the guess
    // that made them so would have ended the game.
    if (intRevealed == state.intLetterCount)
        endGame(U"¡SALVADO!", won);
}

/// The repeat test: was this character played before?
bool frmMorvath::cmdReLetra(char32_t strGuess) const
{
    return txtAlfa.find(strGuess) != Text::npos;
}

void frmMorvath::refuseRepeat()
{
    showMessage({.text = U"Este caracter ya se escribió, intente otro.",
                 .title = U"MOVIMINTO REPETIDO",
                 .icon = MessageIcon::information});
    guessBox.txtLetter.setText({});
    // The guide has moved on to "OK" while the character waited behind the message.
    guide.moveTo(stpLetter);
}

/// The strike step: writes a miss down, and loses the game at the last.
void frmMorvath::cmdStrikes(char32_t strGuess)
{
    strikes.add(strGuess);
    if (!strikes.areAllTaken())
        return;
    gallows.dropFigure();
    strikes.tint(lightRed);
    board.showAnswer();
    endGame(U"¡MUERTO!", lost);
}

void frmMorvath::endGame(const Text& verdict, const Accents& accents)
{
    lblGame.setCaption(verdict);
    lblGame.setInk(accents.text);
    Line1.setColour(accents.line);
    Line2.setColour(accents.line);
    guide.tint(accents);
    guessBox.tint(accents);
    theme.tint(accents);
    guide.moveTo(stpNewGame);
    // Once disabled, the box has no waiting guess, so the guide stays at stpNewGame.
    guessBox.disable();
    cmdNewGame.focus();
}

void frmMorvath::newGame()
{
    // The next window copies the shared theme into its box soon after opening, so it must be empty
    // by then.
    state.strTheme.clear();
    close();
    show(id::frmMorvath);
}

void frmMorvath::choosePlayers()
{
    show(id::frmMenu);
    close();
}

void frmMorvath::toggleGuide()
{
    // Kept in the shared state, so the setting outlives this window; load() ticks the entry from
    // it.
    state.blnShowSteps = !state.blnShowSteps;
    mnuMenuLessons.setChecked(state.blnShowSteps);
}

void frmMorvath::chooseDesign()
{
    show(id::frmDiseño);
    desktop.disable(id::frmMorvath);
}

} // namespace morvath
