#pragma once

#include "toolkit/Types.h"

#include <memory>

class QWidget;

namespace morvath {

class Host;
class Option;
class Window;

/// A window or a frame. Inputs and frames lie above labels, lines, shapes and pictures; otherwise a
/// control lies above those made before it.
class Container {
public:
    virtual ~Container() = default;

    virtual Host& host() = 0;
    virtual QWidget& surface() = 0;

private:
    friend class Control;
    friend Option;
    QWidget* lowestInput = nullptr;
    Option* selectedOption = nullptr;
};

class Control : Pinned {
public:
    virtual ~Control();

    void setVisible(bool value);
    [[nodiscard]] bool isVisible() const { return visible; }

protected:
    enum class Layer { drawings, inputs };

    Control(Container& parent, Layer layer, std::unique_ptr<QWidget> widget);

    /// Brings the widget into line with the control's properties.
    virtual void refresh() {}

    /// Sets a property. Timers do so on every tick, so an unchanged value must cost nothing.
    template <class Value>
    void change(Value& property, const Value& value)
    {
        if (property != value) {
            property = value;
            noteChange();
        }
    }
    void noteChange();

    /// Runs a handler in answer to the user, if the control shows and its window takes input.
    void answer(const Handler& handler);

    template <class Widget = QWidget>
    [[nodiscard]] Widget& widget() const
    {
        return static_cast<Widget&>(*ownWidget);
    }

    Container& parent;

private:
    friend Window;
    std::unique_ptr<QWidget> ownWidget;
    bool visible = true;
};

/// A control that takes the focus. Unless their window sets a tab order, the Tab key visits them in
/// the order in which they were made.
class Input : public Control {
public:
    void setEnabled(bool value);
    [[nodiscard]] bool isEnabled() const { return enabled; }

    /// Does nothing while the control is hidden or disabled.
    void focus();

protected:
    Input(Container& parent, std::unique_ptr<QWidget> widget);

private:
    bool enabled = true;
};

class Frame final : public Control, public Container {
public:
    struct Design {
        Text caption{};
        Place place{};
        Colour back = white;
        Font font{};
    };

    Frame(Container& parent, const Design& design);

    Host& host() override { return parent.host(); }
    QWidget& surface() override { return widget(); }
};

} // namespace morvath
