/*
 * Plays whole games through the game window with simulated keys and clicks, and checks the texts,
 * colours, focus and pixels that result. The fixture opens the game for three players; beginWith()
 * then puts a phrase into play and guess() enters characters one by one. The windows notice
 * changes through their timers, so many checks wait a few milliseconds first. Positions, colours
 * and wording are compared exactly, and a change in the layout has to be followed here.
 */
#include "Play.h"

#include <QAction>

namespace morvath {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// In twips, 15 to a pixel: 12030 by 6120 makes the 802 by 408 pixels that the first test expects
// of the client area.
constexpr Place wholeWindow{0, 0, 12030, 6120};

class Game : public Play {
protected:
    // Three players let a short test see the turn wrap from the last to the first.
    Game() { openGame("3"); }

    /// Which of the guide's frames show, in that colour.
    [[nodiscard]] std::string framed(Colour colour = blue) const
    {
        const std::array<std::pair<const char*, Point>, 4> frames{{{"play", {9000, 5115}},
                                                                   {"theme", {8000, 1695}},
                                                                   {"letter", {700, 315}},
                                                                   {"ok", {2400, 315}}}};
        // The names of all matching frames are joined, so a result of "play" also says that no
        // other frame has that colour.
        std::string shown;
        for (const auto& [name, point] : frames)
            shown += game.colourAt(point) == colour ? name : "";
        return shown;
    }

