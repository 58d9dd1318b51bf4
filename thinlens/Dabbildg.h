#pragma once

#include "common/UiAccess.h"

#include "ui_Dabbildg.h"

#include <QDialog>

class QRadioButton;
class QScreen;

namespace thinlens {

class TForm1;

// The object kinds the dialog's buttons choose between.
enum class ObjectKind { Pfeil, Dreieck, Fahne };

// The dialog "Abbildung": the arrow or the flag as the object. The triangle's button is never
// shown.
class TDAbbildung : public QDialog {
    Q_OBJECT
public:
    // Made hidden over the main window, centred on the screen.
    TDAbbildung(TForm1& form, QScreen* screen);

    // The kind's button, selected or whether it is.
    void selectKind(ObjectKind kind);
    bool isKindSelected(ObjectKind kind) const;

    // Applies the chosen kind if it differs from the kind in force: the old object is erased
    // and freed, the new one made with its start values, and aperture and screen go off.
    void OKBtnClick();

private:
    friend struct common::UiAccess;

    Ui::TDAbbildung ui;

    QRadioButton* button(ObjectKind kind) const;
    void releaseUnchosen();
    void makeChosen();
    void leaveApertureAndScreen();

    TForm1& form_;
};

} // namespace thinlens
