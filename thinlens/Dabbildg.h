#pragma once

#include "ui_Dabbildg.h"

#include <QDialog>

class QScreen;

namespace thinlens {

class TForm1;

// The dialog "Abbildung": the arrow or the flag as the object. The triangle's button is never
// shown.
class TDAbbildung : public QDialog {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDAbbildung(TForm1& form, QScreen* screen);

    Ui::TDAbbildung ui;

    // Applies the chosen kind if it differs from the kind in force: the old object is erased
    // and freed, the new one made with its start values, and aperture and screen go off.
    void OKBtnClick();

private:
    void enterArrow();
    void enterTriangle();
    void enterFlag();
    void leaveApertureAndScreen();

    TForm1& form_;
};

} // namespace thinlens
