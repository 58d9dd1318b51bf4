#pragma once

#include "common/BundleModel.h"
#include "common/TemplateForm.h"
#include "common/UBlende.h"

#include <memory>

class QAbstractButton;

namespace common {

// The main window of a bench with a light bundle, which the thick lens and the mirror share:
// the plain axis, the paint handler that lays the bench out and draws it in any window state,
// the drawing along a ray, the source buttons, and the model these read.
class BundleForm : public TemplateForm {
    Q_OBJECT
public:
    // The grey 2-pixel axis across the bench, without ticks; erased in white.
    void DrawAxis() override;
    void EraseAxis() override;
    void PaintAxis();

    // Lays the bench out and draws everything over what is there, without erasing first, and
    // shows the element's and the source's panels.
    void FormPaint() override;

    BundleModel& sharedModel() const { return static_cast<BundleModel&>(frameModel()); }

    // The aperture plate, made by the program's FormCreate.
    std::unique_ptr<TBlende> Blende;

    // The bench's pen moved, or a line drawn with it, to a ray's point.
    void MoveToStrahl(const TStrahl& ray);
    void LineToStrahl(const TStrahl& ray);

    // The program's bundle, erased in white as it was last drawn.
    virtual void EraseStrahlen() = 0;
    // The source buttons: the parallel beam, whose source distance has no meaning and whose X
    // field is disabled, and the point source. The old light's rays are erased first.
    void buttonParallelClick();
    void ButtonPunktquelleClick();

    // Handlers the window carries with no control or menu item to trigger them: the aperture
    // panel's close button, which takes the plate off and puts its fields at 2 and 6; the
    // parents of the compression and the y-compression submenus.
    void ButtonBClick();
    void zoom1Click() {}
    void yAchsestauchen1Click() {}

protected:
    BundleForm(std::unique_ptr<BundleModel> model, double viewCentre);
    // The plate stands on the bench only while the aperture is on.
    void BlendeErase() override;
    void BlendeDraw() override;
    // The controls that each program's form has under the same names: the aperture width's field,
    // the panels that the paint handler shows, the source buttons and the source distance's field and stepper they
    // enable, the aperture's panel, and the source's and the aperture's fields with their key and
    // spin handlers, which each program has under the same names too, and their formats.
    template <class Form, class Ui>
    void bindBundleControls(Form* form, Ui& ui)
    {
        bindApertureWidthField(ui.EditBlendeY);
        bindPaintedPanels(ui.Panel1, ui.PanelL);
        bindSourceButtons(ui.ButtonPunktquelle, ui.buttonParallel, ui.EditPX, ui.SpinButtonPX);
        bindAperturePanel(ui.PanelBlende, ui.EditBlendeX, ui.EditBlendeY);
        bindFields<Form>(form,
                         {
                             {ui.EditPX, &Form::EditPXKeyPress},
                             {ui.EditPY, &Form::EditPYKeyPress},
                             {ui.EditBlendeX, &Form::EditBlendeXKeyPress},
                             {ui.EditBlendeY, &Form::EditBlendeYKeyPress},
                         },
                         {
                             {ui.SpinButtonPX, &Form::SpinButtonPXDownClick, &Form::SpinButtonPXUpClick},
                             {ui.SpinButtonPY, &Form::SpinButtonPYDownClick, &Form::SpinButtonPYUpClick},
                             {ui.SpinBlendeX, &Form::SpinBlendeXDownClick, &Form::SpinBlendeXUpClick},
                             {ui.SpinBlendeY, &Form::SpinBlendeYDownClick, &Form::SpinBlendeYUpClick},
                         });
        bindSourceAndApertureFormats(ui.EditPX, ui.EditPY, ui.EditBlendeX, ui.EditBlendeY);
    }

    // A spin click on a signed field of magnitude 0,5 … 100 (a radius, a focal length): the
    // step never stops at 0.
    void stepSkippingZero(float& value, QLineEdit* field, float step);

private:
    void bindPaintedPanels(QWidget* Panel1, QWidget* PanelL);
    void bindSourceButtons(QAbstractButton* ButtonPunktquelle, QAbstractButton* buttonParallel, QWidget* EditPX,
                           QWidget* SpinButtonPX);
    void bindAperturePanel(QWidget* PanelBlende, QLineEdit* EditBlendeX, QLineEdit* EditBlendeY);
    // Fixed (3, 1) of the value shown: the distances to the left of the element as positive ones.
    void bindSourceAndApertureFormats(const QLineEdit* EditPX, const QLineEdit* EditPY, const QLineEdit* EditBlendeX,
                                      const QLineEdit* EditBlendeY);
    void selectSource(bool punktquelle);

    QWidget* panel1_ = nullptr;
    QWidget* panelL_ = nullptr;
    QWidget* editPX_ = nullptr;
    QWidget* spinButtonPX_ = nullptr;
    QWidget* panelBlende_ = nullptr;
    QLineEdit* editBlendeX_ = nullptr;
    QLineEdit* editBlendeY_ = nullptr;
};

} // namespace common
