/*
 * Checks where TextOut puts a short text for fractional, partly visible and unreachable anchors.
 * The first two tests compare whole images with a reference drawn by the same helper, so they
 * depend on the position and not on the exact shape of the glyphs. The last one also watches the
 * damage listener and the recorder.
 */
#include "CanvasFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

const QString kText = QStringLiteral("F1");

CanvasFixture withText(double x, double y)
{
    CanvasFixture f{120, 40};
    f.canvas.font.name = QStringLiteral("Arial");
    f.canvas.font.pixelHeight = 16;
    f.canvas.font.color = clBlue;
    f.canvas.brush.style = BrushStyle::Clear;
    f.canvas.TextOut(x, y, kText);
    return f;
}

// The image moved by (dx, dy), white where nothing moved in.
QImage shifted(const QImage& image, int dx, int dy)
{
    QImage moved(image.size(), image.format());
    // A QImage made from a size and format has undefined pixels, so those no pixel moves into must
    // be set here.
    moved.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QRect(QPoint(0, 0), image.size()).contains(x + dx, y + dy))
                moved.setPixel(x + dx, y + dy, image.pixel(x, y));
    return moved;
}

} // namespace

TEST(CanvasTextAnchorTest, AnchorIsRoundedHalfToEvenToThePixel)
{
    // Ties go to the even neighbour: 10.5 to 10 but 11.5 to 12, 5.5 to 6 but 4.5 to 4, and -0.5 to
    // 0.
    const struct {
        double x;
        double y;
        int column;
        int row;
    } cases[] = {{10.5, 5.5, 10, 6}, {11.5, 4.5, 12, 4}, {10.49, 5.51, 10, 6}, {-0.5, 3, 0, 3}, {20.7, 2.2, 21, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const CanvasFixture text = withText(c.x, c.y);
        // Without this, two blank images would compare equal and the test would pass with no text
        // drawn.
        EXPECT_GT(text.count(clBlue), 20);
        EXPECT_EQ(text.image, withText(c.column, c.row).image);
    }
}

TEST(CanvasTextAnchorTest, TextPartlyOffTheImageShowsItsVisiblePart)
{
    // The reference must show the text uncut, since shifted can move just the pixels it holds.
    const CanvasFixture whole = withText(30, 10);
    ASSERT_GT(whole.count(clBlue), 20);
    // Half to even, -9.5 is -10: the text stands 40 pixels left of the whole one.
    EXPECT_EQ(withText(-9.5, 10).image, shifted(whole.image, -40, 0));
    // The shift is the new anchor minus (30, 10): -6 - 10 = -16 here, and (80, 20) for the anchor
    // (110, 30) below.
    EXPECT_EQ(withText(30, -6).image, shifted(whole.image, 0, -16));
    EXPECT_EQ(withText(110, 30).image, shifted(whole.image, 80, 20));
}

TEST(CanvasTextAnchorTest, FarOrNonFiniteAnchorDrawsNothing)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A focal point 10^9 pixels off, and anchors that a 16- or 32-bit wrap would bring back to
    // column 10.
    const QPointF anchors[] = {
        {1e9, 5}, {-1e9, 5}, {10, 1e9}, {10, -1e9},
        {65536 + 10, 5}, {10, 65536 + 10}, {4294967296.0 + 10, 5}, {-4294967296.0 + 10, 5},
        {1e300, 5}, {nan, 5}, {10, nan}, {inf, 5}, {10, -inf},
    };
    for (const QPointF& anchor : anchors) {
        SCOPED_TRACE(testing::Message() << anchor.x() << ", " << anchor.y());
        CanvasFixture f{120, 40};
        // Text that paints nothing must report no changed area either.
        std::vector<QRect> damage;
        std::vector<CanvasOp> recorded;
        f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
        f.canvas.setRecorder(&recorded);
        f.canvas.brush = {clYellow, BrushStyle::Solid};
        f.canvas.TextOut(anchor.x(), anchor.y(), kText);
        EXPECT_EQ(f.countNotWhite(), 0);
        EXPECT_TRUE(damage.empty());
        // The call is recorded even though it drew nothing, and setting the brush adds no entry.
        // Both size checks are ASSERTs because the lines after them index into the vectors.
        ASSERT_EQ(recorded.size(), 1u);
        ASSERT_EQ(recorded[0].points.size(), 1u);
        // The recorded point must keep the anchor as given, neither rounded nor clamped. NaN never
        // equals itself, so it needs the separate isnan test.
        const QPointF kept = recorded[0].points[0];
        EXPECT_TRUE(kept.x() == anchor.x() || (std::isnan(kept.x()) && std::isnan(anchor.x()))) << "not narrowed";
        EXPECT_TRUE(kept.y() == anchor.y() || (std::isnan(kept.y()) && std::isnan(anchor.y())));
    }
}
