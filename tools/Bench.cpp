// Measures the game from outside, on the display that scripts/bench sets up: bench GAME BARE-WINDOW

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

/// Longer than the game's clock takes to come to rest.
constexpr auto rest = 2s;

struct Area {
    int x;
    int y;
    unsigned width;
    unsigned height;
};

// Places on a screen of 1280 × 900.
constexpr Area whiteInFirstWindow{800, 320, 1, 1};
// Ends short of the caret, whose blinking would otherwise pass for a change made by a key.
constexpr Area guessBoxLeftOfCaret{262, 285, 26, 40};
constexpr Area turnLabel{900, 285, 120, 40};

/// Does the action, and returns the milliseconds until the condition holds.
double timeFrom(const std::function<void()>& action, const std::function<bool()>& condition)
{
    // The clock starts before the action, so the action's own time counts. The condition is tried
    // at once and then after every pause of 200 µs, which limits how finely times can be told
    // apart.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
    action();
    while (!condition()) {
        if (elapsed() > 20s)
            throw std::runtime_error{"the program did not answer"};
        sleep_for(200us);
    }
    return std::chrono::duration<double, std::milli>{elapsed()}.count();
}

void await(const std::function<bool()>& condition)
{
    // With nothing to do first, this is a plain wait, and it still throws after 20 seconds.
    timeFrom([] {}, condition);
}

// Sorts its own copy. Of 31 samples it returns the one at index 15, the exact middle; an even
// number would give the upper of the middle two. There must be at least one sample.
double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// Owns a running program from construction to destruction. It cannot be copied, as two owners
// would each signal and reap the same process.
class Process {
public:
    explicit Process(std::string path)
    {
        // The argument list needs writable characters and a null at its end, which is why the path
        // is taken by value. If the start fails, the constructor throws and the destructor never
        // runs, so no signal goes to pid 0, which would mean our own process group.
        const std::array<char*, 2> arguments{path.data(), nullptr};
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error{"cannot start " + path};
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        kill(pid, SIGTERM);
        // Waits for the program to be gone, not just told to go, so that it cannot disturb the
        // next measurement.
        waitpid(pid, nullptr, 0);
    }

    // The kernel gives this field in kB: 51200 becomes 50 MiB.
    [[nodiscard]] double residentMiB() const { return statusField(folder(), "VmRSS:") / 1024; }

    [[nodiscard]] double wakeUpsPerSecondAtRest() const
    {
        constexpr auto span = 5s;
        sleep_for(rest);
        // Only the difference matters, as the counters run from each thread's start: 20 more
        // switches in 5 seconds make 4 a second.
        const double before = wakeUps();
        sleep_for(span);
        return (wakeUps() - before) / span.count();
    }

private:
    [[nodiscard]] std::filesystem::path folder() const { return "/proc/" + std::to_string(pid); }

    [[nodiscard]] double wakeUps() const
    {
        double count = 0;
        // Each thread has a status file of its own, and a voluntary switch is counted when a
        // thread gives up the processor to wait.
        for (const auto& thread : std::filesystem::directory_iterator{folder() / "task"})
            count += statusField(thread, "voluntary_ctxt_switches:");
        return count;
    }

    static double statusField(const std::filesystem::path& folder, const std::string& name)
    {
        std::ifstream status{folder / "status"};
        for (std::string line; std::getline(status, line);) {
            // Matching from the start of the line keeps "nonvoluntary_ctxt_switches:" out. The
            // conversion skips the blanks before the number and stops at a unit after it.
            if (line.starts_with(name))
                return std::stod(line.substr(name.size()));
        }
        // A process that has exited but is not yet reaped still has a status file, though without
        // its memory fields.
        throw std::runtime_error{"the program has ended"};
    }

    pid_t pid = 0;
};

