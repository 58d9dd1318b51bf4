#include "thicklens/Model.h"

namespace thicklens {

Model::Model()
{
    InitMainUnit();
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
