#pragma once

#include "mirror/Reflection.h"

#include <vector>

namespace mirror_test {

// Every drawn ray against the light traced by vectors from its start along its incoming line:
// the incoming part runs right to the first point where the light meets the mirror's face; the
// reflected part goes through each further hit of the light and leaves the last one in the
// light's direction, to an edge of the view, to the aperture plate or 20 above or below it.
// A ray that is not drawn is not checked.
void expectFollowsTheLight(const mirror::MirrorBundle& in, const mirror::TracedRay& ray, int number);
void expectAllFollowTheLight(const mirror::MirrorBundle& in, const std::vector<mirror::TracedRay>& rays);

// Every ray is drawn, with a reflected part, its first hit on the mirror within the rim.
void expectEveryRayReflected(const mirror::MirrorBundle& in, const std::vector<mirror::TracedRay>& rays);

// Every coordinate of every drawn point is finite.
void expectFinite(const std::vector<mirror::TracedRay>& rays);

} // namespace mirror_test
