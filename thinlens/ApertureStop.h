#pragma once

#include <cstdint>
#include <optional>

namespace thinlens {

// What the light bundles through the aperture are worked out from: the lens of focal length f
// at x = 0 with its rim at ±LinsenRand, the arrow with its foot at x = P < 0 and its tip at
// height G, the tip's image (b, B), and the aperture plate at x = X, in front of the lens
// (X < 0) or behind it, with an opening of full width W and the magnification m of its image.
struct ApertureSetup {
    float Brennweite = 0;      // f
    float PfeilX = 0;          // P
    float PfeilY = 0;          // G
    float BildWeite = 0;       // b
    float BildGroesse = 0;     // B
    float BlendeX = 0;         // X
    float BlendeBreite = 0;    // W
    double BlendeMassstab = 0; // m
};

// m = f / (f - |X|), the magnification of the aperture's image; none where the aperture
// stands in a focal plane, where it has no image.
std::optional<double> BlendeMassstabOf(float f, float X);

// An opening on the axis at x, its upper edge at halfHeight.
struct Opening {
    double x = 0;
    double halfHeight = 0;
};

// The aperture's image through the lens: at m X, its upper edge's image at m W / 2 (below the
// axis where the image is inverted). It is the exit pupil of a front aperture that is the stop,
// and the entrance pupil of a rear one.
Opening ImageOfAperture(double m, double X, double W);

// Bundles are drawn only for a real image of a converging lens: the arrow beyond the focal
// point (|P| > f), f >= 0, and the image not at infinity, which keeps the b and B of an
// earlier image where no bundle may aim.
bool BundlesApply(float PfeilX, float f, bool BildUnendlich);

// The bundle case by the aperture's place, which names the stop and the pupils:
// 1 the lens rim is the stop and the entrance pupil: the aperture stands left of the object,
//   or its opening is wider than the cone from the arrow's foot to the rim there;
// 2 a front aperture beyond the focal length is the stop and the entrance pupil, its real
//   image the exit pupil; 3 the same at or inside the focal length, with a virtual image;
// 4 a rear aperture inside the focal length is the stop and the exit pupil, its virtual image
//   the entrance pupil; 5 the same at or beyond the focal point.
// Cases 4 and 5 turn into case 1 where the lens rim limits the axial bundle first (below).
std::uint8_t BundleCase(const ApertureSetup& s);

// A marginal ray of the axial bundle: the line y = k (x0 - x) from an axial point x0 through
// an opening's edge, which crosses the lens plane at height ±h, h = |k x0|.
struct MarginalRay {
    double k = 0;
    double h = 0;
};

// From the arrow's foot through the edge of a front aperture, the stop (cases 2 and 3). An
// opening at the foot itself, which only a width of 0 leaves the stop, gives the axis.
MarginalRay FrontStopRay(const ApertureSetup& s);

// From the arrow's foot aimed at the edge of the entrance pupil (case 4); none where the ray
// would pass outside the lens rim, which then stops the bundle (case 1).
std::optional<MarginalRay> EntrancePupilRay(const ApertureSetup& s);

// From the axial image point back through the edge of the rear aperture, the exit pupil
// (case 5), its h held to a float; none with the aperture in the image plane, where it limits
// nothing, or where the ray would pass outside the lens rim (case 1).
std::optional<MarginalRay> ExitPupilRay(const ApertureSetup& s);

// A rear aperture's upper edge as the rays that meet in the image point pass it: at W / 2
// between lens and image, at -W / 2 behind the image, where those rays have crossed.
double RearStopEdge(float X, double W, float b);

// The outermost rays of the off-axis bundle from the arrow's tip: the upper one (slope sT) and
// the lower one (sB), and the heights yT and yB where they cross the lens plane.
struct OffAxisCone {
    float sT = 0;
    float sB = 0;
    float yT = 0;
    float yB = 0;
};

// Limited by the lens rim alone: its rays run from the tip to the rim's edges.
OffAxisCone LensRimCone(const ApertureSetup& s);

// The rays from the tip that pass both the opening of a front aperture and the lens rim. None
// where no ray passes both, or where the opening is narrower than 0,05.
std::optional<OffAxisCone> FrontStopCone(const ApertureSetup& s);

// The same through the entrance pupil of a rear aperture inside the focal length.
std::optional<OffAxisCone> EntrancePupilCone(const ApertureSetup& s);

// The rays that pass the lens rim and a rear aperture at or beyond the focal point, worked back
// from the image tip: here a slope s is that of a ray seen from the image tip towards the left,
// which meets a plane at distance d left of the tip at height B + s d. With the aperture in
// the image plane, the lens rim alone. None as for FrontStopCone.
std::optional<OffAxisCone> RearStopFarCone(const ApertureSetup& s);

} // namespace thinlens
