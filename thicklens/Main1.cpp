/*
 * Runs the thick lens's main window, turning menu items, buttons, fields and presets into changes
 * of one shared model and redrawing the bench from it. Most handlers take the same path: erase
 * what is drawn, change the model and the controls that mirror it, then draw again. The erase
 * comes first because it reads the model's present state. The lens, the rays and the aperture
 * plate are drawn by three units that see this window as their bench. The refraction dialog holds
 * state of its own, which the redraw asks for, so it must exist before anything is drawn.
 */
#include "thicklens/Main1.h"

#include "thicklens/UHilfen.h"

#include "common/ValueEntry.h"

#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/ModalDialog.h"
#include "platform/Numbers.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace thicklens {

namespace {

// A value's start text: fixed (3, 1) of the value shown.
void showStart(QLineEdit* edit, float value)
{
    edit->setText(platform::formatFixed(value, 3, 1));
}

// "&Neu" and the presets write their values in the general format.
void showGeneral(QLineEdit* edit, float value)
{
    edit->setText(platform::formatGeneral(value));
}

// The limit texts of a field's flags, in the order they are tested.
std::vector<common::TemplateForm::FlagText> flags(Model& m, const QString& atMin, const QString& atLimit1,
                                                  const QString& atLimit2)
{
    // Each entry points at its flag because the list is built before the entry code runs; copied
    // values would be those from before the entry.
    return {{&m.EditAtMin, atMin}, {&m.EditAtLimit1, atLimit1}, {&m.EditAtLimit2, atLimit2}};
}

// Passed for a flag that has no limit text in the field concerned.
const QString kNoText;

// The surroundings: vacuum, water, quartz glass, diamond.
constexpr float kUmgebung[] = {1.0f, 1.333f, 1.458f, 2.417f};

} // namespace

// The lens's left vertex stands at 3/8 of the width.
TForm1::TForm1(QScreen* screen)
    : common::BundleForm(std::make_unique<Model>(), kViewCentre)
    , LensBench(static_cast<Model&>(frameModel()))
{
    // The screen that comes back replaces the argument, and makeForms places the other forms on
    // it.
    screen = setUpForm(ui, screen);
    bindTemplateControls(ui.Image1, ui.Image2, ui.FormCanvas, ui.zoom1);
    bindEvents();
    // Start values and drawing units come before the other forms, so nothing in FormCreate may use
    // DOptionen or DBrechung, nor redraw: HauptebenenShown would reach for a dialog not yet made.
    FormCreate();
    makeForms(screen);
}

// The forms after the main window, on its screen.
void TForm1::makeForms(QScreen* screen)
{
    DOptionen = common::OnFirstUse([this, screen] { return std::make_unique<TDOptionen>(*this, screen); });
    // Made at once, unlike its neighbours, since each redraw reads its check boxes through
    // HauptebenenShown.
    DBrechung = std::make_unique<TDBrechung>(*this, screen);
    Info = common::OnFirstUse([this, screen] {
        return std::make_unique<common::TInfo>(QStringLiteral("Lumarin (Zaviv Ivozez)"), this, screen);
    });
    // The two dialogs are handed over as lambdas, so neither is dereferenced while the commands
    // are being bound.
    bindTemplateCommands({ui.Drucken1, ui.Druckereinrichten1, ui.Beenden1, ui.Strahldicke1, ui.Inhalt1, ui.Info1},
                         [this]() -> QDialog& { return *DOptionen; }, [this]() -> QDialog& { return *Info; }, 1);
}

void TForm1::bindEvents()
{
    bindTemplatePanels(ui.PanelL, ui.PanelBlende, {ui.Panel1, ui.PanelL});
    bindBundleControls(this, ui);
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ui.uebl, &QAbstractButton::clicked, this, [this] { ueblClick(); });
    connect(ui.uebr, &QAbstractButton::clicked, this, [this] { uebrClick(); });
    bindMenus();
    bindValueFields();
    bindFieldTexts();
}

