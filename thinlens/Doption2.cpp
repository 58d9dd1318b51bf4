/*
 * Steps a provisional ray width in the model and makes it the drawn width on OK.
 */
#include "thinlens/Doption2.h"

#include "thinlens/Main2.h"

#include "platform/DialogForm.h"

#include <algorithm>

namespace thinlens {

TDOptionen::TDOptionen(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    connect(ui.SpinStrDicke, &platform::SpinButton::downClick, this, [this] { SpinStrDickeDownClick(); });
    connect(ui.SpinStrDicke, &platform::SpinButton::upClick, this, [this] { SpinStrDickeUpClick(); });
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

void TDOptionen::SpinStrDickeDownClick()
{
    stepWahl(-1);
}

void TDOptionen::SpinStrDickeUpClick()
{
    stepWahl(1);
}

void TDOptionen::stepWahl(int step)
{
    std::int16_t& wahl = form_.model.StrahldickeWahl;
    // The sum is an int, so 0 - 1 gives -1 and is held at 0, and 15 + 1 is held at 15.
    wahl = std::int16_t(std::clamp(wahl + step, 0, 15));
    ui.LabelStrDicke->setText(QString::number(wahl));
}

void TDOptionen::OKBtnClick()
{
    // Erased while the old width is still in force.
    form_.EraseAll();
    form_.model.Strahldicke = std::uint8_t(form_.model.StrahldickeWahl);
    form_.RedrawAll();
}

} // namespace thinlens
