#include "ThinLensWindow.h"

#include "support/TestScreens.h"

void ThinLensWindow::open(const char* screen)
{
    form_ = std::make_unique<thinlens::TForm1>(testing_support::screenNamed(screen));
    form_->show();
    testing_support::settle();
}

QStringList ThinLensWindow::recordedTexts() const
{
    QStringList texts;
    for (const platform::CanvasOp& op : ops_)
        if (op.kind == platform::CanvasOp::Kind::TextOut)
            texts << op.text;
    return texts;
}