void TForm1::bindMenus()
{
    using platform::menu::onClick;
    onClick(ui.Neu1, [this](QAction*) { Button1Click(); });
    onClick(ui.Hauptebenen1, [this](QAction*) { Hauptebenen1Click(); });
    onClick(ui.Werte1, [this](QAction*) { Werte1Click(); });
    onClick(ui.Brechung1, [this](QAction*) { Brechung1Click(); });
    // The four surroundings share one handler, which tells them apart by the sender.
    for (QAction* item : {ui.nA1, ui.nA2, ui.nA3, ui.nA4})
        onClick(item, [this](QAction* sender) { nA1Click(sender); });
    onClick(ui.MBlende1, [this](QAction*) { ButtonBlendeClick(); });
    onClick(ui.zoom1->menuAction(), [this](QAction*) { zoom1Click(); });
    onClick(ui.Pfeile1, [this](QAction*) { Pfeile1Click(); });
    onClick(ui.ChrAb1, [this](QAction*) { ChrAb1Click(); });
    onClick(ui.Koma1, [this](QAction*) { Koma1Click(); });
    onClick(ui.BFW1, [this](QAction*) { BFW1Click(); });
}

void TForm1::bindValueFields()
{
    // In the spin rows the down handler stands before the up handler; swapped, the arrows would
    // step the wrong way.
    bindFields<TForm1>(this,
        {
            {ui.Edit1Rl, &TForm1::Edit1RlKeyPress},
            {ui.Edit1Rr, &TForm1::Edit1RrKeyPress},
            {ui.Edit1Dick, &TForm1::Edit1DickKeyPress},
            {ui.Edit1nL, &TForm1::Edit1nLKeyPress},
        },
        {
            {ui.SpinButton1Rl, &TForm1::SpinButton1RlDownClick, &TForm1::SpinButton1RlUpClick},
            {ui.SpinButton1Rr, &TForm1::SpinButton1RrDownClick, &TForm1::SpinButton1RrUpClick},
            {ui.SpinButton1Dick, &TForm1::SpinButton1DickDownClick, &TForm1::SpinButton1DickUpClick},
            {ui.SpinButton1, &TForm1::SpinButton1DownClick, &TForm1::SpinButton1UpClick},
        });
}

void TForm1::bindFieldTexts()
{
    const Model& m = model;
    // Capturing the reference m by reference binds the lambdas to the model itself, not to the
    // local name, so they stay valid after this method returns for as long as the model lives.
    bindFieldFormats({
        {ui.Edit1Rl, [&m] { return m.Rl; }, 3, 1},
        {ui.Edit1Rr, [&m] { return m.Rr; }, 3, 1},
        {ui.Edit1Dick, [&m] { return m.Dicke; }, 3, 1},
        {ui.Edit1nL, [&m] { return m.nL; }, 4, 3},
    });
}

// Fills model and fields with the start values, then makes the drawing units. EraseAll and
// RedrawAll use these units without a test, so neither may run earlier.
void TForm1::FormCreate()
{
    Model& m = model;
    platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
    setWindowState(Qt::WindowMaximized);
    m.LinseX = 0;
    setStartLensAndSource(showStart);
    m.setStartAperture();
    // The field shows a distance to the left as a positive number while the model keeps the x
    // itself: -6 in the model reads 6,0.
    showStart(ui.EditBlendeX, -m.BlendeX);
    showStart(ui.EditBlendeY, m.BlendeBreite);
    m.setStartRays();
    Linse = std::make_unique<Tlinse>(*this);
    Pfeil = std::make_unique<TPfeil>(*this);
    Blende = std::make_unique<common::TBlende>(*this);
}

