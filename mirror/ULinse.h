#pragma once

#include "mirror/MirrorMarks.h"

namespace mirror {

// The spherical mirror: a black arc 4 pixels wide, shifted 4 pixels to the right, through its
// vertex, with its focal point and dimensioning.
class Tlinse : public MirrorMarks {
public:
    explicit Tlinse(MirrorBench& bench);

    // The sphere and its points; the bench's pen black and as wide as the mirror.
    void Init();
    void ComputePixels();
    void PaintOutline() override;

private:
    void compute() override;
    MarkPlaces marks() const override;
};

} // namespace mirror
