#pragma once

#include "common/UiAccess.h"

#include "ui_Dbrech1.h"

#include <QDialog>

class QScreen;

namespace thicklens {

class TForm1;

// The dialog "Brechung": which rays the bundle shows, the exact ones ("exakt  (rot)") and the
// construction at the principal planes ("an Hauptebenen  (grün)"). Its two check boxes are
// the only record of the choice; the drawing reads them.
class TDBrechung : public QDialog {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDBrechung(TForm1& form, QScreen* screen);

    // The check boxes "exakt  (rot)" and "an Hauptebenen  (grün)".
    bool BexaktChecked() const;
    bool BHauptChecked() const;
    void setBexaktChecked(bool checked);
    void setBHauptChecked(bool checked);

    // Once the window has been painted: the rays drawn under the choice when the dialog was
    // opened erased, the lens, the axis and the rays of the new choice drawn. The construction
    // brings the principal planes with it.
    void OKBtnClick();

private:
    friend struct common::UiAccess;

    Ui::TDBrechung ui;
    TForm1& form_;
};

} // namespace thicklens
