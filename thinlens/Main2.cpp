/*
 * Runs the main window: it makes the bench objects and the dialogs, and turns menu, scroll bar,
 * key and spin events into changes of one shared model. A scene change goes in the order erase,
 * change the model, redraw, so that the old picture is erased with the values it was drawn with.
 * Field entries and spin steps go through keyPress and spinClick, which take the handler's own
 * step and, where the flag is concerned, a test that can refuse the result. The show methods bring
 * check marks, panels and field texts into line with the model.
 */
#include "thinlens/Main2.h"

#include "thinlens/UHilfen.h"

#include "common/ValueEntry.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/ModalDialog.h"
#include "platform/Numbers.h"

#include <QScreen>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace thinlens {

namespace {

// Values of smaller magnitude than 0,1 snap to 0.
float snapped(float value)
{
    return common::SnappedTo(value, 0.1f, 0);
}

// The height fields step within -100 … 100 and snap to 0.
void heightDown(float& y)
{
    // The limit is applied before the snap: 0,55 steps to 0,05 and is then taken as 0, and -99,8
    // stops at -100.
    y = snapped(std::max(y - 0.5f, -100.0f));
}

void heightUp(float& y)
{
    y = snapped(std::min(y + 0.5f, 100.0f));
}

// The limit texts of the signed fields, of the distances left of the lens, and of the flag's
// fields, which refuse instead of raising a small value.
struct LimitTexts {
    QString atMin;
    QString atLimit1;
    QString atLimit2;
};
const LimitTexts kSignedTexts{QStringLiteral("0,5"), QStringLiteral("100"), QStringLiteral("-100")};
const LimitTexts kDistanceTexts{QStringLiteral("1,0"), QStringLiteral("100"), QStringLiteral("-100")};
const LimitTexts kFlagTexts{{}, QStringLiteral("100"), QStringLiteral("-100")};

// The flags a field's key handler writes its texts for, in their order; a refusal always writes
// the value that was put back.
std::vector<common::TemplateForm::FlagText> flags(Model& m, const LimitTexts& texts)
{
    return {{&m.EditRefused, {}}, {&m.EditAtMin, texts.atMin}, {&m.EditAtLimit1, texts.atLimit1},
            {&m.EditAtLimit2, texts.atLimit2}};
}

} // namespace

// The template form owns the model and the bench part is given that same one, so both work on one
// state. The controls and field formats are bound before FormCreate sets the start values, and the
// dialogs' makers come last.
TForm1::TForm1(QScreen* screen)
    : common::TemplateForm(std::make_unique<Model>(), LinseX, PaintWhen::Maximized)
    , ThinLensBench(static_cast<Model&>(frameModel()))
{
    screen = setUpForm(ui, screen);
    bindTemplateControls(ui.Image1, ui.Image2, ui.FormCanvas, ui.Zoom1);
    bindApertureWidthField(ui.EditBlendeY);
    platform::menu::setChecked(ui.N1001, true);
    platform::menu::setChecked(ui.Pfeile1->menuAction(), true);
    platform::menu::setChecked(ui.Gau1, true);
    ui.Fenster1->setEnabled(false);
    bindEvents();
    bindFieldTexts();
    FormCreate();
    // FieldChanged compares with this value to tell whether the Newton field is out of date, so it
    // is taken once FormCreate has set up the scene.
    shownNewtonDistance_ = newtonDistance();
    makeForms(screen);
}

// The forms after the main window, each made on the main window's screen when first reached.
void TForm1::makeForms(QScreen* screen)
{
    // The makers can run long after this method has returned, so they hold the screen pointer by
    // value.
    DLicht = common::OnFirstUse([this, screen] { return std::make_unique<TDLicht>(*this, screen); });
    DAbbildung = common::OnFirstUse([this, screen] { return std::make_unique<TDAbbildung>(*this, screen); });
    DOptionen = common::OnFirstUse([this, screen] { return std::make_unique<TDOptionen>(*this, screen); });
    Form2 = common::OnFirstUse([this, screen] { return std::make_unique<TForm2>(model, this, screen); });
    Info = common::OnFirstUse([this, screen] {
        return std::make_unique<common::TInfo>(QStringLiteral("Lumarin (Zodid Iruvez)"), this, screen);
    });
    bindTemplateCommands({ui.Drucken1, ui.Druckereinrichten1, ui.Beenden1, ui.Strahldicke1, ui.Inhalt1, ui.Info1},
                         [this]() -> QDialog& { return *DOptionen; }, [this]() -> QDialog& { return *Info; }, 1);
}