    [[nodiscard]] bool okIsEnabled() const { return game.controlAt(at::guessOk).isEnabled(); }
};

TEST_F(Game, OpensWaitingForPlayAndTabsThroughWhatIsEnabled)
{
    // Notes the focus before each Tab, so a list that ends on its first name has gone full circle.
    const auto tabStops = [&](int count) {
        std::string stops;
        for (int stop = 0; stop < count; ++stop) {
            stops += game.focus() + ",";
            game.press(Qt::Key_Tab);
        }
        return stops;
    };
    EXPECT_EQ(game.textAt(at::verdict), "NUEVO JUEGO >>>");
    EXPECT_EQ(game.clientArea().size(), QSize(802, 408));
    EXPECT_EQ(tabStops(3), "JUGAR,Tema,JUGAR,");

    beginWith("A");
    game.type("x");
    // The two OKs are different buttons: first the one for the guess, enabled by the typed x, and
    // after Tema the one for the theme.
    EXPECT_EQ(tabStops(6), "Letra o número,OK,NUEVO JUEGO,Tema,OK,Letra o número,");
}

TEST_F(Game, IsWonByRevealingEveryCell)
{
    // The double and the trailing space are there on purpose. Spaces need no guess, and the 14
    // other cells start hidden.
    beginWith("EL AÑO 7 FUE  BUENO ");
    EXPECT_EQ(game.textAt(at::verdict), "JUGANDO");
    EXPECT_EQ(board(), "__ ___ _ ___  _____");

    // Small letters must count as capitals. The x is the one miss.
    guess("eñ7x");
    EXPECT_EQ(board(), "E_ _Ñ_ 7 __E  __E__");
    EXPECT_EQ(strikes(), "X");

    // Leaves the N as the last hidden cell, so the verdict can be seen to turn on that single
    // letter.
    guess("LAOFUB");
    EXPECT_EQ(game.textAt(at::verdict), "JUGANDO");
    game.type("n");
    game.click(game.controlAt(at::guessOk));
    EXPECT_EQ(board(), "EL AÑO 7 FUE  BUENO");
    EXPECT_EQ(game.textAt(at::verdict), "¡SALVADO!");
    EXPECT_EQ(game.textAt(at::answer), "");
    EXPECT_EQ(game.colourAt(at::divider), 0x0000FF00);
    EXPECT_EQ(game.colourAt(at::guessOk), 0x0080FF80);
    EXPECT_EQ(game.colourAt(at::guessBox), 0x00C0FFC0);
    EXPECT_EQ(game.colourAt(at::strike(0)), 0x00E0E0E0);
    EXPECT_EQ(game.focus(), "NUEVO JUEGO");
    EXPECT_FALSE(game.controlAt(at::guessBox).isEnabled());
}

TEST_F(Game, IsLostAtTheEighthMissWithAPartOfTheFigureForEachBefore)
{
    // Head, body, two arms, two legs, eyes: where each alone leaves ink.
    constexpr std::array<Place, 7> parts{{{2070, 2500, 60, 150},
                                          {2385, 3500, 30, 100},
                                          {2150, 3700, 90, 100},
                                          {2570, 3700, 90, 100},
                                          {2260, 4700, 90, 100},
                                          {2460, 4700, 90, 100},
                                          {2250, 2520, 300, 150}}};
    beginWith("SOL Y MAR");
    for (std::size_t misses = 0; misses < parts.size(); ++misses) {
        const QImage before = game.picture(parts.at(misses));
        // No digit occurs in the phrase, so each pass is a miss and must change the picture at the
        // place of its own part.
        guess(std::to_string(misses));
        EXPECT_NE(game.picture(parts.at(misses)), before) << "part " << misses + 1;
    }
    const Point block{2400, 5040};
    const Point belowTheRope{2400, 2400};
    // Checked after seven misses, to show that the block goes with the eighth and not before.
    EXPECT_EQ(game.colourAt(block), 0x000040C0);
    // What is spoken must not give the secret away, neither as a word nor as a single hidden
    // letter.
    EXPECT_THAT(game.speech(), Not(Contains(HasSubstr("SOL"))));
    EXPECT_THAT(game.speech(), Not(Contains("S")));

    // Takes the same area at a chosen height, so that a figure which has moved down can be
    // compared with itself.
    const auto bodyFrom = [&](Twips top) { return game.picture({2070, top, 660, 1650}); };
    const QImage standing = bodyFrom(3150);

    guess("ñ");
    // The picture 240 twips, or 16 pixels, lower must equal the earlier one, which fails if any
    // part stays behind.
    EXPECT_EQ(bodyFrom(3150 + 240), standing) << "the body and every limb must drop";
    EXPECT_EQ(strikes(), "0123456Ñ");
    EXPECT_EQ(game.textAt(at::verdict), "¡MUERTO!");
    EXPECT_EQ(game.textAt(at::answer), "SOL Y MAR");
    EXPECT_EQ(board(), "___ _ ___");
    EXPECT_EQ(game.textAt({2400, 3100}), "x x");
    EXPECT_EQ(game.colourAt(block), white);
    EXPECT_EQ(game.colourAt(belowTheRope), 0x0000C0C0);
    EXPECT_EQ(game.colourAt(at::divider), 0x000000FF);
    EXPECT_EQ(game.colourAt(at::strike(7)), 0x008080FF);
    EXPECT_EQ(game.colourAt(at::themeBox), 0x00C0C0FF);
    EXPECT_EQ(game.focus(), "NUEVO JUEGO");
}

TEST_F(Game, ANewGameLooksJustLikeTheFirst)
{
    const QImage first = game.picture(wholeWindow);
    const QRect geometry = game.widget().geometry();
    beginWith("AB");
    guess("a12345678"); // Nine guesses bring the turn round to the first player.
    game.click(game.control("Tema"));
    game.type("tema");
    // Moves and resizes the window, as a new game must restore the geometry too.
    game.widget().setGeometry(10, 40, 900, 600);

    game.press(Qt::Key_F2);
    // Long enough for many timer ticks, so that a late change would show in the comparison.
    wait(500ms);
    EXPECT_EQ(game.picture(wholeWindow), first);
    EXPECT_EQ(game.widget().geometry(), geometry);

    // Looking the same is not enough: the new game must also accept a guess and be won.
    beginWith("A");
    guess("a");
    EXPECT_EQ(game.textAt(at::verdict), "¡SALVADO!");
}

TEST_F(Game, TheTurnPassesOnEveryAcceptedGuessAndCarriesIntoTheNextGame)
{
    beginWith("AB");
    // A hit and a miss both pass the turn. The capital X repeats the x and is refused, so the turn
    // stays at 3; y wraps it to 1, and the winning b still passes it on.
    for (const auto& [character, turn] : {std::pair{"a", "JGR 2"},
                                          {"x", "JGR 3"},
                                          {"X", "JGR 3"},
                                          {"y", "JGR 1"},
                                          {"b", "JGR 2"}}) {
        guess(character);
        EXPECT_EQ(game.textAt(at::turn), turn) << "after " << character;
    }
    game.click("NUEVO JUEGO");
    wait(10ms);
    EXPECT_EQ(game.textAt(at::turn), "JGR 2");
}

TEST_F(Game, ARepeatedCharacterIsRefusedAndChangesNothing)
{
    beginWith("ABA");
    // The first a reveals both As, and the second is the repeat. B stays hidden, so the game must
    // go on.
    guess("aA");
    EXPECT_THAT(messages.read, ElementsAre("MOVIMINTO REPETIDO: Este caracter ya se escribió, "
                                           "intente otro. (information)"));
    EXPECT_EQ(game.textAt(at::guessBox), "");
    EXPECT_EQ(game.textAt(at::verdict), "JUGANDO");
    EXPECT_EQ(strikes(), "");
}

TEST_F(Game, OnlyALetterOrADigitEnablesOk)
{
    beginWith("Ñ");
    const auto tryOut = [&](const std::string& text) {
        game.compose(text);
        wait(10ms);
        const bool enabled = okIsEnabled();
        // With OK disabled, Return is tried as well. The character must still be in the box
        // afterwards, which shows that it was not taken as a guess.
        if (!enabled)
            game.press(Qt::Key_Return);
        EXPECT_NE(game.textAt(at::guessBox), "") << text;
        game.press(Qt::Key_Backspace);
        EXPECT_EQ(game.textAt(at::guessBox), "") << text;
        return enabled;
    };
    // The last entry is an n followed by a combining tilde, which must count as ñ.
    for (const char* permitted : {"a", "z", "A", "Z", "0", "9", "ñ", "Ñ", "n\u0303"})
        EXPECT_TRUE(tryOut(permitted)) << permitted;
    // The signs @ and [ stand directly before A and after Z in the character set, so they catch a
    // range that is one too wide.
    for (const char* refused : {" ", "á", "Ü", "¿", "-", "@", "[", "😀"})
        EXPECT_FALSE(tryOut(refused)) << refused;
    EXPECT_EQ(strikes(), "");
}

TEST_F(Game, NoGuessIsLostOrInventedBetweenTwoTicks)
{
    game.click("JUGAR");
    tapKeys("ABC");
    word.click("OK");
    game.press(Qt::Key_Return);
    game.press(Qt::Key_Return);
    game.type("a");
    game.press(Qt::Key_Return);
    game.press(Qt::Key_Return);
    game.click(game.controlAt(at::guessOk));
    wait(10ms);
    game.type("b");
    game.click(game.controlAt(at::guessOk));

    // Two letters were typed, with more confirmations than letters. Just two guesses may count:
    // the turn goes from 1 to 3 and there is no strike.
    EXPECT_EQ(board(), "AB_");
    EXPECT_EQ(strikes(), "");
    EXPECT_EQ(state().intTurn, 3);
}

TEST_F(Game, TheLastOfThirtyNineWideCharactersShowsInThePhraseBoxAndInTheAnswer)
{
    // Plays a phrase of 38 Ws and the given last character, then loses with eight digits so that
    // the answer is shown. Returns pictures of the phrase box and of the answer.
    const auto picturesEndingIn = [&](const std::string& last) {
        game.press(Qt::Key_F2);
        game.click("JUGAR");
        tapKeys(std::string(38, 'W') + last);
        const QImage box = word.picture({240, 600, 5055, 855});
        word.click("OK");
        game.press(Qt::Key_Return);
        guess("12345678");
        return std::pair{box, game.picture({5400, 2280, 6255, 375})};
    };
    const auto [box, answer] = picturesEndingIn("W");
    const auto [otherBox, otherAnswer] = picturesEndingIn("M");
    // The two phrases differ in their last character alone, so equal pictures would mean that it
    // was cut off.
    EXPECT_NE(box, otherBox);
    EXPECT_NE(answer, otherAnswer);
}

TEST_F(Game, TheGuideFramesEachStep)
{
    const auto next = [&](Colour colour = blue) {
        wait(200ms);
        return framed(colour);
    };
    EXPECT_EQ(next(), "");
    game.press(Qt::Key_F3);
    // Confirming a theme before play begins must not move the guide past its first step.
    game.click("Tema");
    game.press(Qt::Key_Return);
    EXPECT_EQ(next(), "play");

    game.click("JUGAR");
    EXPECT_EQ(next(), "theme");
    tapKeys("AB");
    word.click("OK");
    game.click(game.controlAt(at::themeOk));
    EXPECT_EQ(next(), "letter");

    game.type("a");
    EXPECT_EQ(next(), "ok");
    // Emptying the box does not take the guide back a step.
    game.press(Qt::Key_Backspace);
    EXPECT_EQ(next(), "ok");
    // Gives the timers time to tick while the repeated a is being answered; the guide must still
    // return to the letter.
    messages.answer = [&] { wait(200ms); };
    guess("aa");
    EXPECT_EQ(next(), "letter");

    guess("b");
    // The b wins the game, and the frames are now looked for in green.
    EXPECT_EQ(next(green), "play");
    game.click(game.controlAt(at::themeOk));
    EXPECT_EQ(next(green), "letter");

    // A new game starts the steps again but leaves the guide switched on.
    game.press(Qt::Key_F2);
    EXPECT_EQ(next(), "play");
    EXPECT_TRUE(game.menuEntry("Señalar Pasos").isChecked());
    game.choose("Señalar Pasos");
    EXPECT_EQ(next(), "");
    EXPECT_FALSE(game.menuEntry("Señalar Pasos").isChecked());
}

} // namespace
} // namespace morvath
