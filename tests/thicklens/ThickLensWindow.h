#pragma once

#include "thicklens/Main1.h"

#include "support/BenchWindow.h"
#include "support/ModalAnswer.h"

class QAction;

// A thick-lens main window made on one of the offscreen screens, shown and painted.
class ThickLensWindow : public testing_support::BenchWindow<thicklens::TForm1> {
protected:
    // A toggle's check mark set as its menu command would leave it, between an erase and a
    // redraw, for the toggles whose commands come with the menus.
    void setChecked(QAction* item, bool checked);

    // The options dialog answered after `steps` (called with the dialog), by OK or Cancel; its
    // buttons reached through the dialog's own widgets.
    template <class Steps>
    void optionen(const Steps& steps, bool ok)
    {
        thicklens::TDOptionen& options = *form().DOptionen;
        testing_support::ModalAnswer answer([&](QDialog& dialog) {
            steps(options);
            (ok ? uiOf(options).OKBtn : uiOf(options).CancelBtn)->click();
            return dialog.result();
        });
        ui().Strahldicke1->trigger();
        testing_support::settle();
    }
};
