/*
 * Lets the user choose between monochrome and three-colour light, and on OK writes the choice to
 * the model and has the main window follow it.
 */
#include "thinlens/Dlicht2.h"

#include "thinlens/Main2.h"

#include "platform/DialogForm.h"

namespace thinlens {

TDLicht::TDLicht(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    connect(ui.Lein, &QRadioButton::clicked, this, [this] { LeinClick(); });
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

void TDLicht::selectLight(bool einfarbig)
{
    (einfarbig ? ui.Lein : ui.Ldrei)->setChecked(true);
}

void TDLicht::LeinClick()
{
    ui.PanelFarbe->setVisible(false);
}

// Three-colour light switches the aperture off; a screen that is on stays on.
void TDLicht::OKBtnClick()
{
    Model& m = form_.model;
    if (ui.Lein->isChecked() == m.LichtEinfarbig)
        return;
    // The flag changes only after the erasing, which still needs the light the bench was drawn in.
    form_.EraseAll();
    m.LichtEinfarbig = ui.Lein->isChecked();
    if (!m.LichtEinfarbig)
        m.BlendeOn = false;
    form_.showLight();
    form_.RedrawAll();
}

} // namespace thinlens
