#pragma once

#include "thicklens/Construction.h"
#include "thicklens/ExactRays.h"

#include "common/RecordedFigure.h"

#include <vector>

namespace platform {
class Canvas;
}

namespace thicklens {

class LensBench;

// The light bundle of the thick lens: a point source or a parallel beam, its rays traced
// exactly through both faces in red and, beside them, the construction at the principal
// planes in green, as the refraction dialog chooses. An erase paints the rays of the last
// drawing once more in white with their pen width, however the values have changed since: the
// pixels that drawing painted, while the bench maps as it did.
class TPfeil {
public:
    explicit TPfeil(LensBench& lensBench);

    // The source taken over for a drawing.
    void Init();
    void DrawStrahlen();
    void EraseStrahlen();
    // As EraseStrahlen: the rays drawn under the check boxes as they were when the refraction
    // dialog was opened.
    void EraseWithPrevious();
    // The exact bundle, and the construction, with the bench's current pen colour.
    void PaintExakt();
    void InitHauptStrahl();
    void PaintHaupt();
    // What the tracers read: the bundle's source, aperture, ray count and view, and the lens.
    LensBundle inputs() const;

private:
    platform::Canvas& bench();
    void paintRays(const std::vector<TracedRay>& rays);
    void paintSegments(const std::vector<Segment>& segments);

    LensBench& lensBench_;
    common::RecordedFigure rays_;
};

} // namespace thicklens
