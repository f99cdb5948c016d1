#pragma once

#include "toolkit/Types.h"

class QWidget;

namespace morvath {

/// Shows the message over that window, if any, and returns when the user has closed it.
void runMessageBox(const Message& message, QWidget* over);

} // namespace morvath
