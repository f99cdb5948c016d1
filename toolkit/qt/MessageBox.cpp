/*
 * Shows a message in a modal box whose icon and OK button are painted here, and blocks in a nested
 * event loop until it is closed. Whether a box is running is read from Qt's list of top-level
 * widgets, so there is no flag to keep in step.
 */
#include "toolkit/qt/MessageBox.h"

#include "toolkit/qt/ButtonFace.h"
#include "toolkit/qt/Convert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace morvath {
namespace {

/// A white cross on a red disc, or an "i" on a blue one. Qt's own are jagged on a scaled screen.
QPixmap pictureOf(MessageIcon icon, double scale)
{
    constexpr QRect disc{0, 0, 32, 32};
    const bool isError = icon == MessageIcon::error;
    QPixmap picture{disc.size() * scale};
    // The ratio must be set before painting starts: at a scale of 1.5 the pixmap has 48 pixels a
    // side, yet is still drawn on as 32.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);

    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQt(isError ? darkRed : darkBlue));
    painter.drawEllipse(disc);
    painter.setPen(QPen{Qt::white, 4, Qt::SolidLine, Qt::RoundCap});
    if (isError) {
        painter.drawLine(10, 10, 22, 22);
        painter.drawLine(10, 22, 22, 10);
    } else {
        painter.drawPoint(16, 8);
        painter.drawLine(16, 15, 16, 24);
    }
    return picture;
}

} // namespace

void runMessageBox(const Message& message, QWidget* over)
{
    const ButtonDesign okDesign{.caption = U"OK"};
    QMessageBox box{over};
    box.setWindowTitle(toQt(message.title));
    box.setText(toQt(message.text));
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setIconPixmap(pictureOf(message.icon, box.devicePixelRatio()));

    // Declared after the box and the design, the button is destroyed before both. A deleted widget
    // leaves its parent, so the box does not delete it again.
    const auto ok = paintedButton<QPushButton>(
        [&](QPainter& painter, auto& button) { paintPushButton(painter, button, okDesign); });
    ok->setText(toQt(okDesign.caption));
    box.addButton(ok.get(), QMessageBox::AcceptRole);
    box.setDefaultButton(ok.get());
    box.exec();
}

bool isMessageBoxRunning()
{
    // The list includes hidden windows, so a box counts until it is destroyed.
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return qobject_cast<const QMessageBox*>(window) != nullptr;
    });
}

} // namespace morvath
