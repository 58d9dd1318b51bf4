/*
 * Plays a random user on the thin-lens form. A table ties the controls of each value field to the
 * model member behind it, with functions for the number shown, the number stored and the rule in
 * force; the base class receives it at construction. After that playAction draws one weighted
 * action per call, and answer deals with the dialog handed to it.
 */
#include "ThinLensUser.h"

#include <QMenu>

#include <cmath>

using testing_support::PlayedAction;
using thinlens::Model;
using thinlens::TForm1;

namespace {

// Wraps a fixed rule as a function of the model, the form the table asks for because the focal
// length's rule changes with the object kind.
std::function<EntryRule(const Model&)> always(EntryRule rule)
{
    return [rule](const Model&) { return rule; };
}

double same(const Model&, double number)
{
    return number;
}

double negated(const Model&, double number)
{
    return -number;
}

} // namespace

// Flag g and flag x share FahneX, the second counted from the focal point. With f = 5 and FahneX =
// -8, flag x shows 8 - 5 = 3, and an entered 3 gives -3 - 5 = -8 again. The rows point to the
// form's controls, so the form must outlive them.
std::vector<ValueField> valueFields(TForm1& form)
{
    Ui::TForm1& ui = common::UiAccess::of(form);
    const testing_support::EntryTextKind signedTexts{true, {}};
    const testing_support::EntryTextKind unsignedTexts{false, {}};
    return {
        {{"f", ui.EditBrennweite, ui.SpinBrennweite, signedTexts}, &Model::Brennweite,
         [](const Model& m) { return double(m.Brennweite); }, same, 2,
         [](const Model& m) { return m.ObjFahne ? EntryRule::Flag : EntryRule::Signed; }},
        {{"g", ui.EditPX, ui.SpinButtonPX, unsignedTexts}, &Model::PfeilX,
         [](const Model& m) { return -double(m.PfeilX); }, negated, 2, always(EntryRule::Distance)},
        {{"G", ui.EditPY, ui.SpinButtonPY, signedTexts}, &Model::PfeilY,
         [](const Model& m) { return double(m.PfeilY); }, same, 2, always(EntryRule::Signed)},
        {{"flag extent", ui.editFX1, ui.SpinFX1, signedTexts}, &Model::FahneDX,
         [](const Model& m) { return -double(m.FahneDX); }, negated, 2, always(EntryRule::Flag)},
        {{"flag height", ui.EditFY, ui.SpinFY, signedTexts}, &Model::FahneY,
         [](const Model& m) { return double(m.FahneY); }, same, 2, always(EntryRule::Signed)},
        {{"flag g", ui.EditFX, ui.SpinFX, unsignedTexts}, &Model::FahneX,
         [](const Model& m) { return -double(m.FahneX); }, negated, 2, always(EntryRule::Flag)},
        {{"flag x", ui.Editfx3, ui.SpinFX3, signedTexts}, &Model::FahneX,
         [](const Model& m) { return -double(m.FahneX) - m.Brennweite; },
         [](const Model& m, double number) { return -number - m.Brennweite; }, 2, always(EntryRule::Flag)},
        {{"aperture X", ui.EditBlendeX, ui.SpinBlendeX, unsignedTexts}, &Model::BlendeX,
         [](const Model& m) { return std::fabs(double(m.BlendeX)); }, negated, 1, always(EntryRule::Distance)},
        {{"aperture width", ui.EditBlendeY, ui.SpinBlendeY, unsignedTexts}, &Model::BlendeBreite,
         [](const Model& m) { return double(m.BlendeBreite); }, negated, 1, always(EntryRule::Width)},
    };
}

ThinLensUser::ThinLensUser(TForm1& form, std::uint32_t seed)
    : FormUser(form, seed, valueFields(form))
{
}

// The weights add up to 100, so each reads as a percentage; the value fields get 65.
PlayedAction ThinLensUser::playAction()
{
    Ui::TForm1& ui = common::UiAccess::of(form());
    return playOneOf({
        {35, [this] { return spinAField(); }},
        {30, [this] { return enterInAField(); }},
        {12, [this] { return menuCommand(menuItems()); }},
        {8, [this, &ui] { return compress(*ui.Zoom1); }},
        {9, [this, &ui] { return scroll(*ui.ScrollBar1); }},
        {3, [this] { return switchWindowState(); }},
        {3, [this] { return closeScreenWindow(); }},
    });
}

std::vector<QAction*> ThinLensUser::menuItems() const
{
    const Ui::TForm1& ui = common::UiAccess::of(form());
    return {ui.Neu1,  ui.MLicht1,  ui.Abbildungsgegenstand1, ui.MenuBlende1, ui.Strahldicke1, ui.Gau1,
            ui.Newton1, ui.MenuSchirm1, ui.Fenster1, ui.ChrAb1, ui.Info1};
}

// With the window hidden the action is still named, but nothing is clicked. The button, unlike the
// title bar, also clears SchirmFensterOn.
PlayedAction ThinLensUser::closeScreenWindow()
{
    if (!form().Form2->isVisible())
        return named("no screen window to close");
    common::UiAccess::of(*form().Form2).closeBtn->click();
    return named("screen window closed with its button");
}

// Tells the dialogs apart by address, so at most one branch applies, and a dialog of another kind
// is just closed. The choice is made before the closing.
int ThinLensUser::answer(QDialog& dialog)
{
    if (&dialog == form().DLicht.get())
        clickOneOf({common::UiAccess::of(*form().DLicht).Lein, common::UiAccess::of(*form().DLicht).Ldrei});
    if (&dialog == form().DAbbildung.get())
        clickOneOf({common::UiAccess::of(*form().DAbbildung).APfeil, common::UiAccess::of(*form().DAbbildung).AFahne});
    if (&dialog == form().DOptionen.get())
        clickStepper(*common::UiAccess::of(*form().DOptionen).SpinStrDicke, 20, *common::UiAccess::of(*form().DOptionen).LabelStrDicke, "ray width");
    return close(dialog, random().chance(60));
}
