#include "ThinLensWindow.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <optional>

void ThinLensWindow::open(const char* screen)
{
    form_ = std::make_unique<thinlens::TForm1>(testing_support::screenNamed(screen));
    form_->show();
    testing_support::settle();
}

void ThinLensWindow::openWithAperture(const char* screen)
{
    open(screen);
    form_->ButtonBlendeClick();
}

void ThinLensWindow::openWithScreen(const char* screen)
{
    open(screen);
    form_->MenuSchirm1Click();
}

void ThinLensWindow::change(const std::function<void(thinlens::Model&)>& edit)
{
    form_->EraseAll();
    edit(form_->model);
    form_->RedrawAll();
}

void ThinLensWindow::chooseObject(QRadioButton* choice)
{
    choice->setChecked(true);
    form_->DAbbildung->OKBtnClick();
}

void ThinLensWindow::chooseFlag()
{
    chooseObject(form_->DAbbildung->ui.AFahne);
}

void ThinLensWindow::chooseTriangle()
{
    chooseObject(form_->DAbbildung->ui.ADreieck);
}

void ThinLensWindow::chooseLight(bool einfarbig)
{
    (einfarbig ? form_->DLicht->ui.Lein : form_->DLicht->ui.Ldrei)->setChecked(true);
    form_->DLicht->OKBtnClick();
}

QStringList ThinLensWindow::recordedTickLabels() const
{
    const int labelRow = form_->ui.Image1->ClientHeight() / 2 + 10;
    QStringList texts;
    for (const platform::CanvasOp& op : ops_)
        if (op.kind == platform::CanvasOp::Kind::TextOut && op.points.at(0).y() == labelRow)
            texts << op.text;
    return texts;
}

void ThinLensWindow::expectSameBenchAsAFreshWindow(const std::string& what)
{
    thinlens::TForm1 fresh(form_->screen());
    if (form_->model.ObjFahne) {
        fresh.Pfeil.reset();
        fresh.Fahne = std::make_unique<thinlens::TFahne>(fresh);
    }
    fresh.model = form_->model;
    fresh.show();
    testing_support::settle();
    const std::optional<QPoint> bench = testing_support::firstDifference(fresh.ui.Image1->bitmap(), this->bench());
    EXPECT_EQ(bench, std::nullopt) << what << ": the bench differs from a fresh one at "
                                   << (bench ? bench->x() : 0) << "," << (bench ? bench->y() : 0);
    const std::optional<QPoint> strip =
        testing_support::firstDifference(fresh.ui.Image2->bitmap(), form_->ui.Image2->bitmap());
    EXPECT_EQ(strip, std::nullopt) << what << ": the strip differs from a fresh one at "
                                   << (strip ? strip->x() : 0) << "," << (strip ? strip->y() : 0);
}

void ThinLensWindow::expectFullEraseLeavesWhite(const std::string& what)
{
    form_->EraseAll();
    form_->EraseAxis();
    const std::optional<QPoint> left = testing_support::firstNonWhite(bench());
    EXPECT_EQ(left, std::nullopt) << what << ": a pixel left at " << (left ? left->x() : 0) << ","
                                  << (left ? left->y() : 0);
    form_->RedrawAll();
}