/// The screen and the keyboard.
class Console {
public:
    Console()
    {
        if (!display)
            throw std::runtime_error{"no display"};
        // A window may close between our learning of it and our asking for its title.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    [[nodiscard]] std::string pixels(const Area& area) const
    {
        XImage* image = XGetImage(display.get(), XDefaultRootWindow(display.get()), area.x, area.y,
                                  area.width, area.height, AllPlanes, ZPixmap);
        // Counts on 4 bytes a pixel: the 26 × 40 area gives 4160. The bytes are copied because
        // destroying the image frees them.
        std::string bytes{image->data, std::size_t{4} * area.width * area.height};
        XDestroyImage(image);
        return bytes;
    }

    [[nodiscard]] Window focus() const
    {
        Window window = 0;
        int revertTo = 0;
        XGetInputFocus(display.get(), &window, &revertTo);
        return window;
    }

    void awaitWindow(std::string_view title, Window otherThan = 0) const
    {
        // Asks for the focused window's title, not just for any window with it, so keys pressed
        // next will reach that window. The title must match in full.
        await([&] {
            const Window window = focus();
            char* name = nullptr;
            XFetchName(display.get(), window, &name);
            const bool found = window != otherThan && name && name == title;
            XFree(name);
            return found;
        });
    }

    void press(std::initializer_list<KeySym> keys) const
    {
        // Every key goes down and up before the next. Only key codes are sent, without Shift, so a
        // symbol that needs it would come out as the unshifted one.
        for (const KeySym key : keys) {
            for (const Bool down : {True, False})
                XTestFakeKeyEvent(display.get(), XKeysymToKeycode(display.get(), key), down, 0);
        }
        // Xlib buffers requests; without the flush the keys might not leave until some later call.
        XFlush(display.get());
    }

    [[nodiscard]] double timeToChange(KeySym key, const Area& area) const
    {
        // The picture has to be taken before the key is pressed. Any differing byte then ends the
        // timing.
        const std::string before = pixels(area);
        return timeFrom([&] { press({key}); }, [&] { return pixels(area) != before; });
    }

private:
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

// A value equal to the limit passes. Going over is only printed, and does not change the exit
// status.
void report(const char* figure, double value, const char* unit, double limit)
{
    std::printf("%-52s %7.2f %-4s limit %6.2f  %s\n", figure, value, unit, limit,
                value <= limit ? "ok" : "OVER");
}

void reportBesideBare(const char* figure, double value, const char* unit, double bare,
                      double factor)
{
    // With a bare window at 100 ms and a factor of 1.2 the limit is 120; a game at 110 passes,
    // with a ratio of 1.10.
    report(figure, value, unit, bare * factor);
    std::printf("%-52s %7.2f %-4s ratio %6.2f\n", "  the bare window", bare, unit, value / bare);
}

double timeToFirstWindow(const Console& console, const char* path)
{
    // Compares three bytes of the pixel and leaves the fourth, which holds no colour, out of it.
    const auto isDrawn = [&] {
        return console.pixels(whiteInFirstWindow).starts_with("\xFF\xFF\xFF");
    };
    // A window left from the run before would end the timing at once, so its white must first be
    // gone.
    await(std::not_fn(isDrawn));
    sleep_for(100ms);
    // Empty until the timed action fills it, so that the start itself is timed. The program is
    // ended on return, after the time has been taken.
    std::optional<Process> process;
    return timeFrom([&] { process.emplace(path); }, isDrawn);
}

void measureStart(const Console& console, const char* gamePath, const char* barePath)
{
    std::vector<double> game;
    std::vector<double> bare;
    // The two programs take turns, so that a slow spell of the machine weighs on both alike.
    for (int run = 0; run < 31; ++run) {
        game.push_back(timeToFirstWindow(console, gamePath));
        bare.push_back(timeToFirstWindow(console, barePath));
    }
    reportBesideBare("start to first window", median(game), "ms", median(bare), 1.2);
}

double residentMiBOf(const char* path)
{
    const Process process{path};
    sleep_for(rest);
    return process.residentMiB();
}

void openGameForTwo(const Console& console)
{
    console.awaitWindow("INICIO: MORVATH Quillane");
    console.press({XK_Tab, XK_space, XK_Tab, XK_Tab, XK_Tab, XK_Return});
    console.awaitWindow("MORVATH Quillane");
}

void measureNewGames(const Console& console, const Process& game)
{
    // Taken with a game window already open, so the growth leaves out what the first one cost.
    const double before = game.residentMiB();
    for (int count = 0; count < 1000; ++count) {
        // The new window has the same title as the old, so only its id can show that it has come.
        const Window old = console.focus();
        console.press({XK_F2});
        console.awaitWindow("MORVATH Quillane", old);
    }
    sleep_for(rest);
    report("memory growth over 1,000 new games", game.residentMiB() - before, "MiB", 2);
}

/// Draws a phrase, and leaves the caret in the guess box.
void startPlay(const Console& console)
{
    console.press({XK_Return});
    console.awaitWindow("Word Secret");
    console.press({XK_Return});
    console.awaitWindow("Tema: (Ninguno)");
    console.press({XK_Tab, XK_space, XK_Up, XK_Up, XK_Up, XK_Return});
    console.awaitWindow("MORVATH Quillane");
    console.press({XK_Return});
}

void measureKeys(const Console& console)
{
    std::vector<double> busy;
    for (int sample = 0; sample < 31; ++sample) {
        sleep_for(53ms);
        // Even samples type a letter and odd ones delete it. The last, number 30, is even, so one
        // letter remains for the BackSpace after the loop.
        busy.push_back(
            console.timeToChange(sample % 2 == 0 ? XK_m : XK_BackSpace, guessBoxLeftOfCaret));
    }
    console.press({XK_BackSpace});

    std::vector<double> rested;
    std::vector<double> byTimer;
    // Each letter is typed and then entered, with a rest before both key presses, so the seven
    // letters take at least 28 seconds.
    for (const KeySym letter : std::array<KeySym, 7>{XK_m, XK_w, XK_h, XK_n, XK_o, XK_u, XK_d}) {
        sleep_for(rest);
        rested.push_back(console.timeToChange(letter, guessBoxLeftOfCaret));
        sleep_for(rest);
        byTimer.push_back(console.timeToChange(XK_Return, turnLabel));
    }
    report("key press to changed pixels", median(busy), "ms", 25);
    report("  straight after a rest", median(rested), "ms", 25);
    report("  after a rest, to the turn label (a timer's work)", median(byTimer), "ms", 25);
}

void measureAll(const char* gamePath, const char* barePath)
{
    const Console console;
    measureStart(console, gamePath, barePath);
    // The bare program has ended by the time the game starts, so the two never share the machine
    // here.
    const double bareMiB = residentMiBOf(barePath);

    const Process game{gamePath};
    openGameForTwo(console);
    report("wake-ups a second at rest", game.wakeUpsPerSecondAtRest(), "", 5);
    // The wake-up count has just waited 7 seconds, so memory has had time to settle.
    reportBesideBare("resident memory with the game window open", game.residentMiB(), "MiB",
                     bareMiB, 1.25);
    measureNewGames(console, game);
    startPlay(console);
    report("wake-ups a second at rest, with a caret blinking", game.wakeUpsPerSecondAtRest(), "",
           5);
    measureKeys(console);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The program's own name counts as the first of the three.
        if (argc != 3)
            throw std::runtime_error{"usage: bench GAME BARE-WINDOW"};
        measureAll(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Catching the error here ensures that the stack is unwound, so the destructors end any
        // program still running.
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
