/*
 * Drives the phrase window by its keys and buttons and checks what reaches the shared state and
 * the game window. The fixture opens a game and clicks its play button, so each of its tests
 * starts with an empty phrase box. A last test needs no window and checks the table of built-in
 * phrases.
 */
#include "Play.h"
#include "phrase/BuiltInPhrases.h"

#include <cmath>

namespace morvath {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Phrase : public Play {
protected:
    Phrase()
    {
        openGame();
        game.click("JUGAR");
    }

    [[nodiscard]] std::string phrase() const { return word.textAt({600, 900}); }
    [[nodiscard]] bool canSpace() const { return word.control("Espacio").isEnabled(); }

    std::string counter()
    {
        // The counter is refreshed by a 10 ms timer, so it must be given time to catch up.
        wait(10ms);
        return word.textAt({600, 1560});
    }

    std::string themeBox()
    {
        wait(20ms);
        return game.textAt(at::themeBox);
    }
};

TEST_F(Phrase, OpensAfterItsNoticeAndIsLeftOnlyWithAPhrase)
{
    EXPECT_EQ(word.title(), "Tema: (Ninguno)");
    EXPECT_EQ(word.focus(), "PERSONAL");
    word.click("OK");
    word.requestClose();
    game.requestClose();
    game.press(Qt::Key_F2);
    // Of the four attempts just made, the click on OK alone adds a message. The window is still
    // open, as the typing below needs it.
    EXPECT_THAT(messages.read,
                ElementsAre("Word Secret: QUE NADIE VEA SU FRASE O PALABRA (information)",
                            "INVALIDO: Escriba una frase o palabra para jugar. (error)"));

    tapKeys("Ñ 1  ");
    // Typing is already the mode in force, so this click must not clear the phrase.
    word.click("PERSONAL");
    word.click("OK");
    EXPECT_FALSE(word.isOpen());
    EXPECT_EQ(state().strPhrase, U"Ñ 1  ");
    EXPECT_EQ(state().intPhraseLength, 5);
    // The trailing spaces count towards the length of 5, but only Ñ and 1 are cells to reveal.
    EXPECT_EQ(state().intLetterCount, 2);
    EXPECT_EQ(game.focus(), "Tema");
}

TEST_F(Phrase, TheKeysEditUpToThirtyNineCharactersAndNeverBeginWithASpace)
{
    const std::string everyKey = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789";
    tapKeys(" " + everyKey + " AB ");
    // The leading space is refused. The 27 letters and 10 digits make 37, so a space and an A fill
    // the 39, and the rest is dropped.
    EXPECT_EQ(phrase(), everyKey + " A");
    EXPECT_EQ(counter(), "CARACTERES: 39/39");

    word.click("BORRAR");
    EXPECT_EQ(counter(), "CARACTERES: 0/39");
    EXPECT_FALSE(canSpace());

    tapKeys("AÑ");
    word.click("Retroceso");
    EXPECT_EQ(phrase(), "A");
    EXPECT_EQ(beeps, 0);
    word.click("Retroceso");
    EXPECT_FALSE(canSpace());
    word.click("Retroceso");
    EXPECT_EQ(beeps, 2);
}

TEST_F(Phrase, ADrawnPhraseStaysSecretUntilVisibleIsTicked)
{
    const auto expectSecret = [&] {
        word.click(word.controlAt({600, 900}));
        // Selected text is often painted in other colours, so the box must stay black even with
        // everything selected.
        word.press(Qt::CTRL | Qt::Key_A);
        // Exactly the phrase box: its place in Frame1, 120 and 480, plus the frame's own 120 and
        // 120.
        const QImage box = word.picture({240, 600, 5055, 855});
        QImage allBlack = box;
        allBlack.fill(Qt::black);
        EXPECT_EQ(box, allBlack);
        EXPECT_THAT(word.speech(), Not(Contains(HasSubstr("PAPAS"))));
    };
    word.click("AL AZAR");
    expectSecret();
    word.click("VISIBLE");
    EXPECT_EQ(phrase(), "HAMBURGUESA CON PAPAS");
    word.click("VISIBLE");
    expectSecret();
}

TEST_F(Phrase, DrawsBringTheirThemeAndPersonalTakesItAway)
{
    nextChance = 0.25F;
    word.click("AL AZAR");
    word.click("VISIBLE");
    EXPECT_EQ(phrase(), "LIBRETA Y PLUMA");
    EXPECT_EQ(word.title(), "Tema: OBJETOS DE S/CLASES");
    EXPECT_EQ(themeBox(), "OBJETOS DE S/CLASES");
    EXPECT_FALSE(canSpace());

    // The largest float below 1, to check that the top of the range still draws a phrase from the
    // table.
    nextChance = std::nextafter(1.0F, 0.0F);
    word.click("Otra frase al azar");
    // A drawn phrase can be typed on, and it keeps its theme.
    tapKeys("E");
    EXPECT_EQ(phrase(), "BARCO Y AVIONE");
    EXPECT_EQ(themeBox(), "MEDIOS DE TRANSPORTE");

    word.click("PERSONAL");
    // Neither this button nor VISIBLE may act on a typed phrase, so the box stays empty and white.
    word.click("Otra frase al azar");
    word.click("VISIBLE");
    EXPECT_EQ(counter(), "CARACTERES: 0/39");
    EXPECT_EQ(word.colourAt({600, 900}), white);
    EXPECT_EQ(word.title(), "Tema: (Ninguno)");
    EXPECT_EQ(themeBox(), "");
    EXPECT_FALSE(canSpace());
}

TEST_F(Phrase, TheThemeSurvivesChoosingPlayersButNotANewGame)
{
    word.click("AL AZAR");
    word.click("OK");
    game.choose("Reelegir Turnos");
    menu.click("CONTINUAR>>>");
    EXPECT_EQ(themeBox(), "COMIDA");

    game.click("JUGAR");
    EXPECT_EQ(word.title(), "TEMA: (Ninguno)");
    tapKeys("A");
    word.click("OK");
    game.type("S");
    // The typed phrase brought no theme of its own, so the old one is still there and the S lands
    // at its end.
    EXPECT_EQ(themeBox(), "COMIDAS");

    game.choose("Nuevo Juego");
    EXPECT_EQ(themeBox(), "");
}

TEST(BuiltInPhrases, CanAllBeGuessed)
{
    for (const auto& [phrase, theme] : builtInPhrases) {
        EXPECT_LE(phrase.size(), longestPhrase);
        EXPECT_EQ(phrase.find_first_not_of(U" ABCDEFGHIJKLMNOPQRSTUVWXYZ"), TextView::npos);
        // Fails for a leading space and also for an empty or blank phrase, where the search gives
        // npos.
        EXPECT_EQ(phrase.find_first_not_of(U' '), 0);
    }
}

} // namespace
} // namespace morvath
