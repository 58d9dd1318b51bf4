#pragma once

#include "mirror/Main4.h"

#include "support/BenchWindow.h"
#include "support/ModalAnswer.h"

// A mirror main window made on one of the offscreen screens, shown and painted.
class MirrorWindow : public testing_support::BenchWindow<mirror::TForm1> {
protected:
    // The options dialog answered after `steps` (called with the dialog), by OK or Cancel; its
    // buttons reached through the dialog's own widgets.
    template <class Steps>
    void optionen(const Steps& steps, bool ok)
    {
        mirror::TDOptionen& options = *form().DOptionen;
        testing_support::ModalAnswer answer([&](QDialog& dialog) {
            steps(options);
            (ok ? uiOf(options).OKBtn : uiOf(options).CancelBtn)->click();
            return dialog.result();
        });
        ui().Strahldicke1->trigger();
        testing_support::settle();
    }
};
