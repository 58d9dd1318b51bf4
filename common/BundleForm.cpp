#include "common/BundleForm.h"

#include "platform/Image.h"

#include <QAbstractButton>

namespace common {

BundleForm::BundleForm(std::unique_ptr<BundleModel> model, double viewCentre)
    : TemplateForm(std::move(model), viewCentre, PaintWhen::InEveryState)
{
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
    EraseStrahlen();
    sharedModel().Punktquelle = punktquelle;
    RedrawAll();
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
    Image1()->canvas().pen = {platform::clWhite, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    PaintAxis();
}

void BundleForm::FormPaint()
{
    layOutBench();
    sharedModel().MainPainted = true;
    panel1_->setVisible(true);
    panelL_->setVisible(true);
    RedrawAll();
}

} // namespace common
