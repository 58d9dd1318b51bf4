#pragma once

#include "common/UiAccess.h"

#include "ui_Dinfo.h"

#include <QDialog>

class QScreen;

namespace common {

// How a program's info box looks: scaled to the screen or at its design size, and the side of
// the program's icon in it.
struct InfoLook {
    bool scaled = true;
    int iconSide = 43;
};

// The info box of a program: its icon, product line, version line and credits, closed by OK.
// It has no code of its own beyond showing what it is given.
class TInfo : public QDialog {
    Q_OBJECT
public:
    // Made hidden over the main window `owner`, with the owner's icon, centred on the screen.
    TInfo(const QString& productName, QWidget* owner, QScreen* screen, InfoLook look = {});

private:
    friend struct common::UiAccess;
    Ui::TInfo ui;
};

} // namespace common
