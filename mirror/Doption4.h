#pragma once

#include "common/BundleOptions.h"
#include "common/UiAccess.h"

#include "ui_Doption4.h"

class QScreen;

namespace mirror {

class TForm1;

// The dialog "Optionen" of the mirror: the number of rays (2 to 50) and the pen widths of the
// incoming (red) and the reflected (green) rays (0 to 4).
class TDOptionen : public common::BundleOptions {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDOptionen(TForm1& form, QScreen* screen);

    void SpinStrDichteUpClick();
    void SpinStrdicke2DownClick();
    void SpinStrdicke2UpClick();
    // The reflected rays' width written into its label.
    void showGreenChoice();

private:
    friend struct common::UiAccess;
    Ui::TDOptionen ui;

    // The reflected rays' width goes into use with the others.
    void applyChoices() override;
    void stepGreen(int step);

    TForm1& form_;
};

} // namespace mirror
