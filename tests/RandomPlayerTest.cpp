// MORVATH_SEED and MORVATH_MOVES, in the environment, choose another run or a longer one.

#include "Play.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WindowWidget.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <map>
#include <random>

namespace morvath {
namespace {

const QString alphabet = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789";

// A variable that is set but holds no number counts as 0, as Qt converts it.
int fromEnvironment(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// What a game must look like, worked out from its phrase and the guesses alone.
struct Referee {
    QString phrase{};
    QString played{};

    // Keeps the order of the guesses: phrase "AB" and guesses "XAY" give "XY".
    [[nodiscard]] QString strikes() const
    {
        return QString{played}.removeIf([&](QChar guess) { return phrase.contains(guess); });
    }

    // Works cell by cell, so repeats count: phrase "ANNA" and guess "N" give "NN".
    [[nodiscard]] QString revealed() const
    {
        return QString{phrase}.removeIf([&](QChar cell) { return !played.contains(cell); });
    }

    [[nodiscard]] bool isLost() const { return strikes().size() == 8; }
    // Spaces are not guessed, so they drop out of the comparison: "AB C" is won once "ABC" is
    // revealed. An empty phrase would match at once and is ruled out first.
    [[nodiscard]] bool isWon() const
    {
        return !phrase.isEmpty() && revealed() == QString{phrase}.remove(' ');
    }
};

// Walks at random through the program and compares the screen with the referee. `act` picks a
// window and something to do there, `move` carries it out and keeps the referee in step, and the
// `expect` methods check the result. One seed feeds all draws, so a walk can be repeated.
class RandomPlayer : public Play {
protected:
    RandomPlayer()
    {
        // Runs while a message box is open and its handler waits, so these moves are nested inside
        // the move that opened the box. A failure ends the loop even if the box is still open.
        messages.answer = [this] {
            while (message.isOpen() && !HasFailure())
                act();
        };
    }

    /// Does one thing to one of the open windows, whether or not it takes input.
    void act()
    {
        // An ended program has no open window, and `someWindow` would then loop forever.
        if (ended)
            restart();
        const View& view = someWindow();
        // Thresholds are in thousandths. On the game window 985 to 995 do nothing, which leaves 4
        // in 1000 for closing it against 40 in 1000 for other windows. Without a phrase, its first
        // 330 fall through to waiting.
        const int dice = below(1000);
        if (dice < 330 && &view == &game && !state().strPhrase.empty())
            tryGuesses();
        else if (dice < (&view == &splash ? 800 : 400))
            move([&] { wait(pick({1ms, 10ms, 20ms, 100ms, 500ms, 1600ms})); });
        else if (dice < 600)
            move([&] { clickSomeInput(view); });
        else if (dice < 700)
            move([&] { clickAnywhere(view); });
        else if (dice < 840)
            pressSomeKey(view);
        else if (dice < 960)
            move([&] { view.type(pick({"a", "e", "Ñ", "1", "7", ".", "-", "é", "😀"})); });
        else if (dice < 985 && &view == &game)
            move([&] { chooseSomeEntry(); });
        else if (dice > 995 || &view != &game)
            move([&] { view.requestClose(); });
    }

    /// One of the windows or outcomes that the walk has yet to reach, if any.
    [[nodiscard]] std::string unreached() const
    {
        std::vector<std::string> goals{"wins", "losses"};
        for (const View* view : windows)
            goals.emplace_back(view->id);
        std::erase_if(goals, [this](const std::string& goal) { return seen.contains(goal); });
        return goals.empty() ? "" : goals.front();
    }

    // Must stay declared before `engine`, which is initialised from it.
    const int seed = fromEnvironment("MORVATH_SEED", 1);
    int moves = 0;
    std::map<std::string, int> seen;

private:
    // Gives 0 to `limit` - 1, so `limit` must not be 0. The plain remainder keeps the draws the
    // same across standard libraries, which std::uniform_int_distribution does not promise.
    int below(qsizetype limit) { return static_cast<int>(engine() % static_cast<unsigned>(limit)); }

    template <class Item>
    Item pick(std::initializer_list<Item> items)
    {
        return std::data(items)[below(std::ssize(items))];
    }

    const View& someWindow()
    {
        // Draws again until an open window comes up, so the repeats act as weights among the open
        // ones: with just the game and help open, the game is drawn three times in four.
        while (true) {
            const View* view = pick({&splash, &menu, &game, &game, &game, &word, &word, &word,
                                     &design, &help, &about, &message, &message, &message});
            if (view->isOpen())
                return *view;
        }
    }

    void clickSomeInput(const View& view)
    {
        auto inputs = view.widget().findChildren<QWidget*>();
        // `findChildren` also reaches into child windows, so the first test keeps this window's
        // own controls.
        inputs.removeIf([&](const QWidget* each) {
            return each->window() != &view.widget() || !each->isVisible() ||
                   each->focusPolicy() == Qt::NoFocus;
        });
        nextChance = static_cast<float>(below(1000)) / 1000;
        // Left to chance, every phrase would be long and no game would be finished.
        if (&view == &word && below(4) == 0)
            view.click("OK");
        else if (!inputs.empty() && (&view != &game || referee.phrase.isEmpty() || below(8) == 0))
            view.click(*inputs[below(inputs.size())]);
        else
            clickAnywhere(view);
    }

    void clickAnywhere(const View& view)
    {
        const QSize size = view.widget().size();
        const QPoint point{below(size.width()), below(size.height())};
        view.clickPixel(point,
                        pick({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
    }

    void pressSomeKey(const View& view)
    {
        using namespace Qt;
        const Key key =
            below(20) == 0
                ? pick({Key_F1, Key_F2, Key_F3, Key_Alt, Key_Menu})
                : pick({Key_Return, Key_Space, Key_Tab, Key_Backtab, Key_Escape, Key_Backspace,
                        Key_Delete, Key_Left, Key_Right, Key_Up, Key_Down, Key_Home});
        const auto modifier = pick({NoModifier, NoModifier, NoModifier, ShiftModifier});
        const auto stroke =
            below(5) == 0 ? pick({Stroke::repeated, Stroke::repeatedUnmarked}) : Stroke::first;
        // These two keys can empty the guess box without a guess, and `move` must not count that
        // as one.
        move([&] { view.press(modifier | key, stroke); },
             key == Key_Backspace || key == Key_Delete ? Intent::erase : Intent::any);
    }

    void chooseSomeEntry()
    {
        game.choose(pick({"Nuevo Juego", "Reelegir Turnos", "Salir", "Señalar Pasos",
                          "Cambiar Diseño", "Ver la Ayuda", "Acerca de Morvath"}));
    }

    void tryGuesses()
    {
        // Random characters alone would seldom win, so one time in three they come from the
        // phrase. It is a copy, since the moves below may change the referee.
        const QString source = below(3) == 0 ? referee.phrase : alphabet;
        move([&] { game.click(game.controlAt(at::guessBox)); });
        for (int left = 1 + below(5); left > 0 && isTypingAGuess(); --left) {
            const std::string character = utf8(source[below(source.size())].toLower());
            // Selects what is left in the box, so the next character replaces it.
            move([&] { game.press(Qt::CTRL | Qt::Key_A); });
            move([&] { game.type(character); });
            move([&] { game.press(Qt::Key_Return); });
            // A space is not taken as a guess and stays in the box; another character must be
            // gone, even one guessed before.
            EXPECT_EQ(game.textAt(at::guessBox), character == " " ? " " : "") << "a guess was lost";
        }
    }

    [[nodiscard]] bool isTypingAGuess() const
    {
        return game.isOpen() && takesInput(game) && !QApplication::activePopupWidget() &&
               game.controlAt(at::guessBox).hasFocus();
    }

    static bool takesInput(const View& view)
    {
        return dynamic_cast<const WindowWidget&>(view.widget()).takesInput();
    }

    enum class Intent { any, erase };

    /// A character that leaves the guess box without being erased has been guessed.
    void move(const Handler& action, Intent intent = Intent::any)
    {
        const QString waiting = guessBoxText().toUpper();
        const bool wasResting = program->desktop().clock.isResting();
        const bool answersMessage = message.isOpen();
        ++moves;
        action();
        // The handler behind the message has yet to finish. The move that ran it checks the result.
        if (answersMessage && !message.isOpen())
            return;
        if (wasResting && program->desktop().clock.isResting())
            expectNothingLeftToDo();

        // Comes before `noteGuess`, so that a closed or replaced game window has cleared the old
        // guesses first.
        followWindows();
        // A character played before leaves the box too but costs no turn, so it is not noted
        // again: with "A" in `played`, a second "a" changes nothing.
        if (intent != Intent::erase && !referee.phrase.isEmpty() && guessBoxText().isEmpty() &&
            !waiting.isEmpty() && !referee.played.contains(waiting))
            noteGuess(waiting);
        expectSomeWindowToTakeInput();
        if (game.isOpen())
            expectGameToAgree();
    }

    [[nodiscard]] QString guessBoxText() const
    {
        return game.isOpen() ? QString::fromStdString(game.textAt(at::guessBox)) : QString{};
    }

    void followWindows()
    {
        for (const View* view : windows) {
            if (view->isOpen())
                ++seen[std::string{view->id}];
        }
        QWidget* const current = game.isOpen() ? &game.widget() : nullptr;
        // A new window means a game with no guesses yet. `gameWindow` turns null when its widget
        // is destroyed, so a new widget at the same address is not taken for the old one.
        if (current != gameWindow || !current)
            referee = {};
        gameWindow = current;
        // The turn carries over when one game window replaces another, and goes back to 1 only
        // while none is open.
        if (current)
            referee.phrase = toQt(state().strPhrase);
        else
            turn = 1;
    }

    void noteGuess(const QString& character)
    {
        EXPECT_TRUE(alphabet.contains(character)) << utf8(character);
        // Has to be asked before the character is added, since the deciding guess itself ends the
        // game.
        EXPECT_FALSE(referee.isWon() || referee.isLost()) << "a guess after the end";
        referee.played += character;
        // Goes round from 1: with 4 players, 3 becomes 4 and 4 becomes 1.
        turn = turn % state().intPlayers + 1;
        ++seen[referee.isWon() ? "wins" : referee.isLost() ? "losses" : "guesses"];
    }

    /// The real clock stops now, so ticks must have nothing more to show.
    void expectNothingLeftToDo()
    {
        wait(500ms);
        EXPECT_TRUE(program->desktop().clock.isResting()) << "the clock rested too early";
    }

    void expectSomeWindowToTakeInput() const
    {
        const auto listens = [](const View* view) { return view->isOpen() && takesInput(*view); };
        // Exactly one of the two must hold: something takes input, or the program has ended.
        EXPECT_NE(message.isOpen() || std::ranges::any_of(windows, listens), ended);
        if (game.isOpen()) {
            // Help and about may stay open beside a game that takes input; the windows named here
            // block it.
            EXPECT_NE(takesInput(game), message.isOpen() || word.isOpen() || design.isOpen());
        }
    }

    void expectGameToAgree() const
    {
        EXPECT_EQ(state().intTurn, turn);
        EXPECT_THAT(state().intPlayers, testing::AllOf(testing::Ge(turn), testing::Le(10)));

        EXPECT_EQ(game.textsAt(at::every(at::cell, 39)), utf8(referee.revealed()));
        EXPECT_EQ(strikes(), utf8(referee.strikes()));

        const std::string verdict = game.textAt(at::verdict);
        EXPECT_EQ(verdict == "¡SALVADO!", referee.isWon());
        EXPECT_EQ(verdict == "¡MUERTO!", referee.isLost());
        EXPECT_EQ(game.textAt(at::answer), referee.isLost() ? utf8(referee.phrase) : "");
    }

    // Leaves out the message box, which is therefore neither counted in `seen` nor a goal.
    const std::array<const View*, 7> windows{&splash, &menu, &game, &word, &design, &help, &about};
    const View message{messageBoxId};
    std::mt19937 engine{static_cast<unsigned>(seed)};
    QPointer<QWidget> gameWindow;
    Referee referee;
    int turn = 1;
};

TEST_F(RandomPlayer, BreaksNothing)
{
    // Said first, since a crash would leave no chance to.
    std::cout << "MORVATH_SEED=" << seed << std::endl;
    const int wanted = fromEnvironment("MORVATH_MOVES", 5000);
    // The walk depends on the fonts at hand too, so it may take longer to have been everywhere.
    while (!HasFailure() && (moves < wanted || (!unreached().empty() && moves < wanted + 50'000)))
        act();
    ASSERT_FALSE(HasFailure()) << "at move " << moves << " of MORVATH_SEED=" << seed;

    std::cout << moves << " moves, " << messages.read.size() << " message boxes, "
              << testing::PrintToString(seen) << '\n';
    EXPECT_EQ(unreached(), "");
}

} // namespace
} // namespace morvath
