/*
 * Builds three text controls on Qt widgets: one to type in, one that paints a fixed text, and one
 * that scrolls a long text. The first keeps its text in the LineEdit and reads it back on request,
 * while the second holds the text itself and paints from it. The third is set up wholly in its
 * constructor and keeps nothing of its design.
 */
#include "toolkit/TextBoxes.h"

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/LineEdit.h"
#include "toolkit/qt/Painting.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace morvath {
namespace {

void paintLockedBox(QPainter& painter, const QLabel& box, const Text& text, Colour back)
{
    painter.fillRect(box.rect(), toQt(back));
    drawOutline(painter, box.rect(), Qt::black);
    // The text stays 4 pixels inside the box, and a word too long for a line may break anywhere.
    drawFittedText(painter, grown(box.rect(), -4), toQt(text),
                   {.font = box.font(),
                    .align = Qt::AlignLeft | Qt::AlignTop,
                    .wrap = QTextOption::WrapAtWordBoundaryOrAnywhere});
}

/// Sets the height of the lines, so that the same whole lines show in every font.
std::unique_ptr<QLabel> makePage(const ScrollBox::Design& design, int lineHeight)
{
    const QString html = "<div style='white-space: pre-wrap; line-height: %1;"
                         " -qt-line-height-type: fixed'>%2</div>";
    // Without the carriage returns, a CR LF pair makes a single break. Escaping lets characters
    // such as < and & show as themselves.
    const QString text = toQt(design.text).remove('\r').toHtmlEscaped();
    // The text goes in last, as a "%1" inside it would otherwise be taken for a place to fill.
    auto page = std::make_unique<QLabel>(html.arg(lineHeight).arg(text));
    page->setFont(toQt(design.font));
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->setContentsMargins(0, 2, 0, 0);
    page->setWordWrap(true);
    page->setTextInteractionFlags(Qt::NoTextInteraction);
    return page;
}

} // namespace

TextBox::TextBox(Container& parent, const Design& design)
    : Input{parent, std::make_unique<LineEdit>(design)}, back{design.back}
{
    setText(design.text);
    setEnabled(design.enabled);
    setVisible(design.visible);
    refresh();

    // Connected after the first setText, so the initial text does not reach noteChange.
    auto& box = widget<LineEdit>();
    box.onEnter = [this] { answer(onEnter); };
    // Qt sends textEdited for the user's edits only, but textChanged for setText as well. That is
    // why setText leads to noteChange without calling onEdit.
    QObject::connect(&box, &LineEdit::textEdited, [this] { answer(onEdit); });
    QObject::connect(&box, &LineEdit::textChanged, [this] { noteChange(); });
}

Text TextBox::text() const
{
    return widget<LineEdit>().text().toStdU32String();
}

void TextBox::setText(const Text& text)
{
    auto& box = widget<LineEdit>();
    // Cut before the conversion, while one element is one character, so that no UTF-16 surrogate
    // pair is split.
    box.setText(toQt(text.substr(0, box.mostCharacters)));
}

void TextBox::refresh()
{
    // Starts from the present palette, so that the other colours stay.
    QPalette palette = widget().palette();
    palette.setColor(QPalette::Base, toQt(back));
    widget().setPalette(palette);
}

LockedBox::LockedBox(Container& parent, const Design& design)
    : Control{parent, Layer::inputs, painted<QLabel>([this](QPainter& painter, auto& box) {
                  paintLockedBox(painter, box, shownText(), secret ? black : white);
              })},
      maxLength{design.maxLength}
{
    widget().setGeometry(toQt(design.place));
    // paintLockedBox takes its font from the widget, not from the design.
    widget().setFont(toQt(design.font));
}

void LockedBox::refresh()
{
    widget().setAccessibleName(toQt(shownText()));
}

ScrollBox::ScrollBox(Container& parent, const Design& design)
    : Input{parent, std::make_unique<QScrollArea>()}
{
    auto& area = widget<QScrollArea>();
    // Needs a font sized in pixels, since pixelSize is -1 for one sized in points. The division
    // drops the fraction: 16 pixels give 64 / 3 = 21.
    const int lineHeight = toQt(design.font).pixelSize() * 4 / 3;
    area.setGeometry(toQt(design.place));
    area.setAccessibleName(toQt(design.spokenName));
    area.setFrameShape(QFrame::NoFrame);
    area.setBackgroundRole(QPalette::Base);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets the page follow the width of the area, and so wrap there instead of running out of
    // sight.
    area.setWidgetResizable(true);
    // The scroll area takes ownership of the page, hence the release.
    area.setWidget(makePage(design, lineHeight).release());
    area.verticalScrollBar()->setSingleStep(lineHeight);
}

} // namespace morvath
