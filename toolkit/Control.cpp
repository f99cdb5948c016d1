/*
 * Ties each control to a Qt widget, from stacking it in its container to passing on changes and
 * user actions. A changed property refreshes and repaints the widget and wakes the clock; a user's
 * action goes through answer to the host.
 */
#include "toolkit/Control.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Host.h"
#include "toolkit/qt/Painting.h"

#include <QGroupBox>

namespace morvath {
namespace {

/// The outline starts a little below the top, and the caption interrupts it there.
void paintFrame(QPainter& painter, const QRect& area, const Frame::Design& design)
{
    constexpr int outlineTop = 6;
    constexpr int captionLeft = 8;
    painter.fillRect(area, toQt(design.back));
    drawOutline(painter, area.adjusted(0, outlineTop, 0, 0), Qt::black);
    if (design.caption.empty())
        return;

    const QFont font = toQt(design.font);
    const QString caption = toQt(design.caption);
    // The gap is 2 * 6 + 1 = 13 pixels high, rows 0 to 12, so its middle row 6 is the outline's
    // top. The extra 6 in width leave 3 on either side of the centred caption.
    const QRect gap{captionLeft, 0, QFontMetrics{font}.horizontalAdvance(caption) + 6,
                    2 * outlineTop + 1};
    painter.fillRect(gap, toQt(design.back));
    drawFittedText(painter, gap, caption, {.font = font, .align = Qt::AlignCenter});
}

} // namespace

Control::Control(Container& parent, Layer layer, std::unique_ptr<QWidget> widget)
    : parent{parent}, ownWidget{std::move(widget)}
{
    // The widget now has a Qt parent besides its unique_ptr, so the control must be destroyed
    // before the parent's surface, or both would delete it.
    ownWidget->setParent(&parent.surface());
    // Going right beneath the first input puts a drawing above earlier drawings: label A, button
    // B, label C stack as A, C, B.
    if (layer == Layer::drawings)
        ownWidget->stackUnder(parent.lowestInput);
    else if (!parent.lowestInput)
        parent.lowestInput = ownWidget.get();
}

Control::~Control() = default;

void Control::setVisible(bool value)
{
    if (visible != value)
        ownWidget->setVisible(value);
    change(visible, value);
}

void Control::noteChange()
{
    refresh();
    ownWidget->update();
    parent.host().clock.wake();
}

void Control::answer(const Handler& handler)
{
    // A screen reader can reach a control that the mouse and the keys cannot.
    if (ownWidget->isVisible())
        parent.host().answer(handler);
}

Input::Input(Container& parent, std::unique_ptr<QWidget> widget)
    : Control{parent, Layer::inputs, std::move(widget)}
{
}

void Input::setEnabled(bool value)
{
    if (enabled != value)
        widget().setEnabled(value);
    change(enabled, value);
}

void Input::focus()
{
    // These are the control's own flags, so focus can be set before the window shows.
    if (isVisible() && isEnabled())
        widget().setFocus();
}

// The painter copies the design, since the reference may not outlive the constructor.
Frame::Frame(Container& parent, const Design& design)
    : Control{parent, Layer::inputs, painted<QGroupBox>([design](QPainter& painter, auto& box) {
                  paintFrame(painter, box.rect(), design);
              })}
{
    widget().setGeometry(toQt(design.place));
    widget<QGroupBox>().setTitle(toQt(design.caption));
}

} // namespace morvath