// Shared by the program start and "&Neu", which differ only in the number format passed as show.
// The index of the glass ignores show and has one decimal in both cases.
void TForm1::setStartLensAndSource(void (*show)(QLineEdit*, float))
{
    Model& m = model;
    m.setStartLens();
    m.setStartSource(2);
    show(ui.Edit1Rl, m.Rl);
    show(ui.Edit1Rr, m.Rr);
    show(ui.Edit1Dick, m.Dicke);
    showStart(ui.Edit1nL, m.nL);
    show(ui.EditPY, m.PunktY);
    show(ui.EditPX, -m.PunktX);
}

// Resets values and controls but neither the flat faces nor BlendeOn; Button1Click clears those
// first. It needs DOptionen, so FormCreate cannot use it.
void TForm1::setNeuValues()
{
    Model& m = model;
    setStartLensAndSource(showGeneral);
    ui.PanelBlende->setVisible(false);
    m.setStartRays();
    // Follows setStartRays, so that the dialog is refreshed from the new ray settings.
    DOptionen->showChoices();
    for (QAction* item : {ui.nA1, ui.nA2, ui.nA3, ui.nA4})
        platform::menu::setChecked(item, false);
    // The index and the check mark are two separate records and have to be set together.
    m.nA = 1.0f;
    platform::menu::setChecked(ui.nA1, true);
}

// Writes the count to both fields of the model so that they agree, and only then refreshes the
// options dialog.
void TForm1::setRayCount(std::int16_t count)
{
    model.Strahldichte = count;
    model.StrahldichteWahl = count;
    DOptionen->showChoices();
}

void TForm1::Button1Click()
{
    // Has to precede the resets: EraseAll tests BlendeOn, and with the flag already cleared the
    // plate would stay on the bench.
    EraseAll();
    // setDown emits no clicked signal, so ueblClick and uebrClick do not run and the model's flags
    // are cleared by hand below.
    ui.uebl->setDown(false);
    ui.uebr->setDown(false);
    model.PlanLinks = false;
    model.PlanRechts = false;
    model.BlendeOn = false;
    for (QAction* item : {ui.MBlende1, ui.ChrAb1, ui.Koma1, ui.BFW1})
        platform::menu::setChecked(item, false);
    setNeuValues();
    enableFaces();
    RedrawAll();
}

// What a preset sets; what it keeps is left empty.
struct TForm1::Preset {
    // The presets fill this struct by position, so a field added or moved here means changing all
    // three of them.
    QAction* item;
    bool PlanRechts;
    float Rl;
    // Empty for a flat right face, whose radius field keeps its earlier value.
    std::optional<float> Rr;
    float Dicke;
    float nL;
    float PunktY;
    // An x as the model keeps it, negative on the left; the field shows it with the sign turned.
    std::optional<float> PunktX;
    std::int16_t Strahldichte;
    bool Punktquelle;
    bool BlendeOn;
    std::optional<float> BlendeX;
    std::optional<float> BlendeBreite;
};

// A symmetrical lens under a parallel beam. With the left vertex at 0 the centres lie at 10 and
// -6, so the faces cut at x = 2 and the sharp edge is √(100 − 64) = 6 high. The beam takes its
// slope from the source height, here 0; the source's x is kept.
void TForm1::ChrAb1Click()
{
    choosePreset({ui.ChrAb1, false, 10, -10, 4, 1.5f, 0, {}, 25, false, false, {}, {}});
}

// A flat right face at x = 4 behind a left radius of 11. At height 9 the curved face would already
// lie at about 4.68, beyond the flat one, so the rim drops to √(121 − 49), about 8.49.
void TForm1::Koma1Click()
{
    choosePreset({ui.Koma1, true, 11, {}, 4, 2.0f, 8.5f, -16, 17, true, true, -6, 13});
}

// Unequal convex faces with centres at 15 and -6: they cut at x = 28/42, about 0.67, in an edge
// about 4.42 high. The source, at height 5, stands a little above that edge.
void TForm1::BFW1Click()
{
    choosePreset({ui.BFW1, false, 15, -8, 2, 1.7f, 5, -14, 7, true, true, -1, 3});
}

