#pragma once

#include "common/UiAccess.h"

#include "ui_Doption2.h"

#include <QDialog>

class QScreen;

namespace thinlens {

class TForm1;

// The dialog "Optionen": the width of the principal rays, 0 to 15 pixels. The width being
// chosen is kept when the dialog is cancelled, and the next opening goes on from it.
class TDOptionen : public QDialog {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDOptionen(TForm1& form, QScreen* screen);

    void SpinStrDickeDownClick();
    void SpinStrDickeUpClick();
    // The chosen width becomes the rays' width: the bench is erased and redrawn around it.
    void OKBtnClick();

private:
    friend struct common::UiAccess;

    Ui::TDOptionen ui;

    void stepWahl(int step);

    TForm1& form_;
};

} // namespace thinlens
