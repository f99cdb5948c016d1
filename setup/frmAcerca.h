/*
 * Declares the About window's three labels, picture and shape, which are built in this order.
 */
#pragma once

#include "toolkit/Drawings.h"
#include "toolkit/Window.h"

namespace morvath {

/// The About window.
class frmAcerca final : public Window {
public:
    explicit frmAcerca(Desktop& desktop);

private:
    Label lblVersion;
    Label lblAuthor;
    ImageBox Image1;
    Shape Shape1;
    Label Label1;
};

} // namespace morvath