// A preset chosen again ends it with the "&Neu" values. The light is chosen by pressing its
// source button, whose handler erases the bundle and redraws.
void TForm1::choosePreset(const Preset& p)
{
    // Button1Click clears the marks of all three presets and redraws, so nothing is left to do
    // when the preset was switched off.
    if (!platform::menu::toggleChecked(p.item)) {
        Button1Click();
        return;
    }
    for (QAction* item : {ui.ChrAb1, ui.Koma1, ui.BFW1})
        if (item != p.item)
            platform::menu::setChecked(item, false);
    Model& m = model;
    // Still sees the old BlendeOn, so a plate from the previous state is erased even when the
    // preset has none.
    EraseAll();
    ui.uebl->setDown(false);
    m.PlanLinks = false;
    ui.uebr->setDown(p.PlanRechts);
    m.PlanRechts = p.PlanRechts;
    // Reads the two flags just set; called earlier it would enable the fields for the previous
    // lens.
    enableFaces();
    m.BlendeOn = p.BlendeOn;
    platform::menu::setChecked(ui.MBlende1, p.BlendeOn);
    // The surroundings are not part of a preset: nA and its check mark stay as chosen.
    m.Rl = p.Rl;
    showGeneral(ui.Edit1Rl, m.Rl);
    if (p.Rr) {
        m.Rr = *p.Rr;
        showGeneral(ui.Edit1Rr, m.Rr);
    }
    m.Dicke = p.Dicke;
    showGeneral(ui.Edit1Dick, m.Dicke);
    m.nL = p.nL;
    showStart(ui.Edit1nL, m.nL);
    m.PunktY = p.PunktY;
    showGeneral(ui.EditPY, m.PunktY);
    if (p.PunktX) {
        m.PunktX = *p.PunktX;
        showGeneral(ui.EditPX, -m.PunktX);
    }
    setRayCount(p.Strahldichte);
    if (p.BlendeX) {
        m.BlendeX = *p.BlendeX;
        showStart(ui.EditBlendeX, -m.BlendeX);
    }
    if (p.BlendeBreite) {
        m.BlendeBreite = *p.BlendeBreite;
        showStart(ui.EditBlendeY, m.BlendeBreite);
    }
    (p.Punktquelle ? ui.ButtonPunktquelle : ui.buttonParallel)->setDown(true);
    // setDown above only changes how the button looks, so its click handler is called directly.
    p.Punktquelle ? ButtonPunktquelleClick() : buttonParallelClick();
    ui.PanelBlende->setVisible(p.BlendeOn);
    if (p.item == ui.ChrAb1)
        RedrawAll();
}

// The erase runs before the flag changes, while the model still describes the lens on the bench.
void TForm1::ueblClick()
{
    EraseAll();
    model.PlanLinks = ui.uebl->isDown();
    faceSwitched();
}

void TForm1::uebrClick()
{
    EraseAll();
    model.PlanRechts = ui.uebr->isDown();
    faceSwitched();
}

// Common end of both face buttons; expects the flag to be set and the old drawing erased. With two
// flat faces it switches off everything that rests on principal planes. These marks do not come
// back when a face is curved again; enableFaces only makes the items usable.
void TForm1::faceSwitched()
{
    enableFaces();
    if (model.PlanLinks && model.PlanRechts) {
        for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1})
            platform::menu::setChecked(item, false);
        // HauptebenenShown is true while this box is checked, whatever the menu mark says, so
        // clearing the mark alone would leave the planes on the bench.
        DBrechung->setBHauptChecked(false);
        ui.Panel4->setVisible(false);
    }
    RedrawAll();
}

