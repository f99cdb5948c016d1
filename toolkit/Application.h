#pragma once

#include "toolkit/Types.h"

#include <array>
#include <memory>
#include <string>

class QApplication;

namespace morvath {

class Desktop;

/// The connection to the display, and the looks and input rules of all windows. It must outlive
/// them.
class Application : Pinned {
public:
    /// The desktop matches the windows to the desktop entry of this name. With no usable display,
    /// says so on stderr and exits with status 1.
    explicit Application(std::string name);
    ~Application();

    /// Delivers input and real time until the last window has closed. Returns the exit status.
    static int run(Desktop& desktop);

private:
    // All that Qt sees of a command line. It keeps pointers to these.
    std::string name;
    int argumentCount = 1;
    std::array<char*, 2> arguments{name.data(), nullptr};

    std::unique_ptr<QApplication> qt;
};

} // namespace morvath
