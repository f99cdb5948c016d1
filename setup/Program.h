#pragma once

#include "state/SharedState.h"
#include "toolkit/Chance.h"
#include "toolkit/Desktop.h"

namespace morvath {

/// The one place that knows all seven windows. It starts with the splash window on the screen.
class Program {
public:
    explicit Program(Chance source);

    Desktop& desktop() { return windows; }
    [[nodiscard]] const SharedState& state() const { return Module1; }

private:
    SharedState Module1;
    Chance chance;
    Desktop windows;
};

} // namespace morvath
