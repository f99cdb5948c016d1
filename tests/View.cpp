/*
 * Drives the program's windows from tests: looks up controls and menu entries, reads what they
 * show and sends them input. A View keeps an id and no widget, so each call searches again and a
 * lookup that fails throws. Clicks and keys first activate the window, then enter at its QWindow,
 * and settle delivers what follows from them. MessageReader watches the application's events and
 * uses a View of its own to read and close message boxes.
 */
#include "View.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WindowWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

namespace morvath {
namespace {

template <class Found>
Found& expected(Found* found, std::string_view what)
{
    if (!found)
        throw std::runtime_error{"not on the screen: " + std::string{what}};
    return *found;
}

// Asks the accessibility interface, so a name that Qt derives, such as a button's from its text,
// counts like one set by hand.
std::string spokenName(QWidget& widget)
{
    return utf8(QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name));
}

} // namespace

std::string utf8(const QString& text)
{
    return text.toStdString();
}

void settle()
{
    QApplication::processEvents();
    // Outside an event loop processEvents leaves deferred deletions queued, so they are sent here;
    // the null receiver means those of any object.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* View::find() const
{
    if (id == messageBoxId)
        return QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed window may still await deletion under the same name, hence the test for
        // visibility.
        if (window->isVisible() && utf8(window->objectName()) == id)
            return window;
    }
    return nullptr;
}

QWidget& View::widget() const
{
    return expected(find(), id);
}

QWidget& View::clientArea() const
{
    return dynamic_cast<WindowWidget&>(widget()).clientArea();
}

QWidget& View::control(const std::string& name) const
{
    const auto all = widget().findChildren<QWidget*>();
    const auto found = std::ranges::find_if(
        all, [&](QWidget* each) { return each->isVisible() && spokenName(*each) == name; });
    return expected(found == all.end() ? nullptr : *found, name);
}

QWidget& View::controlAt(Point point) const
{
    return expected(clientArea().childAt(toQt(point)), "a control at that point");
}

QAction& View::menuEntry(const std::string& caption) const
{
    QAction* found = nullptr;
    // The search runs on after a match, so the last of several equal captions wins. Captions are
    // compared with any mnemonic ampersand included.
    for (const QMenu* menu : widget().findChildren<QMenu*>()) {
        for (QAction* entry : menu->actions())
            found = utf8(entry->text()) == caption ? entry : found;
    }
    return expected(found, caption);
}

std::string View::textsAt(const std::vector<Point>& points) const
{
    const QWidget& area = clientArea();
    std::vector<std::pair<QRect, QString>> shown;
    for (const QWidget* each : area.findChildren<QWidget*>()) {
        const auto* box = qobject_cast<const QLineEdit*>(each);
        // A box gives its text, a label its accessible name. Positions are mapped to the client
        // area because a control inside a frame counts its own from the frame.
        if (each->isVisible() && (box || each->inherits("QLabel")))
            shown.emplace_back(QRect{each->mapTo(&area, QPoint{}), each->size()},
                               box ? box->text() : each->accessibleName());
    }
    QString texts;
    for (const Point point : points) {
        const auto holdsPoint = [pixel = toQt(point)](const auto& each) {
            return each.first.contains(pixel);
        };
        // A point outside the gathered rectangles adds nothing and does not throw.
        if (const auto found = std::ranges::find_if(shown, holdsPoint); found != shown.end())
            texts += found->second;
    }
    return utf8(texts);
}

Colour View::colourAt(Point point) const
{
    const QColor pixel = picture({point.x, point.y, 15, 15}).pixelColor(0, 0);
    // Blue takes the high byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    return static_cast<Colour>(pixel.blue() << 16 | pixel.green() << 8 | pixel.red());
}

QImage View::picture(const Place& place) const
{
    return clientArea().grab(toQt(place)).toImage();
}

std::string View::focus() const
{
    return spokenName(expected(widget().focusWidget(), "the focus"));
}

