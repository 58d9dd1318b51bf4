/*
 * Plays random actions on a window and reports each as a PlayedAction. play clears the messages
 * and answers of the action before, lets the derived playAction choose and act, settles the
 * window, then completes the action with its time and the dialog answers. Choices are drawn from
 * random_, so the order of draws is part of what a seed replays. A helper that finds nothing to
 * act on returns an action that only says so.
 */
#include "RandomUser.h"

#include "support/EntryTexts.h"
#include "support/TestScreens.h"

#include "platform/Edit.h"
#include "platform/MenuItem.h"
#include "platform/SpinButton.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// The hook calls the virtual answer through this, so no modal dialog may open before the derived
// user is fully constructed.
RandomUser::RandomUser(QWidget& window, std::uint32_t seed)
    : random_(seed)
    , window_(window)
    , messages_(MessageRecorder::Closing::Announced)
    , dialogs_([this](QDialog& dialog) { return answer(dialog); })
{
}

PlayedAction RandomUser::play()
{
    messages_.clear();
    answered_.clear();
    QElapsedTimer timer;
    timer.start();
    PlayedAction action = playAction();
    settle();
    // A spin click has already timed its events one by one, and its longest stays; otherwise a
    // held run of 25 quick clicks would count as one slow event. Other actions are timed as a
    // whole.
    if (action.slowestEventMs < 0)
        action.slowestEventMs = timer.elapsed();
    action.description += answered_;
    return action;
}

PlayedAction RandomUser::named(std::string description)
{
    PlayedAction action;
    action.description = std::move(description);
    return action;
}

PlayedAction RandomUser::playOneOf(const std::vector<Share>& actions)
{
    // With shares of 60, 30 and 10, a draw of 75 passes the first, leaves 15 and plays the second.
    int drawn = random_.uniform(1, 100);
    for (const Share& action : actions) {
        if (drawn <= action.percent)
            return action.play();
        drawn -= action.percent;
    }
    ADD_FAILURE() << "the actions' shares add up to less than 100";
    return named("no action");
}

bool RandomUser::reachable(const QWidget& control)
{
    if (!control.isVisible() || !control.isEnabled())
        return false;
    const QWidget* window = control.window();
    // childAt gives the topmost child at that point, or null outside the window. A control made of
    // parts is hit on one of its own children, hence the ancestor test.
    const QWidget* seen = window->childAt(control.mapTo(window, control.rect().center()));
    return seen == &control || control.isAncestorOf(seen);
}

std::vector<int> RandomUser::reachableFields(bool spin) const
{
    std::vector<int> found;
    for (int i = 0; i < int(fields_.size()); ++i) {
        const FieldControls& field = *fields_[size_t(i)];
        // The cast gives both branches one common type, as the spin button and the edit field are
        // different classes.
        if (reachable(spin ? static_cast<const QWidget&>(*field.spin) : *field.edit))
            found.push_back(i);
    }
    return found;
}

PlayedAction RandomUser::spinAField()
{
    const std::vector<int> spins = reachableFields(true);
    if (spins.empty())
        return named("no spin button to click");
    const int chosen = random_.pick(spins);
    const FieldControls& field = *fields_[size_t(chosen)];
    PlayedAction action = clickSpin(*field.spin, field.name);
    // This is the place in fields_, not in the shorter list of reachable fields, so the checks can
    // index their own list with it.
    action.field = chosen;
    return action;
}

PlayedAction RandomUser::enterInAField()
{
    const std::vector<int> edits = reachableFields(false);
    if (edits.empty())
        return named("no field to type into");
    const int chosen = random_.pick(edits);
    const FieldControls& field = *fields_[size_t(chosen)];
    PlayedAction action = enter(*field.edit, randomEntryText(random_, field.texts), field.name);
    action.field = chosen;
    return action;
}

// The repeat timer is stopped after each click and fired by hand for the next, so that the
// clock adds no click of its own.
PlayedAction RandomUser::clickSpin(platform::SpinButton& spin, const std::string& name)
{
    const bool up = random_.chance(50);
    const int clicks = random_.chance(85) ? 1 : random_.uniform(2, 25);
    QAbstractButton* half = up ? spin.upButton() : spin.downButton();
    auto* repeat = spin.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!repeat) {
        ADD_FAILURE() << name << ": a spin button without its repeat timer";
        return named("no click on " + name);
    }
    PlayedAction action;
    int done = 0;
    const auto timed = [&](auto&& event) {
        QElapsedTimer timer;
        timer.start();
        event();
        repeat->stop();
        settle();
        // The time starts at -1, so the first event sets it however short it was.
        action.slowestEventMs = std::max(action.slowestEventMs, timer.elapsed());
        ++done;
    };
    timed([half] { QTest::mousePress(half, Qt::LeftButton); });
    // The press was the first click, so a run of 5 fires the timer 4 times. A message box or a
    // half no longer down ends the run early, which is why the description gives done and not
    // clicks. The signal is invoked by name because QTimer lets no outside code emit it directly.
    while (done < clicks && messages().empty() && half->isDown())
        timed([repeat] { QMetaObject::invokeMethod(repeat, "timeout"); });
    // Released even after a run cut short, so that the half is not still held when the next action
    // starts.
    QTest::mouseRelease(half, Qt::LeftButton);
    action.description = std::to_string(done) + " click(s) on the " + (up ? "upper" : "lower") + " half of " + name;
    return action;
}

