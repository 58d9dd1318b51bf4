#pragma once

#include "thicklens/Main1.h"

#include "support/BenchWindow.h"

class QAction;

// A thick-lens main window made on one of the offscreen screens, shown and painted.
class ThickLensWindow : public testing_support::BenchWindow<thicklens::TForm1> {
protected:
    // A toggle's check mark set as its menu command would leave it, between an erase and a
    // redraw, for the toggles whose commands come with the menus.
    void setChecked(QAction* item, bool checked);
};
