#include "thinlens/Dabbildg.h"

#include "thinlens/Main2.h"

#include "platform/DialogForm.h"
#include "platform/MenuItem.h"

namespace thinlens {

TDAbbildung::TDAbbildung(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

void TDAbbildung::OKBtnClick()
{
    Model& m = form_.model;
    if (ui.APfeil->isChecked() == m.ObjPfeil && ui.AFahne->isChecked() == m.ObjFahne)
        return;
    form_.EraseAll();
    if (m.ObjPfeil && !ui.APfeil->isChecked())
        form_.Pfeil.reset();
    if (m.ObjDreieck && !ui.ADreieck->isChecked())
        form_.Dreieck.reset();
    if (m.ObjFahne && !ui.AFahne->isChecked())
        form_.Fahne.reset();
    m.ObjPfeil = ui.APfeil->isChecked();
    m.ObjDreieck = ui.ADreieck->isChecked();
    m.ObjFahne = ui.AFahne->isChecked();
    if (m.ObjPfeil)
        enterArrow();
    if (m.ObjDreieck)
        enterTriangle();
    if (m.ObjFahne)
        enterFlag();
    leaveApertureAndScreen();
    form_.RedrawAll();
}

void TDAbbildung::enterArrow()
{
    Ui::TForm1& f = form_.ui;
    for (QAction* item : {f.MLicht1, f.MenuBlende1, f.MenuSchirm1})
        item->setEnabled(true);
    form_.showObjectPanel(f.PanelL);
    form_.Pfeil = std::make_unique<TPfeil>(form_);
}

void TDAbbildung::enterTriangle()
{
    Ui::TForm1& f = form_.ui;
    for (QAction* item : {f.MenuBlende1, f.MenuSchirm1, f.MLicht1})
        item->setEnabled(false);
    form_.showObjectPanel(f.PanelD);
    form_.Dreieck = std::make_unique<TDreieck>(form_);
}

void TDAbbildung::enterFlag()
{
    Ui::TForm1& f = form_.ui;
    for (QAction* item : {f.MenuBlende1, f.MenuSchirm1, f.Fenster1, f.MLicht1})
        item->setEnabled(false);
    platform::menu::setChecked(f.MenuSchirm1, false);
    platform::menu::setChecked(f.Fenster1, false);
    form_.showObjectPanel(f.PanelF);
    form_.Fahne = std::make_unique<TFahne>(form_);
}

// The aperture and the screen objects stay made; they only leave the bench.
void TDAbbildung::leaveApertureAndScreen()
{
    Model& m = form_.model;
    if (m.BlendeOn) {
        m.BlendeOn = false;
        platform::menu::setChecked(form_.ui.MenuBlende1, false);
        form_.ui.PanelBlende->setVisible(false);
    }
    m.SchirmOn = false;
    if (m.SchirmFensterOn) {
        m.SchirmFensterOn = false;
        form_.Form2->close();
    }
}

} // namespace thinlens
