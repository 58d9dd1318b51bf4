#include "platform/StepEstimate.h"

namespace platform {

namespace {

// Below the raise, so that the raised estimate stays positive, and far below a pixel's error.
constexpr double kLargestScale = 0x1p29;
// A bound on the roundings of the exact formula and of the estimate, values up to scale, with
// ample room: some 2^8 units in the last place of scale.
constexpr double kErrorPerScale = 0x1p-45;
// The raised estimate's two roundings (raising at0, adding the steps), each at most half a
// unit in the last place of a value below 2^31.
constexpr double kRaiseError = 0x1p-21;

} // namespace

StepEstimate::StepEstimate(double at0, double step, double scale)
{
    if (!(scale < kLargestScale))
        return;
    raisedAt0_ = at0 + double(kRaise);
    step_ = step;
    error_ = scale * kErrorPerScale + kRaiseError;
}

} // namespace platform
