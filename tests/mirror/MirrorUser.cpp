/*
 * Drives the mirror window with weighted random actions. The field table built from the form goes
 * to FormUser, which then offers the spin and Enter actions on it; playAction draws one action at
 * a time from these and from the menu, buttons, bars and window state. When a command opens a
 * dialog, answer operates and closes it.
 */
#include "MirrorUser.h"

#include "support/UiAccess.h"

#include <QMenu>
#include <QScrollBar>

using mirror::Model;
using mirror::TForm1;
using testing_support::EntryTextKind;
using testing_support::PlayedAction;

std::vector<ValueField> valueFields(TForm1& form)
{
    Ui::TForm1& ui = common::UiAccess::of(form);
    const EntryTextKind focalLength{true, {0.5, 100}};
    // The first member says whether a sign may be typed. Distances take none because they are
    // shown negated: the model's -12 reads "12,0".
    const EntryTextKind distance{false, {1, 100}};
    // The order matters to callers that go by index: the check after "Neu" compares the start
    // texts with the fields by position.
    return {
        {{"sphere f", ui.Edit1Rl, ui.SpinButton1Rl, focalLength}, &Model::Brennweite, false, EntryRule::FocalLength},
        {{"parabola f", ui.EditP, ui.SpinButton1, focalLength}, &Model::BrennweiteP, false, EntryRule::FocalLength},
        {{"source X", ui.EditPX, ui.SpinButtonPX, distance}, &Model::PunktX, true, EntryRule::Distance},
        {{"source Y", ui.EditPY, ui.SpinButtonPY, {true, {30, 50}}}, &Model::PunktY, false, EntryRule::SourceHeight},
        {{"aperture X", ui.EditBlendeX, ui.SpinBlendeX, distance}, &Model::BlendeX, true, EntryRule::Distance},
        {{"aperture width", ui.EditBlendeY, ui.SpinBlendeY, {false, {0.5, 20}}}, &Model::BlendeBreite, false,
         EntryRule::ApertureWidth},
    };
}

MirrorUser::MirrorUser(TForm1& form, std::uint32_t seed)
    : FormUser(form, seed, valueFields(form))
{
}

PlayedAction MirrorUser::playAction()
{
    Ui::TForm1& ui = common::UiAccess::of(form());
    // The weights add up to 100, so each reads as a percentage; keep the sum when adding an
    // action.
    return playOneOf({
        {30, [this] { return spinAField(); }},
        {28, [this] { return enterInAField(); }},
        {16, [this] { return menuCommand(menuItems()); }},
        {5, [this, &ui] { return compress(*ui.Zoom1); }},
        {8, [this, &ui] {
             return clickAButton({{ui.ButtonPunktquelle, "the point source's button"},
                                  {ui.buttonParallel, "the parallel beam's button"}});
         }},
        {9, [this] { return scrollTheBarInView(); }},
        {4, [this] { return switchWindowState(); }},
    });
}

// The sphere's bar, or the parabola's, whose panel lies in front of the other.
PlayedAction MirrorUser::scrollTheBarInView()
{
    const Ui::TForm1& ui = common::UiAccess::of(form());
    for (QScrollBar* bar : {ui.ScrollBar1, ui.ScrollBar2})
        if (reachable(*bar))
            return scroll(*bar);
    return named("no scroll bar in view");
}

// Not the commands that leave the program or the bench: quit, print, printer set-up, help.
std::vector<QAction*> MirrorUser::menuItems() const
{
    const Ui::TForm1& ui = common::UiAccess::of(form());
    return {ui.Neu1, ui.ss1, ui.para1, ui.MBlende1, ui.Strahldicke1, ui.Pfeile1, ui.Info1};
}

int MirrorUser::answer(QDialog& dialog)
{
    // Just the options dialog has steppers to click first; others are closed straight away.
    if (&dialog == form().DOptionen.get()) {
        const Ui::TDOptionen& options = common::UiAccess::of(*form().DOptionen);
        clickStepper(*options.SpinStrDichte, 60, *options.LabelStrDichte, "ray count");
        clickStepper(*options.SpinStrDicke, 8, *options.LabelStrDicke, "red ray width");
        clickStepper(*options.SpinStrdicke2, 8, *options.LabelStrDicke2, "green ray width");
    }
    // Options may be taken or dropped here, and the check after the command accepts either
    // outcome.
    return close(dialog, random().chance(60));
}
