#include "common/BundleModel.h"

namespace common {

BundleInput BundleModel::bundleInput(const ViewRange& view) const
{
    return {Punktquelle, PunktX, PunktY, BlendeOn, BlendeX, BlendeBreite, Strahldichte, view};
}

} // namespace common
