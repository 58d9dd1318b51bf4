#pragma once

#include "common/BundleOptions.h"
#include "common/UiAccess.h"

#include "ui_Doption1.h"

class QScreen;

namespace thicklens {

class TForm1;

// The dialog "Optionen" of the thick lens: the number of exact rays (2 to 25) and the pen
// width of all rays (0 to 4).
class TDOptionen : public common::BundleOptions {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDOptionen(TForm1& form, QScreen* screen);

    void SpinStrDichteUpClick();

private:
    friend struct common::UiAccess;

    Ui::TDOptionen ui;
};

} // namespace thicklens
