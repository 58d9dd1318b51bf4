#include "thicklens/Dbrech1.h"

#include "thicklens/Main1.h"

#include "platform/DialogForm.h"

namespace thicklens {

TDBrechung::TDBrechung(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    platform::makeBitButton(ui.OKBtn, platform::BitButtonKind::Ok);
    platform::makeBitButton(ui.CancelBtn, platform::BitButtonKind::Cancel);
    platform::makeDialogForm(this, screen);
    ui.OKBtn->setFocus();
}

} // namespace thicklens
