/*
 * Passes the source, aperture and ray values to the tracers and sets their start values.
 */
#include "common/BundleModel.h"

namespace common {

BundleInput BundleModel::bundleInput(const ViewRange& view) const
{
    // Takes the count in use, not StrahldichteWahl, so stepping in the dialog changes no ray yet.
    return {Punktquelle, PunktX, PunktY, BlendeOn, BlendeX, BlendeBreite, Strahldichte, view};
}

void BundleModel::setStartSource(float height)
{
    PunktX = -12;
    PunktY = height;
}

void BundleModel::setStartAperture()
{
    BlendeX = -6;
    BlendeBreite = 6;
}

void BundleModel::setStartRays()
{
    StrahldickeWahl = 2;
    Strahldicke = 2;
    StrahldichteWahl = 12;
    Strahldichte = 12;
}

} // namespace common