std::vector<std::string> View::speech() const
{
    std::vector<std::string> texts;
    // Walks the tree with a stack, so a node's last child comes before its first: the texts are
    // not in reading order, and empty ones stay in.
    std::vector unvisited{QAccessible::queryAccessibleInterface(&widget())};
    while (!unvisited.empty()) {
        QAccessibleInterface* node = unvisited.back();
        unvisited.pop_back();
        for (const auto kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
            texts.push_back(utf8(node->text(kind)));
        for (int index = 0; index < node->childCount(); ++index)
            unvisited.push_back(node->child(index));
    }
    return texts;
}

void View::click(const QWidget& control, Qt::MouseButton button) const
{
    // clickPixel counts from the window's corner, not the control's, so the centre is converted by
    // way of the screen.
    clickPixel(widget().mapFromGlobal(control.mapToGlobal(control.rect().center())), button);
}

void View::clickPixel(QPoint point, Qt::MouseButton button) const
{
    activate();
    QTest::mouseClick(widget().windowHandle(), button, {}, point);
    settle();
}

void View::choose(const std::string& caption) const
{
    QAction& entry = menuEntry(caption);
    auto& menu = dynamic_cast<QMenu&>(*entry.associatedObjects().front());
    clickPixel(widget().findChild<QMenuBar*>()->actionGeometry(menu.menuAction()).center());
    // A menu that did not open leaves its entry unclicked, without an exception.
    if (menu.isVisible()) {
        menu.setActiveAction(&entry);
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {},
                          menu.actionGeometry(&entry).center());
        settle();
    }
}

void View::press(QKeyCombination key, Stroke stroke) const
{
    sendKey(key, key.key() == Qt::Key_Space ? " " : "", stroke);
}

void View::type(const std::string& text) const
{
    // Splitting into UTF-32 keeps a character beyond 16 bits in one key stroke. Qt numbers letter
    // keys by their capitals, so "a" goes out as key 0x41 with the text "a".
    for (const char32_t character : QString::fromStdString(text).toStdU32String())
        sendKey(static_cast<Qt::Key>(QChar::toUpper(character)), toQt(Text{character}),
                Stroke::first);
}

void View::compose(const std::string& text) const
{
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QApplication::sendEvent(widget().focusWidget(), &event);
}

void View::requestClose() const
{
    QCloseEvent request;
    QApplication::sendEvent(widget().windowHandle(), &request);
    settle();
}

/// As a window manager would.
void View::activate() const
{
    const QWidget* message = QApplication::activeModalWidget();
    // While some other modal window is open, this one stays inactive.
    if (!message || message == find())
        widget().activateWindow();
    settle();
}

void View::sendKey(QKeyCombination key, const QString& text, Stroke stroke) const
{
    activate();
    // An unmarked repeat goes down at the very instant at which the key last came up.
    static ulong time = 0;
    // Shared by all views, so time never runs back between windows. A first stroke at 50 also
    // comes up at 50; an unmarked repeat then goes down at 50, and the next ordinary stroke at
    // 100.
    time += stroke == Stroke::repeatedUnmarked ? 0 : 50;
    const bool marked = stroke == Stroke::repeated;
    // The press may delete the window; the pointer then turns null and the release is dropped.
    const QPointer<QWindow> window = widget().windowHandle();
    const auto send = [&](QEvent::Type type) {
        QKeyEvent event{type, key.key(), key.keyboardModifiers(), text, marked};
        event.setTimestamp(time);
        if (window)
            QApplication::sendEvent(window, &event);
    };
    // Events sent straight to a window bypass Qt's shortcuts, so these are offered the key first.
    // If one takes it, no press follows, but the release still does.
    if (!qt_sendShortcutOverrideEvent(window, time, key.key(), key.keyboardModifiers(), text,
                                      marked))
        send(QEvent::KeyPress);
    send(QEvent::KeyRelease);
    settle();
}

MessageReader::MessageReader()
{
    qApp->installEventFilter(this);
}

bool MessageReader::eventFilter(QObject* target, QEvent* event)
{
    // Queued, so that it runs while the handler that opened the box is waiting.
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(target))
        QMetaObject::invokeMethod(this, &MessageReader::deal, Qt::QueuedConnection);
    return false;
}

void MessageReader::deal()
{
    const View view{messageBoxId};
    const auto& box = dynamic_cast<const QMessageBox&>(view.widget());
    const QColor disc = box.iconPixmap().toImage().pixelColor(4, 16);
    const char* icon = disc.red() > disc.blue() ? "error" : "information";
    // Recorded before the answer runs, since that may close the box and leave the reference
    // dangling.
    read.push_back(view.title() + ": " + utf8(box.text()) + " (" + icon + ")");
    if (answer)
        answer();
    if (view.isOpen())
        view.press(Qt::Key_Return);
}

} // namespace morvath
