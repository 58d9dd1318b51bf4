#include "ThinLensWindow.h"

#include "support/PixelProbe.h"
#include "support/RecordedLines.h"
#include "thinlens/UHilfen.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::CanvasOp;
using platform::Color;
using platform::PenStyle;
using common::TWeltPunkt;

constexpr PenStyle kSolid = PenStyle::Solid;
constexpr PenStyle kDash = PenStyle::Dash;
constexpr Color kGrey = platform::clGray;
constexpr Color kYellow = platform::clYellow;
constexpr Color kRed = platform::clRed;
constexpr Color kBlue = platform::clBlue;

const QString kUnendlich(QChar(0x221E));

// One line as the bench canvas was asked to draw it, in pixels.
struct Segment {
    QPointF from;
    QPointF to;
    Color color;
    PenStyle style;
    int width;

    bool operator==(const Segment&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Segment& s)
{
    return os << "(" << s.from.x() << ", " << s.from.y() << ") -> (" << s.to.x() << ", " << s.to.y() << ") colour 0x"
              << std::hex << s.color << std::dec << (s.style == kDash ? " dashed" : s.style == kSolid ? " solid" : " other")
              << " width " << s.width;
}

std::vector<Segment> segmentsOf(const std::vector<CanvasOp>& ops)
{
    std::vector<Segment> segments;
    for (const testing_support::RecordedLine& line : testing_support::linesOf(ops))
        segments.push_back({line.from, line.to, line.pen.color, line.pen.style, line.pen.width});
    return segments;
}

std::vector<Segment> inWhite(std::vector<Segment> segments)
{
    for (Segment& s : segments)
        s.color = platform::clWhite;
    return segments;
}

bool containsRun(const std::vector<Segment>& all, const std::vector<Segment>& run)
{
    return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

// Within a pixel: the expected points are world values given to three decimals.
bool near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

bool sameLine(const Segment& drawn, const Segment& expected)
{
    return near(drawn.from, expected.from) && near(drawn.to, expected.to) && drawn.color == expected.color
        && drawn.style == expected.style && drawn.width == expected.width;
}

// Every expected line drawn once and nothing else, in any order.
void expectLines(std::vector<Segment> drawn, const std::vector<Segment>& expected)
{
    for (const Segment& e : expected) {
        const auto hit = std::find_if(drawn.begin(), drawn.end(), [&](const Segment& d) { return sameLine(d, e); });
        if (hit == drawn.end()) {
            ADD_FAILURE() << "not drawn: " << e;
            continue;
        }
        drawn.erase(hit);
    }
    for (const Segment& d : drawn)
        ADD_FAILURE() << "drawn, not expected: " << d;
}

// A ray path in world units: a move to the first point, then lines through the others.
struct Path {
    Color color;
    PenStyle style;
    std::vector<common::TWeltPunkt> points;
};

struct RayCase {
    const char* name;
    float pfeilX;
    float pfeilY;
    float brennweite;
    std::uint8_t strahldicke;
    bool einfarbig;
    QString labelb; // the image distance the arrow's panel shows
    std::vector<Path> paths;
};

void PrintTo(const RayCase& c, std::ostream* os)
{
    *os << c.name;
}

// Three-colour light splits f = 5 into 5,02636 for red and 4,93849 for blue.
std::vector<RayCase> rayCases()
{
    return {
        {"RealImage", -12, 4, 5, 2, true, "8,57",
         {{kGrey, kSolid, {{-12, 4}, {0, 4}, {8.571f, -2.857f}, {-12, 4}, {0, -2.857f}, {8.571f, -2.857f}}}}},
        {"VirtualImage", -3, 4, 5, 3, true, "-7,50",
         {{kGrey, kSolid, {{-3, 4}, {0, 4}, {5, 0}}},
          {kGrey, kDash, {{5, 0}, {-7.5f, 10}, {-3, 4}}},
          {kGrey, kDash, {{-7.5f, 10}, {0, 10}}},
          {kGrey, kSolid, {{0, 10}, {10, 10}}},
          {kGrey, kSolid, {{0, 10}, {-5, 0}}},
          {kGrey, kSolid, {{-3, 4}, {10, -13.333f}}}}},
        {"DivergingLens", -12, 4, -5, 4, true, "-3,53",
         {{kGrey, kSolid, {{-12, 4}, {10, -3.333f}}},
          {kGrey, kSolid, {{-12, 4}, {0, 4}, {10, 12}}},
          {kGrey, kDash, {{0, 4}, {-5, 0}}},
          {kGrey, kDash, {{-3.529f, 1.176f}, {0, 1.176f}, {5, 0}}},
          {kGrey, kSolid, {{-12, 4}, {0, 1.176f}, {10, 1.176f}}}}},
        {"FarRealImage", -5.04f, 4, 5, 2, true, "630,00",
         {{kGrey, kSolid, {{-5.04f, 4}, {0, 4}, {200, -160}}},
          {kGrey, kSolid, {{-5.04f, 4}, {200, -158.730f}}},
          {kGrey, kSolid, {{-5.04f, 4}, {1, -100}}}}},
        {"FarVirtualImage", -4.96f, 4, 5, 2, true, "-620,00",
         {{kGrey, kSolid, {{-4.96f, 4}, {0, 4}, {5, 0}}},
          {kGrey, kDash, {{5, 0}, {-200, 164}}},
          {kGrey, kDash, {{0, 0}, {-200, 161.290f}}},
          {kGrey, kSolid, {{-4.96f, 4}, {10, -8.065f}}},
          {kGrey, kSolid, {{-5, 0}, {-1, 100}}}}},
        // The focal ray aims at the image's side of the axis: below it for a downward arrow.
        {"FarVirtualImageOfADownwardArrow", -4.96f, -4, 5, 2, true, "-620,00",
         {{kGrey, kSolid, {{-4.96f, -4}, {0, -4}, {5, 0}}},
          {kGrey, kDash, {{5, 0}, {-200, -164}}},
          {kGrey, kDash, {{0, 0}, {-200, -161.290f}}},
          {kGrey, kSolid, {{-4.96f, -4}, {10, 8.065f}}},
          {kGrey, kSolid, {{-5, 0}, {1, -100}}}}},
        {"ObjectPointOnTheAxis", -6, 0, 5, 2, true, "30,00", {}},
        {"TipAtTheFocalPoint", -5, 4, 5, 2, true, kUnendlich, {}},
        {"RayWidthZero", -3, 4, 5, 0, true, "-7,50", {}},
        {"ThreeColours", -6, 1.5f, 5, 2, false, "30,00",
         {{kYellow, kSolid, {{-6, 1.5f}, {0, 1.5f}, {30, -7.5f}, {-6, 1.5f}, {0, -7.5f}, {30, -7.5f}}},
          {kRed, kSolid, {{-6, 1.5f}, {0, 1.5f}, {30.975f, -7.744f}, {-6, 1.5f}, {0, -7.744f}, {30.975f, -7.744f}}},
          {kBlue, kSolid, {{-6, 1.5f}, {0, 1.5f}, {27.914f, -6.978f}, {-6, 1.5f}, {0, -6.978f}, {27.914f, -6.978f}}}}},
        // Yellow is imaged at infinity and skipped; red far and virtual, blue real.
        {"ThreeColoursAtTheYellowFocalPoint", -5, 4, 5, 2, false, kUnendlich,
         {{kRed, kSolid, {{-5, 4}, {0, 4}, {5.026f, 0}}},
          {kRed, kDash, {{5.026f, 0}, {-200, 163.161f}}},
          {kRed, kDash, {{0, 0}, {-200, 160}}},
          {kRed, kSolid, {{-5, 4}, {10, -8}}},
          {kRed, kSolid, {{-5.026f, 0}, {-0.659f, 100}}},
          {kBlue, kSolid, {{-5, 4}, {0, 4}, {401.447f, -321.158f}, {-5, 4}, {0, -321.158f}, {401.447f, -321.158f}}}}},
    };
}

class Rays : public ThinLensWindow {
protected:
    QPointF pixelOf(common::TWeltPunkt p) { return {form().ScreenXExact(p.x), form().ScreenYExact(p.y)}; }

    // Solid lines are as wide as the chosen ray width, dashed ones 1 pixel.
    std::vector<Segment> expectedLines(const std::vector<Path>& paths)
    {
        std::vector<Segment> lines;
        for (const Path& path : paths) {
            const int width = path.style == kSolid ? form().model.Strahldicke : 1;
            for (std::size_t i = 1; i < path.points.size(); ++i)
                lines.push_back({pixelOf(path.points[i - 1]), pixelOf(path.points[i]), path.color, path.style, width});
        }
        return lines;
    }

    // What the light draws. It is drawn once more after the redraw, which paints the same
    // pixels again, so that its calls are recorded apart from the lens and the axis.
    std::vector<Segment> lightLines()
    {
        return recordedLines([this] { form().Licht->Draw(form().model.Brennweite); });
    }

    std::vector<Segment> recordedLines(const std::function<void()>& action)
    {
        recordBench();
        action();
        ui().Image1->canvas().setRecorder(nullptr);
        return segmentsOf(recorded());
    }

    void apply(const RayCase& c)
    {
        change([&c](thinlens::Model& m) {
            m.PfeilX = c.pfeilX;
            m.PfeilY = c.pfeilY;
            m.Brennweite = c.brennweite;
            m.Strahldicke = c.strahldicke;
            m.LichtEinfarbig = c.einfarbig;
        });
    }

    // Counts the pixels of a colour in the columns x0..x1 above and below a band of rows.
    int countOutsideRows(Color color, int x0, int x1, int top, int bottom)
    {
        const int w = x1 - x0 + 1;
        return testing_support::countColor(bench(), color, QRect(x0, 0, w, top))
            + testing_support::countColor(bench(), color, QRect(x0, bottom + 1, w, bench().height()));
    }

    // Away from the axis, its ticks and their labels, no pixel in a ray's colour is left.
    void expectNoRayColorLeft()
    {
        const int axis = ui().Image1->ClientHeight() / 2;
        for (Color color : {kGrey, kYellow, kRed, kBlue})
            EXPECT_EQ(countOutsideRows(color, 0, bench().width() - 1, axis - 24, axis + 24), 0)
                << "colour 0x" << std::hex << color;
    }
};

class RayCases : public Rays, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, LightDrawsThePrincipalRaysOfTheCase)
{
    const RayCase& c = GetParam();
    open();
    apply(c);
    EXPECT_EQ(ui().Labelb->text(), c.labelb) << "the arrow's values are written with or without rays";
    expectLines(lightLines(), expectedLines(c.paths));
}

TEST_P(RayCases, EraseRepeatsTheDrawnRaysInWhite)
{
    open();
    apply(GetParam());
    const std::vector<Segment> drawn = lightLines();
    const std::vector<Segment> erased = recordedLines([this] { form().EraseAll(); });
    EXPECT_TRUE(containsRun(erased, inWhite(drawn)));
    expectNoRayColorLeft();
}

INSTANTIATE_TEST_SUITE_P(Light, RayCases, ::testing::ValuesIn(rayCases()),
                         [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(Rays, EraseAfterAWidthChangeUsesTheWidthOfTheDrawing)
{
    open();
    change([](thinlens::Model& m) { m.PfeilX = -3; }); // virtual image: dashed and solid rays
    const std::vector<Segment> drawnThin = lightLines();
    const std::vector<Segment> changing = recordedLines([this] { change([](thinlens::Model& m) { m.Strahldicke = 6; }); });
    EXPECT_TRUE(containsRun(changing, inWhite(drawnThin)));

    const std::vector<Segment> drawnWide = lightLines();
    ASSERT_EQ(drawnWide.size(), drawnThin.size());
    for (const Segment& s : drawnWide)
        EXPECT_EQ(s.width, s.style == kSolid ? 6 : 1) << s;
    EXPECT_TRUE(containsRun(recordedLines([this] { form().EraseAll(); }), inWhite(drawnWide)));
    expectNoRayColorLeft();
}

// With the triangle's right side on the lens, the rays of its two right corners have no slope
// (x = 0) and the central ray aims at an infinite height: that line is not drawn at all, while
// the corners' other rays are.
TEST_F(Rays, NoRayIsDrawnTowardsAnInfinitePoint)
{
    open();
    chooseTriangle();
    change([](thinlens::Model& m) { m.DreieckDX = 15; });
    const std::vector<Path> finite = {
        {kGrey, kSolid, {{0, 1}, {0, 1}, {5, 0}}},
        {kGrey, kDash, {{5, 0}, {0, 1}, {0, 1}}},
        {kGrey, kDash, {{0, 1}, {0, 1}}},
        {kGrey, kSolid, {{0, 1}, {10, 1}}},
        {kGrey, kSolid, {{0, 1}, {-5, 0}}},
        {kGrey, kSolid, {{-15, -2}, {0, -2}, {7.5f, 1}, {-15, -2}, {0, 1}, {7.5f, 1}}},
        {kGrey, kSolid, {{0, -2}, {0, -2}, {5, 0}}},
        {kGrey, kDash, {{5, 0}, {0, -2}, {0, -2}}},
        {kGrey, kDash, {{0, -2}, {0, -2}}},
        {kGrey, kSolid, {{0, -2}, {10, -2}}},
        {kGrey, kSolid, {{0, -2}, {-5, 0}}},
    };
    expectLines(lightLines(), expectedLines(finite));

    const QPointF lensTop = pixelOf({0, 7});
    const QPointF lensBottom = pixelOf({0, -7});
    const int x = int(lensTop.x());
    EXPECT_EQ(countOutsideRows(kGrey, x - 4, x + 4, int(lensTop.y()) - 3, int(lensBottom.y()) + 3), 0)
        << "no grey line runs up or down the lens column";
}

} // namespace
