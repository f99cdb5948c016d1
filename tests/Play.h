#pragma once

#include "View.h"
#include "setup/Program.h"
#include "state/WindowIds.h"

#include <gmock/gmock.h>

#include <optional>

namespace morvath {

/// Points in the game window.
namespace at {
constexpr Point guessBox{400, 720};
constexpr Point guessOk{1700, 720};
constexpr Point themeBox{10000, 1950};
constexpr Point themeOk{11020, 1950};
constexpr Point turn{10800, 720};
constexpr Point answer{6000, 2500};
constexpr Point verdict{4500, 5340};
constexpr Point divider{6000, 1320};

/// Just inside the corner of a letter cell, counted from 0.
constexpr Point cell(int index)
{
    return {3990 + 600 * (index % 13), 2910 + 720 * (index / 13)};
}

constexpr Point strike(int index)
{
    return {3900 + 720 * index, 420};
}

std::vector<Point> every(Point (*member)(int), int count);
} // namespace at

/// The whole program, started as `main` starts it, with time and chance in the test's hands.
class Play : public testing::Test {
protected:
    Play() { restart(); }

    void restart();
    void wait(Milliseconds span);
    [[nodiscard]] const SharedState& state() const { return program->state(); }

    /// From the splash window on.
    void openGame(const std::string& players = "LIBRE");
    void tapKeys(const std::string& phrase);
    /// From "JUGAR" to the focus in the guess box.
    void beginWith(const std::string& phrase);
    /// Types each character and Enter, then lets the screen follow.
    void guess(const std::string& characters);

    /// With "_" for a cell that shows only its underline.
    [[nodiscard]] std::string board() const;
    [[nodiscard]] std::string strikes() const;

    const View splash{id::frmInicio};
    const View menu{id::frmMenu};
    const View game{id::frmMorvath};
    const View word{id::frmWord};
    const View design{id::frmDiseño};
    const View help{id::frmAyuda};
    const View about{id::frmAcerca};

    MessageReader messages;
    float nextChance = 0;
    int beeps = 0;
    bool ended = false;
    std::optional<Program> program;
};

} // namespace morvath
