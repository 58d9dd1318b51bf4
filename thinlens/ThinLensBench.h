#pragma once

#include "common/Bench.h"

#include <cstdint>

class QString;

namespace thinlens {

struct Model;
class TBlende;
class TDreieck;
class TFahne;
class TLicht;
class TPfeil;

// The value labels the drawing units write: of the arrow's, the flag's and the triangle's
// panels, then the focal lengths and the image distances and heights of the three colours.
enum class ValueLabel {
    Labelb, LabelY, Labelbeta, LabelPx3, LabelPx4,
    LabelbetaF, LabelFY, LabelFx, Labelbeta1F, LabelFx2, LabelFx4,
    LabelbetaD, LabelDY, LabelDX, Labelbeta1D, LabelDx1, LabelDx2, LabelDx3, LabelDx4,
    LabelBgelb, LabelBRot, LabelBBlau, LabelGb, LabelGY, LabelRb, LabelRY, LabelBb, LabelBY,
};
constexpr int kValueLabels = int(ValueLabel::LabelBY) + 1;

// The edit fields the objects write their start values into as they are made.
enum class StartField { EditBrennweite, EditPX, EditPY, EditFX, editFX1, EditFY, EditDX, EditDY };
constexpr int kStartFields = int(StartField::EditDY) + 1;

// What the thin lens's drawing units see of the main window: the bench, the model, the labels
// and fields they write, and the objects they call on one another. The main window
// implements it.
class ThinLensBench : public virtual common::Bench {
public:
    // The unit-level variables, made by the window before anything else of it.
    Model& model;

    // A computed value into its label, or the infinity sign while the image is at infinity.
    virtual void ShowValue(ValueLabel label, float x, std::uint8_t digits) = 0;
    virtual void SetFieldText(StartField field, const QString& text) = 0;
    // The flag's Newton distance x = -FahneX - f into its field.
    virtual void showNewtonDistance() = 0;

    // The object in force (only its kind exists), the light and the aperture.
    virtual TPfeil& pfeil() const = 0;
    virtual TFahne& fahne() const = 0;
    virtual TDreieck& dreieck() const = 0;
    virtual TLicht& licht() const = 0;
    virtual TBlende& blende() const = 0;

protected:
    explicit ThinLensBench(Model& model);
    ~ThinLensBench() = default;
};

} // namespace thinlens
