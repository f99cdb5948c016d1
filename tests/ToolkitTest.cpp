/*
 * Checks windows, controls, timers and the clock with a sample window that holds one of each and
 * logs a letter per handler call. The fixture opens it as "main", tests send input through `view`
 * and advance the clock by hand, and the order of the letters in `log` shows what ran and when.
 * "[end]" in the log means that the desktop reported its end. The random source is tested by
 * itself, without a window.
 */
#include "View.h"
#include "toolkit/Buttons.h"
#include "toolkit/Chance.h"
#include "toolkit/Desktop.h"
#include "toolkit/Drawings.h"
#include "toolkit/Menu.h"
#include "toolkit/TextBoxes.h"
#include "toolkit/Timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <gmock/gmock.h>

namespace morvath {
namespace {

/// One of everything. Each handler writes a letter into the log.
struct Sample final : Window {
    // `latest` follows the newest instance, so the fixture's pointer moves on when a window is
    // opened again.
    Sample(Desktop& desktop, std::string& log, Sample*& latest)
        : Window{desktop, {.size = {4500, 3000}}}, log{log}
    {
        latest = this;
        button.onClick = note('b');
        first.onClick = note('1');
        second.onClick = note('2');
        entry.onClick = note('m');
        box.onEdit = note('e');
    }

    Handler note(char letter)
    {
        return [this, letter] { log += letter; };
    }

    using Window::close;
    using Window::show;
    using Window::showMessage;

    std::string& log;
    Button button{*this, {.caption = U"Button", .place = {0, 0, 1500, 450}, .face = black}};
    Option first{*this, {.caption = U"First", .place = {0, 600, 1500, 450}, .face = black}};
    Option second{*this, {.caption = U"Second", .place = {0, 1200, 1500, 450}}};
    TextBox box{*this, {.spokenName = U"Box", .place = {0, 1800, 1500, 450}, .maxLength = 3}};
    // Overlaps the button and is declared after it, which the test of the faces relies on.
    Label label{*this, {.place = {0, 0, 3000, 450}, .back = red}};
    Menu menu{*this, U"Menu"};
    MenuEntry entry{menu, U"Entry", Shortcut::f2};
    Timer slow{*this, 30ms, note('S')};
    Timer fast{*this, 20ms, note('f')};
};

/// Does what Qt does for a screen reader: holds each key back, and later sends a copy with no time.
struct KeyListener final : QObject {
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const auto* key = dynamic_cast<QKeyEvent*>(event);
        // The posted copy has no timestamp and passes here; held back again, it would go round
        // forever.
        if (!key || key->type() == QEvent::ShortcutOverride || key->timestamp() == 0)
            return false;
        // The event queue takes ownership of the copy and deletes it.
        QApplication::postEvent(target, new QKeyEvent{key->type(), key->key(), key->modifiers(),
                                                      key->text(), key->isAutoRepeat()});
        return true;
    }
};

class Toolkit : public testing::Test {
protected:
    Toolkit()
    {
        desktop.define<Sample>("main", log, sample);
        desktop.define<Sample>("other", log, otherSample);
        desktop.onEnd = [this] { log += "[end]"; };
        desktop.show("main");
        settle();
    }

    std::string logOf(Milliseconds span)
    {
        log.clear();
        desktop.clock.advance(span);
        return log;
    }

    // Closes last, since the window would be gone for the other inputs. An enabled window logs
    // "b2mme[end]": Return adds no letter, as the focus is then on an option.
    void tryEveryInput()
    {
        view.click("Button");
        view.click("Second");
        view.press(Qt::Key_Return);
        view.press(Qt::Key_F2);
        view.choose("Entry");
        view.click("Box");
        view.type("x");
        view.requestClose();
    }

