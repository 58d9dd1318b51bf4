/*
 * Puts a new model into vacuum without an aperture; radii, thickness and glass index wait for
 * setStartLens.
 */
#include "thicklens/Model.h"

namespace thicklens {

Model::Model()
{
    InitMainUnit();
}

void Model::setStartLens()
{
    Rl = 7;
    Rr = -7;
    Dicke = 5;
    nL = 1.5f;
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
