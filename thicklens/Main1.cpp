#include "thicklens/Main1.h"

#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/Numbers.h"

#include <QScrollBar>

#include <cmath>

namespace thicklens {

namespace {

// A value's start text: fixed (3, 1) of the value shown.
void showStart(QLineEdit* edit, float value)
{
    edit->setText(platform::formatFixed(value, 3, 1));
}

} // namespace

// The lens's left vertex stands at 3/8 of the width: the view is centred on x = 5.
TForm1::TForm1(QScreen* screen)
    : common::BundleForm(std::make_unique<Model>(), 5)
    , model(static_cast<Model&>(frameModel()))
{
    screen = setUpForm(ui, screen);
    bindTemplateControls(ui.Image1, ui.Image2, ui.FormCanvas, ui.zoom1);
    bindApertureWidthField(ui.EditBlendeY);
    bindPaintedPanels(ui.Panel1, ui.PanelL);
    bindSourceButtons(ui.ButtonPunktquelle, ui.buttonParallel, ui.EditPX, ui.SpinButtonPX);
    bindEvents();
    FormCreate();
    makeForms(screen);
}

// The forms after the main window, in the program's order.
void TForm1::makeForms(QScreen* screen)
{
    DOptionen = std::make_unique<TDOptionen>(*this, screen);
    DBrechung = std::make_unique<TDBrechung>(*this, screen);
    Info = std::make_unique<common::TInfo>(QStringLiteral("Lumarin (Zaviv Ivozez)"), this, screen);
    bindTemplateCommands({ui.Drucken1, ui.Druckereinrichten1, ui.Beenden1, ui.Strahldicke1, ui.Inhalt1, ui.Info1},
                         DOptionen.get(), Info.get(), 1);
}

void TForm1::bindEvents()
{
    bindTemplatePanels(ui.PanelL, ui.PanelBlende, {ui.Panel1, ui.PanelL});
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

void TForm1::FormCreate()
{
    Model& m = model;
    platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
    setWindowState(Qt::WindowMaximized);
    m.Rl = 7;
    showStart(ui.Edit1Rl, m.Rl);
    m.LinseX = 0;
    m.Rr = -7;
    showStart(ui.Edit1Rr, m.Rr);
    m.Dicke = 5;
    showStart(ui.Edit1Dick, m.Dicke);
    m.nL = 1.5f;
    showStart(ui.Edit1nL, m.nL);
    m.PunktX = -12;
    showStart(ui.EditPX, -m.PunktX);
    m.PunktY = 2;
    showStart(ui.EditPY, m.PunktY);
    m.BlendeX = -6;
    showStart(ui.EditBlendeX, -m.BlendeX);
    m.BlendeBreite = 6;
    showStart(ui.EditBlendeY, m.BlendeBreite);
    m.StrahldickeWahl = 2;
    m.Strahldicke = 2;
    m.StrahldichteWahl = 12;
    m.Strahldichte = 12;
    Linse = std::make_unique<Tlinse>(*this);
    Pfeil = std::make_unique<TPfeil>(*this);
    Blende = std::make_unique<common::TBlende>(*this);
}

bool TForm1::HauptebenenShown() const
{
    return DBrechung->ui.BHaupt->isChecked() || platform::menu::isChecked(ui.Hauptebenen1);
}

// The axis is not erased: the redraw draws it again over any white ray that crossed it.
void TForm1::EraseAll()
{
    Linse->Erase();
    Pfeil->EraseStrahlen();
    if (model.BlendeOn)
        Blende->Erase();
}

// In every window state. Planes and focal points are drawn once more over the rays.
void TForm1::RedrawAll()
{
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
    EraseAll();
    model.ScrollOffset = std::int16_t(-ui.ScrollBar1->value());
    RedrawAll();
}

void TForm1::BlendeErase()
{
    if (model.BlendeOn)
        Blende->Erase();
}

void TForm1::BlendeDraw()
{
    if (model.BlendeOn)
        Blende->Draw();
}

} // namespace thicklens
