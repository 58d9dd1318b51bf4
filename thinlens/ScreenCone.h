#pragma once

namespace thinlens {

// The light cone that reaches one image point on the screen: the heights between which its
// rays cross the lens plane.
struct LensOpening {
    float top = 0;
    float bottom = 0;
};

// The cone that only the lens rim limits.
LensOpening RimOpening();

// The cone from the point (x0, h0) through the edges ±a of an opening at xa, cut by the lens
// rim: the aperture or the entrance pupil seen from an object point, or a rear aperture seen
// back from an image point. Closed, top and bottom 0, where no ray passes both.
LensOpening ThroughOpening(double x0, double h0, double xa, double a);

// The intensity that the cone from the object point (g, y) brings to its image, where the
// image is V times as large: sin²u cos⁴w / V², u the cone's half angle, w the tilt of its
// middle ray against the axis.
float ConeIntensity(const LensOpening& cone, double g, float y, double V);

// Seven times the intensity that the same cone brings seen from the axial point, the scale of
// the screen's plot.
double AxialIntensityScale(const LensOpening& cone, double g, double V);

} // namespace thinlens
