#include "thinlens/Main2.h"

#include "thinlens/UHilfen.h"

#include "common/BenchLayout.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/Numbers.h"
#include "platform/Scaler.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace thinlens {

TForm1::TForm1(QScreen* screen)
    : common::TemplateForm(model, nullptr)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setScreen(screen);
    move(screen->geometry().topLeft());
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::scaleForm(this, QSize(800, 600), screen->geometry().size());
    platform::showSymbolCaptions(this);
    bindTemplateControls(ui.Image1, ui.Image2, ui.Zoom1);
    platform::menu::setChecked(ui.N1001, true);
    platform::menu::setChecked(ui.Pfeile1->menuAction(), true);
    platform::menu::setChecked(ui.Gau1, true);
    ui.Fenster1->setEnabled(false);
    bindEvents();
    FormCreate();
}

void TForm1::bindEvents()
{
    platform::menu::onClick(ui.Neu1, [this](QAction*) { Neu1Click(); });
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

void TForm1::FormCreate()
{
    platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
    setWindowState(Qt::WindowMaximized);
    if (Width() < 700)
        model.SmallScreen = true;
    model.BlendeX = -7;
    ui.EditBlendeX->setText(platform::formatFixed(std::fabs(model.BlendeX), 3, 1));
    model.BlendeBreite = 6;
    ui.EditBlendeY->setText(platform::formatFixed(model.BlendeBreite, 3, 1));
    model.StrahldickeWahl = 2;
    model.Strahldicke = 2;
    Linse = std::make_unique<Tlinse>(*this);
    Pfeil = std::make_unique<TPfeil>(*this);
    Licht = std::make_unique<TLicht>(*this);
}

void TForm1::FormPaint()
{
    if (!IsMaximized())
        return;
    const common::BenchLayout layout = common::benchLayout(ClientHeight(), Width());
    ui.Image1->setBounds(layout.bench.left(), layout.bench.top(), layout.bench.width(), layout.bench.height());
    ui.Image1->canvas().pen.width = 2;

    platform::Canvas& window = ui.FormCanvas->canvas();
    window.pen.width = 2;
    window.pen.color = platform::clBlack;
    window.brush.color = platform::clWhite;
    window.brush.style = platform::BrushStyle::Solid;
    window.Rectangle(0, layout.bench.top() - 1, Width(), layout.bench.top() + layout.bench.height() + 2);

    DrawAxis(*this);
    ui.Image2->setBounds(layout.strip.left(), layout.strip.top(), layout.strip.width(), layout.strip.height());
    DrawImage2Line();
    EraseAll();
    model.MainPainted = true;
    ui.Panel1->setVisible(true);
    if (model.ObjPfeil)
        ui.PanelL->setVisible(true);
    if (model.ObjDreieck)
        ui.PanelD->setVisible(true);
    RedrawAll();
}

void TForm1::FormResize()
{
    const bool maximized = IsMaximized();
    for (QMenu* menu : {ui.Optionen1, ui.Ansicht1, ui.Datei1})
        menu->menuAction()->setEnabled(maximized);
    ui.Panel1->setEnabled(maximized);
    ui.PanelL->setEnabled(maximized);
}

void TForm1::EraseAll()
{
    thinlens::EraseAll(*this);
}

void TForm1::EraseAxis()
{
    thinlens::EraseAxis(*this);
}

void TForm1::RedrawAll()
{
    thinlens::RedrawAll(*this);
}

void TForm1::ScrollBar1Change()
{
    EraseAll();
    EraseAxis();
    model.ScrollOffset = std::int16_t(-ui.ScrollBar1->value());
    RedrawAll();
    DrawAxis(*this);
}

void TForm1::Neu1Click()
{
    EraseAll();
    EraseAxis();
    model.ScrollOffset = 0;
    model.Brennweite = 5;
    ui.EditBrennweite->setText(platform::formatFixed(model.Brennweite, 3, 1));
    model.PfeilY = 2;
    ui.EditPY->setText(platform::formatGeneral(model.PfeilY));
    model.PfeilX = -12;
    ui.EditPX->setText(platform::formatGeneral(-model.PfeilX));
    RedrawAll();
    if (model.ObjPfeil)
        ui.PanelL->setVisible(true);
    if (model.ObjDreieck)
        ui.PanelD->setVisible(true);
    N251Click(ui.N1001);
    ui.ScrollBar1->setValue(0);
}

} // namespace thinlens
