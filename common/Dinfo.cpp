/*
 * Fills the info box from its arguments and the owner's icon; the owner must not be null, as its
 * icon is read here.
 */
#include "common/Dinfo.h"

#include "platform/DialogForm.h"

namespace common {

TInfo::TInfo(const QString& productName, QWidget* owner, QScreen* screen, InfoLook look)
    : QDialog(owner)
{
    // Creates the widgets that the lines below fill, so it comes first.
    ui.setupUi(this);
    setWindowIcon(owner->windowIcon());
    ui.ProgramIcon->setPixmap(owner->windowIcon().pixmap(32, 32));
    ui.ProgramIcon->resize(look.iconSide, look.iconSide);
    ui.ProductName->setText(productName);
    platform::makeBitButton(ui.OKButton, platform::BitButtonKind::Ok);
    platform::makeDialogForm(this, screen, look.scaled);
    ui.OKButton->setFocus();
}

} // namespace common
