#include "CanvasFixture.h"

#include "platform/Image.h"
#include "platform/PaintRecord.h"
#include "platform/RecordedErase.h"
#include "support/PixelProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::firstDifference;

namespace {

// A figure drawn in the colour given, with the pen and brush it sets itself.
using Figure = std::function<void(Canvas&, Color)>;

struct FigureCase {
    const char* name;
    Figure draw;
};

void wideLine(Canvas& canvas, Color color)
{
    canvas.pen = {color, 5, PenStyle::Solid, PenMode::Copy};
    canvas.MoveTo(4, 40);
    canvas.LineTo(58, 6);
}

void dashedPath(Canvas& canvas, Color color)
{
    canvas.pen = {color, 1, PenStyle::Dash, PenMode::Copy};
    const QPointF path[] = {{3, 3}, {60, 20}, {10, 44}};
    canvas.Polyline(path);
}

void solidDisc(Canvas& canvas, Color color)
{
    canvas.pen = {color, 2, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {color, BrushStyle::Solid};
    canvas.Ellipse(34, 4, 62, 44);
}

void hatchedTriangle(Canvas& canvas, Color color)
{
    canvas.pen = {color, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {color, BrushStyle::DiagCross};
    const QPointF corners[] = {{2, 46}, {32, 2}, {62, 46}};
    canvas.Polygon(corners);
}

// A blue square under every figure, so that an erase can be seen to keep what is not its own.
void underlay(Canvas& canvas)
{
    canvas.pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {clBlue, BrushStyle::Solid};
    canvas.Rectangle(20, 10, 44, 38);
}

class PaintRecordCases : public ::testing::TestWithParam<FigureCase> {};

} // namespace

// Over another figure, the erase from the record leaves the image, and the pen position, as
// drawing the figure again in white does: none of its coloured pixels, the blue ones outside
// it, and between the lines of a hatch the blue under it.
TEST_P(PaintRecordCases, ErasesAsTheFigureDrawnAgainInWhite)
{
    const Figure& figure = GetParam().draw;
    CanvasFixture recorded;
    CanvasFixture drawnWhite;
    for (CanvasFixture* f : {&recorded, &drawnWhite})
        underlay(f->canvas);
    PaintRecord record;
    drawRecorded(recorded.canvas, record, [&] { figure(recorded.canvas, clRed); });
    figure(drawnWhite.canvas, clRed);
    ASSERT_GT(recorded.count(clRed), 0);

    recorded.canvas.MoveTo(0, 0);
    drawnWhite.canvas.MoveTo(0, 0);
    recorded.canvas.eraseRecorded(record);
    figure(drawnWhite.canvas, clWhite);

    EXPECT_EQ(recorded.count(clRed), 0);
    EXPECT_GT(recorded.count(clBlue), 0);
    EXPECT_EQ(firstDifference(recorded.image, drawnWhite.image), std::nullopt);
    EXPECT_EQ(recorded.canvas.penPos(), drawnWhite.canvas.penPos());
    EXPECT_TRUE(record.batches().empty());
}

INSTANTIATE_TEST_SUITE_P(Figures, PaintRecordCases,
                         ::testing::Values(FigureCase{"wideLine", wideLine}, FigureCase{"dashedPath", dashedPath},
                                           FigureCase{"solidDisc", solidDisc},
                                           FigureCase{"hatchedTriangle", hatchedTriangle}),
                         [](const auto& info) { return std::string(info.param.name); });

// A flood fill is recorded as it painted, its hatch lines only.
TEST(PaintRecordTest, ErasesAHatchedFloodFillAlongItsHatch)
{
    CanvasFixture f;
    underlay(f.canvas);
    PaintRecord record;
    f.canvas.brush = {clRed, BrushStyle::Horizontal};
    drawRecorded(f.canvas, record, [&] { f.canvas.FloodFill(1, 1, clWhite, FillStyle::Surface); });
    const int blue = f.count(clBlue);
    ASSERT_GT(f.count(clRed), 0);
    f.canvas.eraseRecorded(record);
    EXPECT_EQ(f.count(clRed), 0);
    EXPECT_EQ(f.count(clBlue), blue);
}

TEST(PaintRecordTest, TextIsNotRecordedAndTheEraseReportsItsDamage)
{
    CanvasFixture f;
    std::vector<QRect> damage;
    PaintRecord record;
    drawRecorded(f.canvas, record, [&] {
        f.canvas.TextOut(2, 2, QStringLiteral("F"));
        wideLine(f.canvas, clRed);
    });
    const QRect line = f.boundsOf(clRed);
    f.canvas.setDamageListener([&](const QRect& rect) { damage.push_back(rect); });
    f.canvas.eraseRecorded(record);
    EXPECT_EQ(f.count(clRed), 0);
    EXPECT_GT(f.count(clBlack), 0) << "the text is kept";
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(damage.front().contains(line));
}

namespace {

// A figure erased through eraseFigure, counting how often its own erase ran. As in the
// programs, the pen and brush of the erase are set before it, so that it leaves them as it found
// them.
struct ErasedFigure {
    explicit ErasedFigure(Canvas& on) : canvas(on) {}

    Canvas& canvas;
    PaintRecord record;
    int ownErases = 0;

    void draw(const Figure& figure) { drawRecorded(canvas, record, [&] { figure(canvas, clRed); }); }
    void erase(const Figure& figure)
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        Canvas style(scratch);
        figure(style, clWhite);
        canvas.pen = style.pen;
        canvas.brush = style.brush;
        eraseFigure(canvas, record, "figure", [&] {
            ++ownErases;
            figure(canvas, clWhite);
        });
    }
};

} // namespace

TEST(PaintRecordTest, OnceErasedTheFigureIsErasedByItsOwnErase)
{
    CanvasFixture f;
    ErasedFigure figure(f.canvas);
    figure.draw(wideLine);
    figure.erase(wideLine);
    EXPECT_EQ(figure.ownErases, 0);
    EXPECT_EQ(f.count(clRed), 0);
    figure.erase(wideLine);
    EXPECT_EQ(figure.ownErases, 1);
}

TEST(PaintRecordTest, ABitmapOfANewSizeDropsTheRecord)
{
    Image image;
    image.setBounds(0, 0, 64, 48);
    ErasedFigure figure(image.canvas());
    figure.draw(wideLine);
    image.setBounds(0, 0, 80, 48);
    ASSERT_FALSE(figure.record.holdsFor(image.canvas()));
    figure.erase(wideLine);
    EXPECT_EQ(figure.ownErases, 1);
    EXPECT_EQ(testing_support::countColor(image.bitmap(), clRed), 0);
}

TEST(PaintRecordTest, WhileTheCanvasCallsAreRecordedTheFigureDrawsItsErase)
{
    CanvasFixture f;
    ErasedFigure figure(f.canvas);
    figure.draw(wideLine);
    std::vector<CanvasOp> ops;
    f.canvas.setRecorder(&ops);
    figure.erase(wideLine);
    f.canvas.setRecorder(nullptr);
    EXPECT_EQ(figure.ownErases, 1);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().pen.color, clWhite);
}

