/*
 * Gives each new model its start values, from the constructor alone.
 */
#include "mirror/Model.h"

namespace mirror {

Model::Model()
{
    InitMainUnit();
}

void Model::InitMainUnit()
{
    MainPainted = false;
    BlendeOn = false;
    XStauchung = 4;
    ScrollOffset = 20;
}

} // namespace mirror
