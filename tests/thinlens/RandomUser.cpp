/*
 * Plays a user who clicks, types, scrolls, picks menu items and resizes the window at random, and
 * reports each action as a PlayedAction. play draws the kind of action, and the chosen method
 * looks up what can be reached at that moment and works the real widgets. The table from
 * valueFields ties each field to its model value, conversions and rule; the actions choose from it
 * and the checks of the random test read it. While a menu command runs, answer deals with its
 * dialog and notes its choices in answers_, which menuCommand adds to the description. Draws come
 * from one seeded generator, so an added draw shifts all later ones.
 */
#include "RandomUser.h"

#include "support/TestScreens.h"

#include "platform/MenuItem.h"
#include "platform/SpinButton.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

using thinlens::Model;
using thinlens::TForm1;

namespace {

// For fields whose rule does not depend on the model; the focal length is the one that has to look
// at it.
std::function<EntryRule(const Model&)> always(EntryRule rule)
{
    return [rule](const Model&) { return rule; };
}

// Takes the model just to fit the signature of the conversions, which the flag's x field needs for
// f.
double same(const Model&, double number)
{
    return number;
}

// Distances are typed as positive numbers but lie left of the lens, where the model counts
// negative: 10 is stored as -10.
double negated(const Model&, double number)
{
    return -number;
}

// isVisible is false as soon as a parent is hidden, so the fields of a hidden panel drop out by
// themselves.
bool spinReachable(const ValueField& field)
{
    return field.spin->isVisible() && field.spin->isEnabled();
}

bool editReachable(const ValueField& field)
{
    // Tested apart from the spin button, as either may be out of reach while the other is not.
    return field.edit->isVisible() && field.edit->isEnabled();
}

PlayedAction named(std::string description)
{
    // Fills in the description alone; callers add field, typed text or marks where the checks need
    // them.
    PlayedAction action;
    action.description = std::move(description);
    return action;
}

std::string described(const QString& text)
{
    // Keeps the description on one line and short. The cut comes before the escapes, so an escape
    // is never split; a text of 251 digits shows its first 40 and then its length.
    QString shown = text.left(40);
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    if (text.size() > 40)
        shown += QStringLiteral("… (%1 characters)").arg(text.size());
    return '"' + shown.toStdString() + '"';
}

// Numbers at and around the fields' bounds, and texts a user might type or paste by mistake.
const std::vector<QString> kBoundTexts{"0", "0,3", "-0,3", "0,49", "0,5", "0,99", "1", "1,0", "19,5", "20,5",
                                       "99,99", "100", "100,5", "-100", "-100,5", "150", "-250"};
// Mixes texts that are numbers with texts that are not; the test asks typedNumber which is which,
// so neither kind has to be marked here.
const std::vector<QString> kOddTexts{"7.5", "-7.5", "+5", "--5", "5-", "-", ",", "-,5", ",5", "5,", "1,2,3",
                                     "abc", "x3", "3x", "e", "E5", "", " ", "1e1", "1E40", "1e40", "2,5e-3",
                                     "-1e-40", "1e400", "1E+2", "nan", "NaN", "inf", "-inf", "INF", "Infinity",
                                     " 7,5", "7,5 ", "7\n5", "7,5\n", "\t3", "1 000", "12,5 cm"};

} // namespace

