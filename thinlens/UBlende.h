#pragma once

#include "common/Strahl.h"
#include "thinlens/ApertureStop.h"
#include "thinlens/UHilfen.h"

#include "platform/Color.h"

#include <QString>

#include <optional>

namespace thinlens {

class ThinLensBench;

// The aperture: a plate with an opening on the axis, in front of the lens or behind it, its
// image through the lens, and the two light bundles from the arrow's foot (axial) and tip
// (off-axis) that pass lens and aperture. Which element limits the bundles decides one of
// five cases, kept in PupillenFall, and the labels that name aperture stop and pupils.
// Every operation works on the model's aperture values.
class TBlende {
public:
    explicit TBlende(ThinLensBench& bench);

    // The pixel positions of the plate and the image scale of the last drawing.
    void Init();
    // Plate and image with the pen and brush colours that are set.
    void Paint();
    void Draw();
    // Paints at the positions of the last Init.
    void Erase();

    // The bundles in the two fill colours, or the arrow's principal rays where none applies.
    void DrawBundle(platform::Color Color1, platform::Color Color2);
    void DrawBundleCase1(platform::Color Color1, platform::Color Color2);
    void DrawBundleCase2(platform::Color Color1, platform::Color Color2);
    void DrawBundleCase3(platform::Color Color1, platform::Color Color2);
    void DrawBundleCase4(platform::Color Color1, platform::Color Color2);
    void DrawBundleCase5(platform::Color Color1, platform::Color Color2);
    // The off-axis bundle, limited by the lens rim and by what stands in its way.
    void FillLensCone(platform::Color Color);
    void FillFrontStopCone(platform::Color Color);
    void FillRearStopConeNear(platform::Color Color);
    void FillRearStopConeFar(platform::Color Color);

    // The bundles cross-hatched in mask-not-pen, and the labels of their case.
    void DrawBundleAndLabels();
    void EraseBundleAndLabels();
    void PaintPupillenLabels();
    // A box whose left side is X1 + 5, with a pointer down to column X2.
    void PaintLabelBox1(int X1, int X2, const QString& S);
    void PaintLabelBox2(int X1, int X2, const QString& S1, const QString& S2);

private:
    // The model's lens, arrow, image and aperture as the bundles are worked out from them.
    ApertureSetup setup() const;
    // The off-axis bundle of a front aperture, or of one left of the object.
    void PaintFrontOffAxis(platform::Color Color);
    // The off-axis bundle from the arrow's tip to its image through the lens plane between the
    // cone's heights; nothing where no ray passes.
    void PaintOffAxisCone(platform::Color Color, const std::optional<OffAxisCone>& cone);
    void PaintAxialBundle(platform::Color Color, double h);
    // The bundle from O through the lens plane between yT and yB to its image point I, and on
    // from I to the right window edge, where its edges reach heights yTR and yBR.
    void PaintBundle(platform::Color Color, common::TWeltPunkt O, float yT, common::TWeltPunkt I, float yB, double yTR,
                     double yBR);
    // The same, spreading behind I along the lines from the lens plane through I.
    void PaintBundleThroughImage(platform::Color Color, common::TWeltPunkt O, float yT, common::TWeltPunkt I, float yB);
    // A dashed line between two world points, back to solid afterwards.
    void DashedLine(common::TWeltPunkt a, common::TWeltPunkt b);
    // The two dashed lines from a point on the axis to (x, y) and (x, -y).
    void MirroredDashedLines(common::TWeltPunkt from, double x, double y);
    // The box of a label, its top at row Y0, sized by fractions of the window; its bottom row.
    int PaintBox(int X1, int Y0, double cw, double ch);
    void PaintPointer(int X1, int X2, int Yb);

    ThinLensBench& bench_;
};

} // namespace thinlens
