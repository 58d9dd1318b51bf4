#pragma once

#include "mirror/Doption4.h"
#include "mirror/MirrorBench.h"
#include "mirror/Model.h"
#include "mirror/UParabol.h"
#include "mirror/ULinse.h"
#include "mirror/UStrahlen.h"

#include "common/BundleForm.h"
#include "common/Dinfo.h"
#include "common/OnFirstUse.h"
#include "common/UiAccess.h"

#include "ui_Main4.h"

#include <functional>
#include <memory>

class QScreen;
class QScrollBar;

namespace mirror {

// The main window of the mirror bench: its menus, input panels, the bench (Image1) and the
// dimension strip (Image2), and the bench its drawing units see. It owns the model, so a fresh
// window is a fresh program.
class TForm1 : public common::BundleForm, public MirrorBench {
    Q_OBJECT
public:
    // Made on the given screen (the primary one by default) and scaled to it.
    explicit TForm1(QScreen* screen = nullptr);

    // The optics objects, made by FormCreate with the aperture plate.
    std::unique_ptr<Tlinse> Linse;
    std::unique_ptr<TPfeil> Pfeil;
    std::unique_ptr<TParabol> Parabol;
    // The dialogs, each made hidden when first reached.
    common::OnFirstUse<TDOptionen> DOptionen;
    common::OnFirstUse<common::TInfo> info;

    void FormCreate();
    void EraseAll() override;
    void RedrawAll() override;
    void EraseStrahlen() override;
    bool Pfeile1Checked() const override;
    // Both scroll bars: the one moved sets the view, and the other follows it.
    void ScrollBar1Change(QScrollBar* Sender);
    // The mirror kinds: the kind switched to takes over the focal length of the kind left.
    void ss1Click();
    void para1Click();
    // "&Neu": the start focal lengths, source and ray options, no aperture; the kind, the view,
    // the light and the dimensioning stay.
    void Neu1Click();
    void ButtonBlendeClick();
    void Pfeile1Click();
    // Carried with no menu item to trigger it.
    void Werte1Click() {}

    // The value fields: every typed key and Enter in an edit field, and the halves of its spin
    // button. The aperture width's lower half is the template's.
    void Edit1RlKeyPress(char& Key);
    void SpinButton1RlDownClick();
    void SpinButton1RlUpClick();
    void EditPKeyPress(char& Key);
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void EditPXKeyPress(char& Key);
    void SpinButtonPXDownClick();
    void SpinButtonPXUpClick();
    void EditPYKeyPress(char& Key);
    void SpinButtonPYDownClick();
    void SpinButtonPYUpClick();
    void EditBlendeXKeyPress(char& Key);
    void SpinBlendeXDownClick();
    void SpinBlendeXUpClick();
    void EditBlendeYKeyPress(char& Key);
    // The width steps up to 20.
    void SpinBlendeYUpClick();

private:
    friend struct common::UiAccess;
    Ui::TForm1 ui;

    void makeForms(QScreen* screen);
    void bindEvents();
    void bindMenus();
    void bindValueFields();
    void bindFieldTexts();
    void setStartValues();
    // The mirror shown: the parabola or the sphere.
    MirrorMarks& shownMirror();
    void showKind(bool parabola);
    void stepBlendeX(const std::function<void(float&)>& step);
};

} // namespace mirror
