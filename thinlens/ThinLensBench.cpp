/*
 * Holds the model reference that the drawing units work through.
 */
#include "thinlens/ThinLensBench.h"

namespace thinlens {

ThinLensBench::ThinLensBench(Model& model)
    : model(model)
{
}

} // namespace thinlens
