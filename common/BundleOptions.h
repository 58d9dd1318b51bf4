#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QScreen;

namespace platform {
class SpinButton;
}

namespace common {

class BundleForm;
struct BundleModel;

// The options dialog "Optionen" of the thick lens and the mirror: the ray count and the ray
// width being chosen, each shown as a whole number in its label. The steppers and the OK shared
// by both programs live here; each program's dialog adds its own ray-count up stepper. What was
// stepped is kept when the dialog is cancelled, and the next opening goes on from it.
class BundleOptions : public QDialog {
    Q_OBJECT
public:
    // The ray count down to 2; at 2 nothing happens.
    void SpinStrDichteDownClick();
    // The width between 0 and 4.
    void SpinStrDickeDownClick();
    void SpinStrDickeUpClick();
    // Both labels written from the model's chosen values.
    void showChoices();
    // The chosen values take effect: the bench is erased with the old ones and drawn anew.
    void OKBtnClick();

protected:
    // Made over the program's main window.
    explicit BundleOptions(BundleForm& form);
    // The chosen width and count put in use; a program with more choices adds its own.
    virtual void applyChoices();
    // The form's layout, made hidden over the main window and centred on the screen: the count's
    // and the width's labels and steppers, the count's up stepper to the program's `dichteUp`,
    // OK and Cancel.
    template <class Ui>
    void setUpForm(Ui& ui, QScreen* screen, const std::function<void()>& dichteUp)
    {
        ui.setupUi(this);
        bindShared(ui.LabelStrDichte, ui.SpinStrDichte, ui.LabelStrDicke, ui.SpinStrDicke, dichteUp);
        finishForm(screen, ui.OKBtn, ui.CancelBtn);
    }
    // The count stepped up by one, at most `most`.
    void stepDichteUp(int most);

    BundleModel& model_;

private:
    void bindShared(QLabel* LabelStrDichte, platform::SpinButton* SpinStrDichte, QLabel* LabelStrDicke,
                    platform::SpinButton* SpinStrDicke, const std::function<void()>& dichteUp);
    void finishForm(QScreen* screen, QPushButton* OKBtn, QPushButton* CancelBtn);

    BundleForm& form_;
    QLabel* labelStrDichte_ = nullptr;
    QLabel* labelStrDicke_ = nullptr;
};

} // namespace common
