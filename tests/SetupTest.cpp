/*
 * Plays the program from the splash to the exit and checks what a user would see and whether the
 * program has ended. The fixture's cases each start from a fresh program and move its clock on by
 * hand, because buttons and colours follow on timer ticks and not at once. Two cases need no
 * window and test the parsing of a number and a picture directly.
 */
#include "Play.h"
#include "resources/Pictures.h"
#include "setup/frmMenu.h"

#include <QApplication>
#include <QScreen>

namespace morvath {
namespace {

using testing::Contains;
using testing::HasSubstr;

using Windows = Play;

TEST_F(Windows, TheSplashMovesItsBarsUpAndGivesWayAtTheThirtyFifthTick)
{
    const auto bar = [&](int index) { return splash.colourAt({5000, 1140 + 480 * index}); };
    // Must have no effect: the splash still lasts its 35 ticks.
    splash.requestClose();
    wait(99ms);
    EXPECT_EQ(bar(0), white);
    wait(1ms);
    EXPECT_EQ(bar(0), 0x00FFBFBF);
    EXPECT_EQ(bar(6), 0x00400000);
    wait(100ms);
    EXPECT_EQ(bar(0), 0x00FF8080);
    // The colours go up one bar per tick and wrap round: what the first bar showed a tick ago is
    // now on the seventh.
    EXPECT_EQ(bar(6), 0x00FFBFBF);
    // The bars are 480 / 15 = 32 rows apart, so row 32 matches row 0 one bar further down, and row
    // 216 = 6 * 32 + 24 matches row 24 on the seventh bar.
    for (const auto& [row, colour] : {std::pair{24, black}, {25, white}, {32, black}, {216, black}})
        EXPECT_EQ(splash.colourAt({5000, 960 + 15 * row}), colour) << "row " << row;

    // 99 + 1 + 100 + 3299 = 3499 ms, one short of the 35th tick.
    wait(3299ms);
    EXPECT_EQ(bar(0), 0x00800000);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(program->desktop().clock.isResting());
    wait(1ms);
    EXPECT_TRUE(menu.isOpen());
    EXPECT_FALSE(splash.isOpen());
    EXPECT_FALSE(ended);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Numbers out of range stop at
// the 16-bit limits: wrapped to 16 bits, 65540 would become 4 and pass as a count of players.
TEST(TypedCount, IsTheLeadingNumberRoundedAndNeverWrapsAround)
{
    const std::vector<std::pair<Text, int>> cases{{U"", 0},
                                                  {U"abc", 0},
                                                  {U"-2", -2},
                                                  {U" +7", 7},
                                                  {U"3abc", 3},
                                                  {U"1.5", 2},
                                                  {U"2.5", 2},
                                                  {U"3.5", 4},
                                                  {U"10.5", 10},
                                                  {U"10.6", 11},
                                                  {U"10,6", 10},
                                                  {U".", 0},
                                                  {U"65540", 32767},
                                                  {U"-65530", -32768},
                                                  {Text(400, U'9'), 32767},
                                                  {U"4." + Text(400, U'4'), 4}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(typedCount(text), count) << testing::PrintToString(text);
}

TEST_F(Windows, OnlyACountFromTwoToTenGoesOn)
{
    const auto accepts = [&](const std::string& count) {
        menu.click("Cantidad de jugadores");
        // Clears the old count by hand, since typing an empty text would leave it.
        menu.press(Qt::CTRL | Qt::Key_A);
        menu.press(Qt::Key_Delete);
        menu.type(count);
        // The button follows the text on a tick, not on the key itself.
        wait(10ms);
        return menu.control("CONTINUAR>>>").isEnabled();
    };
    wait(3500ms);
    const Point prompt{600, 3240};
    EXPECT_EQ(&menu.controlAt(prompt), &menu.control("4+"));
    menu.click("4+");
    EXPECT_EQ(&menu.controlAt(prompt), &menu.control("Anote la cantidad de jugadores:"));
    for (const char* good : {"2", "10", "10.5"})
        EXPECT_TRUE(accepts(good)) << good;
    for (const char* bad : {"", "1", "11", "10.6", "65540"})
        EXPECT_FALSE(accepts(bad)) << bad;

    ASSERT_TRUE(accepts("4"));
    // The text is now 44 while the button is still enabled, so the click itself has to check the
    // count again.
    menu.type("4");
    menu.click("CONTINUAR>>>");
    EXPECT_FALSE(game.isOpen()) << "the 44 was typed after the last tick";

    menu.click("LIBRE");
    wait(10ms);
    menu.click("CONTINUAR>>>");
    beginWith("AB");
    guess("a");
    EXPECT_EQ(game.textAt(at::turn), "LIBRE");
}

TEST_F(Windows, ChoosingPlayersAgainOffersTheStoredCountAndStartsFromTheFirst)
{
    const Point countBox{4300, 3240};
    wait(3500ms);
    menu.click("4+");
    menu.press(Qt::Key_Tab);
    menu.type("10");
    menu.click("CONTINUAR>>>");
    beginWith("ABCDEFGHIJ");
    // Nine guesses, starting from player 1, bring up player 10.
    guess("abcdefghi");
    EXPECT_EQ(game.textAt(at::turn), "JGR 10");

    game.choose("Reelegir Turnos");
    EXPECT_FALSE(game.isOpen());
    EXPECT_EQ(menu.textAt(countBox), "10");
    menu.click("2");
    EXPECT_EQ(menu.textAt(countBox), "");
    menu.click("CONTINUAR>>>");
    wait(10ms);
    EXPECT_EQ(game.textAt(at::turn), "JGR 1");

    game.choose("Reelegir Turnos");
    EXPECT_TRUE(menu.control("2").property("checked").toBool());
    menu.requestClose();
    EXPECT_TRUE(ended);
}

TEST_F(Windows, ADesignColoursThePreviewAtOnceAndTheBoardWhileItsWindowIsOpen)
{
    const auto preview = [&](int index) { return design.colourAt({390 + 960 * index, 390}); };
    openGame();
    // Fifteen cells: the first 13 fill a row, cell 13 opens the second, and cell 14 holds the B,
    // which stays hidden for now.
    beginWith(std::string(14, 'A') + "B");
    guess("a");
    game.choose("Cambiar Diseño");
    EXPECT_EQ(design.focus(), "Colores");
    EXPECT_EQ(preview(0), white);

    design.click("Colores");
    wait(500ms);
    const std::array<Colour, 6> rainbow{red, 0x000080FF, 0x0000FFFF, green, blue, red};
    for (int index = 0; const Colour colour : rainbow) {
        EXPECT_EQ(preview(index), colour);
        EXPECT_EQ(game.colourAt(at::cell(index++)), colour);
    }
    // Five colours repeat, so cell 13 gets number 13 % 5 = 3, counted from 0.
    EXPECT_EQ(game.colourAt(at::cell(13)), green) << "the cycle runs on across the rows";
    EXPECT_EQ(game.colourAt(at::cell(14)), white) << "not revealed";

    design.click("White-Black");
    // The dialog ignores this request, and the guess after it does not reach the game, as the
    // verdict below shows. The same guess counts once the dialog is gone.
    design.requestClose();
    guess("b");
    design.click("ACEPTAR");
    EXPECT_EQ(game.textAt(at::verdict), "JUGANDO");
    wait(500ms);
    guess("b");
    const Point cell = at::cell(14);
    EXPECT_EQ(game.colourAt(cell), black);
    const QImage letter = game.picture({cell.x, cell.y, 420, 420});
    QImage blank = letter;
    blank.fill(Qt::black);
    EXPECT_NE(letter, blank) << "the letter must show on its black cell";

    game.choose("Cambiar Diseño");
    // The chosen design outlasts the dialog.
    EXPECT_EQ(preview(5), black);
}

TEST_F(Windows, AClickOnTheGameBringsBackItsMinimisedDialog)
{
    openGame();
    game.choose("Cambiar Diseño");
    design.widget().showMinimized();
    // The click starts no game while the dialog is open; it restores and activates the dialog.
    game.click("JUGAR");
    EXPECT_FALSE(design.widget().isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &design.widget());
}

TEST_F(Windows, HelpAndAboutOpenOnceAndOutliveTheGameWindow)
{
    openGame();
    game.press(Qt::Key_F1);
    // Kept to show that the menu entry below raises this same window and opens no second one.
    const QWidget* firstHelp = &help.widget();
    game.choose("Acerca de Morvath");
    game.choose("Ver la Ayuda");
    EXPECT_EQ(QApplication::activeWindow(), firstHelp);
    EXPECT_STREQ(about.title().c_str(), "");
    EXPECT_THAT(about.speech(), Contains("MORVATH Quillane, versión 1.02"));
    EXPECT_THAT(help.speech(), Contains(HasSubstr("\"Señalar")));

    game.press(Qt::Key_F2);
    game.requestClose();
    about.requestClose();
    // Help is still open, and the program ends with its last window.
    EXPECT_FALSE(ended);
    help.requestClose();
    EXPECT_TRUE(ended);
}

TEST_F(Windows, ExitTakesEveryWindowAlong)
{
    openGame();
    game.press(Qt::Key_F1);
    game.choose("Salir");
    EXPECT_FALSE(help.isOpen());
    EXPECT_TRUE(ended);
}

TEST_F(Windows, AWindowOpensOnItsOpenerButNeverOffTheScreen)
{
    openGame();
    game.widget().move(100, 150);
    game.choose("Acerca de Morvath");
    // The 2 pixels allow for rounding in the two centres.
    EXPECT_LE(
        (about.widget().geometry().center() - game.widget().geometry().center()).manhattanLength(),
        2);

    game.widget().move(1000, 800);
    game.press(Qt::Key_Return);
    EXPECT_TRUE(QApplication::primaryScreen()->geometry().contains(word.widget().geometry()));
}

TEST(HelpPicture, LeavesRoomForTheTextAndEndsInsideTheWindow)
{
    const QImage picture = Picture{helpPicture}.image();
    // Grows to the bounding rectangle of the pixels that are not white; uniting with the empty
    // rectangle changes nothing.
    QRect drawn;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column)
            drawn |=
                picture.pixelColor(column, row) == Qt::white ? QRect{} : QRect{column, row, 1, 1};
    EXPECT_EQ(picture.size(), QSize(712, 529));
    // Both corners are inclusive: the drawing spans columns 5 to 707 and rows 83 to 414, which
    // leaves 83 rows above it.
    EXPECT_EQ(drawn, QRect(QPoint(5, 83), QPoint(707, 414)));
}

} // namespace
} // namespace morvath
