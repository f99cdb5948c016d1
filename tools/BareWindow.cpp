// The benchmark's yardstick: a white window of the splash window's size, with one word in it.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application{argc, argv};
    QLabel window{"Qt"};
    window.setPalette(QPalette{Qt::white, Qt::white});
    QRect place{0, 0, 441, 313};
    place.moveCenter(window.screen()->geometry().center());
    window.setGeometry(place);
    window.show();
    return QApplication::exec();
}
