/*
 * Runs the parts of a light-bundle window that need only the shared model: the axis, the choice of
 * source and the aperture plate. The bind calls store widget pointers and connect the source
 * buttons, so they must come before FormPaint and the button handlers, which use those pointers. A
 * change to what stands on the bench goes one way: erase with the old state, change the model,
 * then RedrawAll.
 */
#include "common/BundleForm.h"

#include "common/ValueEntry.h"
#include "platform/Image.h"
#include "platform/Numbers.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace common {

BundleForm::BundleForm(std::unique_ptr<BundleModel> model, double viewCentre)
    : TemplateForm(std::move(model), viewCentre, PaintWhen::InEveryState)
{
}

void BundleForm::BlendeErase()
{
    if (sharedModel().BlendeOn)
        Blende->Erase();
}

void BundleForm::BlendeDraw()
{
    if (sharedModel().BlendeOn)
        Blende->Draw();
}

void BundleForm::bindPaintedPanels(QWidget* Panel1, QWidget* PanelL)
{
    panel1_ = Panel1;
    panelL_ = PanelL;
}

void BundleForm::bindSourceButtons(QAbstractButton* ButtonPunktquelle, QAbstractButton* buttonParallel,
                                   QWidget* EditPX, QWidget* SpinButtonPX)
{
    editPX_ = EditPX;
    spinButtonPX_ = SpinButtonPX;
    connect(ButtonPunktquelle, &QAbstractButton::clicked, this, [this] { ButtonPunktquelleClick(); });
    connect(buttonParallel, &QAbstractButton::clicked, this, [this] { buttonParallelClick(); });
}

void BundleForm::bindAperturePanel(QWidget* PanelBlende, QLineEdit* EditBlendeX, QLineEdit* EditBlendeY)
{
    panelBlende_ = PanelBlende;
    editBlendeX_ = EditBlendeX;
    editBlendeY_ = EditBlendeY;
}

void BundleForm::ButtonBClick()
{
    BundleModel& m = sharedModel();
    panelBlende_->setVisible(false);
    // Rays and plate go while BlendeOn is still true: once it is false, BlendeErase does nothing
    // and the old plate would stay on the bench.
    EraseStrahlen();
    Blende->Erase();
    m.BlendeOn = false;
    RedrawAll();
    m.BlendeX = 2;
    editBlendeX_->setText(platform::formatFixed(m.BlendeX, 3, 1));
    m.BlendeBreite = 6;
    editBlendeY_->setText(platform::formatFixed(m.BlendeBreite, 3, 1));
}

void BundleForm::buttonParallelClick()
{
    selectSource(false);
}

void BundleForm::ButtonPunktquelleClick()
{
    selectSource(true);
}

void BundleForm::selectSource(bool punktquelle)
{
    spinButtonPX_->setEnabled(punktquelle);
    editPX_->setEnabled(punktquelle);
    // Erased before Punktquelle changes, as the rays on the bench still belong to the other kind
    // of source.
    EraseStrahlen();
    sharedModel().Punktquelle = punktquelle;
    RedrawAll();
}

void BundleForm::bindSourceAndApertureFormats(const QLineEdit* EditPX, const QLineEdit* EditPY,
                                              const QLineEdit* EditBlendeX, const QLineEdit* EditBlendeY)
{
    const BundleModel& m = sharedModel();
    // The lambdas hold a reference to the model and read it whenever they run, so the model must
    // outlive them. A source at x = -12 is shown as 12.
    bindFieldFormats({
        {EditPX, [&m] { return -m.PunktX; }, 3, 1},
        {EditPY, [&m] { return m.PunktY; }, 3, 1},
        {EditBlendeX, [&m] { return -m.BlendeX; }, 3, 1},
        {EditBlendeY, [&m] { return m.BlendeBreite; }, 3, 1},
    });
}

void BundleForm::stepSkippingZero(float& value, QLineEdit* field, float step)
{
    // The step travels inside the lambda, since the callback takes the value alone.
    spinClick(value, field, [step](float& v) { StepSkippingZero(v, step); });
}

void BundleForm::MoveToStrahl(const TStrahl& ray)
{
    WorldMoveTo(ray.x, ray.y);
}

void BundleForm::LineToStrahl(const TStrahl& ray)
{
    WorldLineTo(ray.x, ray.y);
}

void BundleForm::PaintAxis()
{
    platform::Canvas& canvas = Image1()->canvas();
    // Integer division: a height of 401 puts the axis at row 200.
    const int c = Image1()->ClientHeight() / 2;
    canvas.MoveTo(0, c);
    canvas.LineTo(LayoutWidth(), c);
}

void BundleForm::DrawAxis()
{
    Image1()->canvas().pen = {platform::clGray, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    PaintAxis();
}

void BundleForm::EraseAxis()
{
    // Same width and mode as in DrawAxis, so that the white covers the whole grey line.
    Image1()->canvas().pen = {platform::clWhite, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    PaintAxis();
}

void BundleForm::FormPaint()
{
    // The layout comes first, because the axis and the other drawings map with the width it sets.
    layOutBench();
    sharedModel().MainPainted = true;
    panel1_->setVisible(true);
    panelL_->setVisible(true);
    RedrawAll();
}

} // namespace common
