#pragma once

#include "common/FrameModel.h"
#include "common/LightFan.h"

#include <cstdint>

namespace common {

// The variables that the thick lens and the mirror share: the light source and its bundle, the
// aperture plate and the ray options. Each program's model derives from it.
struct BundleModel : FrameModel {
    bool MainPainted = false; // the window has been painted once
    bool BlendeOn = false;    // the aperture plate stands on the bench and limits the bundle
    bool Punktquelle = false; // point source, or parallel beam
    float PunktX = 0;         // the source, always left of the element
    float PunktY = 0;         // its height; for the parallel beam it sets the inclination
    float BlendeX = 0;        // the aperture plate's place
    std::int16_t Strahldicke = 0;      // ray pen width, 0 hides the rays
    std::int16_t Strahldichte = 0;     // number of rays of the bundle
    std::int16_t StrahldichteWahl = 0; // the ray count being chosen in the options dialog

    // The bundle as last drawn.
    BundleState Pfeil;

    // What the tracers read of the source, the aperture and the ray count, seen in `view`.
    BundleInput bundleInput(const ViewRange& view) const;

    // The start values both programs share: the source at x = -12 and the height given, the
    // aperture plate at -6 with an opening of 6, and 12 rays of width 2, chosen and in use.
    void setStartSource(float height);
    void setStartAperture();
    void setStartRays();

    // The plate as last drawn, in pixels of the bench: kept as doubles, as a far plate lies
    // beyond any integer column.
    double BlendeXPix = 0;
    double BlendeYTopPix = 0;
    double BlendeYBotPix = 0;
};

} // namespace common
