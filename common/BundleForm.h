#pragma once

#include "common/BundleModel.h"
#include "common/TemplateForm.h"

namespace common {

// The main window of a bench with a light bundle, which the thick lens and the mirror share:
// the plain axis, the paint handler that lays the bench out and draws it in any window state,
// and the model these read.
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

protected:
    BundleForm(std::unique_ptr<BundleModel> model, double viewCentre);
    // The panels that the paint handler shows.
    void bindPaintedPanels(QWidget* Panel1, QWidget* PanelL);

private:
    QWidget* panel1_ = nullptr;
    QWidget* panelL_ = nullptr;
};

} // namespace common
