#include "platform/Stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// The distance of p from the segment ab, in long double.
long double distanceToSegment(long double px, long double py, const QPointF& a, const QPointF& b)
{
    const long double dx = b.x() - a.x();
    const long double dy = b.y() - a.y();
    const long double t = std::clamp(((px - a.x()) * dx + (py - a.y()) * dy) / (dx * dx + dy * dy), 0.0L, 1.0L);
    return std::hypot(px - (a.x() + t * dx), py - (a.y() + t * dy));
}

} // namespace

// A wide pen covers the pixels whose centre lies within half its width of the segment. The
// rows are found by a fixed step per row; the slopes here put many edges on or near a pixel
// centre, where a step that drifted or rounded the wrong way would gain or lose a pixel.
TEST(WideStrokeTest, CoversThePixelCentresWithinHalfTheWidth)
{
    const struct {
        QPointF a;
        QPointF b;
        int width;
    } cases[] = {
        {{10.125, 5}, {40.125, 45}, 2},           // 3-4-5: edges on pixel centres
        {{12, 3}, {17, 63}, 3},                   // 1:12
        {{50, 2}, {25, 62}, 4},                   // 5-12-13, to the left
        {{30, 1}, {30, 70}, 5},                   // vertical
        {{5, 5}, {65, 65}, 6},                    // 45 degrees
        {{10.5, 4.5}, {46.5, 52.5}, 9},           // half pixels, 3-4-5
        {{10.125 + 1e-5, 5}, {40.125 + 1e-5, 45}, 2}, // edges a hair beside the centres
        {{10.125 - 1e-5, 5}, {40.125 - 1e-5, 45}, 2},
        {{-1e6, -1.5e6}, {60, 70}, 7},            // far, cut to the image
        {{7.3, 68.9}, {61.7, 1.2}, 13},
    };
    const QRect image(0, 0, 72, 72);
    for (const auto& c : cases) {
        Spans painted(image);
        Spans gaps(image);
        const QPointF path[] = {c.a, c.b};
        strokePath(path, false, Pen{clBlack, c.width, PenStyle::Solid, PenMode::Copy}, painted, gaps);
        painted.normalise();
        const QPointF shift(strokeCentre(c.width), strokeCentre(c.width));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const long double beyond = distanceToSegment(x + 0.5L, y + 0.5L, c.a + shift, c.b + shift) - c.width / 2.0L;
                if (std::abs(beyond) > 1e-9L) {
                    EXPECT_EQ(painted.contains(x, y), beyond < 0)
                        << "width " << c.width << " from " << c.a.x() << "," << c.a.y() << " pixel " << x << "," << y;
                }
            }
    }
}
