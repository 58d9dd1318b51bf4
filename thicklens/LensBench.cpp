/*
 * Binds the bench to a model that it refers to without owning.
 */
#include "thicklens/LensBench.h"

namespace thicklens {

LensBench::LensBench(Model& model)
    : model(model)
{
}

} // namespace thicklens