void TForm1::bindEvents()
{
    platform::menu::onClick(ui.Neu1, [this](QAction*) { Neu1Click(); });
    platform::menu::onClick(ui.Gau1, [this](QAction*) { Gau1Click(); });
    platform::menu::onClick(ui.Newton1, [this](QAction*) { Newton1Click(); });
    platform::menu::onClick(ui.MenuBlende1, [this](QAction*) { ButtonBlendeClick(); });
    platform::menu::onClick(ui.MenuSchirm1, [this](QAction*) { MenuSchirm1Click(); });
    platform::menu::onClick(ui.Fenster1, [this](QAction*) { Fenster1Click(); });
    platform::menu::onClick(ui.MLicht1, [this](QAction*) { MLicht1Click(); });
    platform::menu::onClick(ui.Abbildungsgegenstand1, [this](QAction*) { Abbildungsgegenstand1Click(); });
    platform::menu::onClick(ui.ChrAb1, [this](QAction*) { ChrAb1Click(); });
    connect(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    bindTemplatePanels(ui.PanelL, ui.PanelBlende,
                       {ui.Panel1, ui.PanelL, ui.PanelD, ui.PanelF, ui.PanelBrennweite, ui.Panel2});
    // valueChanged also comes from setValue in code when the value differs, so Neu1Click and
    // ChrAb1Click set the model's offset and the bar to matching values.
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    bindValueFields();
}

void TForm1::bindValueFields()
{
    // A spin entry names the handler for down before the one for up; both have the same type, so a
    // swap would compile and reverse the button.
    bindFields<TForm1>(this,
        {
            {ui.EditBrennweite, &TForm1::EditBrennweiteKeyPress},
            {ui.EditPX, &TForm1::EditPXKeyPress},
            {ui.EditPY, &TForm1::EditPYKeyPress},
            {ui.editFX1, &TForm1::editFX1KeyPress},
            {ui.EditFY, &TForm1::EditFYKeyPress},
            {ui.EditFX, &TForm1::EditFXKeyPress},
            {ui.Editfx3, &TForm1::Editfx3KeyPress},
            {ui.EditBlendeX, &TForm1::EditBlendeXKeyPress},
            {ui.EditBlendeY, &TForm1::EditBlendeYKeyPress},
        },
        {
            {ui.SpinBrennweite, &TForm1::SpinBrennweiteDownClick, &TForm1::SpinBrennweiteUpClick},
            {ui.SpinButtonPX, &TForm1::SpinButtonPXDownClick, &TForm1::SpinButtonPXUpClick},
            {ui.SpinButtonPY, &TForm1::SpinButtonPYDownClick, &TForm1::SpinButtonPYUpClick},
            {ui.SpinFX1, &TForm1::SpinFX1DownClick, &TForm1::SpinFX1UpClick},
            {ui.SpinFY, &TForm1::SpinFYDownClick, &TForm1::SpinFYUpClick},
            {ui.SpinFX, &TForm1::SpinFXDownClick, &TForm1::SpinFXUpClick},
            {ui.SpinFX3, &TForm1::SpinFX3DownClick, &TForm1::SpinFX3UpClick},
            {ui.SpinBlendeX, &TForm1::SpinBlendeXDownClick, &TForm1::SpinBlendeXUpClick},
            {ui.SpinBlendeY, &TForm1::SpinBlendeYDownClick, &TForm1::SpinBlendeYUpClick},
            {ui.SpinDX, &TForm1::SpinDXDownClick, &TForm1::SpinDXUpClick},
            {ui.SpinDY, &TForm1::SpinDYDownClick, &TForm1::SpinDYUpClick},
        });
}

void TForm1::FormCreate()
{
    platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
    setWindowState(Qt::WindowMaximized);
    if (Width() < 700)
        model.SmallScreen = true;
    // In front of the lens; the field shows only the magnitude, 7,0.
    model.BlendeX = -7;
    ui.EditBlendeX->setText(platform::formatFixed(std::fabs(model.BlendeX), 3, 1));
    model.BlendeBreite = 6;
    ui.EditBlendeY->setText(platform::formatFixed(model.BlendeBreite, 3, 1));
    // Both widths start equal, so that the options dialog goes on from the width in use.
    model.StrahldickeWahl = 2;
    model.Strahldicke = 2;
    Linse = std::make_unique<Tlinse>(*this);
    Pfeil = std::make_unique<TPfeil>(*this);
    Licht = std::make_unique<TLicht>(*this);
    Blende = std::make_unique<TBlende>(*this);
    Schirm = std::make_unique<TSchirm>(*this);
}

void TForm1::FormPaint()
{
    if (!IsMaximized())
        return;
    // The bench is laid out before anything is erased or drawn on it, and MainPainted then lets
    // PfeilButton1Click draw as well.
    layOutBench();
    EraseAll();
    model.MainPainted = true;
    ui.Panel1->setVisible(true);
    if (model.ObjPfeil)
        ui.PanelL->setVisible(true);
    if (model.ObjDreieck)
        ui.PanelD->setVisible(true);
    RedrawAll();
}

// FormPaint draws nothing while the window is not maximized, so the menus and panels that act on
// the bench are disabled for that time.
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
    // The namespace has to be named: inside the class the plain name finds this method, which
    // takes no argument.
    thinlens::EraseAll(*this);
}

