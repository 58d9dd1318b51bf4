#pragma once

#include "common/Strahl.h"
#include "thinlens/UHilfen.h"

#include <initializer_list>

namespace thinlens {

class ThinLensBench;
struct Model;

// The light: the image of the current object and the three principal rays from its reference
// point, in grey, or once for each of yellow, red and blue light in three-colour light. With
// the aperture on, the arrow's light bundles take the place of its rays.
class TLicht {
public:
    explicit TLicht(ThinLensBench& bench);

    static void ComputeImage(Model& m, float f);
    void Draw(float f);
    void Erase();
    void PaintPfeilRays();
    void PaintDreieckRays();
    void DrawColorRays();
    void EraseColorRays();
    // The rays from the object point (xo, yo) to its image (xi, yi) by the lens's case.
    void PaintRays(float xo, float yo, float xi, float yi);
    void PaintRealRays(float xo, float yo, float xi, float yi);
    void PaintVirtualRays(float xo, float yo, float xi, float yi);
    void PaintDivergingRays(float xo, float yo, float xi, float yi);

private:
    // A ray path: a move to the first point, then lines through the others.
    void path(std::initializer_list<common::TWeltPunkt> points);
    // Lines on from the pen position through the points.
    void onward(std::initializer_list<common::TWeltPunkt> points);
    void colorRays(bool erase);

    ThinLensBench& bench_;
};

} // namespace thinlens
