/*
 * Stores a reference to the caller's model, which must outlive the bench.
 */
#include "mirror/MirrorBench.h"

namespace mirror {

MirrorBench::MirrorBench(Model& model)
    : model(model)
{
}

} // namespace mirror
