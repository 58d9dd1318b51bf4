#include "common/Bench.h"
#include "common/RecordedFigure.h"

#include "platform/Canvas.h"
#include "support/PixelProbe.h"

#include <QImage>
#include <gtest/gtest.h>

using platform::clRed;
using platform::clWhite;
using testing_support::countColor;

namespace {

// A bench of 200 × 100 pixels whose view can be changed; it draws nothing in world units.
class StandInBench : public common::Bench {
public:
    StandInBench() : bitmap_(200, 100, QImage::Format_RGB32), canvas_(bitmap_) { bitmap_.fill(Qt::white); }

    platform::Canvas& Image1Canvas() const override { return canvas_; }
    platform::Canvas& Image2Canvas() const override { return canvas_; }
    int LayoutWidth() const override { return view.width; }
    common::ViewRange viewRange() const override { return view.range; }
    common::XView xView() const override { return view; }
    double ScreenXExact(double x) const override { return common::ScreenXExact(view, x); }
    double ScreenYExact(double y) const override { return common::ScreenYExact(bitmap_.height(), y); }
    int ScreenX(double x) const override { return int(ScreenXExact(x)); }
    int ScreenY(double y) const override { return int(ScreenYExact(y)); }
    void WorldMoveTo(double, double) override {}
    void WorldLineTo(double, double) override {}
    void WorldPolygon(std::span<const common::TWeltPunkt>) override {}
    void WorldPath(std::span<const common::TWeltPunkt>) override {}

    const QImage& bitmap() const { return bitmap_; }

    common::XView view{200, {}};

private:
    QImage bitmap_;
    mutable platform::Canvas canvas_;
};

// A red line at the height given, and its erase in white, which counts how often it ran.
class Line {
public:
    explicit Line(StandInBench& bench) : bench_(bench), figure_(bench, "line") {}

    void draw(double y)
    {
        figure_.draw([&] { paint(clRed, y); }, {y});
    }
    void erase(double y)
    {
        bench_.Image1Canvas().pen = {clWhite, 3, platform::PenStyle::Solid, platform::PenMode::Copy};
        figure_.erase(
            [&] {
                ++ownErases;
                paint(clWhite, y);
            },
            {y});
    }

    int ownErases = 0;

private:
    void paint(platform::Color color, double y)
    {
        platform::Canvas& canvas = bench_.Image1Canvas();
        canvas.pen = {color, 3, platform::PenStyle::Solid, platform::PenMode::Copy};
        canvas.MoveTo(10, y);
        canvas.LineTo(190, y);
    }

    StandInBench& bench_;
    common::RecordedFigure figure_;
};

} // namespace

TEST(RecordedFigureTest, ErasesFromTheRecordWhileMappingAndValuesAreThoseOfTheDrawing)
{
    StandInBench bench;
    Line line(bench);
    line.draw(50);
    line.erase(50);
    EXPECT_EQ(line.ownErases, 0);
    EXPECT_EQ(countColor(bench.bitmap(), clRed), 0);
}

// The erase of another view or of other values is the figure's own: it paints where those say,
// and the record of the drawing is not painted.
TEST(RecordedFigureTest, AnotherViewOrOtherValuesEraseByTheFiguresOwnErase)
{
    StandInBench bench;
    Line line(bench);
    line.draw(50);
    bench.view.range.ScrollOffset = 2;
    line.erase(50);
    EXPECT_EQ(line.ownErases, 1);

    bench.view.range.ScrollOffset = 0;
    line.draw(50);
    line.erase(20);
    EXPECT_EQ(line.ownErases, 2);
    EXPECT_GT(countColor(bench.bitmap(), clRed), 0) << "the line drawn at 50 is still there";
}