// The entries hold pointers to the form's widgets, so the table must not be used after the form is
// gone.
std::vector<ValueField> valueFields(TForm1& form)
{
    Ui::TForm1& ui = form.ui;
    // Each row gives name, edit, spin button, model value, the conversion to the shown number, the
    // one from the typed number, decimals, whether a sign can be typed, and the rule. Two rows
    // share FahneX: with f = 5 and FahneX = -8, g shows 8 and x shows 3, and typing 3 in x gives
    // -3 - 5 = -8 again. For the aperture's X the two conversions are not inverse: 6 is stored as
    // -6, but a stored +6 shows 6 too. Its width is negated as well, which the Width rule undoes.
    return {
        {"f", ui.EditBrennweite, ui.SpinBrennweite, &Model::Brennweite,
         [](const Model& m) { return double(m.Brennweite); }, same, 2, true,
         [](const Model& m) { return m.ObjFahne ? EntryRule::Flag : EntryRule::Signed; }},
        {"g", ui.EditPX, ui.SpinButtonPX, &Model::PfeilX, [](const Model& m) { return -double(m.PfeilX); }, negated,
         2, false, always(EntryRule::Distance)},
        {"G", ui.EditPY, ui.SpinButtonPY, &Model::PfeilY, [](const Model& m) { return double(m.PfeilY); }, same, 2,
         true, always(EntryRule::Signed)},
        {"flag extent", ui.editFX1, ui.SpinFX1, &Model::FahneDX, [](const Model& m) { return -double(m.FahneDX); },
         negated, 2, true, always(EntryRule::Flag)},
        {"flag height", ui.EditFY, ui.SpinFY, &Model::FahneY, [](const Model& m) { return double(m.FahneY); }, same,
         2, true, always(EntryRule::Signed)},
        {"flag g", ui.EditFX, ui.SpinFX, &Model::FahneX, [](const Model& m) { return -double(m.FahneX); }, negated,
         2, false, always(EntryRule::Flag)},
        {"flag x", ui.Editfx3, ui.SpinFX3, &Model::FahneX,
         [](const Model& m) { return -double(m.FahneX) - m.Brennweite; },
         [](const Model& m, double number) { return -number - m.Brennweite; }, 2, true, always(EntryRule::Flag)},
        {"aperture X", ui.EditBlendeX, ui.SpinBlendeX, &Model::BlendeX,
         [](const Model& m) { return std::fabs(double(m.BlendeX)); }, negated, 1, false,
         always(EntryRule::Distance)},
        {"aperture width", ui.EditBlendeY, ui.SpinBlendeY, &Model::BlendeBreite,
         [](const Model& m) { return double(m.BlendeBreite); }, negated, 1, false, always(EntryRule::Width)},
    };
}

// fields_ is filled once and must stay unchanged: reachableFields and the reported actions hold
// pointers to its elements.
RandomUser::RandomUser(TForm1& form, std::uint32_t seed)
    : form_(form), random_(seed), fields_(valueFields(form))
{
}

bool RandomUser::chance(int percent)
{
    // The draw runs from 1 to 100, so 0 never happens and 100 always does.
    return uniform(1, 100) <= percent;
}

int RandomUser::uniform(int low, int high)
{
    // Both ends can be drawn, and low must not be above high.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

PlayedAction RandomUser::play()
{
    QElapsedTimer timer;
    timer.start();
    PlayedAction action;
    // The limits add up: 35 in 100 actions are spins, 30 entries, 20 menu commands, 9 scrolls, 3
    // changes of the window's state and 3 closings of the screen window.
    const int kind = uniform(1, 100);
    if (kind <= 35)
        action = spin();
    else if (kind <= 65)
        action = enter();
    else if (kind <= 85)
        action = menuCommand();
    else if (kind <= 94)
        action = scroll();
    else if (kind <= 97)
        action = switchWindowState();
    else
        action = closeScreenWindow();
    testing_support::settle();
    // spin times its clicks one by one, so a long run reports its slowest click, not the sum. An
    // action that left 0 gets the whole time, settling included.
    if (action.slowestEventMs == 0)
        action.slowestEventMs = timer.elapsed();
    return action;
}

std::vector<const ValueField*> RandomUser::reachableFields(bool (*reachable)(const ValueField&)) const
{
    // Looked up anew for each action, because menu commands show and hide the panels.
    std::vector<const ValueField*> found;
    for (const ValueField& field : fields_)
        if (reachable(field))
            found.push_back(&field);
    return found;
}

// Mostly one click; now and then the button is held for a run of clicks.
PlayedAction RandomUser::spin()
{
    const std::vector<const ValueField*> reachable = reachableFields(spinReachable);
    if (reachable.empty())
        return named("no spin button to click");
    const ValueField& field = *pick(reachable);
    const bool up = chance(50);
    // A long run can carry a value into its limits, which single clicks in random directions
    // seldom reach.
    const int clicks = chance(85) ? 1 : uniform(2, 25);
    PlayedAction action =
        named(std::to_string(clicks) + " click(s) on the " + (up ? "upper" : "lower") + " half of " + field.name);
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(up ? field.spin->upButton() : field.spin->downButton(), Qt::LeftButton);
        // Settled after each click, so that the time measured includes the work the click set off.
        testing_support::settle();
        action.slowestEventMs = std::max(action.slowestEventMs, timer.elapsed());
    }
    // Lets the test apply the flag's rules to spun values too.
    action.field = &field;
    return action;
}

