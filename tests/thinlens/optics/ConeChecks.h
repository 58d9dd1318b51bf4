#pragma once

#include <functional>

namespace thinlens_testing {

// The outermost rays of a light cone, known by the heights top and bottom where they cross the
// lens plane: both pass the lens rim and an opening whose edges stand at ±a, each grazes one
// of the two, and the rays just outside them do not pass both. atOpening(y) is the height at
// which the ray through the lens plane at y meets the opening's plane.
void ExpectOutermostRays(double top, double bottom, double a, const std::function<double(double y)>& atOpening);

} // namespace thinlens_testing
