#include "ThinLensWindow.h"

#include "support/TestScreens.h"

void ThinLensWindow::open(const char* screen)
{
    form_ = std::make_unique<thinlens::TForm1>(testing_support::screenNamed(screen));
    form_->show();
    testing_support::settle();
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
