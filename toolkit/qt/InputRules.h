#pragma once

#include <QKeyEvent>
#include <QObject>

namespace morvath {

/// Either of the two Enter keys.
bool isEnter(const QKeyEvent& key);

/// Sees every event first, and applies the rules that hold for all widgets: a disabled window takes
/// no input, nothing has a context menu, and Enter, Space and the F-keys act once, as they go down.
class InputRules final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* target, QEvent* event) override;

    /// Returns whether the event is the repeat of a key that must act only once.
    bool dropsRepeat(QKeyEvent& key);

    int lastReleasedKey = 0;
    quint64 lastReleaseTime = 0;
};

} // namespace morvath
