#include "common/BundleForm.h"

#include "platform/Image.h"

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
