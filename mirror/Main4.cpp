/*
 * Runs the mirror bench: it wires the controls to handlers, makes the drawing units and keeps
 * model, fields and picture in step. Handlers such as ScrollBar1Change, showKind and Neu1Click
 * change the model between EraseAll, which takes the old picture away, and RedrawAll, which paints
 * the new one. Both reach the sphere or the parabola through shownMirror, which follows ParabolOn,
 * and both include the aperture plate only while BlendeOn is set. Construction binds the controls
 * first, then FormCreate writes the start values and makes the units, and the dialogs wait for
 * their first use.
 */
#include "mirror/Main4.h"

#include "mirror/UHilfen.h"

#include "common/ValueEntry.h"
#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/Numbers.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace mirror {

namespace {

// Every field shows its value in fixed (3, 1).
void showValue(QLineEdit* edit, float value)
{
    edit->setText(platform::formatFixed(value, 3, 1));
}

std::vector<common::TemplateForm::FlagText> signedFlags(Model& m, const QString& atMin, const QString& most)
{
    // The limit text is given once and its negative is derived: with "30", EditAtLimit1 stands for
    // 30 and EditAtLimit2 for -30.
    return {{&m.EditAtMin, atMin}, {&m.EditAtLimit1, most}, {&m.EditAtLimit2, QLatin1Char('-') + most}};
}

std::vector<common::TemplateForm::FlagText> distanceFlags(Model& m)
{
    return {{&m.EditAtMaxMagnitude, QStringLiteral("100")}, {&m.EditAtMin, QStringLiteral("1,0")}};
}

} // namespace

// The view is centred on the vertex; the start offset shows -30 … 10.
TForm1::TForm1(QScreen* screen)
    : common::BundleForm(std::make_unique<Model>(), 0)
    , MirrorBench(static_cast<Model&>(frameModel()))
{
    // The screen returned here, not the argument, which may be null, is the one makeForms hands to
    // the dialogs.
    screen = setUpForm(ui, screen);
    bindTemplateControls(ui.Image1, ui.Image2, ui.FormCanvas, ui.Zoom1);
    bindEvents();
    FormCreate();
    makeForms(screen);
}

// The forms after the main window, on its screen. The info box has no scaler.
void TForm1::makeForms(QScreen* screen)
{
    // The factory runs after makeForms has returned, so it holds the screen pointer by value; a
    // reference to the parameter would dangle by then.
    DOptionen = common::OnFirstUse([this, screen] { return std::make_unique<TDOptionen>(*this, screen); });
    info = common::OnFirstUse([this, screen] {
        return std::make_unique<common::TInfo>(QStringLiteral("Lumarin (Daduzed)"), this, screen,
                                               common::InfoLook{false, 38});
    });
    bindTemplateCommands({ui.Drucken1, ui.Druckereinrichten1, ui.Beenden1, ui.Strahldicke1, ui.Inhalt1, ui.Info1},
                         [this]() -> QDialog& { return *DOptionen; }, [this]() -> QDialog& { return *info; }, 0);
}

void TForm1::bindEvents()
{
    bindTemplatePanels(ui.PanelL, ui.PanelBlende, {ui.Panel1, ui.Panel3, ui.PanelL});
    bindBundleControls(this, ui);
    for (QScrollBar* bar : {ui.ScrollBar1, ui.ScrollBar2})
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { ScrollBar1Change(bar); });
    bindMenus();
    bindValueFields();
    bindFieldTexts();
}

void TForm1::bindMenus()
{
    using platform::menu::onClick;
    onClick(ui.Neu1, [this](QAction*) { Neu1Click(); });
    onClick(ui.ss1, [this](QAction*) { ss1Click(); });
    onClick(ui.para1, [this](QAction*) { para1Click(); });
    onClick(ui.MBlende1, [this](QAction*) { ButtonBlendeClick(); });
    onClick(ui.Zoom1->menuAction(), [this](QAction*) { zoom1Click(); });
    onClick(ui.Pfeile1, [this](QAction*) { Pfeile1Click(); });
}

