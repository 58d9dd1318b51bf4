#pragma once

#include "common/Mapping.h"
#include "common/Strahl.h"

#include <cstdint>

namespace common {

// The light bundle's state from one drawing to the next: the source as last drawn, the limits
// of the fan and the start ray that every ray of the bundle begins as. Erasing reuses it, so
// that the white rays are those of the last drawing.
struct BundleState {
    double rPunktX = 0;
    double rPunktY = 0;
    float Steigung = 0; // slope of the parallel beam
    double Winkel1 = 0; // point source: angle of the first (upper) and the last (lower) ray
    double Winkel2 = 0;
    double yStart1 = 0; // parallel beam through the aperture: start height of the first and
    double yStart2 = 0; // the last ray, at the start x
    TStrahl StrahlE;
    TStrahl StrahlEStart;
    bool NoRays = false; // aperture and rim leave no opening
};

// The source, the aperture plate, the number of rays and the view, as the tracers of the
// thick lens and the mirror read them; each program's tracer input adds its element.
struct BundleInput {
    bool Punktquelle = false;
    float PunktX = 0;
    float PunktY = 0;
    bool BlendeOn = false;
    float BlendeX = 0;
    float BlendeBreite = 0;
    std::int16_t Strahldichte = 0;
    ViewRange view;
};

// The rays aimed at the element's rim points turn this far inward.
inline constexpr double kRimTurn = 0.02;

// The angle of the line from a point to one dy higher and dx further right: arctan(dy / dx),
// and ±π/2 towards a point straight above or below (0 for the point itself).
double aimAngle(double dy, double dx);

// The source position taken over for a drawing of the bundle.
void initBundle(BundleState& bundle, float PunktX, float PunktY);

// The fan limits through the aperture opening combined with the element's upper and lower rim
// points: the angles of a point source, or the start heights of a parallel beam at the view's
// left start. Sets NoRays where nothing passes and never clears it. The point-source branch
// expects the source left of the plate.
void ComputeFanBlende(BundleState& bundle, const BundleInput& in, const TWeltPunkt& upperRim,
                      const TWeltPunkt& lowerRim);

} // namespace common
