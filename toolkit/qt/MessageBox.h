#pragma once

#include "toolkit/Types.h"

class QWidget;

namespace morvath {

/// Shows the message over that window, if any, and returns when the user has closed it.
void runMessageBox(const Message& message, QWidget* over);

/// True until runMessageBox returns. Qt's own modality ends earlier, as the box hides, and would
/// let queued input into the handler that is still waiting.
bool isMessageBoxRunning();

} // namespace morvath
