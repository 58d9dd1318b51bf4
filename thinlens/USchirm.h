#pragma once

#include "thinlens/ScreenCone.h"

#include "platform/Color.h"

#include <functional>

namespace thinlens {

class ThinLensBench;

// The screen in the image plane of the arrow and, beside it, the intensity that reaches each
// height of the image, from the axis to the image's tip, as a curve: the farther right of the
// screen, the brighter. The intensity follows from the opening and the tilt of the light cone
// that reaches the image point, limited by the lens rim or by the aperture, and from the
// magnification. The samples are kept for the screen window's plot.
class TSchirm {
public:
    explicit TSchirm(ThinLensBench& bench);

    // Takes the object, the aperture and the magnification the curve is drawn for.
    void Init();
    void Draw();
    // Paints the curve of the last Init once more, in white.
    void Erase();

    // The curve of what limits the cone: nothing for an object inside the focal length or an
    // image at infinity.
    void PaintIntensity(platform::Color Color);
    void PaintCurveLens(platform::Color Color);
    void PaintCurveFrontStop(platform::Color Color);
    void PaintCurveRearStopNear(platform::Color Color);
    void PaintCurveRearStopFar(platform::Color Color);
    // The screen line, the intensity axis with its arrowheads and the text; X0 is the column
    // of the curve's point on the axis.
    void PaintScreen(int X0, platform::Color Color);

private:
    // The opening of the cone from the object point at height y.
    using OpeningRule = std::function<LensOpening(float y)>;

    // The 51 samples, the screen and the curve through them.
    void PaintCurve(platform::Color Color, const OpeningRule& opening, bool setsIntensMax);
    void setPen(platform::Color Color);
    // The white area between the screen's column xs and the curve's xe, between two rows.
    void ClearBetween(int xs, int xe, int yTop, int yBottom);

    ThinLensBench& bench_;
};

} // namespace thinlens
