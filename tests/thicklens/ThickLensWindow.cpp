/*
 * Switches a menu check mark between erasing and redrawing the drawing.
 */
#include "ThickLensWindow.h"

#include "platform/MenuItem.h"

void ThickLensWindow::setChecked(QAction* item, bool checked)
{
    form().EraseAll();
    platform::menu::setChecked(item, checked);
    form().RedrawAll();
}
