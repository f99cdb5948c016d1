#pragma once

#include "toolkit/Window.h"

#include <QWidget>

class QMenuBar;

namespace morvath {

/// The top-level widget of a Window: a client area, below a menu bar if one is asked for.
class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(const WindowDesign& design);

    QWidget& clientArea() { return *client; }
    QMenuBar& menuBar();

    /// Gives the window its size and position, and ties a dialog to its opener.
    void placeFrom(QWidget* opener);
    void focusFirstInput();
    void bringToFront();

    /// Our way to disable a window: setEnabled would grey it and drop its focus.
    void setListening(bool value) { listening = value; }
    [[nodiscard]] bool takesInput() const;

    Handler onCloseBox;

private:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    /// Gives the keyboard to the dialog that must be answered, restoring it if it is minimised.
    void handOverToDialog() const;

    WindowDesign design;
    QWidget* client;
    QMenuBar* bar = nullptr;
    bool listening = true;
};

} // namespace morvath
