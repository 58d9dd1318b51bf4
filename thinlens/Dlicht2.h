#pragma once

#include "common/UiAccess.h"

#include "ui_Dlicht2.h"

#include <QDialog>

class QScreen;

namespace thinlens {

class TForm1;

// The dialog "Licht": monochrome or three-colour light. Its colour boxes are never shown;
// three-colour light is always yellow, red and blue.
class TDLicht : public QDialog {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDLicht(TForm1& form, QScreen* screen);

    // Selects "einfarbig" (Lein) for monochrome light, else "dreifarbig" (Ldrei).
    void selectLight(bool einfarbig);

    void LeinClick();
    // Applies the chosen light if it differs from the light in force: the bench is erased in
    // the old light, the menus and panels follow the new one, and the bench is redrawn.
    void OKBtnClick();

private:
    friend struct common::UiAccess;

    Ui::TDLicht ui;

    TForm1& form_;
};

} // namespace thinlens