// The text is put into the field as a paste would, then Enter is typed.
PlayedAction RandomUser::enter()
{
    const std::vector<const ValueField*> reachable = reachableFields(editReachable);
    if (reachable.empty())
        return named("no field to type into");
    const ValueField& field = *pick(reachable);
    const QString text = randomText(field);
    // Replaces the whole text without key events, so characters get in that key handling might
    // hold back.
    field.edit->setText(text);
    QTest::keyClick(field.edit, Qt::Key_Return);
    PlayedAction action = named("Enter " + described(text) + " in " + field.name);
    action.field = &field;
    action.entered = true;
    // Keeps the text as it was meant, not as the field shows it now; the test compares the two to
    // see whether the field was rewritten.
    action.typed = text;
    return action;
}

QString RandomUser::randomText(const ValueField& field)
{
    switch (uniform(0, 9)) {
    case 0:
    case 1:
    case 2:
        // Goes past the limits at 100 and -100, and with three decimals past what the fields show.
        return randomNumber(-120, 120, uniform(0, 3));
    case 3:
        return randomNumber(field.signedKeys ? -20 : 0, 20, uniform(0, 2));
    case 4:
    case 5:
        return pick(kBoundTexts);
    case 6: {
        // Numbers far outside the range of a double or very close to zero: 1 with 350 zeros is too
        // large for one, and 0, followed by 350 zeros and a 1 is too small.
        const int length = uniform(100, 400);
        const QString digits(length, QLatin1Char(chance(50) ? '9' : '0'));
        return pick(std::vector<QString>{"1" + digits, "0," + digits + "1", "-" + digits + "5", "7," + digits});
    }
    default:
        // Takes the three remaining draws, so odd texts make up 3 in 10.
        return pick(kOddTexts);
    }
}