    // Declared before `desktop`, so it outlives the windows whose handlers write to it.
    std::string log;
    Sample* sample = nullptr;
    Sample* otherSample = nullptr;
    Desktop desktop;
    const View view{"main"};
    const View other{"other"};
};

TEST_F(Toolkit, AHandlerClosesAndReopensItsOwnWindowAndRunsOn)
{
    Sample* old = sample;
    const QPointer<QWidget> oldWidget = &view.widget();
    old->box.setText(U"old");
    // While the handler runs, the old window object must stay usable although it is closed, and
    // its widget goes once the click is over. Its timer no longer ticks, even when started.
    old->button.onClick = [&] {
        old->close();
        old->fast.start();
        EXPECT_FALSE(view.isOpen());
        EXPECT_EQ(logOf(100ms), "");
        old->show("main");
        EXPECT_EQ(old->box.text(), U"old");
    };
    view.click("Button");

    EXPECT_TRUE(oldWidget.isNull());
    // The reopened window is a new object with an empty box.
    EXPECT_EQ(sample->box.text(), U"");
    EXPECT_EQ(log, "") << "the program must not end in between";
    EXPECT_EQ(logOf(20ms), "f");
}

TEST_F(Toolkit, TheProgramEndsWithItsLastWindow)
{
    desktop.show("other");
    view.requestClose();
    EXPECT_EQ(log, "");
    other.requestClose();
    EXPECT_EQ(log, "[end]");
}

TEST_F(Toolkit, TimersTickInOrderAndStartingARunningOneChangesNothing)
{
    EXPECT_EQ(logOf(19ms), "");
    sample->fast.start();
    // f is due at 20 and 40 ms and S at 30 ms; at 60 ms both are due and S comes first. Starting
    // the fast timer at 19 ms did not put its tick off to 39 ms.
    EXPECT_EQ(logOf(41ms), "fSfSf");

    sample->slow.stop();
    EXPECT_EQ(logOf(45ms), "ff");
    sample->slow.start();
    EXPECT_EQ(logOf(29ms), "f");
    // A stopped timer waits its full interval again: started at 105 ms, it ticks at 135 ms.
    EXPECT_EQ(logOf(1ms), "S");
}

TEST_F(Toolkit, TheClockRestsWhenNothingChangesAndWakesWhenSomethingDoes)
{
    int wakings = 0;
    desktop.clock.onWake = [&] { ++wakings; };
    sample->box.focus();
    const std::vector<Handler> disturbances{
        [&] { view.type("x"); }, [&] { view.click("Button"); }, [&] { view.press(Qt::Key_F2); },
        [&] { sample->label.setCaption(U"new"); }, [&] { desktop.show("other"); }};
    for (const Handler& disturb : disturbances) {
        // Two seconds without a change bring the clock to rest; one second after a disturbance is
        // not enough.
        EXPECT_NE(logOf(2s), "");
        // Setting the same caption again is no change and must not wake the clock.
        sample->label.setCaption(sample->label.caption());
        ASSERT_TRUE(desktop.clock.isResting());
        disturb();
        desktop.clock.advance(1s);
        EXPECT_FALSE(desktop.clock.isResting());
    }
    EXPECT_EQ(wakings, disturbances.size());
}

TEST_F(Toolkit, ADisabledWindowTakesNoInputAndKeepsItsLooksFocusAndTimers)
{
    const QImage looks = view.picture({0, 0, 4500, 3000});
    desktop.disable("main");
    tryEveryInput();
    dynamic_cast<QAbstractButton&>(view.control("Second")).toggle(); // As a screen reader can.
    EXPECT_EQ(log, "");
    EXPECT_EQ(view.picture({0, 0, 4500, 3000}), looks);
    EXPECT_EQ(logOf(30ms), "fS");

    log.clear();
    desktop.enable("main");
    EXPECT_EQ(view.focus(), "Button");
    tryEveryInput();
    EXPECT_EQ(log, "b2mme[end]");
}

TEST_F(Toolkit, AHiddenControlDoesNothingEvenForAScreenReader)
{
    auto& button = dynamic_cast<QAbstractButton&>(view.control("Button"));
    auto& option = dynamic_cast<QAbstractButton&>(view.control("First"));
    sample->button.setVisible(false);
    sample->first.setVisible(false);
    // These calls bypass mouse and keyboard, so being hidden must be enough to stop them.
    button.click();
    option.toggle();
    EXPECT_EQ(log, "");
    EXPECT_FALSE(option.isChecked());
}

TEST_F(Toolkit, AMessageBoxHoldsItsHandlerAndAllInputButNotTheTimers)
{
    desktop.show("other");
    MessageReader messages;
    messages.answer = [&] {
        // Aims at "main", while the box belongs to "other": a message blocks more than its own
        // window.
        tryEveryInput();
        EXPECT_EQ(log, "");
        // One letter from the fast timer of each of the two windows.
        EXPECT_EQ(logOf(20ms), "ff");
        // A Return that is still held down must not dismiss the box, which the click below needs
        // open.
        View{messageBoxId}.press(Qt::Key_Return, Stroke::repeated);
        View{messageBoxId}.click("OK");
        tryEveryInput(); // Queued behind that click: the handler has not gone on yet.
    };
    otherSample->button.onClick = [&] {
        otherSample->showMessage({U"Text", U"Title", MessageIcon::error});
        log += '.';
    };
    other.click("Button");
    EXPECT_THAT(messages.read, testing::ElementsAre("Title: Text (error)"));
    // The dot comes last, as `showMessage` returns only after the box is closed.
    EXPECT_EQ(log, "ff.");
}

TEST_F(Toolkit, KeysPressOnceHoweverLongTheyAreHeld)
{
    const auto tapAndThenHoldEach = [&] {
        log.clear();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F2}) {
            view.press(key);
            view.press(key);
            view.press(key, Stroke::repeated);
            view.press(key, Stroke::repeatedUnmarked);
        }
        return log;
    };
    // Two fresh strokes of each of four keys make eight letters; the repeats add none.
    EXPECT_EQ(tapAndThenHoldEach(), "bbbbbbmm");

    KeyListener screenReader;
    qApp->installEventFilter(&screenReader);
    // The same must hold for copies that arrive later and without a time.
    EXPECT_EQ(tapAndThenHoldEach(), "bbbbbbmm");
}

