#include "thicklens/Doption1.h"

#include "thicklens/Main1.h"

#include "platform/DialogForm.h"

namespace thicklens {

TDOptionen::TDOptionen(TForm1& form, QScreen* screen)
    : common::BundleOptions(form)
{
    ui.setupUi(this);
    bindShared(ui.LabelStrDichte, ui.SpinStrDichte, ui.LabelStrDicke, ui.SpinStrDicke);
    connect(ui.SpinStrDichte, &platform::SpinButton::upClick, this, [this] { SpinStrDichteUpClick(); });
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

void TDOptionen::SpinStrDichteUpClick()
{
    stepDichteUp(25);
}

} // namespace thicklens
