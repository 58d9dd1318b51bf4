/*
 * Keeps the choice of rays in two check boxes and, on OK, has the main window's lens, axis and
 * rays redrawn to match.
 */
#include "thicklens/Dbrech1.h"

#include "thicklens/Main1.h"

#include "platform/DialogForm.h"

namespace thicklens {

TDBrechung::TDBrechung(TForm1& form, QScreen* screen)
    : QDialog(&form), form_(form)
{
    ui.setupUi(this);
    platform::makeOkCancelForm(this, screen, ui.OKBtn, ui.CancelBtn, [this] { OKBtnClick(); });
}

bool TDBrechung::BexaktChecked() const
{
    return ui.Bexakt->isChecked();
}

bool TDBrechung::BHauptChecked() const
{
    return ui.BHaupt->isChecked();
}

void TDBrechung::setBexaktChecked(bool checked)
{
    ui.Bexakt->setChecked(checked);
}

void TDBrechung::setBHauptChecked(bool checked)
{
    ui.BHaupt->setChecked(checked);
}

void TDBrechung::OKBtnClick()
{
    if (form_.model.MainPainted) {
        form_.Linse->ComputeHauptebenen();
        // The old rays go first, so that the lens and axis drawn next are not cut by the erasing.
        form_.Pfeil->EraseWithPrevious();
        form_.Linse->Draw();
        form_.DrawAxis();
        form_.Pfeil->DrawStrahlen();
    }
    // Runs even before the first painting; an unticked box makes no call here.
    if (BHauptChecked())
        form_.CheckHauptebenen1();
}

} // namespace thicklens
