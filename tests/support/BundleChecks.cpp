/*
 * Hands a bundle model's numbers to a FiniteNumbers collection, each under its field's name, both
 * from the model and from its nested Pfeil state.
 */
#include "BundleChecks.h"

namespace testing_support {

void addBundle(FiniteNumbers& numbers, const common::BundleModel& m)
{
    const common::BundleState& b = m.Pfeil;
    // The list is kept by hand: a number added to either struct goes unchecked until it is named
    // here.
    numbers.add({{"PunktX", m.PunktX}, {"PunktY", m.PunktY}, {"BlendeX", m.BlendeX},
                 {"BlendeBreite", m.BlendeBreite}, {"rPunktX", b.rPunktX}, {"rPunktY", b.rPunktY},
                 {"Steigung", b.Steigung}, {"Winkel1", b.Winkel1}, {"Winkel2", b.Winkel2}, {"yStart1", b.yStart1},
                 {"yStart2", b.yStart2}, {"BlendeXPix", m.BlendeXPix}, {"BlendeYTopPix", m.BlendeYTopPix},
                 {"BlendeYBotPix", m.BlendeYBotPix}});
    numbers.addRay("StrahlE", b.StrahlE);
    numbers.addRay("StrahlEStart", b.StrahlEStart);
}

} // namespace testing_support
