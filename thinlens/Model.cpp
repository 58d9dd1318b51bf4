/*
 * Gives a new model its start state in three steps, one per unit; fields that no step touches keep
 * their in-class initializers.
 */
#include "thinlens/Model.h"

namespace thinlens {

Model::Model()
{
    InitMain2Unit();
    InitUBlendeUnit();
    InitFschirm2Unit();
}

void Model::InitMain2Unit()
{
    MainPainted = false;
    BlendeOn = false;
    SchirmOn = false;
    SchirmFensterOn = false;
    LichtEinfarbig = true;
    ObjPfeil = true;
    ObjDreieck = false;
    ObjFahne = false;
    XStauchung = 4;
    ScrollOffset = 0;
    BuendelFarbe1 = platform::clGreen;
    BuendelFarbe2 = platform::clRed;
    BemassungGauss = true;
    BemassungNewton = false;
}

void Model::InitUBlendeUnit()
{
    PupillenFall = 0;
}

void Model::InitFschirm2Unit()
{
    // Replaces the in-class 0, so the plot's scale is nonzero from the start.
    IntensMax = 5.0;
    Massstab = 1.0f;
    PfeilY = 2.0f;
}

} // namespace thinlens