// Derives the enabled states from the two flat flags alone, so it can be repeated at will but must
// follow any change of them. One flat face locks only its own radius; the four items are locked
// only when both are flat.
void TForm1::enableFaces()
{
    const Model& m = model;
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Edit1Rl, ui.SpinButton1Rl})
        w->setEnabled(!m.PlanLinks);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Edit1Rr, ui.SpinButton1Rr})
        w->setEnabled(!m.PlanRechts);
    const bool curved = !(m.PlanLinks && m.PlanRechts);
    for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1, ui.Brechung1})
        item->setEnabled(curved);
}

// The planes cannot be switched off while the construction at them is shown.
void TForm1::Hauptebenen1Click()
{
    const bool on = BHauptChecked() ? true : !platform::menu::isChecked(ui.Hauptebenen1);
    platform::menu::setChecked(ui.Hauptebenen1, on);
    // Before the first paint the choice is kept in the check mark alone; a later redraw picks it
    // up from there.
    if (!model.MainPainted)
        return;
    if (!on) {
        Linse->EraseHauptebenen();
        Linse->EraseBrennpunkte();
    }
    // Needed after erasing too, because the erased planes and points may have crossed the lens or
    // the rays.
    RedrawAll();
}

// Before the first paint the item does nothing, not even its check mark.
void TForm1::Werte1Click()
{
    if (!model.MainPainted)
        return;
    const bool on = platform::menu::toggleChecked(ui.Werte1);
    ui.Panel4->setVisible(on);
    if (on) {
        // ShowWerte comes second, so that the labels are written from planes computed for the
        // present lens.
        Linse->ComputeHauptebenen();
        Linse->ShowWerte();
    }
}

// Cancelled, the dialog puts its check boxes back as they were, so that the rays on the bench
// stay those the boxes say.
void TForm1::Brechung1Click()
{
    // Both boxes are remembered before the dialog opens, since they change while it is open.
    model.PrevExakt = DBrechung->BexaktChecked();
    model.PrevHaupt = DBrechung->BHauptChecked();
    if (platform::ShowModal(*DBrechung) == QDialog::Accepted)
        return;
    DBrechung->setBexaktChecked(model.PrevExakt);
    DBrechung->setBHauptChecked(model.PrevHaupt);
}

void TForm1::nA1Click(QAction* Sender)
{
    // The order has to match kUmgebung, because the position found here picks the index: nA3 is at
    // position 2 and gives 1.458.
    QAction* const items[] = {ui.nA1, ui.nA2, ui.nA3, ui.nA4};
    EraseAll();
    // Erased separately, as EraseAll leaves the axis standing.
    EraseAxis();
    for (QAction* item : items)
        platform::menu::setChecked(item, false);
    const auto chosen = std::find(std::begin(items), std::end(items), Sender);
    // An action outside the list leaves nA as it was, with no item checked.
    if (chosen != std::end(items)) {
        model.nA = kUmgebung[chosen - std::begin(items)];
        platform::menu::setChecked(Sender, true);
    }
    RedrawAll();
}

// Switched off, the plate goes with the bundle drawn through it, and its fields start again
// at 6,0 and 6,0.
void TForm1::ButtonBlendeClick()
{
    Model& m = model;
    if (platform::menu::toggleChecked(ui.MBlende1)) {
        // BlendeOn is still false here, so EraseAll skips the plate, which is not drawn yet.
        EraseAll();
        m.BlendeOn = true;
        ui.PanelBlende->setVisible(true);
        RedrawAll();
        return;
    }
    // Rays and plate go while the model still holds the old position and opening; the reset
    // follows below.
    Pfeil->EraseStrahlen();
    Blende->Erase();
    m.BlendeOn = false;
    ui.PanelBlende->setVisible(false);
    m.BlendeX = -6;
    showStart(ui.EditBlendeX, -m.BlendeX);
    m.BlendeBreite = 6;
    showStart(ui.EditBlendeY, m.BlendeBreite);
    RedrawAll();
}

