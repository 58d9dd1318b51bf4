#pragma once

#include "thicklens/Dbrech1.h"
#include "thicklens/Doption1.h"
#include "thicklens/LensBench.h"
#include "thicklens/Model.h"
#include "thicklens/ULinse.h"
#include "thicklens/UStrahlen.h"

#include "common/BundleForm.h"
#include "common/Dinfo.h"
#include "common/OnFirstUse.h"
#include "common/UiAccess.h"

#include "ui_Main1.h"

#include <cstdint>
#include <functional>
#include <memory>

class QScreen;

namespace thicklens {

// The main window of the thick-lens bench: its menus, input panels, the bench (Image1) and
// the dimension strip (Image2). It owns the model, so a fresh window is a fresh program. It is
// the bench its drawing units see.
class TForm1 : public common::BundleForm, public LensBench {
    Q_OBJECT
public:
    // Made on the given screen (the primary one by default) and scaled to it.
    explicit TForm1(QScreen* screen = nullptr);

    // The optics objects, made by FormCreate with the one aperture plate of the run.
    std::unique_ptr<Tlinse> Linse;
    std::unique_ptr<TPfeil> Pfeil;
    // The options dialog and the info box, each made hidden when first reached; the refraction
    // dialog with the window, since its check boxes say from the first paint on which rays the
    // bench shows.
    common::OnFirstUse<TDOptionen> DOptionen;
    std::unique_ptr<TDBrechung> DBrechung;
    common::OnFirstUse<common::TInfo> Info;

    void FormCreate();
    void EraseAll() override;
    void RedrawAll() override;
    void EraseStrahlen() override;
    void ScrollBar1Change();

    // The toggles and labels the drawing units read and write.
    bool HauptebenenShown() const override;
    bool Werte1Checked() const override;
    bool Pfeile1Checked() const override;
    bool BexaktChecked() const override;
    bool BHauptChecked() const override;
    QLabel* LabelsFl() const override;
    QLabel* Labelf() const override;
    QLabel* LabelsF_() const override;
    QLabel* Labelf_() const override;
    QLabel* LabelsH() const override;
    QLabel* LabelsH_() const override;
    // Checks "&Hauptebenen && Brennweiten", as the construction at the principal planes brings
    // the planes with it.
    void CheckHauptebenen1();

    // "&Neu": the start lens, source and ray options in vacuum, no aperture and no preset; the
    // light, the aperture's place and width, the view and the check marks stay.
    void Button1Click();
    // The flat-face buttons: each toggles its face flat or curved. With both faces flat the
    // cardinal points are gone: their items are unchecked and locked, the values panel hidden.
    void ueblClick();
    void uebrClick();
    void Hauptebenen1Click();
    void Werte1Click();
    void Brechung1Click();
    // The four surroundings items, one of which is checked.
    void nA1Click(QAction* Sender);
    void ButtonBlendeClick();
    void Pfeile1Click();
    // The presets: spherical aberration, coma and field curvature; chosen again, "&Neu".
    void ChrAb1Click();
    void Koma1Click();
    void BFW1Click();

    // Handlers carried with no control or menu item to trigger them.
    void LinseButton1Click();
    void BitBtn1Click();
    void PfeilButton1Click();
    void ButtonLClick();

    // The value fields: every typed key and Enter in an edit field, and the halves of its spin
    // button. The aperture-width buttons are the template's.
    void Edit1RlKeyPress(char& Key);
    void SpinButton1RlDownClick();
    void SpinButton1RlUpClick();
    void Edit1RrKeyPress(char& Key);
    void SpinButton1RrDownClick();
    void SpinButton1RrUpClick();
    void Edit1DickKeyPress(char& Key);
    void SpinButton1DickDownClick();
    void SpinButton1DickUpClick();
    void Edit1nLKeyPress(char& Key);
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

private:
    friend struct common::UiAccess;
    struct Preset;

    Ui::TForm1 ui;

    void makeForms(QScreen* screen);
    void bindEvents();
    void bindMenus();
    void bindValueFields();
    void bindFieldTexts();
    // The radius fields follow their faces; with both faces flat the items that show the
    // cardinal points are locked. Check marks stay as they are.
    void enableFaces();
    void faceSwitched();
    // The start lens and source with their fields in the format given; the index is always
    // written in fixed (3, 1).
    void setStartLensAndSource(void (*show)(QLineEdit*, float));
    // The "&Neu" values with their fields, the ray options, vacuum.
    void setNeuValues();
    void choosePreset(const Preset& preset);
    void setRayCount(std::int16_t count);
    // The source steppers' test while the left face is concave and the source near it: the
    // step stands only while the source stays inside the face's sphere by 0,5.
    bool outsideConcaveFace(bool stepAlongX) const;
    void stepSourceY(float step);
    void stepBlendeX(float step);
};

} // namespace thicklens
