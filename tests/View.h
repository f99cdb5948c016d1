#pragma once

#include "toolkit/Window.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace morvath {

/// For GoogleTest's reports.
std::string utf8(const QString& text);

/// Delivers what is pending, and deletes the windows that have closed.
void settle();

/// A held key repeats, and now and then Qt fails to mark that it does.
enum class Stroke { first, repeated, repeatedUnmarked };

/// A window as a player meets it. Mouse and keys enter where the display's own events would.
/// Texts are UTF-8, and points are twips from the corner of the client area.
class View {
public:
    explicit View(WindowId id) : id{id} {}

    [[nodiscard]] bool isOpen() const { return find() != nullptr; }
    [[nodiscard]] QWidget& widget() const;
    [[nodiscard]] QWidget& clientArea() const;
    [[nodiscard]] std::string title() const { return utf8(widget().windowTitle()); }

    /// The first visible control that a screen reader calls so.
    [[nodiscard]] QWidget& control(const std::string& name) const;
    [[nodiscard]] QWidget& controlAt(Point point) const;
    [[nodiscard]] QAction& menuEntry(const std::string& caption) const;

    /// What the label or box at that point shows.
    [[nodiscard]] std::string textAt(Point point) const { return textsAt({point}); }
    /// The same for each point, run together.
    [[nodiscard]] std::string textsAt(const std::vector<Point>& points) const;
    [[nodiscard]] Colour colourAt(Point point) const;
    [[nodiscard]] QImage picture(const Place& place) const;
    [[nodiscard]] std::string focus() const;
    /// Every text in the accessibility tree, that of hidden controls included.
    [[nodiscard]] std::vector<std::string> speech() const;

    void click(const std::string& name) const { click(control(name)); }
    void click(const QWidget& control, Qt::MouseButton button = Qt::LeftButton) const;
    void clickPixel(QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    void choose(const std::string& caption) const;
    void press(QKeyCombination key, Stroke stroke = Stroke::first) const;
    void type(const std::string& text) const;
    /// Sends the text as an input method does.
    void compose(const std::string& text) const;
    void requestClose() const;

    const WindowId id;

private:
    [[nodiscard]] QWidget* find() const;
    void activate() const;
    void sendKey(QKeyCombination key, const QString& text, Stroke stroke) const;
};

/// Stands for whichever message box is open.
inline constexpr WindowId messageBoxId = "message box";

/// Reads each message box that opens, and closes it: by Enter, unless `answer` has done so.
class MessageReader final : public QObject {
public:
    MessageReader();

    /// Each as "title: text (icon)".
    std::vector<std::string> read;
    Handler answer;

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    void deal();
};

} // namespace morvath