// Switched on, the dimensioning brings the principal planes with it.
void TForm1::Pfeile1Click()
{
    const bool on = platform::menu::toggleChecked(ui.Pfeile1);
    if (on)
        platform::menu::setChecked(ui.Hauptebenen1, true);
    // The marks are already set at this point, so a choice made before the first paint takes
    // effect with a later redraw.
    if (!model.MainPainted)
        return;
    if (!on)
        Linse->EraseBemassung();
    RedrawAll();
}

// Setting MainPainted opens the way for the handlers that test it: planes, values, dimensioning
// and the rays of PfeilButton1Click.
void TForm1::LinseButton1Click()
{
    model.MainPainted = true;
    Linse->Draw();
    DrawAxis();
    ui.Panel1->setVisible(true);
}

void TForm1::BitBtn1Click()
{
    ui.Panel1->setVisible(false);
}

void TForm1::PfeilButton1Click()
{
    if (!model.MainPainted)
        return;
    ui.PanelL->setVisible(true);
    Pfeil->DrawStrahlen();
}

void TForm1::ButtonLClick()
{
    model.PunktX = 1;
    showGeneral(ui.EditPX, model.PunktX);
    model.PunktY = 2;
    showGeneral(ui.EditPY, model.PunktY);
    ui.PanelL->setVisible(false);
    Pfeil->EraseStrahlen();
    Linse->Draw();
}

// A radius may have either sign, so there is a text for each end of the range besides the one for
// the smallest size.
void TForm1::Edit1RlKeyPress(char& Key)
{
    keyPress(ui.Edit1Rl, Key, [this](const QString& text) { EditEnterSigned(*this, model.Rl, text, 0); },
             flags(model, QStringLiteral("0,5"), QStringLiteral("100"), QStringLiteral("-100")));
}

void TForm1::Edit1RrKeyPress(char& Key)
{
    keyPress(ui.Edit1Rr, Key, [this](const QString& text) { EditEnterSigned(*this, model.Rr, text, 0); },
             flags(model, QStringLiteral("0,5"), QStringLiteral("100"), QStringLiteral("-100")));
}

// From 0,5 a plain step down would give 0, and a face with radius 0 has no shape: its centre would
// fall on its vertex. The step therefore passes over that value, as it does for the right radius.
void TForm1::SpinButton1RlDownClick()
{
    stepSkippingZero(model.Rl, ui.Edit1Rl, -0.5f);
}

void TForm1::SpinButton1RlUpClick()
{
    stepSkippingZero(model.Rl, ui.Edit1Rl, 0.5f);
}

void TForm1::SpinButton1RrDownClick()
{
    stepSkippingZero(model.Rr, ui.Edit1Rr, -0.5f);
}

void TForm1::SpinButton1RrUpClick()
{
    stepSkippingZero(model.Rr, ui.Edit1Rr, 0.5f);
}

// A thickness has no negative side, so the second limit stays without a text.
void TForm1::Edit1DickKeyPress(char& Key)
{
    keyPress(ui.Edit1Dick, Key, [this](const QString& text) { EditEnterPositive(*this, model.Dicke, text, 0); },
             flags(model, QStringLiteral("0,5"), QStringLiteral("100"), kNoText));
}

// Stops at 0,5 and does not skip a short last step: 0,8 becomes 0,5.
void TForm1::SpinButton1DickDownClick()
{
    spinClick(model.Dicke, ui.Edit1Dick, [](float& d) { d = std::max(d - 0.5f, 0.5f); });
}

// Holds both ends of the range, so 99,8 becomes 100 and not 100,3.
void TForm1::SpinButton1DickUpClick()
{
    spinClick(model.Dicke, ui.Edit1Dick, [](float& d) { d = std::min(std::max(d + 0.5f, 0.5f), 100.0f); });
}

void TForm1::Edit1nLKeyPress(char& Key)
{
    keyPress(ui.Edit1nL, Key, [this](const QString& text) { EditEnterPositive(*this, model.nL, text, 1); },
             flags(model, kNoText, QStringLiteral("1,000"), QStringLiteral("2,500")));
}