void TForm1::bindValueFields()
{
    bindFields<TForm1>(this,
        {
            {ui.Edit1Rl, &TForm1::Edit1RlKeyPress},
            {ui.EditP, &TForm1::EditPKeyPress},
        },
        {
            {ui.SpinButton1Rl, &TForm1::SpinButton1RlDownClick, &TForm1::SpinButton1RlUpClick},
            {ui.SpinButton1, &TForm1::SpinButton1DownClick, &TForm1::SpinButton1UpClick},
        });
}

void TForm1::bindFieldTexts()
{
    // Capturing m by reference binds the model itself, not this local name, so the getters stay
    // valid after the function returns and read the focal length current at the time they are
    // called.
    const Model& m = model;
    bindFieldFormats({
        {ui.Edit1Rl, [&m] { return m.Brennweite; }, 3, 1},
        {ui.EditP, [&m] { return m.BrennweiteP; }, 3, 1},
    });
}

void TForm1::FormCreate()
{
    platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
    setWindowState(Qt::WindowMaximized);
    setStartValues();
    // EraseAll and RedrawAll dereference these units without a null check, so neither may run
    // before this point. The start values above only write the model and the fields.
    Linse = std::make_unique<Tlinse>(*this);
    Pfeil = std::make_unique<TPfeil>(*this);
    Parabol = std::make_unique<TParabol>(*this);
    Blende = std::make_unique<common::TBlende>(*this);
}

// All six fields are written, so that none shows a value the model no longer has.
void TForm1::setStartValues()
{
    Model& m = model;
    m.Brennweite = 7;
    showValue(ui.Edit1Rl, m.Brennweite);
    m.BrennweiteP = 7;
    showValue(ui.EditP, m.BrennweiteP);
    m.SpiegelX = 0;
    m.setStartSource(0);
    // In front of the mirror x is negative, while the field shows a positive distance: a PunktX of
    // -15 reads as 15. BlendeX is shown the same way.
    showValue(ui.EditPX, -m.PunktX);
    showValue(ui.EditPY, m.PunktY);
    m.setStartAperture();
    showValue(ui.EditBlendeX, -m.BlendeX);
    showValue(ui.EditBlendeY, m.BlendeBreite);
    m.setStartRays();
    // The pending choice and the width in use start equal, so the options dialog opens with what
    // the bench draws.
    m.Strahldicke2Wahl = m.Strahldicke2 = 2;
}

MirrorMarks& TForm1::shownMirror()
{
    if (model.ParabolOn)
        return *Parabol;
    return *Linse;
}

void TForm1::EraseAll()
{
    shownMirror().Erase();
    Pfeil->EraseStrahlen();
    if (model.BlendeOn)
        Blende->Erase();
}

// In every window state; the focal point lies over the rays.
void TForm1::RedrawAll()
{
    shownMirror().Draw();
    Pfeil->DrawStrahlen();
    // Draw has already painted the focal point when the item is checked; this second pass puts it
    // back on top of the rays drawn since.
    if (Pfeile1Checked())
        shownMirror().DrawBrennpunkte();
    if (model.BlendeOn)
        Blende->Draw();
    DrawAxis();
    DrawImage2Line();
}

void TForm1::EraseStrahlen()
{
    Pfeil->EraseStrahlen();
}

bool TForm1::Pfeile1Checked() const
{
    return platform::menu::isChecked(ui.Pfeile1);
}

// Setting the other bar reports no change back here.
void TForm1::ScrollBar1Change(QScrollBar* Sender)
{
    // The erase must run while the bench still maps with the old offset, because the mirror's
    // outline is taken back at the pixels its drawing painted.
    EraseAll();
    // The offset has the opposite sign of the bar: a bar at 10 gives -10, and negating it again
    // below sets the other bar to 10.
    model.ScrollOffset = std::int16_t(-Sender->value());
    QScrollBar* other = Sender == ui.ScrollBar1 ? ui.ScrollBar2 : ui.ScrollBar1;
    const QSignalBlocker quiet(other);
    other->setValue(-model.ScrollOffset);
    RedrawAll();
}

