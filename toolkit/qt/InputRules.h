#pragma once

#include <QApplication>
#include <QKeyEvent>

namespace morvath {

/// Either of the two Enter keys.
bool isEnter(const QKeyEvent& key);

/// Sees every event first, and applies the rules that hold for all widgets: a disabled window takes
/// no input, nothing has a context menu, and Enter, Space and the F-keys act once, as they go down.
/// An event filter would not do: Qt puts the one that serves screen readers ahead of it.
class InputRules final : public QApplication {
public:
    using QApplication::QApplication;

private:
    bool notify(QObject* target, QEvent* event) override;

    /// Returns whether the event must go no further.
    bool intercepts(QObject& target, QEvent& event);

    /// Returns whether the event is the repeat of a key that must act only once.
    bool dropsRepeat(QKeyEvent& key);

    int lastReleasedKey = 0;
    quint64 lastReleaseTime = 0;
};

} // namespace morvath
