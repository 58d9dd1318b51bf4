#include "thicklens/Dbrech1.h"

#include "thicklens/Main1.h"

#include "platform/DialogForm.h"
#include "platform/MenuItem.h"

namespace thicklens {

TDBrechung::TDBrechung(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

void TDBrechung::OKBtnClick()
{
    if (form_.model.MainPainted) {
        form_.Linse->ComputeHauptebenen();
        form_.Pfeil->EraseWithPrevious();
        form_.Linse->Draw();
        form_.DrawAxis();
        form_.Pfeil->DrawStrahlen();
    }
    if (ui.BHaupt->isChecked())
        platform::menu::setChecked(form_.ui.Hauptebenen1, true);
}

} // namespace thicklens
