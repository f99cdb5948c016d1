/*
 * Puts the game window together from its parts and holds what belongs to one game. Members are
 * built in the order of their declaration, and several take a reference to an earlier one, so that
 * order matters: a frame precedes what lies in it, the strikes precede the gallows that count
 * them, and the guess box precedes the guide that watches it. What must outlast the game is in the
 * shared state instead.
 */
#pragma once

#include "game/Board.h"
#include "game/Gallows.h"
#include "game/GuessBox.h"
#include "game/Guide.h"
#include "game/ThemeBand.h"
#include "game/TurnLabel.h"
#include "toolkit/Menu.h"
#include "toolkit/Window.h"

namespace morvath {

/// The game window. It lives for one game: the next gets a new window.
class frmMorvath final : public Window {
public:
    frmMorvath(Desktop& desktop, SharedState& state);

private:
    void load() override;

    void startPlay();
    void confirmTheme();
    void play(char32_t strGuess);
    // Must be asked before play() adds the character to txtAlfa, or every guess would be a repeat.
    [[nodiscard]] bool cmdReLetra(char32_t strGuess) const;
    void refuseRepeat();
    void cmdStrikes(char32_t strGuess);
    void endGame(const Text& verdict, const Accents& accents);

    void newGame();
    void choosePlayers();
    void toggleGuide();
    void chooseDesign();

    SharedState& state;
    Text txtAlfa; ///< The characters played in this game.
    // Counts cells, not different characters: a guess found three times adds 3. Reaching
    // state.intLetterCount wins.
    std::int16_t intRevealed = 0;

    // clang-format off
    Line Line1{*this, {.from = {3600, 5760}, .to = {3600, 240},
                       .colour = inPlay.line, .width = 5}};
    Line Line2{*this, {.from = {120, 1320}, .to = {11880, 1320},
                       .colour = inPlay.line, .width = 5}};

    Frame Frame5{*this, {.place = {120, 120, 3375, 1095}}};
    GuessBox guessBox{Frame5};

    Frame Frame3{*this, {.caption = U"STRIKES:", .place = {3720, 120, 5895, 1095},
                         .font = calibri(9.75)}};
    Strikes strikes{Frame3};

    Frame Frame4{*this, {.caption = U"TURNO:", .place = {9720, 120, 2175, 1095},
                         .font = calibri(9.75)}};
    TurnLabel turnLabel{Frame4, state};

    Frame Frame1{*this, {.place = {120, 1440, 3375, 4335}}};
    Gallows gallows{Frame1, strikes};

    Frame Frame2{*this, {.place = {3720, 1440, 8175, 4335}}};
    ThemeBand theme{Frame2, state};
    Board board{Frame2, state};
    Label lblGame{Frame2, {.caption = U"NUEVO JUEGO >>>", .place = {120, 3600, 4335, 615},
                           .ink = inPlay.text, .font = calibri(27.75, FontStyle::italic)}};
    Button cmdGame{Frame2, {.caption = U"JUGAR", .place = {4920, 3720, 3015, 420},
                            .face = white, .font = calibri(14.25)}};
    // Takes the exact place of cmdGame, which lies inside Frame2: 3720 + 4920 = 8640 and 1440 +
    // 3720 = 5160.
    Button cmdNewGame{*this, {.caption = U"NUEVO JUEGO", .place = {8640, 5160, 3015, 420},
                              .face = white, .font = calibri(14.25), .visible = false}};

    // Needs both frames, as a step's border is drawn in the frame that holds its control.
    Guide guide{Frame5, Frame2, state, guessBox};
    // clang-format on

    Menu mnuMenu{*this, U"Menu"};
    MenuEntry mnuMenuNew{mnuMenu, U"Nuevo Juego", Shortcut::f2};
    MenuEntry mnuMenuBack{mnuMenu, U"Reelegir Turnos"};
    MenuEntry mnuMenuExit{mnuMenu, U"Salir"};

    Menu mnuOptions{*this, U"Opciones"};
    MenuEntry mnuMenuLessons{mnuOptions, U"Señalar Pasos", Shortcut::f3};
    MenuEntry mnuMenuColors{mnuOptions, U"Cambiar Diseño"};

    Menu mnuHelp{*this, U"Ayuda"};
    MenuEntry mnuHelpAyuda{mnuHelp, U"Ver la Ayuda", Shortcut::f1};
    MenuEntry mnuHelpAbout{mnuHelp, U"Acerca de Morvath"};
};

} // namespace morvath