void TForm1::ss1Click()
{
    // The focal length is taken over only on a real change of kind. With the sphere already shown
    // at 9 and BrennweiteP still at 7, a second click would otherwise throw the 9 away.
    if (!platform::menu::isChecked(ui.ss1)) {
        model.Brennweite = model.BrennweiteP;
        showValue(ui.Edit1Rl, model.Brennweite);
    }
    showKind(false);
}

void TForm1::para1Click()
{
    // The same guard as in ss1Click, with the two focal lengths exchanged.
    if (!platform::menu::isChecked(ui.para1)) {
        model.BrennweiteP = model.Brennweite;
        showValue(ui.EditP, model.BrennweiteP);
    }
    showKind(true);
}

// The erase runs with the kind on the bench; the view, the light, the aperture and the
// dimensioning stay.
void TForm1::showKind(bool parabola)
{
    platform::menu::setChecked(ui.ss1, !parabola);
    platform::menu::setChecked(ui.para1, parabola);
    EraseAll();
    // The flag turns between the two calls because shownMirror follows it: set earlier, the erase
    // would go to the mirror that is not on the bench.
    model.ParabolOn = parabola;
    RedrawAll();
    ui.Panel1->setVisible(!parabola);
    ui.Panel3->setVisible(parabola);
}

void TForm1::Neu1Click()
{
    EraseAll();
    setStartValues();
    // Setting the model does not touch the dialog's labels, so both are rewritten here. If the
    // dialog has not been reached before, this makes it.
    DOptionen->showChoices();
    DOptionen->showGreenChoice();
    // Cleared only after EraseAll, which leaves the plate out once the flag is off and would let
    // its bars stand.
    model.BlendeOn = false;
    platform::menu::setChecked(ui.MBlende1, false);
    ui.PanelBlende->setVisible(false);
    RedrawAll();
}

// The aperture keeps its place and width for the next time.
void TForm1::ButtonBlendeClick()
{
    Model& m = model;
    if (platform::menu::toggleChecked(ui.MBlende1)) {
        // BlendeOn is still false here, so this erase covers the mirror and the rays but no plate.
        EraseAll();
        m.BlendeOn = true;
        ui.PanelBlende->setVisible(true);
        // This puts the plate's pixel places into the model before RedrawAll draws the rays;
        // RedrawAll then paints the plate again over them.
        Blende->Draw();
        RedrawAll();
        return;
    }
    ui.PanelBlende->setVisible(false);
    // Only the rays and the plate are taken away; the mirror stays where it is and is simply drawn
    // over. BlendeOn falls after both erases and before the redraw, which therefore omits the
    // plate.
    Pfeil->EraseStrahlen();
    Blende->Erase();
    m.BlendeOn = false;
    RedrawAll();
}

// Switched off, the dimensioning and the focal point of the mirror shown are drawn in white.
void TForm1::Pfeile1Click()
{
    // The toggle returns the new state, so the erase runs only on switching off. It has to be
    // explicit, since Draw merely skips the marks of an unchecked item and would leave the old
    // ones standing.
    if (!platform::menu::toggleChecked(ui.Pfeile1))
        shownMirror().EraseBemassung();
    RedrawAll();
}

void TForm1::Edit1RlKeyPress(char& Key)
{
    keyPress(ui.Edit1Rl, Key, [this](const QString& text) { EditEnterSigned(*this, model.Brennweite, text, 1); },
             signedFlags(model, QStringLiteral("0,5"), QStringLiteral("100")));
}

void TForm1::EditPKeyPress(char& Key)
{
    keyPress(ui.EditP, Key, [this](const QString& text) { EditEnterSigned(*this, model.BrennweiteP, text, 1); },
             signedFlags(model, QStringLiteral("0,5"), QStringLiteral("100")));
}