void TForm1::EraseAxis()
{
    thinlens::EraseAxis(*this);
}

void TForm1::DrawAxis()
{
    thinlens::DrawAxis(*this);
}

void TForm1::RedrawAll()
{
    thinlens::RedrawAll(*this);
}

void TForm1::ShowValue(ValueLabel label, float x, std::uint8_t digits)
{
    QLabel* const labels[] = {
        ui.Labelb, ui.LabelY, ui.Labelbeta, ui.LabelPx3, ui.LabelPx4,
        ui.LabelbetaF, ui.LabelFY, ui.LabelFx, ui.Labelbeta1F, ui.LabelFx2, ui.LabelFx4,
        ui.LabelbetaD, ui.LabelDY, ui.LabelDX, ui.Labelbeta1D, ui.LabelDx1, ui.LabelDx2, ui.LabelDx3, ui.LabelDx4,
        ui.LabelBgelb, ui.LabelBRot, ui.LabelBBlau, ui.LabelGb, ui.LabelGY, ui.LabelRb, ui.LabelRY, ui.LabelBb, ui.LabelBY,
    };
    // Checks the count alone. Two labels swapped in the array still compile, and each then shows
    // the other's value.
    static_assert(std::extent_v<decltype(labels)> == kValueLabels, "a label for each ValueLabel, in its order");
    thinlens::ShowValue(*this, labels[int(label)], x, digits);
}

void TForm1::SetFieldText(StartField field, const QString& text)
{
    QLineEdit* const fields[] = {ui.EditBrennweite, ui.EditPX, ui.EditPY, ui.EditFX,
                                 ui.editFX1, ui.EditFY, ui.EditDX, ui.EditDY};
    static_assert(std::extent_v<decltype(fields)> == kStartFields, "a field for each StartField, in its order");
    fields[int(field)]->setText(text);
}

// The object accessors dereference without a test. Pfeil, Fahne and Dreieck are empty while
// another kind is in force, so a caller has to look at ObjPfeil, ObjFahne or ObjDreieck first; the
// light and the aperture exist from FormCreate on.
TPfeil& TForm1::pfeil() const
{
    return *Pfeil;
}

TFahne& TForm1::fahne() const
{
    return *Fahne;
}

TDreieck& TForm1::dreieck() const
{
    return *Dreieck;
}

TLicht& TForm1::licht() const
{
    return *Licht;
}

TBlende& TForm1::blende() const
{
    return *Blende;
}

// Monochrome light offers the dimensioning, the object kind, the aperture and the screen, and
// ends the chromatic preset; three-colour light shows the colours' values and leaves the
// aperture off.
void TForm1::showLight()
{
    const bool einfarbig = model.LichtEinfarbig;
    ui.PanelBrennweite->setVisible(!einfarbig);
    ui.Panel2->setVisible(!einfarbig);
    for (QAction* item : {ui.Pfeile1->menuAction(), ui.Abbildungsgegenstand1, ui.MenuBlende1, ui.MenuSchirm1})
        item->setEnabled(einfarbig);
    if (einfarbig)
        platform::menu::setChecked(ui.ChrAb1, false);
    else
        showApertureOff();
}