// The index stays between 1 and 2,5 in both directions: 1,02 steps down to 1, and 2,48 steps up to
// 2,5.
void TForm1::SpinButton1DownClick()
{
    spinClick(model.nL, ui.Edit1nL, [](float& n) { n = std::max(n - 0.05f, 1.0f); });
}

void TForm1::SpinButton1UpClick()
{
    spinClick(model.nL, ui.Edit1nL, [](float& n) { n = std::min(n + 0.05f, 2.5f); });
}

void TForm1::EditPXKeyPress(char& Key)
{
    keyPress(ui.EditPX, Key, [this](const QString& text) { EditEnterDistance(*this, model.PunktX, text, 1); },
             flags(model, QStringLiteral("1,0"), QStringLiteral("100"), kNoText));
}

// The test holds while the left face is concave and the source stands right of
// -(right vertex) - 0,5, the vertex read from the lens's values as drawn. A source outside the
// sphere, where no half height exists, is outside too.
bool TForm1::outsideConcaveFace(bool stepAlongX) const
{
    // Example with Rl = -10, thickness 4 and the source at x = -2: for a step along x, across is 8
    // and the half height is 6, which less 0,5 leaves 5,5. A source at height 5 is inside, one at
    // 5,5 already outside.
    const Model& m = model;
    if (!(m.Rl < 0 && m.PunktX > -(m.LinseX + m.Dicke) - 0.5f))
        return false;
    const double Rl = m.Rl;
    // Rl serves as the x of the sphere's centre, which holds because the left vertex is at 0.
    const double across = stepAlongX ? m.PunktX - Rl : m.PunktY;
    const double squared = Rl * Rl - across * across;
    // Returns before the root, which would be NaN for a negative value.
    if (squared < 0)
        return true;
    const double h = std::sqrt(squared) - 0.5;
    // A step along x is checked against the sphere's half height at that x, a step in height
    // against its half width at that height; reaching the limit exactly counts as outside.
    return stepAlongX ? !(std::fabs(m.PunktY) < h) : !(std::fabs(m.PunktX - Rl) < h);
}

// Down lowers the distance shown, so the x in the model grows: -14 becomes -13,5 and the field
// goes from 14 to 13,5. Only this direction approaches the lens and needs the test for the concave
// face.
void TForm1::SpinButtonPXDownClick()
{
    spinClick(model.PunktX, ui.EditPX, [](float& x) { x += 0.5f; }, [this] { return outsideConcaveFace(true); },
              [](float& x) { x = common::SnappedTo(x, 1, -1); });
}

void TForm1::SpinButtonPXUpClick()
{
    spinClick(model.PunktX, ui.EditPX, [](float& x) { x -= 0.5f; });
}

void TForm1::EditPYKeyPress(char& Key)
{
    keyPress(ui.EditPY, Key, [this](const QString& text) { EditEnterSigned(*this, model.PunktY, text, 1); },
             flags(model, kNoText, QStringLiteral("30"), QStringLiteral("-30")));
}

// Both directions share the range and the test, since a step up or down can bring the source to a
// concave face. From 29,8 a step up ends at 30.
void TForm1::stepSourceY(float step)
{
    spinClick(model.PunktY, ui.EditPY, [step](float& y) { y = std::clamp(y + step, -30.0f, 30.0f); },
              [this] { return outsideConcaveFace(false); }, [](float& y) { y = common::SnappedTo(y, 0.1f, 0); });
}

void TForm1::SpinButtonPYDownClick()
{
    stepSourceY(-0.5f);
}

void TForm1::SpinButtonPYUpClick()
{
    stepSourceY(0.5f);
}

void TForm1::EditBlendeXKeyPress(char& Key)
{
    keyPress(ui.EditBlendeX, Key, [this](const QString& text) { EditEnterDistance(*this, model.BlendeX, text, 0); },
             flags(model, QStringLiteral("1,0"), QStringLiteral("100"), kNoText));
}

