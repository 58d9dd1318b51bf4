/*
 * Sweeps lights over mirrors, focal lengths, ray counts, views and apertures and compares each
 * drawing with the vector path. Each of the 17 lights is one parameterised case of 2 · 10 · 2 · 4
 * · 4 = 640 drawings, so a failure names its light through PrintTo, and its bundle and ray through
 * the trace that the checks set.
 */
#include "BundleCases.h"
#include "RayChecks.h"

#include <gtest/gtest.h>

using mirror::MirrorBundle;
using mirror::MirrorKind;

namespace {

// A light: a parallel beam of the given PunktY, or a point source at X, Y.
struct Light {
    bool point;
    float X;
    float Y;
};

void PrintTo(const Light& l, std::ostream* os)
{
    if (l.point)
        *os << "source X " << l.X << " Y " << l.Y;
    else
        *os << "beam PunktY " << l.Y;
}

struct View {
    std::uint8_t XStauchung;
    std::int16_t ScrollOffset;
};

struct Aperture {
    bool on;
    float X;
    float width;
};

// A beam takes only Y from the light and keeps the PunktX of the start bundle; the X of 12 in the
// beam cases has no effect.
MirrorBundle lit(MirrorKind kind, float f, Light light)
{
    MirrorBundle in = mirror_test::startBundle(kind, f);
    if (light.point)
        return mirror_test::withSource(in, light.X, light.Y);
    in.PunktY = light.Y;
    return in;
}

// Each light at both mirrors of many focal lengths, with 12 and 13 rays, in four views,
// without and with three apertures: every drawn segment follows the light.
class VectorSweepTest : public ::testing::TestWithParam<Light> {};

TEST_P(VectorSweepTest, EveryDrawnSegmentFollowsTheLight)
{
    const float focalLengths[] = {7, 2, 0.5f, 4.25f, 50, 100, -0.5f, -2, -7, -100};
    const View views[] = {{4, 20}, {1, 0}, {8, -200}, {4, -42}};
    const Aperture apertures[] = {{false, 6, 6}, {true, 6, 6}, {true, 20, 2}, {true, 1, 3}};
    for (const MirrorKind kind : {MirrorKind::Sphere, MirrorKind::Parabola}) {
        for (const float f : focalLengths) {
            for (const std::int16_t n : {12, 13}) {
                for (const View view : views) {
                    for (const Aperture aperture : apertures) {
                        // Built anew for each combination, so that no setting carries over from
                        // the one before.
                        MirrorBundle in = lit(kind, f, GetParam());
                        in.Strahldichte = n;
                        in.view.XStauchung = view.XStauchung;
                        in.view.ScrollOffset = view.ScrollOffset;
                        in.BlendeOn = aperture.on;
                        in.BlendeX = -aperture.X;
                        in.BlendeBreite = aperture.width;
                        const mirror_test::Drawing drawing = mirror_test::draw(in);
                        mirror_test::expectFinite(drawing.rays);
                        // Rays that are not drawn pass unchecked, as may happen with the view that
                        // starts right of the concave vertices; this sweep does not demand that
                        // any ray appears.
                        mirror_test::expectAllFollowTheLight(in, drawing.rays);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lights, VectorSweepTest, ::testing::Values(
    Light{false, 12, 0}, Light{false, 12, 10}, Light{false, 12, -30}, Light{false, 12, 50},
    Light{false, 12, -1000}, Light{true, 12, 0}, Light{true, 12, 5}, Light{true, 14, 0},
    Light{true, 3, 30}, Light{true, 1, 6}, Light{true, 100, 0}, Light{true, 50, -20},
    Light{true, 1.5f, 30}, Light{true, 2, 25}, Light{true, 95.5f, 2}, Light{true, 7, 0},
    Light{true, 1, -1000}));

} // namespace