// The arrow offers the light, the aperture and the screen; the triangle and the flag none of
// them, and the flag also takes the check marks of the screen and its window and disables the
// window's item.
void TForm1::showObjectKind()
{
    for (QAction* item : {ui.MLicht1, ui.MenuBlende1, ui.MenuSchirm1})
        item->setEnabled(model.ObjPfeil);
    if (model.ObjFahne) {
        ui.Fenster1->setEnabled(false);
        platform::menu::setChecked(ui.MenuSchirm1, false);
        platform::menu::setChecked(ui.Fenster1, false);
    }
    showObjectPanel(model.ObjPfeil ? ui.PanelL : model.ObjDreieck ? ui.PanelD : ui.PanelF);
}

// Changes the widgets alone. TDLicht and TDAbbildung clear BlendeOn themselves before they get
// here.
void TForm1::showApertureOff()
{
    platform::menu::setChecked(ui.MenuBlende1, false);
    ui.PanelBlende->setVisible(false);
}

void TForm1::ScrollBar1Change()
{
    // The old picture and axis have to go before the offset changes. The axis moves with the view,
    // which is why it is erased and drawn here too. A bar value of 26 gives the offset -26.
    EraseAll();
    EraseAxis();
    model.ScrollOffset = std::int16_t(-ui.ScrollBar1->value());
    RedrawAll();
    DrawAxis();
}

void TForm1::Neu1Click()
{
    EraseAll();
    EraseAxis();
    model.ScrollOffset = 0;
    setArrowScene(5, -12, 2);
    showNewtonDistance();
    RedrawAll();
    if (model.ObjPfeil)
        ui.PanelL->setVisible(true);
    if (model.ObjDreieck)
        ui.PanelD->setVisible(true);
    DLicht->selectLight(true);
    // Returns at once if the light is monochrome already; otherwise it switches, brings the menus
    // into line and redraws a second time.
    DLicht->OKBtnClick();
    N251Click(ui.N1001);
    ui.ScrollBar1->setValue(0);
}

void TForm1::MLicht1Click()
{
    // The buttons keep a choice that was cancelled, so they are set from the model before each
    // showing.
    DLicht->selectLight(model.LichtEinfarbig);
    platform::ShowModal(*DLicht);
}

void TForm1::Abbildungsgegenstand1Click()
{
    DAbbildung->selectKind(model.ObjPfeil     ? ObjectKind::Pfeil
                           : model.ObjDreieck ? ObjectKind::Dreieck
                                              : ObjectKind::Fahne);
    platform::ShowModal(*DAbbildung);
}

// The preset replaces a flag by the arrow, sets f 5, g 6 and G 1,5, centres the view on
// x = 13 at "100%" and switches to three-colour light; switched off, it returns to
// monochrome light and keeps the scene.
void TForm1::ChrAb1Click()
{
    const bool on = platform::menu::toggleChecked(ui.ChrAb1);
    EraseAll();
    EraseAxis();
    if (on) {
        // A new arrow comes with start values of its own, so it is made before setArrowScene
        // writes the preset's.
        if (model.ObjFahne)
            replaceFlagByArrow();
        setArrowScene(5, -6, 1.5f);
        model.ScrollOffset = -26;
        ui.ScrollBar1->setValue(26);
        N251Click(ui.N1001);
    }
    // Uses the dialog's OK handler without showing the dialog. For monochrome light its showLight
    // also clears this item's check mark.
    DLicht->selectLight(!on);
    DLicht->OKBtnClick();
}

// The aperture and screen items stay disabled: three-colour light disables them anyway.
void TForm1::replaceFlagByArrow()
{
    Fahne.reset();
    model.ObjFahne = false;
    model.ObjPfeil = true;
    Pfeil = std::make_unique<TPfeil>(*this);
    DAbbildung->selectKind(ObjectKind::Pfeil);
    showObjectPanel(ui.PanelL);
    // showObjectKind disabled this item for the flag; the arrow allows a choice of light again.
    ui.MLicht1->setEnabled(true);
}

void TForm1::showObjectPanel(QWidget* panel)
{
    for (QWidget* p : {ui.PanelL, ui.PanelD, ui.PanelF})
        p->setVisible(p == panel);
}

// The focal length in its field with one decimal, the arrow's values in the general format.
void TForm1::setArrowScene(float f, float x, float h)
{
    model.Brennweite = f;
    ui.EditBrennweite->setText(platform::formatFixed(model.Brennweite, 3, 1));
    model.PfeilY = h;
    ui.EditPY->setText(platform::formatGeneral(model.PfeilY));
    model.PfeilX = x;
    // Left of the lens x is negative, and the field shows the distance: -12 appears as 12.
    ui.EditPX->setText(platform::formatGeneral(-model.PfeilX));
}