// The plate is erased and drawn again around the step.
void TForm1::stepBlendeX(float step)
{
    spinClick(model.BlendeX, ui.EditBlendeX, [this, step](float& x) {
        // Must run before x changes, so that the plate is erased where it was drawn.
        BlendeErase();
        x = common::SnappedTo(x + step, 0.01f, 0);
        BlendeDraw();
    });
}

// Towards the lens only while the plate stands more than 0,5 left of it.
void TForm1::SpinBlendeXDownClick()
{
    // With the vertex at 0, a plate at -1 still moves to -0,5 and then stays there.
    if (model.BlendeX < model.LinseX - 0.5f)
        stepBlendeX(0.5f);
}

void TForm1::SpinBlendeXUpClick()
{
    stepBlendeX(-0.5f);
}

void TForm1::EditBlendeYKeyPress(char& Key)
{
    keyPress(ui.EditBlendeY, Key, [this](const QString& text) { EditEnterPositive(*this, model.BlendeBreite, text, 2); },
             flags(model, kNoText, QStringLiteral("30"), QStringLiteral("-30")));
}

bool TForm1::HauptebenenShown() const
{
    // The dialog's box counts as well as the menu mark, because the construction needs the planes
    // even when the item is unchecked.
    return BHauptChecked() || platform::menu::isChecked(ui.Hauptebenen1);
}

bool TForm1::Werte1Checked() const
{
    return platform::menu::isChecked(ui.Werte1);
}

bool TForm1::Pfeile1Checked() const
{
    return platform::menu::isChecked(ui.Pfeile1);
}

bool TForm1::BexaktChecked() const
{
    return DBrechung->BexaktChecked();
}

bool TForm1::BHauptChecked() const
{
    return DBrechung->BHauptChecked();
}

QLabel* TForm1::LabelsFl() const
{
    return ui.LabelsFl;
}

QLabel* TForm1::Labelf() const
{
    return ui.Labelf;
}

QLabel* TForm1::LabelsF_() const
{
    return ui.LabelsF_;
}

QLabel* TForm1::Labelf_() const
{
    return ui.Labelf_;
}

QLabel* TForm1::LabelsH() const
{
    return ui.LabelsH;
}

QLabel* TForm1::LabelsH_() const
{
    return ui.LabelsH_;
}

void TForm1::CheckHauptebenen1()
{
    // Sets the mark only; whoever calls this has to redraw for the planes to appear.
    platform::menu::setChecked(ui.Hauptebenen1, true);
}

// The axis is not erased: the redraw draws it again over any white ray that crossed it.
void TForm1::EraseAll()
{
    // Call this before changing anything in the model that decides what is on the bench, and
    // follow it with RedrawAll.
    Linse->Erase();
    Pfeil->EraseStrahlen();
    if (model.BlendeOn)
        Blende->Erase();
}

// In every window state. Planes and focal points are drawn once more over the rays.
void TForm1::RedrawAll()
{
    // The order decides what covers what: rays over the lens, planes and focal points over the
    // rays, then the plate, and the axis after them.
    Linse->Draw();
    Pfeil->DrawStrahlen();
    if (HauptebenenShown()) {
        Linse->DrawHauptebenen();
        Linse->DrawBrennpunkte();
    }
    if (model.BlendeOn)
        Blende->Draw();
    DrawAxis();
    DrawImage2Line();
}

// The axis has no scale: scrolling leaves it as it is.
void TForm1::EraseStrahlen()
{
    Pfeil->EraseStrahlen();
}

void TForm1::ScrollBar1Change()
{
    // Erases at the old offset; with the new one already set, the drawing would be looked for in
    // the wrong place.
    EraseAll();
    // The sign turns, so a bar value of 30 gives an offset of -30. The bar's range has to fit into
    // 16 bits.
    model.ScrollOffset = std::int16_t(-ui.ScrollBar1->value());
    RedrawAll();
}

} // namespace thicklens
