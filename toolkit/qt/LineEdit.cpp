#include "toolkit/qt/LineEdit.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/InputRules.h"
#include "toolkit/qt/Painting.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <array>

namespace morvath {
namespace {

/// Qt's own maximum counts UTF-16 units, and would keep half of a character that takes two.
class LengthLimit final : public QValidator {
public:
    LengthLimit(std::size_t limit, QObject* parent) : QValidator{parent}, limit{limit} {}

    State validate(QString& text, int& /*cursor*/) const override
    {
        // An input method may spell "ñ" as "n" and a combining tilde.
        text = text.normalized(QString::NormalizationForm_C);
        return text.toStdU32String().size() <= limit ? Acceptable : Invalid;
    }

private:
    std::size_t limit;
};

/// Besides the obvious three: deleting a line copies it, and undoing exports what it reselects.
bool reachesClipboard(const QKeyEvent& key)
{
    constexpr std::array commands{QKeySequence::Copy,
                                  QKeySequence::Cut,
                                  QKeySequence::Paste,
                                  QKeySequence::DeleteEndOfLine,
                                  QKeySequence::DeleteCompleteLine,
                                  QKeySequence::Undo,
                                  QKeySequence::Redo};
    return std::ranges::any_of(commands, [&](auto command) { return key.matches(command); });
}

} // namespace

LineEdit::LineEdit(const TextBox::Design& design)
    : mostCharacters{design.maxLength}, bordered{design.bordered}
{
    setGeometry(toQt(design.place));
    setFont(toQt(design.font));
    setAlignment(toQt(design.align) | Qt::AlignVCenter);
    setAccessibleName(toQt(design.spokenName));
    setValidator(new LengthLimit{mostCharacters, this});
    setFrame(false);
    setAcceptDrops(false);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event))
        onEnter();
    else if (!reachesClipboard(*event) && !selectByKey(*event))
        QLineEdit::keyPressEvent(event);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // All that Qt does here is to copy to the selection buffer, or paste from it.
}

void LineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (bordered) {
        QPainter painter{this};
        drawOutline(painter, rect(), faint(Qt::black, isEnabled() ? 1 : disabledOpacity));
    }
}

/// Qt would copy what these keys select to the selection buffer.
bool LineEdit::selectByKey(const QKeyEvent& key)
{
    constexpr bool marking = true;
    if (key.matches(QKeySequence::SelectAll))
        selectAll();
    else if (key.matches(QKeySequence::SelectNextChar))
        cursorForward(marking);
    else if (key.matches(QKeySequence::SelectPreviousChar))
        cursorBackward(marking);
    else if (key.matches(QKeySequence::SelectNextWord))
        cursorWordForward(marking);
    else if (key.matches(QKeySequence::SelectPreviousWord))
        cursorWordBackward(marking);
    else if (key.matches(QKeySequence::SelectStartOfLine))
        home(marking);
    else if (key.matches(QKeySequence::SelectEndOfLine))
        end(marking);
    else
        return false;
    return true;
}

} // namespace morvath
