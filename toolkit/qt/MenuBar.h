#pragma once

#include <QMenuBar>

namespace morvath {

/// A tap on Alt gives Qt's menu bar the keyboard with no sign of it, so that further typing would
/// choose an entry unawares. This one shows when it has the keyboard, and gives it back on typing.
class MenuBar final : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

private:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace morvath
