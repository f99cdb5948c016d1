#include "toolkit/qt/MessageBox.h"

#include "toolkit/qt/ButtonFace.h"
#include "toolkit/qt/Convert.h"

#include <QMessageBox>
#include <QPushButton>

namespace morvath {

void runMessageBox(const Message& message, QWidget* over)
{
    const ButtonDesign okDesign{.caption = U"OK"};
    QMessageBox box{over};
    box.setWindowTitle(toQt(message.title));
    box.setText(toQt(message.text));
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setIcon(message.icon == MessageIcon::error ? QMessageBox::Critical
                                                   : QMessageBox::Information);

    const auto ok = paintedButton<QPushButton>(
        [&](QPainter& painter, auto& button) { paintPushButton(painter, button, okDesign); });
    ok->setText(toQt(okDesign.caption));
    box.addButton(ok.get(), QMessageBox::AcceptRole);
    box.setDefaultButton(ok.get());
    box.exec();
}

} // namespace morvath
