#pragma once

#include "toolkit/TextBoxes.h"

#include <QLineEdit>

namespace morvath {

/// Qt's one-line box, with a length counted in characters, and cut off from the clipboard and the
/// selection buffer.
class LineEdit final : public QLineEdit {
public:
    explicit LineEdit(const TextBox::Design& design);

    const std::size_t mostCharacters;
    Handler onEnter;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool selectByKey(const QKeyEvent& key);

    bool bordered;
};

} // namespace morvath