// A second lens at x = 25 with f = -9, drawn once.
void TForm1::Button1Click()
{
    Tlinse(*this).Draw(25, -9);
}

void TForm1::PfeilButton1Click()
{
    if (!model.MainPainted)
        return;
    if (DAbbildung->isKindSelected(ObjectKind::Pfeil))
        ui.PanelL->setVisible(true);
    if (DAbbildung->isKindSelected(ObjectKind::Dreieck))
        ui.PanelD->setVisible(true);
    RedrawAll();
}

void TForm1::buttonParallelClick()
{
    RedrawAll();
}

void TForm1::ButtonPunktquelleClick()
{
    RedrawAll();
}

// The triangle back at its start values; the lens alone is drawn again.
void TForm1::ButtonDClick()
{
    EraseAll();
    model.DreieckDX = 4;
    ui.EditDX->setText(platform::formatGeneral(model.DreieckDX));
    model.DreieckY = 3;
    ui.EditDY->setText(platform::formatGeneral(model.DreieckY));
    ui.PanelD->setVisible(false);
    Linse->Draw(LinseX, model.Brennweite);
}

// In both styles the bench is redrawn before the panels change.
void TForm1::Gau1Click()
{
    const bool on = platform::menu::toggleChecked(ui.Gau1);
    EraseAll();
    if (on) {
        // The two styles exclude each other, so switching one on takes the other's check mark and
        // flag; switching it off leaves neither.
        platform::menu::setChecked(ui.Newton1, false);
        model.BemassungGauss = true;
        model.BemassungNewton = false;
        RedrawAll();
        showNewtonGroup(false);
        showGaussGroup(true);
        // x may have changed through the Newton field while this one was hidden, so its text is
        // written anew.
        ui.EditFX->setText(fieldText(ui.EditFX));
    } else {
        model.BemassungGauss = false;
        RedrawAll();
    }
    showDimensioningCheck();
}

void TForm1::Newton1Click()
{
    const bool on = platform::menu::toggleChecked(ui.Newton1);
    EraseAll();
    if (on) {
        platform::menu::setChecked(ui.Gau1, false);
        model.BemassungGauss = false;
        model.BemassungNewton = true;
        RedrawAll();
        showNewtonGroup(true);
        showGaussGroup(false);
        showNewtonDistance();
    } else {
        model.BemassungNewton = false;
        RedrawAll();
        showNewtonGroup(false);
        // With no style in force the Gauss fields are the ones shown, so that the flag's x can
        // still be edited.
        showGaussGroup(true);
        ui.EditFX->setText(fieldText(ui.EditFX));
    }
    showDimensioningCheck();
}

// The aperture object lives for the whole run: the switch only puts it on the bench.
void TForm1::ButtonBlendeClick()
{
    const bool on = platform::menu::toggleChecked(ui.MenuBlende1);
    EraseAll();
    // The aperture and the screen exclude each other: while one is on, the item of the other is
    // disabled.
    ui.MenuSchirm1->setEnabled(!on);
    model.BlendeOn = on;
    ui.PanelBlende->setVisible(on);
    RedrawAll();
}

// So does the screen; switching it off closes its window.
void TForm1::MenuSchirm1Click()
{
    const bool on = platform::menu::toggleChecked(ui.MenuSchirm1);
    EraseAll();
    ui.MenuBlende1->setEnabled(!on);
    model.SchirmOn = on;
    ui.Fenster1->setEnabled(on);
    // The flag is tested before Form2 is reached, as reaching it would make the window, and it is
    // cleared ahead of the redraw.
    if (!on && model.SchirmFensterOn) {
        model.SchirmFensterOn = false;
        Form2->close();
    }
    RedrawAll();
}

// The window stays on top from its first showing on; the flag is set before it is shown, as
// a change of the flags hides a window that is shown.
void TForm1::Fenster1Click()
{
    if (!Form2->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        Form2->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
    // Set before the redraw, so that the redraw also fills the window's plot.
    model.SchirmFensterOn = true;
    RedrawAll();
}

void TForm1::showNewtonGroup(bool visible)
{
    // The list type is written out because the widgets are of different classes, from which braces
    // alone deduce no common type.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.Label34, ui.LabelPx3, ui.Label39, ui.LabelPx4, ui.Label32, ui.Editfx3, ui.SpinFX3, ui.Label37,
             ui.LabelFx4, ui.Label8, ui.LabelDx3, ui.Label10, ui.LabelDx4})
        w->setVisible(visible);
}