namespace {

// Collects what the check mode reports, while it is on.
class EraseCheckOn {
public:
    EraseCheckOn()
    {
        setEraseCheck([this](const std::string& figure, const std::string& difference) {
            reports.push_back(figure + ": " + difference);
        });
    }
    ~EraseCheckOn() { setEraseCheck({}); }

    std::vector<std::string> reports;
};

} // namespace

// The check leaves the image and the pen as the erase from the record leaves them without it.
TEST(PaintRecordTest, CheckModeAcceptsTheSameFigureAndLeavesTheImageAsWithoutIt)
{
    CanvasFixture unchecked;
    underlay(unchecked.canvas);
    ErasedFigure plain(unchecked.canvas);
    plain.draw(hatchedTriangle);
    plain.erase(hatchedTriangle);

    EraseCheckOn check;
    CanvasFixture f;
    underlay(f.canvas);
    ErasedFigure figure(f.canvas);
    figure.draw(hatchedTriangle);
    figure.erase(hatchedTriangle);
    EXPECT_TRUE(check.reports.empty()) << check.reports.front();
    EXPECT_EQ(f.count(clRed), 0);
    EXPECT_EQ(firstDifference(f.image, unchecked.image), std::nullopt);
    EXPECT_EQ(f.canvas.penPos(), unchecked.canvas.penPos());
}

// An erase that writes text cannot name its pixels beforehand; its whitened cell over the blue
// is still found.
TEST(PaintRecordTest, CheckModeReportsAnEraseThatAlsoWritesText)
{
    EraseCheckOn check;
    CanvasFixture f;
    underlay(f.canvas);
    ErasedFigure figure(f.canvas);
    figure.draw(wideLine);
    f.canvas.pen = {clWhite, 5, PenStyle::Solid, PenMode::Copy};
    f.canvas.brush = {clWhite, BrushStyle::Solid};
    eraseFigure(f.canvas, figure.record, "figure", [&] {
        wideLine(f.canvas, clWhite);
        f.canvas.font.color = clWhite;
        f.canvas.TextOut(24, 14, QStringLiteral("F"));
    });
    ASSERT_EQ(check.reports.size(), 1u);
    EXPECT_EQ(check.reports.front().rfind("figure: pixel (", 0), 0u) << check.reports.front();
}

// A figure recorded as one line and erased as another is reported, named, at a pixel where
// the two erases differ; so is an erase that leaves another pen.
TEST(PaintRecordTest, CheckModeReportsAnEraseOfAnotherFigure)
{
    EraseCheckOn check;
    CanvasFixture f;
    ErasedFigure figure(f.canvas);
    figure.draw(wideLine);
    figure.erase(dashedPath);
    ASSERT_EQ(check.reports.size(), 1u);
    EXPECT_EQ(check.reports.front().rfind("figure: pixel (", 0), 0u) << check.reports.front();

    figure.draw(wideLine);
    f.canvas.pen = {clWhite, 5, PenStyle::Solid, PenMode::Copy};
    eraseFigure(f.canvas, figure.record, "figure", [&] {
        wideLine(f.canvas, clWhite);
        f.canvas.pen.width = 1;
    });
    ASSERT_EQ(check.reports.size(), 2u);
    EXPECT_EQ(check.reports.back(), "figure: the pen or the brush");
}
