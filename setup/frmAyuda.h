#pragma once

#include "toolkit/Drawings.h"
#include "toolkit/TextBoxes.h"
#include "toolkit/Window.h"

namespace morvath {

/// The Help window: a short text above an annotated picture of the game window.
class frmAyuda final : public Window {
public:
    explicit frmAyuda(Desktop& desktop);

private:
    Shape Shape1;
    ScrollBox Text1;
};

} // namespace morvath