void TForm1::showGaussGroup(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label42, ui.EditFX, ui.SpinFX, ui.Label44, ui.LabelFx2})
        w->setVisible(visible);
}

void TForm1::showDimensioningCheck()
{
    platform::menu::setChecked(ui.Pfeile1->menuAction(), model.BemassungGauss || model.BemassungNewton);
}

// The plate stands on the bench only while the aperture is on.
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

void TForm1::bindFieldTexts()
{
    const Model& m = model;
    // The functions read the model when they are called, so a field's text follows the value in
    // force. Positions left of the lens appear as positive distances. The aperture can stand on
    // either side, and its field gives the magnitude alone.
    bindFieldFormats({
        {ui.EditBrennweite, [&m] { return m.Brennweite; }, 5, 2},
        {ui.EditPX, [&m] { return -m.PfeilX; }, 5, 2},
        {ui.EditPY, [&m] { return m.PfeilY; }, 5, 2},
        {ui.EditBlendeX, [&m] { return std::fabs(m.BlendeX); }, 3, 1},
        {ui.EditBlendeY, [&m] { return m.BlendeBreite; }, 3, 1},
        {ui.editFX1, [&m] { return -m.FahneDX; }, 5, 2},
        {ui.EditFY, [&m] { return m.FahneY; }, 5, 2},
        {ui.EditFX, [&m] { return -m.FahneX; }, 5, 2},
        {ui.Editfx3, [&m] { return -double(m.FahneX) - m.Brennweite; }, 5, 2},
        {ui.EditDX, [&m] { return m.DreieckDX; }, 5, 2},
        {ui.EditDY, [&m] { return m.DreieckY; }, 5, 2},
    });
}

float TForm1::newtonDistance() const
{
    // The distance of the flag's near end from the front focal point at -f: for x = -12 and f = 5
    // it is 12 - 5 = 7.
    return -model.FahneX - model.Brennweite;
}

void TForm1::showNewtonDistance()
{
    ui.Editfx3->setText(fieldText(ui.Editfx3));
    shownNewtonDistance_ = newtonDistance();
}

// The Newton field's own course writes it; a change of x through another field rewrites it.
void TForm1::FieldChanged(const QLineEdit* field)
{
    // Raising f from 5 to 5,5 with the flag at -12 takes the distance from 7 to 6,5, so the field
    // is rewritten; a new height leaves it at 7 and the text alone.
    if (field == ui.Editfx3)
        shownNewtonDistance_ = newtonDistance();
    else if (newtonDistance() != shownNewtonDistance_)
        showNewtonDistance();
}

// The flag must keep its far end at -1 or left of it (refused silently) and the front focal
// point off its stretch (refused with the message).
bool TForm1::flagRefused(bool testFarEnd, const QString& change)
{
    // FahneDX is signed. With x = -3 and FahneDX = 2,5 the far end is at -0,5 and the step is
    // refused. With x = -4, FahneDX = -2 and f = 5 the focal point at -5 lies between the ends,
    // and the message appears.
    if (testFarEnd && FarEndRightOfLimit(model.FahneX, model.FahneDX))
        return true;
    if (!FocalPointOnObject(model.FahneX, model.FahneDX, model.Brennweite))
        return false;
    ShowInfiniteImageRefusal(change);
    return true;
}

// testFarEnd is true for the steps that move the far end to the right, towards the lens. A step to
// the left cannot carry it past -1, so the up handlers leave the test out.
bool TForm1::flagSpinRefused(bool testFarEnd)
{
    return flagRefused(testFarEnd, QStringLiteral("die Fahne weiter zu vergrößern"));
}

void TForm1::EditBrennweiteKeyPress(char& Key)
{
    // For the flag the new focal length has to be checked against the flag's stretch, so the entry
    // also gets its position and length; other objects take a plain signed value.
    if (model.ObjFahne)
        keyPress(ui.EditBrennweite, Key, [this](const QString& text) {
            EditEnterBrennweite(*this, model.Brennweite, model.FahneDX, model.FahneX, text);
        }, flags(model, kFlagTexts));
    else
        keyPress(ui.EditBrennweite, Key, [this](const QString& text) { EditEnterSigned(*this, model.Brennweite, text); },
                 flags(model, kSignedTexts));
}

