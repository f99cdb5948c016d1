#pragma once

#include "toolkit/Buttons.h"
#include "toolkit/qt/Painting.h"

#include <QAbstractButton>

namespace morvath {

void paintPushButton(QPainter& painter, const QAbstractButton& button, const ButtonDesign& design);
void paintCheckBox(QPainter& painter, const QAbstractButton& button, const ButtonDesign& design);

/// Like `painted`, and all of it can be clicked, not just where Qt would have drawn.
template <class Widget>
std::unique_ptr<Widget> paintedButton(typename Painted<Widget>::Paint paint)
{
    struct PaintedButton final : Painted<Widget> {
        using Painted<Widget>::Painted;
        [[nodiscard]] bool hitButton(const QPoint& point) const override
        {
            return this->rect().contains(point);
        }
    };
    return std::make_unique<PaintedButton>(std::move(paint));
}

} // namespace morvath
