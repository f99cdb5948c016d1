/*
 * Drives the whole program through its windows, as a player would, on a simulated clock. `restart`
 * builds a new program, after which `openGame`, `beginWith` and `guess` belong in that order,
 * since each starts where the one before it left off. `board` and `strikes` read the outcome off
 * the screen and not from the program's state.
 */
#include "Play.h"

namespace morvath {

std::vector<Point> at::every(Point (*member)(int), int count)
{
    std::vector<Point> family(static_cast<std::size_t>(count));
    for (int index = 0; Point & point : family)
        point = member(index++);
    return family;
}

void Play::restart()
{
    ended = false;
    // The lambda reads `nextChance` at each draw, so a test can change it while the program runs.
    program.emplace([this] { return nextChance; });
    program->desktop().beep = [this] { ++beeps; };
    program->desktop().onEnd = [this] { ended = true; };
    settle();
}

void Play::wait(Milliseconds span)
{
    program->desktop().clock.advance(span);
    settle();
}

void Play::openGame(const std::string& players)
{
    // The splash gives way at 3500 ms.
    wait(3500ms);
    menu.click(players);
    menu.click("CONTINUAR>>>");
    wait(10ms);
}

void Play::tapKeys(const std::string& phrase)
{
    for (const QChar character : QString::fromStdString(phrase))
        word.click(character == ' ' ? "Espacio" : utf8(character));
}

void Play::beginWith(const std::string& phrase)
{
    game.click("JUGAR");
    tapKeys(phrase);
    word.click("OK");
    wait(10ms);
    game.press(Qt::Key_Return);
    messages.read.clear();
}

void Play::guess(const std::string& characters)
{
    for (const QChar character : QString::fromStdString(characters)) {
        game.type(utf8(character));
        game.press(Qt::Key_Return);
    }
    wait(10ms);
}

std::string Play::board() const
{
    std::string cells;
    for (int index = 0; index < 39; ++index) {
        const Point cell = at::cell(index);
        const std::string letter = game.textAt(cell);
        const bool underlined = game.colourAt({cell.x + 200, cell.y + 450}) == black;
        cells += !underlined ? " " : letter.empty() ? "_" : letter;
    }
    // With no cell underlined, npos + 1 wraps to 0 and the result is empty.
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
}

std::string Play::strikes() const
{
    return game.textsAt(at::every(at::strike, 8));
}

} // namespace morvath
