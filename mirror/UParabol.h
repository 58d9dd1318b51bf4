#pragma once

#include "mirror/MirrorMarks.h"

namespace mirror {

// The parabolic mirror x = -y² / (4 fP): a 51-point polyline 4 pixels wide, shifted 4 pixels
// to the right, from the upper rim down to the lower one, with its focal point and
// dimensioning. It writes its rim into the rim points Pt[5] and Pt[6] that the bundle reads.
class TParabol : public MirrorMarks {
public:
    explicit TParabol(MirrorBench& bench);

    void Init();
    void PaintOutline() override;

private:
    void compute() override;
    MarkPlaces marks() const override;
};

} // namespace mirror
