/*
 * Steers the window under test by calling the form's own handlers, without opening a dialog, and
 * compares its pictures with those of a second window given the same model.
 */
#include "ThinLensWindow.h"

void ThinLensWindow::openWithAperture(const char* screen)
{
    open(screen);
    form().ButtonBlendeClick();
}

void ThinLensWindow::openWithScreen(const char* screen)
{
    open(screen);
    form().MenuSchirm1Click();
}

void ThinLensWindow::chooseObject(QRadioButton* choice)
{
    choice->setChecked(true);
    form().DAbbildung->OKBtnClick();
}

void ThinLensWindow::chooseFlag()
{
    chooseObject(uiOf(*form().DAbbildung).AFahne);
}

void ThinLensWindow::chooseTriangle()
{
    chooseObject(uiOf(*form().DAbbildung).ADreieck);
}

void ThinLensWindow::chooseLight(bool einfarbig)
{
    (einfarbig ? uiOf(*form().DLicht).Lein : uiOf(*form().DLicht).Ldrei)->setChecked(true);
    form().DLicht->OKBtnClick();
}

QStringList ThinLensWindow::recordedTickLabels()
{
    const int labelRow = ui().Image1->ClientHeight() / 2 + 10;
    QStringList texts;
    for (const platform::CanvasOp& op : recorded())
        if (op.kind == platform::CanvasOp::Kind::TextOut && op.points.at(0).y() == labelRow)
            texts << op.text;
    return texts;
}

void ThinLensWindow::expectSameBenchAsAFreshWindow(const std::string& what)
{
    thinlens::TForm1 fresh(form().screen());
    // A new form starts with the arrow, which has to make way for the flag. Object and model are
    // set before show, so that the first painting already uses both.
    if (form().model.ObjFahne) {
        fresh.Pfeil.reset();
        fresh.Fahne = std::make_unique<thinlens::TFahne>(fresh);
    }
    fresh.model = form().model;
    fresh.show();
    testing_support::settle();
    expectSamePictures(fresh, what);
}
