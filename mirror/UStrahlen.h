#pragma once

#include "mirror/Reflection.h"

#include "common/RecordedFigure.h"

#include "platform/Color.h"

#include <vector>

namespace mirror {

class MirrorBench;

// The light bundle of the mirror: a point source or a parallel beam, each ray drawn red to its
// first hit and green through its reflections to the edge of the view or the aperture plate.
// An erase paints the rays of the last drawing once more in white with their pen widths,
// however the values have changed since: the pixels that drawing painted, while the bench maps
// as it did.
class TPfeil {
public:
    explicit TPfeil(MirrorBench& bench);

    // The source taken over for a drawing.
    void Init();
    void DrawStrahlen();
    void EraseStrahlen();

private:
    MirrorBundle inputs() const;
    // The traced rays of the last drawing: the incoming parts in `red`, the reflected ones in
    // `green`.
    void PaintExakt(platform::Color red, platform::Color green);
    void setPen(platform::Color color, int width);

    MirrorBench& bench_;
    common::RecordedFigure rays_;
};

} // namespace mirror
