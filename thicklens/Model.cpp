#include "thicklens/Model.h"

namespace thicklens {

Model::Model()
{
    InitMainUnit();
}

BundleInputs Model::bundleInputs() const
{
    return {shape(), nL, nA, Punktquelle, PunktX, PunktY, BlendeOn, BlendeX, BlendeBreite, Strahldichte,
            {XStauchung, ScrollOffset}};
}

void Model::InitMainUnit()
{
    MainPainted = false;
    BlendeOn = false;
    XStauchung = 4;
    ScrollOffset = 0;
    nA = 1.0f;
}

} // namespace thicklens
