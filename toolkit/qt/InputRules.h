#pragma once

#include <QKeyEvent>
#include <QObject>

namespace morvath {

/// Either of the two Enter keys.
bool isEnter(const QKeyEvent& key);

/// Sees every event first, and applies the rules that hold for all widgets: a disabled window takes
/// no input, nothing has a context menu, Enter presses a button, and a held key does so only once.
class InputRules final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* target, QEvent* event) override;
};

} // namespace morvath
