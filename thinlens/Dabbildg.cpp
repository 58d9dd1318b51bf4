/*
 * Carries the kind chosen by radio button into the model and onto the bench. The OK handler
 * compares the buttons with the model's flags, erases the old scene, frees the old object, takes
 * over the flags and makes the new object before it redraws; the aperture and the screen go off on
 * the way.
 */
#include "thinlens/Dabbildg.h"

#include "thinlens/Main2.h"

#include "platform/DialogForm.h"

namespace thinlens {

TDAbbildung::TDAbbildung(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

QRadioButton* TDAbbildung::button(ObjectKind kind) const
{
    QRadioButton* const buttons[] = {ui.APfeil, ui.ADreieck, ui.AFahne};
    // The kind is the index here, so the buttons have to stand in the order of ObjectKind.
    return buttons[int(kind)];
}

void TDAbbildung::selectKind(ObjectKind kind)
{
    button(kind)->setChecked(true);
}

bool TDAbbildung::isKindSelected(ObjectKind kind) const
{
    return button(kind)->isChecked();
}

void TDAbbildung::OKBtnClick()
{
    Model& m = form_.model;
    if (ui.APfeil->isChecked() == m.ObjPfeil && ui.AFahne->isChecked() == m.ObjFahne)
        return;
    form_.EraseAll();
    // Has to run while the flags still name the old object, since it frees what they name and the
    // buttons no longer do.
    releaseUnchosen();
    m.ObjPfeil = ui.APfeil->isChecked();
    m.ObjDreieck = ui.ADreieck->isChecked();
    m.ObjFahne = ui.AFahne->isChecked();
    form_.showObjectKind();
    makeChosen();
    leaveApertureAndScreen();
    form_.RedrawAll();
}

void TDAbbildung::releaseUnchosen()
{
    const Model& m = form_.model;
    if (m.ObjPfeil && !ui.APfeil->isChecked())
        form_.Pfeil.reset();
    if (m.ObjDreieck && !ui.ADreieck->isChecked())
        form_.Dreieck.reset();
    if (m.ObjFahne && !ui.AFahne->isChecked())
        form_.Fahne.reset();
}

void TDAbbildung::makeChosen()
{
    const Model& m = form_.model;
    if (m.ObjPfeil)
        form_.Pfeil = std::make_unique<TPfeil>(form_);
    if (m.ObjDreieck)
        form_.Dreieck = std::make_unique<TDreieck>(form_);
    if (m.ObjFahne)
        form_.Fahne = std::make_unique<TFahne>(form_);
}

// The aperture and the screen objects stay made; they only leave the bench.
void TDAbbildung::leaveApertureAndScreen()
{
    Model& m = form_.model;
    if (m.BlendeOn) {
        m.BlendeOn = false;
        form_.showApertureOff();
    }
    m.SchirmOn = false;
    // Tested first, so that a window not yet made is not made only to be closed.
    if (m.SchirmFensterOn) {
        m.SchirmFensterOn = false;
        form_.Form2->close();
    }
}

} // namespace thinlens