TEST_F(Toolkit, TheMenuBarShowsThatItHasTheKeyboardAndGivesItBackOnTyping)
{
    view.click("Box");
    const auto bar = [&] { return view.widget().grab({0, 0, 100, 15}).toImage(); };
    const QImage idle = bar();
    view.press(Qt::ALT | Qt::Key_Alt);
    EXPECT_NE(bar(), idle);
    // The first character already goes to the box and is not lost to the menu.
    view.type("xy");
    EXPECT_EQ(bar(), idle);
    EXPECT_EQ(sample->box.text(), U"xy");
}

TEST_F(Toolkit, AnOptionIsClickedOnlyWhenItBecomesSelected)
{
    sample->first.select();
    view.click("First");
    view.press(Qt::Key_Down);
    EXPECT_EQ(view.focus(), "Second");
    // A single 1 in all: clicking the selected option and moving the focus by arrow log nothing.
    EXPECT_EQ(log, "1");
    EXPECT_TRUE(view.control("First").property("checked").toBool());

    view.press(Qt::Key_Space);
    EXPECT_EQ(log, "12");
    EXPECT_FALSE(view.control("First").property("checked").toBool());
}

TEST_F(Toolkit, AFaceKeepsItsColourAboveALaterLabelAndShowsEveryState)
{
    EXPECT_EQ(view.colourAt({150, 225}), black);

    auto& first = dynamic_cast<QAbstractButton&>(view.control("First"));
    // Switched on one at a time; each look must differ from the normal one and from those of the
    // states before it.
    const std::vector<std::function<void(bool)>> states{
        [&](bool on) { first.setAttribute(Qt::WA_UnderMouse, on); },
        [&](bool on) { first.setDown(on); },
        [&](bool on) { on ? first.setFocus() : first.clearFocus(); },
        [&](bool on) { first.setEnabled(!on); }, [&](bool on) { first.setChecked(on); }};
    const Place face{0, 600, 1500, 450};
    std::vector looks{view.picture(face)};
    for (const auto& setState : states) {
        setState(true);
        EXPECT_THAT(looks, testing::Not(testing::Contains(view.picture(face)))) << looks.size();
        looks.push_back(view.picture(face));
        setState(false);
    }
}

TEST_F(Toolkit, TheMaximumLengthCountsCharactersTypedOrSet)
{
    // The three characters that fit take five UTF-16 units, so a limit counted in units would cut
    // the text after the second.
    sample->box.setText(U"😀ñ😀ñ");
    EXPECT_EQ(sample->box.text(), U"😀ñ😀");
    // Setting the text in code is no edit and calls no handler.
    EXPECT_EQ(log, "");

    view.click("Box");
    view.press(Qt::Key_End);
    view.press(Qt::Key_Backspace);
    view.type("ab");
    EXPECT_EQ(sample->box.text(), U"😀ña");
}

TEST_F(Toolkit, ABoxHasNoClipboardAndNoContextMenu)
{
    QApplication::clipboard()->setText("x");
    view.click("Box");
    view.type("ab");
    // Ctrl+A comes before C and X, so there is a selection that they could have copied or cut.
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_U})
        view.press(Qt::CTRL | key);
    EXPECT_EQ(sample->box.text(), U"ab");
    EXPECT_EQ(utf8(QApplication::clipboard()->text()), "x");

    view.type("c");
    EXPECT_EQ(sample->box.text(), U"c") << "Ctrl+A still selects";
    view.click(view.control("Box"), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(Chance, IsEvenInQuickSuccessionAndDiffersFromRunToRun)
{
    const Chance chance = clockSeededChance();
    std::array<int, 25> counts{};
    // `at` throws if `chance` gives 1, which would index a 26th count.
    for (int draw = 0; draw < 10'000; ++draw)
        ++counts.at(static_cast<std::size_t>(25.0 * chance()));
    // 400 each, give or take 20: seven times that is never seen.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(260), testing::Lt(540))));

    // Two draws each, so that runs seeded moments apart are unlikely to match by accident.
    const auto run = [] {
        const Chance fresh = clockSeededChance();
        return std::pair{fresh(), fresh()};
    };
    EXPECT_NE(run(), run());
}

} // namespace
} // namespace morvath