void TForm1::SpinButton1RlDownClick()
{
    stepSkippingZero(model.Brennweite, ui.Edit1Rl, -0.5f);
}

void TForm1::SpinButton1RlUpClick()
{
    stepSkippingZero(model.Brennweite, ui.Edit1Rl, 0.5f);
}

void TForm1::SpinButton1DownClick()
{
    stepSkippingZero(model.BrennweiteP, ui.EditP, -0.5f);
}

void TForm1::SpinButton1UpClick()
{
    stepSkippingZero(model.BrennweiteP, ui.EditP, 0.5f);
}

void TForm1::EditPXKeyPress(char& Key)
{
    keyPress(ui.EditPX, Key, [this](const QString& text) { EditEnterDistance(*this, model.PunktX, text); },
             distanceFlags(model));
}

void TForm1::SpinButtonPXDownClick()
{
    // Towards the mirror the source stops at distance 1: from -1 the step gives -0.5, inside the
    // band of 1, and snaps back to -1.
    spinClick(model.PunktX, ui.EditPX, [](float& x) { x = common::SnappedTo(x + 0.5f, 1, -1); });
}

void TForm1::SpinButtonPXUpClick()
{
    // Away from the mirror the bound cuts the last step short: -99.8 goes to -100, not to -100.3.
    spinClick(model.PunktX, ui.EditPX, [](float& x) { x = std::max(x - 0.5f, -100.0f); });
}

void TForm1::EditPYKeyPress(char& Key)
{
    keyPress(ui.EditPY, Key, [this](const QString& text) { EditEnterSigned(*this, model.PunktY, text, 0); },
             signedFlags(model, {}, QStringLiteral("30")));
}

// The height steps down without bound and up to 50.
void TForm1::SpinButtonPYDownClick()
{
    // The snap absorbs what a typed fraction leaves near the axis: 0.45 - 0.5 gives -0.05, which
    // becomes 0. Unlike the focal lengths, the height may be 0.
    spinClick(model.PunktY, ui.EditPY, [](float& y) { y = common::SnappedTo(y - 0.5f, 0.1f, 0); });
}

void TForm1::SpinButtonPYUpClick()
{
    spinClick(model.PunktY, ui.EditPY, [](float& y) { y = std::min(common::SnappedTo(y + 0.5f, 0.1f, 0), 50.0f); });
}

void TForm1::EditBlendeXKeyPress(char& Key)
{
    keyPress(ui.EditBlendeX, Key, [this](const QString& text) { EditEnterDistance(*this, model.BlendeX, text); },
             distanceFlags(model));
}

// The plate is erased and drawn again around the step.
void TForm1::stepBlendeX(const std::function<void(float&)>& step)
{
    spinClick(model.BlendeX, ui.EditBlendeX, [this, &step](float& x) {
        BlendeErase();
        step(x);
        BlendeDraw();
    });
}

// Towards the mirror only while the plate stands more than 1 in front of it.
void TForm1::SpinBlendeXDownClick()
{
    // With SpiegelX at 0, a plate at -1.5 moves to -1, and there the test fails and further clicks
    // do nothing.
    if (model.BlendeX < model.SpiegelX - 1.0f)
        stepBlendeX([](float& x) { x += 0.5f; });
}

// Away from the mirror up to 100, the distance an entry can reach.
void TForm1::SpinBlendeXUpClick()
{
    stepBlendeX([](float& x) { x = std::max(x - 0.5f, -100.0f); });
}

void TForm1::EditBlendeYKeyPress(char& Key)
{
    keyPress(ui.EditBlendeY, Key, [this](const QString& text) { EditEnterPositive(*this, model.BlendeBreite, text); },
             {{&model.EditAtMaxMagnitude, QStringLiteral("20")}});
}

void TForm1::SpinBlendeYUpClick()
{
    // A width above 20 gets no step at all from this button.
    if (model.BlendeBreite <= 20)
        stepBlendeBreite(0.5f, 20);
}

} // namespace mirror