void TForm1::SpinBrennweiteDownClick()
{
    spinClick(model.Brennweite, ui.EditBrennweite, [](float& f) {
        f -= 0.5f;
        // Steps over 0 from a converging to a diverging lens: 0,5 - 0,5 = 0 becomes -0,5, and so
        // does 0,9 - 0,5 = 0,4.
        if (std::fabs(f) < 0.5f)
            f = -0.5f;
        f = std::max(f, -100.0f);
    }, [this] { return model.ObjFahne && flagRefused(false, QStringLiteral("die Brennweite weiter zu verkleinern")); });
}

void TForm1::SpinBrennweiteUpClick()
{
    const QString change = QStringLiteral("die Brennweite weiter zu vergrößern");
    spinClick(model.Brennweite, ui.EditBrennweite, [this, &change](float& f) {
        f += 0.5f;
        if (std::fabs(f) < 0.5f)
            f = 0.5f;
        f = std::min(f, 100.0f);
        // The focal point at -f has to stay right of the triangle's right corner at -15 +
        // DreieckDX. With a width of 4, stepping f from 10,5 to 11 puts both at -11, and f goes
        // back to 14,5 - 4 = 10,5. A step down moves -f to the right, away from the corner, and
        // needs no such test.
        if (model.ObjDreieck && -f <= -15 + model.DreieckDX) {
            ShowInfiniteImageRefusal(change);
            f = 14.5f - model.DreieckDX;
        }
    }, [this, &change] { return model.ObjFahne && flagRefused(false, change); });
}

void TForm1::EditPXKeyPress(char& Key)
{
    keyPress(ui.EditPX, Key, [this](const QString& text) { EditEnterDistance(*this, model.PfeilX, text, 1); },
             flags(model, kDistanceTexts));
}

void TForm1::SpinButtonPXDownClick()
{
    // The strict bound keeps stepping from bringing the arrow as near as 1: -2 goes to -1,5 and
    // stops there, and -1,6 goes to -1,1.
    if (model.PfeilX < -1.5f)
        spinClick(model.PfeilX, ui.EditPX, [](float& x) { x += 0.5f; });
}

void TForm1::SpinButtonPXUpClick()
{
    spinClick(model.PfeilX, ui.EditPX, [](float& x) { x = std::max(x - 0.5f, -100.0f); });
}

void TForm1::EditPYKeyPress(char& Key)
{
    keyPress(ui.EditPY, Key, [this](const QString& text) { EditEnterSigned(*this, model.PfeilY, text); },
             flags(model, kSignedTexts));
}

void TForm1::SpinButtonPYDownClick()
{
    spinClick(model.PfeilY, ui.EditPY, heightDown);
}

void TForm1::SpinButtonPYUpClick()
{
    spinClick(model.PfeilY, ui.EditPY, heightUp);
}

void TForm1::editFX1KeyPress(char& Key)
{
    keyPress(ui.editFX1, Key, [this](const QString& text) {
        EditEnterExtent(*this, model.FahneDX, model.FahneX, text);
    }, flags(model, kFlagTexts));
}

void TForm1::SpinFX1DownClick()
{
    // The field shows -FahneDX, so a step down adds to the value: -2 becomes -1,5 and the far end
    // moves right.
    spinClick(model.FahneDX, ui.editFX1, [](float& dx) { dx = snapped(std::min(dx + 0.5f, 100.0f)); },
              [this] { return flagSpinRefused(true); });
}

void TForm1::SpinFX1UpClick()
{
    spinClick(model.FahneDX, ui.editFX1, [](float& dx) { dx = snapped(std::max(dx - 0.5f, -100.0f)); },
              [this] { return flagSpinRefused(false); });
}

void TForm1::EditFYKeyPress(char& Key)
{
    keyPress(ui.EditFY, Key, [this](const QString& text) { EditEnterSigned(*this, model.FahneY, text); },
             flags(model, kSignedTexts));
}

void TForm1::SpinFYDownClick()
{
    spinClick(model.FahneY, ui.EditFY, heightDown);
}

void TForm1::SpinFYUpClick()
{
    spinClick(model.FahneY, ui.EditFY, heightUp);
}

