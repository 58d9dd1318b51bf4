#pragma once

#include "common/Dinfo.h"
#include "common/OnFirstUse.h"
#include "common/TemplateForm.h"
#include "common/UiAccess.h"
#include "thinlens/Dabbildg.h"
#include "thinlens/Dlicht2.h"
#include "thinlens/Doption2.h"
#include "thinlens/Fschirm2.h"
#include "thinlens/Model.h"
#include "thinlens/ThinLensBench.h"
#include "thinlens/UBlende.h"
#include "thinlens/UGegenstand.h"
#include "thinlens/ULicht.h"
#include "thinlens/ULinse.h"
#include "thinlens/USchirm.h"

#include "ui_Main2.h"

#include <memory>

class QScreen;

namespace thinlens {

// The main window of the thin-lens bench: its menus, input panels, the bench (Image1) and
// the dimension strip (Image2). It owns the model, so a fresh window is a fresh program. It is
// the bench its drawing units see.
class TForm1 : public common::TemplateForm, public ThinLensBench {
    Q_OBJECT
public:
    // Made on the given screen (the primary one by default) and scaled to it.
    explicit TForm1(QScreen* screen = nullptr);

    // The optics objects; of the object kinds only the one in force exists.
    std::unique_ptr<Tlinse> Linse;
    std::unique_ptr<TPfeil> Pfeil;
    std::unique_ptr<TFahne> Fahne;
    std::unique_ptr<TDreieck> Dreieck;
    std::unique_ptr<TLicht> Licht;
    // One aperture and one screen for the whole run; BlendeOn and SchirmOn say whether they
    // stand on the bench.
    std::unique_ptr<TBlende> Blende;
    std::unique_ptr<TSchirm> Schirm;
    // The dialogs and the screen window, each made hidden when it is first reached: until then
    // it would show its form's start values, which it shows when made.
    common::OnFirstUse<TDLicht> DLicht;
    common::OnFirstUse<TDAbbildung> DAbbildung;
    common::OnFirstUse<TDOptionen> DOptionen;
    common::OnFirstUse<TForm2> Form2;
    common::OnFirstUse<common::TInfo> Info;

    void FormCreate();
    void FormPaint() override;
    void FormResize() override;
    void EraseAll() override;
    void EraseAxis() override;
    void DrawAxis() override;
    void RedrawAll() override;

    // The labels, fields and objects the drawing units write and call.
    void ShowValue(ValueLabel label, float x, std::uint8_t digits) override;
    void SetFieldText(StartField field, const QString& text) override;
    TPfeil& pfeil() const override;
    TFahne& fahne() const override;
    TDreieck& dreieck() const override;
    TLicht& licht() const override;
    TBlende& blende() const override;

    // The menu items and panels that follow the light and the object kind in force, as the
    // dialogs' OK handlers switch them.
    void showLight();
    void showObjectKind();
    // The aperture's check mark and panel, once it is switched off.
    void showApertureOff();

    void ScrollBar1Change();
    void Neu1Click();
    // The dimensioning style: Gauss, Newton or none.
    void Gau1Click();
    void Newton1Click();
    // The aperture and the screen, each switched on and off by its menu item; while one is on
    // the other's item is disabled. The screen window opens while the screen is on.
    void ButtonBlendeClick();
    void MenuSchirm1Click();
    void Fenster1Click();
    // The light and object-kind dialogs, each opened showing the choice in force.
    void MLicht1Click();
    void Abbildungsgegenstand1Click();
    // The scene that shows chromatic aberration in three-colour light, and back to monochrome.
    void ChrAb1Click();

    // Handlers carried with no control or menu item to trigger them; Button1 is never shown.
    void Button1Click();
    void PfeilButton1Click();
    void buttonParallelClick();
    void ButtonPunktquelleClick();
    void ButtonDClick();
    void SpinButton1AlDownClick() {}
    void SpinButton1AlUpClick() {}
    void ButtonLClick() {}
    void Edit1AlKeyPress(char&) {}
    void Gegen1Click() {}
    void Button2Click() {}

    // The value fields: Enter (and every typed key) in an edit field, and the two halves of
    // its spin button. The aperture-width buttons are the template's.
    void EditBrennweiteKeyPress(char& Key);
    void SpinBrennweiteDownClick();
    void SpinBrennweiteUpClick();
    void EditPXKeyPress(char& Key);
    void SpinButtonPXDownClick();
    void SpinButtonPXUpClick();
    void EditPYKeyPress(char& Key);
    void SpinButtonPYDownClick();
    void SpinButtonPYUpClick();
    void editFX1KeyPress(char& Key);
    void SpinFX1DownClick();
    void SpinFX1UpClick();
    void EditFYKeyPress(char& Key);
    void SpinFYDownClick();
    void SpinFYUpClick();
    void EditFXKeyPress(char& Key);
    void SpinFXDownClick();
    void SpinFXUpClick();
    void Editfx3KeyPress(char& Key);
    void SpinFX3DownClick();
    void SpinFX3UpClick();
    void EditBlendeXKeyPress(char& Key);
    void SpinBlendeXDownClick();
    void SpinBlendeXUpClick();
    void EditBlendeYKeyPress(char& Key);
    void SpinDXDownClick();
    void SpinDXUpClick();
    void SpinDYDownClick();
    void SpinDYUpClick();

    // The flag's Newton distance x = -FahneX - f follows every change of the focal length or
    // the flag's place, so that its field never shows an x the model no longer has.
    void showNewtonDistance() override;

protected:
    void BlendeErase() override;
    void BlendeDraw() override;
    void FieldChanged(const QLineEdit* field) override;

private:
    friend struct common::UiAccess;

    Ui::TForm1 ui;

    void makeForms(QScreen* screen);
    void replaceFlagByArrow();
    // The object panel shown in place of the other two.
    void showObjectPanel(QWidget* panel);
    // Focal length, arrow place and arrow height, with their fields.
    void setArrowScene(float f, float x, float h);
    void bindEvents();
    void bindValueFields();
    // The value labels and the flag's distance field of each dimensioning style.
    void showNewtonGroup(bool visible);
    void showGaussGroup(bool visible);
    void showDimensioningCheck();
    void bindFieldTexts();
    float newtonDistance() const;
    bool flagRefused(bool testFarEnd, const QString& change);
    bool flagSpinRefused(bool testFarEnd);

    float shownNewtonDistance_ = 0; // the x the Newton field was last written with
};

} // namespace thinlens
