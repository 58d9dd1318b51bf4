/*
 * Builds the table that ties each value field's widgets to its model member, and plays random user
 * actions on the lens window. The constructor hands the table to the FormUser base, whose spin and
 * entry actions playAction mixes with menu, button, scroll and window actions. Dialogs go to
 * answer, which works a few controls in two of them before closing.
 */
#include "ThickLensUser.h"

#include "support/UiAccess.h"

#include "platform/SpeedButton.h"

#include <QMenu>

using testing_support::EntryTextKind;
using testing_support::PlayedAction;
using thicklens::Model;
using thicklens::TForm1;

std::vector<ValueField> valueFields(TForm1& form)
{
    Ui::TForm1& ui = common::UiAccess::of(form);
    const EntryTextKind radius{true, {0.5, 100}};
    // The two closing numbers are the precision and decimals of a spin step's text: with 3 and 1,
    // a source X stepped to -100.5 reads 101,0, rounded to three digits and negated. The entries
    // refer to the form's own widgets, so the list must not outlive the form.
    return {
        {{"Rl", ui.Edit1Rl, ui.SpinButton1Rl, radius}, &Model::Rl, false, EntryRule::Radius, 3, 1},
        {{"Rr", ui.Edit1Rr, ui.SpinButton1Rr, radius}, &Model::Rr, false, EntryRule::Radius, 3, 1},
        {{"Dicke", ui.Edit1Dick, ui.SpinButton1Dick, {false, {0.5, 100}}}, &Model::Dicke, false,
         EntryRule::Thickness, 3, 1},
        {{"nL", ui.Edit1nL, ui.SpinButton1, {false, {1, 2.5}}}, &Model::nL, false, EntryRule::Index, 4, 3},
        {{"source X", ui.EditPX, ui.SpinButtonPX, {false, {1, 5, 100}}}, &Model::PunktX, true,
         EntryRule::SourceDistance, 3, 1},
        {{"source Y", ui.EditPY, ui.SpinButtonPY, {true, {30}}}, &Model::PunktY, false, EntryRule::SourceHeight, 3,
         1},
        {{"aperture X", ui.EditBlendeX, ui.SpinBlendeX, {false, {1, 100}}}, &Model::BlendeX, true,
         EntryRule::ApertureDistance, 3, 1},
        {{"aperture width", ui.EditBlendeY, ui.SpinBlendeY, {false, {20, 30}}}, &Model::BlendeBreite, false,
         EntryRule::ApertureWidth, 3, 1},
    };
}

ThickLensUser::ThickLensUser(TForm1& form, std::uint32_t seed)
    : FormUser(form, seed, valueFields(form))
{
}

PlayedAction ThickLensUser::playAction()
{
    Ui::TForm1& ui = common::UiAccess::of(form());
    // The weights add up to 100, so each reads as a percentage: spin clicks and typed entries
    // together take 58.
    return playOneOf({
        {30, [this] { return spinAField(); }},
        {28, [this] { return enterInAField(); }},
        {16, [this] { return menuCommand(menuItems()); }},
        {5, [this, &ui] { return compress(*ui.zoom1); }},
        {9, [this, &ui] {
             return clickAButton({{ui.uebl, "the left face's flat button"},
                                  {ui.uebr, "the right face's flat button"},
                                  {ui.ButtonPunktquelle, "the point source's button"},
                                  {ui.buttonParallel, "the parallel beam's button"}});
         }},
        {8, [this, &ui] { return scroll(*ui.ScrollBar1); }},
        {4, [this] { return switchWindowState(); }},
    });
}

// Not the commands that leave the program or the bench: quit, print, printer set-up, help.
std::vector<QAction*> ThickLensUser::menuItems() const
{
    const Ui::TForm1& ui = common::UiAccess::of(form());
    return {ui.Neu1,   ui.Hauptebenen1, ui.Werte1, ui.Brechung1, ui.nA1,  ui.nA2,  ui.nA3, ui.nA4,
            ui.MBlende1, ui.Strahldicke1, ui.Pfeile1, ui.ChrAb1,    ui.Koma1, ui.BFW1, ui.Info1};
}

int ThickLensUser::answer(QDialog& dialog)
{
    // Dialogs are told apart by address. A dialog not yet created gives a null pointer, which
    // matches nothing, so the dereferences below are reached just for an existing one.
    if (&dialog == form().DBrechung.get()) {
        clickSometimes(*common::UiAccess::of(*form().DBrechung).Bexakt);
        clickSometimes(*common::UiAccess::of(*form().DBrechung).BHaupt);
    }
    if (&dialog == form().DOptionen.get()) {
        const Ui::TDOptionen& options = common::UiAccess::of(*form().DOptionen);
        clickStepper(*options.SpinStrDichte, 30, *options.LabelStrDichte, "ray count");
        clickStepper(*options.SpinStrDicke, 8, *options.LabelStrDicke, "ray width");
    }
    // Reached for every dialog, including one that matched neither branch.
    return close(dialog, random().chance(60));
}