void TForm1::EditFXKeyPress(char& Key)
{
    keyPress(ui.EditFX, Key, [this](const QString& text) {
        EditEnterObjectX(*this, model.FahneX, model.FahneDX, text);
    }, flags(model, kFlagTexts));
}

void TForm1::SpinFXDownClick()
{
    spinClick(model.FahneX, ui.EditFX, [](float& x) {
        x += 0.5f;
        // Holds the near end at -1: from -1,4 the step gives -0,9, which is put back to -1.
        if (std::fabs(x) < 1)
            x = -1;
    }, [this] { return flagSpinRefused(true); });
}

void TForm1::SpinFXUpClick()
{
    spinClick(model.FahneX, ui.EditFX, [](float& x) { x = snapped(std::max(x - 0.5f, -100.0f)); },
              [this] { return flagSpinRefused(false); });
}

void TForm1::Editfx3KeyPress(char& Key)
{
    // No Newton distance is kept in the model. This field and its spin buttons change FahneX, from
    // which the distance follows.
    keyPress(ui.Editfx3, Key, [this](const QString& text) {
        EditEnterNewtonX(*this, model.FahneX, model.FahneDX, text);
    }, flags(model, {}));
}

void TForm1::SpinFX3DownClick()
{
    spinClick(model.FahneX, ui.Editfx3, [](float& x) { x = snapped(x + 0.5f); },
              [this] { return flagSpinRefused(true); });
}

void TForm1::SpinFX3UpClick()
{
    spinClick(model.FahneX, ui.Editfx3, [](float& x) { x = snapped(x - 0.5f); },
              [this] { return flagSpinRefused(false); });
}

void TForm1::EditBlendeXKeyPress(char& Key)
{
    keyPress(ui.EditBlendeX, Key, [this](const QString& text) { EditEnterDistance(*this, model.BlendeX, text, 1); },
             flags(model, kDistanceTexts));
}

// The aperture steps through the lens: from -1 the lower half puts it at +1, behind the lens.
void TForm1::SpinBlendeXDownClick()
{
    spinClick(model.BlendeX, ui.EditBlendeX, [](float& x) {
        x = std::min(x + 0.5f, 100.0f);
        if (std::fabs(x) < 1)
            x = 1;
    });
}

void TForm1::SpinBlendeXUpClick()
{
    // The counterpart of the step down: from 1 it gives 0,5 and puts the aperture at -1, in front
    // of the lens. The field shows 1,0 on both sides, so the text does not tell them apart.
    spinClick(model.BlendeX, ui.EditBlendeX, [](float& x) {
        x = std::max(x - 0.5f, -100.0f);
        if (std::fabs(x) < 1)
            x = -1;
    });
}

void TForm1::EditBlendeYKeyPress(char& Key)
{
    keyPress(ui.EditBlendeY, Key, [this](const QString& text) {
        EditEnterDistance(*this, model.BlendeBreite, text, 2);
    }, flags(model, {{}, {}, QStringLiteral("100")}));
}

void TForm1::SpinDXDownClick()
{
    spinClick(model.DreieckDX, ui.EditDX, [](float& dx) { dx = snapped(dx - 0.5f); });
}

void TForm1::SpinDXUpClick()
{
    // A width of 14 has the right corner at -15 + 14 = -1, and no step goes on from there.
    if (model.DreieckDX + 5 >= 19)
        return;
    spinClick(model.DreieckDX, ui.EditDX, [this](float& dx) {
        dx = snapped(dx + 0.5f);
        // The same rule as in SpinBrennweiteUpClick, seen from the width: with f = 5 the step from
        // 9,5 to 10 puts the corner on the focal point at -5, and the width returns to 9,5. For a
        // diverging lens -f is positive and the test does not hold.
        if (-model.Brennweite <= -15 + dx) {
            ShowInfiniteImageRefusal(QStringLiteral("das Dreieck weiter zu vergrößern"));
            dx = 14.5f - model.Brennweite;
        }
    });
}

void TForm1::SpinDYDownClick()
{
    spinClick(model.DreieckY, ui.EditDY, [](float& y) { y = snapped(y - 0.5f); });
}

void TForm1::SpinDYUpClick()
{
    // The height counts from the base at y = -2, so 3 puts the top at y = 1.
    spinClick(model.DreieckY, ui.EditDY, [](float& y) { y = snapped(y + 0.5f); });
}

} // namespace thinlens
