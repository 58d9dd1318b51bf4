/*
 * Ties the options dialog's controls to the shared bundle options, with 25 as the upward step's
 * limit.
 */
#include "thicklens/Doption1.h"

#include "thicklens/Main1.h"

namespace thicklens {

TDOptionen::TDOptionen(TForm1& form, QScreen* screen)
    : common::BundleOptions(form)
{
    setUpForm(ui, screen, [this] { SpinStrDichteUpClick(); });
}

void TDOptionen::SpinStrDichteUpClick()
{
    stepDichteUp(25);
}

} // namespace thicklens
