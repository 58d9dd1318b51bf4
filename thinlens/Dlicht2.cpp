#include "thinlens/Dlicht2.h"

#include "thinlens/Main2.h"

#include "platform/DialogForm.h"
#include "platform/MenuItem.h"

namespace thinlens {

TDLicht::TDLicht(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    connect(ui.Lein, &QRadioButton::clicked, this, [this] { LeinClick(); });
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

void TDLicht::LeinClick()
{
    ui.PanelFarbe->setVisible(false);
}

void TDLicht::OKBtnClick()
{
    Model& m = form_.model;
    if (ui.Lein->isChecked() == m.LichtEinfarbig)
        return;
    form_.EraseAll();
    m.LichtEinfarbig = ui.Lein->isChecked();
    if (m.LichtEinfarbig)
        enterMonochrome();
    else
        enterThreeColour();
    form_.RedrawAll();
}

void TDLicht::enterMonochrome()
{
    Ui::TForm1& f = form_.ui;
    f.PanelBrennweite->setVisible(false);
    f.Panel2->setVisible(false);
    f.Pfeile1->menuAction()->setEnabled(true);
    platform::menu::setChecked(f.ChrAb1, false);
    for (QAction* item : {f.Abbildungsgegenstand1, f.MenuBlende1, f.MenuSchirm1})
        item->setEnabled(true);
}

// A screen that is on stays on; only its item is disabled.
void TDLicht::enterThreeColour()
{
    Ui::TForm1& f = form_.ui;
    f.PanelBrennweite->setVisible(true);
    f.Panel2->setVisible(true);
    for (QAction* item : {f.Pfeile1->menuAction(), f.Abbildungsgegenstand1, f.MenuBlende1, f.MenuSchirm1})
        item->setEnabled(false);
    platform::menu::setChecked(f.MenuBlende1, false);
    form_.model.BlendeOn = false;
    f.PanelBlende->setVisible(false);
}

} // namespace thinlens
