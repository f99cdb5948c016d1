/*
 * Builds the three kinds of button on Qt's own, painted from their designs. Qt flips a radio
 * button or check box before the program has agreed, so the true state lives in the container's
 * selectedOption or in ticked, and the toggled handlers set the widget back to it.
 */
#include "toolkit/Buttons.h"

#include "toolkit/qt/ButtonFace.h"
#include "toolkit/qt/Convert.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace morvath {

Clickable::Clickable(Container& parent, ButtonDesign initial, std::unique_ptr<QWidget> button)
    : Input{parent, std::move(button)}, design{std::move(initial)}
{
    widget<QAbstractButton>().setText(toQt(design.caption));
    widget().setAccessibleName(toQt(design.spokenName));
    setEnabled(design.enabled);
    setVisible(design.visible);
    // The setters above refresh only if a value differs from the default, so the first placing
    // needs its own call.
    refresh();
}

void Clickable::refresh()
{
    widget().setGeometry(toQt(design.place));
}

Button::Button(Container& parent, ButtonDesign initial)
    : Clickable{parent, std::move(initial),
                paintedButton<QPushButton>([this](QPainter& painter, auto& button) {
                    paintPushButton(painter, button, design);
                })}
{
    QObject::connect(&widget<QPushButton>(), &QPushButton::clicked, [this] { answer(onClick); });
}

Option::Option(Container& parent, ButtonDesign initial)
    : Clickable{parent, std::move(initial),
                paintedButton<QRadioButton>([this](QPainter& painter, auto& button) {
                    paintPushButton(painter, button, design);
                })}
{
    auto& button = widget<QRadioButton>();
    // Qt's own groups select whatever an arrow key reaches, and hide the others from the Tab key.
    button.setAutoExclusive(false);
    // Clicking the selected option makes Qt release it; setChecked then presses it again, and the
    // nested signal finds nothing left to select.
    QObject::connect(&button, &QRadioButton::toggled, [this, &button](bool down) {
        if (down)
            answer([this] { select(); });
        button.setChecked(isSelected());
    });
}

void Option::select()
{
    if (isSelected())
        return;
    // selectedOption must move first: the previous option's toggled handler consults it, and would
    // check itself again if it still counted as selected.
    if (const Option* previous = std::exchange(parent.selectedOption, this))
        previous->widget<QRadioButton>().setChecked(false);
    widget<QRadioButton>().setChecked(true);
    if (onClick)
        onClick();
}

CheckBox::CheckBox(Container& parent, ButtonDesign initial)
    : Clickable{parent, std::move(initial),
                paintedButton<QCheckBox>([this](QPainter& painter, auto& button) {
                    paintCheckBox(painter, button, design);
                })}
{
    auto& box = widget<QCheckBox>();
    QObject::connect(&box, &QCheckBox::toggled, [this, &box](bool down) {
        // If answer drops the click, ticked stays false while down is true; setChecked(false) then
        // signals once more, with equal values, and ends there.
        if (down != ticked)
            answer([this] { toggle(); });
        box.setChecked(ticked);
    });
}

void CheckBox::toggle()
{
    ticked = !ticked;
    if (onClick)
        onClick();
}

} // namespace morvath