PlayedAction RandomUser::enter(platform::Edit& edit, const QString& text, const std::string& name)
{
    edit.setText(text);
    QTest::keyClick(&edit, Qt::Key_Return);
    PlayedAction action = named("Enter " + described(text) + " in " + name);
    action.entered = true;
    // expectOnlyEntryErrorBoxes builds the error text it expects from this.
    action.typed = text;
    return action;
}

PlayedAction RandomUser::click(QAbstractButton& button, const std::string& name)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    return named("click on " + name);
}

PlayedAction RandomUser::clickAButton(const std::vector<std::pair<QAbstractButton*, const char*>>& buttons)
{
    std::vector<std::pair<QAbstractButton*, const char*>> seen = buttons;
    std::erase_if(seen, [](const auto& button) { return !reachable(*button.first); });
    if (seen.empty())
        return named("no button to click");
    // Both names refer into seen, which therefore has to live until the click is done.
    const auto& [button, name] = random_.pick(seen);
    return click(*button, name);
}

PlayedAction RandomUser::menuCommand(const std::vector<QAction*>& items)
{
    std::vector<QAction*> enabled = items;
    std::erase_if(enabled, [](const QAction* item) { return !platform::menu::isEffectivelyEnabled(item); });
    if (enabled.empty())
        return named("no menu item enabled");
    QAction* item = random_.pick(enabled);
    // The text is read before the trigger, so the description names the item as it was offered,
    // even if the command changes it.
    PlayedAction action = named("menu item " + item->text().remove(QLatin1Char('&')).toStdString());
    action.command = item;
    item->trigger();
    return action;
}

PlayedAction RandomUser::compress(const QMenu& zoom)
{
    const QList<QAction*> items = zoom.actions();
    return menuCommand(std::vector<QAction*>(items.begin(), items.end()));
}

PlayedAction RandomUser::scroll(QScrollBar& bar)
{
    if (!bar.isEnabled())
        return named("scroll bar disabled");
    // In all, about 12 of 100 scrolls jump to an end, 48 to a value drawn from the whole range and
    // 40 take a step.
    if (random_.chance(60)) {
        const int value = random_.chance(20) ? (random_.chance(50) ? bar.minimum() : bar.maximum())
                                             : random_.uniform(bar.minimum(), bar.maximum());
        bar.setValue(value);
        return named("scroll bar to " + std::to_string(value));
    }
    const std::vector<QAbstractSlider::SliderAction> steps{
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
    const QAbstractSlider::SliderAction step = random_.pick(steps);
    bar.triggerAction(step);
    // The value is read after the step, so it shows where the bar really stopped, for example at
    // its end.
    return named("scroll bar step " + std::to_string(int(step)) + ", now at " + std::to_string(bar.value()));
}

PlayedAction RandomUser::switchWindowState()
{
    PlayedAction action;
    // A maximised window is always restored; a restored one is placed anew in 30 of 100 cases and
    // maximised in the others. showNormal comes before the placing, so that the new geometry is
    // given to a restored window.
    if (window_.isMaximized()) {
        window_.showNormal();
        action = named("window restored to " + placeRestoredWindow());
    } else if (random_.chance(30)) {
        action = named("restored window put at " + placeRestoredWindow());
    } else {
        window_.showMaximized();
        action = named("window maximised");
        action.maximised = true;
    }
    action.windowChanged = true;
    return action;
}

std::string RandomUser::placeRestoredWindow()
{
    const QRect screen = window_.screen()->geometry();
    // The size is drawn first because it limits the offset: on a screen 1024 wide, a width of 800
    // leaves offsets from 0 to 224. The screen must be at least 200 x 150, or the lower limits
    // would exceed the upper ones.
    const QSize size(random_.uniform(200, screen.width()), random_.uniform(150, screen.height()));
    const QPoint offset(random_.uniform(0, screen.width() - size.width()),
                        random_.uniform(0, screen.height() - size.height()));
    window_.setGeometry(QRect(screen.topLeft() + offset, size));
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " at "
           + std::to_string(offset.x()) + "," + std::to_string(offset.y());
}

void RandomUser::clickStepper(const platform::SpinButton& stepper, int most, const QLabel& shown,
                              const std::string& name)
{
    // The number of clicks is drawn once and may be 0, while the half is drawn anew for each
    // click, so clicks can cancel each other out.
    for (int i = random_.uniform(0, most); i > 0; --i)
        (random_.chance(50) ? stepper.upButton() : stepper.downButton())->click();
    note(name + " " + shown.text().toStdString());
}

void RandomUser::clickOneOf(const std::vector<QAbstractButton*>& buttons)
{
    QAbstractButton* choice = random_.pick(buttons);
    choice->click();
    note("chose " + choice->text().toStdString());
}

void RandomUser::clickSometimes(QAbstractButton& box)
{
    if (random_.chance(50))
        box.click();
    // The state is read after the possible click, so the note tells how the box was left, clicked
    // or not.
    note(box.text().toStdString() + (box.isChecked() ? " on" : " off"));
}

int RandomUser::close(QDialog& dialog, bool ok)
{
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
    // Without a CancelBtn the dialog is closed by OK even where ok is false. OKButton is the
    // second name tried, and the dialog must have a button under one of these names.
    auto* button = ok || !cancel ? dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")) : cancel;
    if (!button)
        button = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
    button->click();
    note("closed by " + button->text().toStdString());
    // Read after the click, so that it is the result the closing left.
    return dialog.result();
}

void RandomUser::note(const std::string& answer)
{
    // The leading comma lets play append the answers straight to the description, as in "menu item
    // A, chose B, closed by OK".
    answered_ += ", " + answer;
}

} // namespace testing_support