QString RandomUser::randomNumber(double low, double high, int decimals)
{
    const double value = std::uniform_real_distribution<double>(low, high)(random_);
    // The format f avoids exponents, and number writes a point whatever the locale, which becomes
    // the comma the fields use: 3.14159 with two decimals gives 3,14.
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::vector<QAction*> RandomUser::reachableMenuItems() const
{
    const Ui::TForm1& ui = form_.ui;
    std::vector<QAction*> items{ui.Neu1,    ui.MLicht1, ui.Abbildungsgegenstand1, ui.MenuBlende1, ui.Strahldicke1,
                                ui.Gau1,    ui.Newton1, ui.MenuSchirm1,           ui.Fenster1,    ui.ChrAb1,
                                ui.Info1};
    for (QAction* item : ui.Zoom1->actions())
        items.push_back(item);
    // Without this, the trigger of a disabled item would be reported as a command although nothing
    // happened.
    std::erase_if(items, [](const QAction* item) { return !platform::menu::isEffectivelyEnabled(item); });
    return items;
}

PlayedAction RandomUser::menuCommand()
{
    const std::vector<QAction*> items = reachableMenuItems();
    if (items.empty())
        return named("no menu item enabled");
    QAction* item = pick(items);
    PlayedAction action = named("menu item " + item->text().remove(QLatin1Char('&')).toStdString());
    // Cleared before the trigger and read after it; otherwise the choices made in an earlier
    // dialog would turn up in this description.
    answers_.clear();
    item->trigger();
    action.description += answers_;
    return action;
}

// Now a value anywhere on the bar (its ends often), now an arrow or a click into the bar.
PlayedAction RandomUser::scroll()
{
    QScrollBar* bar = form_.ui.ScrollBar1;
    if (!bar->isEnabled())
        return named("scroll bar disabled");
    if (chance(60)) {
        // With the 60 in 100 above, about 12 in 100 scrolls go straight to an end of the bar.
        const int value = chance(20) ? (chance(50) ? -200 : 200) : uniform(-200, 200);
        bar->setValue(value);
        return named("scroll bar to " + std::to_string(value));
    }
    const std::vector<QAbstractSlider::SliderAction> steps{
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
    const QAbstractSlider::SliderAction step = pick(steps);
    // Lets the bar work out its new value from its own step sizes; the description reads it
    // afterwards.
    bar->triggerAction(step);
    return named("scroll bar step " + std::to_string(int(step)) + ", now at " + std::to_string(bar->value()));
}

// Restored, the window takes another size; while restored it is now and then moved and
// resized again before it is maximised.
PlayedAction RandomUser::switchWindowState()
{
    // A maximised window is always restored; a restored one is placed anew in 30 of 100 cases and
    // maximised in the others.
    if (form_.isMaximized()) {
        form_.showNormal();
        return named("window restored to " + placeRestoredWindow());
    }
    if (chance(30))
        return named("restored window put at " + placeRestoredWindow());
    form_.showMaximized();
    PlayedAction action = named("window maximised");
    // Makes the test compare the bench with that of a fresh window.
    action.maximised = true;
    return action;
}

std::string RandomUser::placeRestoredWindow()
{
    const QRect screen = form_.screen()->geometry();
    // The size is drawn first, and the offset from the room left over, so the window lies within
    // the screen: 800 wide on 1280 leaves offsets of 0 to 480. The screen must be at least 200 x
    // 150.
    const QSize size(uniform(200, screen.width()), uniform(150, screen.height()));
    const QPoint offset(uniform(0, screen.width() - size.width()), uniform(0, screen.height() - size.height()));
    // A screen's area need not begin at 0,0, so the offset counts from its corner.
    form_.setGeometry(QRect(screen.topLeft() + offset, size));
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

PlayedAction RandomUser::closeScreenWindow()
{
    if (!form_.Form2->isVisible())
        return named("no screen window to close");
    // Uses the window's own button, so its handler runs as it would for a user.
    form_.Form2->ui.closeBtn->click();
    return named("screen window closed with its button");
}

int RandomUser::answer(QDialog& dialog)
{
    // The dialogs are told apart by address; one that matches none of the three is just closed.
    if (&dialog == form_.DLicht.get())
        clickRadio(form_.DLicht->ui.Lein, form_.DLicht->ui.Ldrei);
    if (&dialog == form_.DAbbildung.get())
        clickRadio(form_.DAbbildung->ui.APfeil, form_.DAbbildung->ui.AFahne);
    if (&dialog == form_.DOptionen.get()) {
        const platform::SpinButton* width = form_.DOptionen->ui.SpinStrDicke;
        // The number of clicks is drawn once, and the direction anew for each click, so the width
        // wanders up and down.
        for (int i = uniform(0, 20); i > 0; --i)
            (chance(50) ? width->upButton() : width->downButton())->click();
        answers_ += ", ray width " + form_.DOptionen->ui.LabelStrDicke->text().toStdString();
    }
    return close(dialog, chance(60));
}

void RandomUser::clickRadio(QAbstractButton* first, QAbstractButton* second)
{
    // May hit the option already chosen, so closing a dialog without a change is played too.
    QAbstractButton* choice = chance(50) ? first : second;
    choice->click();
    answers_ += ", chose" + choice->text().toStdString();
}

// The info box has only its OK button.
int RandomUser::close(QDialog& dialog, bool ok)
{
    // A dialog without a Cancel button is closed with OK even when Cancel was drawn.
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
    auto* button = ok || !cancel ? dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")) : cancel;
    // The second name is tried when the first finds nothing. A new dialog needs a button under one
    // of these names, since the click below relies on it.
    if (!button)
        button = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
    button->click();
    answers_ += ", closed by " + button->text().toStdString();
    // Read after the click, which is what sets the result.
    return dialog.result();
}
