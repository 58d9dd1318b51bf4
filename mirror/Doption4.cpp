/*
 * Extends the shared ray options with a second pen width. The spin buttons change only the pending
 * choice Strahldicke2Wahl and its label; the width in use, Strahldicke2, follows when applyChoices
 * runs.
 */
#include "mirror/Doption4.h"

#include "mirror/Main4.h"

#include "platform/SpinButton.h"

#include <algorithm>

namespace mirror {

TDOptionen::TDOptionen(TForm1& form, QScreen* screen)
    : common::BundleOptions(form), form_(form)
{
    setUpForm(ui, screen, [this] { SpinStrDichteUpClick(); });
    connect(ui.SpinStrdicke2, &platform::SpinButton::downClick, this, [this] { SpinStrdicke2DownClick(); });
    connect(ui.SpinStrdicke2, &platform::SpinButton::upClick, this, [this] { SpinStrdicke2UpClick(); });
}

void TDOptionen::SpinStrDichteUpClick()
{
    stepDichteUp(50);
}

void TDOptionen::stepGreen(int step)
{
    Model& m = form_.model;
    // The sum is an int and is clamped before it is narrowed: at 4 a step of 1 gives 5 and the
    // choice stays 4.
    m.Strahldicke2Wahl = std::int16_t(std::clamp(m.Strahldicke2Wahl + step, 0, 4));
    showGreenChoice();
}

void TDOptionen::SpinStrdicke2DownClick()
{
    stepGreen(-1);
}

void TDOptionen::SpinStrdicke2UpClick()
{
    stepGreen(1);
}

void TDOptionen::showGreenChoice()
{
    ui.LabelStrDicke2->setText(QString::number(form_.model.Strahldicke2Wahl));
}

void TDOptionen::applyChoices()
{
    common::BundleOptions::applyChoices();
    form_.model.Strahldicke2 = form_.model.Strahldicke2Wahl;
}

} // namespace mirror
