#include "CanvasFixture.h"

#include "platform/FloodFill.h"
#include "support/PixelProbe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A black ring with a gray blob inside it; the brush is silver.
class CanvasFloodFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Canvas& canvas = f.canvas;
        canvas.brush = {clBlack, BrushStyle::Clear};
        canvas.Rectangle(10, 10, 40, 30); // black outline only
        canvas.pen.color = clGray;
        canvas.brush = {clGray, BrushStyle::Solid};
        canvas.Rectangle(20, 15, 25, 20);
        canvas.brush = {clSilver, BrushStyle::Solid};
    }

    CanvasFixture f;
};

} // namespace

TEST_F(CanvasFloodFillTest, BorderFillStopsAtTheBorderColorOnly)
{
    std::vector<QRect> damage;
    f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
    f.canvas.FloodFill(12, 12, clBlack, FillStyle::Border);
    EXPECT_EQ(f.boundsOf(clSilver), QRect(11, 11, 28, 18));
    EXPECT_EQ(f.count(clSilver), 28 * 18) << "the gray blob is filled over as well";
    EXPECT_EQ(f.at(5, 5), clWhite);
    EXPECT_EQ(f.count(clBlack), 2 * 30 + 2 * 18);
    EXPECT_EQ(damage, std::vector<QRect>{QRect(11, 11, 28, 18)});
}

TEST_F(CanvasFloodFillTest, SurfaceFillCoversTheSeedsColorOnly)
{
    f.canvas.FloodFill(22, 17, clGray, FillStyle::Surface);
    EXPECT_EQ(f.boundsOf(clSilver), QRect(20, 15, 5, 5));
    EXPECT_EQ(f.count(clSilver), 25);
    f.canvas.FloodFill(0, 0, clWhite, FillStyle::Surface);
    EXPECT_EQ(f.at(12, 12), clWhite) << "the inside is not 4-connected to the outside";
    EXPECT_EQ(f.at(63, 47), clSilver);
}

TEST_F(CanvasFloodFillTest, SeedOutsideOrNotQualifyingFillsNothing)
{
    std::vector<QRect> damage;
    f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
    f.canvas.FloodFill(10, 10, clBlack, FillStyle::Border);
    f.canvas.FloodFill(12, 12, clGray, FillStyle::Surface);
    f.canvas.FloodFill(-1, 5, clBlack, FillStyle::Border);
    f.canvas.FloodFill(5, 48, clBlack, FillStyle::Border);
    EXPECT_EQ(f.count(clSilver), 0);
    EXPECT_TRUE(damage.empty());
}

TEST_F(CanvasFloodFillTest, HatchedFillPaintsItsLinesInThePenMode)
{
    f.canvas.brush = {clWhite, BrushStyle::Horizontal};
    f.canvas.pen.mode = PenMode::Xor;
    f.canvas.FloodFill(12, 12, clBlack, FillStyle::Border);
    const struct {
        int x;
        int y;
        Color expected;
    } cases[] = {
        {12, 16, clWhite ^ clWhite},  // a hatch line over the white inside
        {22, 16, clGray ^ clWhite},   // a hatch line over the gray blob
        {12, 24, clBlack},
        {12, 17, clWhite},            // between the lines the ground stays
        {22, 17, clGray},
        {12, 8, clWhite},             // a hatch row outside the region
        {10, 16, clBlack},            // the border itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.at(c.x, c.y), c.expected) << c.x << "," << c.y;
}

namespace {

// A black image but for the rectangle, which stays white.
std::function<void(QImage&)> blackBut(const QRect& open)
{
    return [open](QImage& image) {
        image.fill(Qt::black);
        for (int y = open.top(); y <= open.bottom(); ++y)
            for (int x = open.left(); x <= open.right(); ++x)
                image.setPixel(x, y, clWhite);
    };
}

// Black one-pixel walls in every odd column from row `top` down to the row above `bottom`.
void drawWalls(QImage& image, int top, int bottom)
{
    for (int x = 1; x < image.width(); x += 2)
        for (int y = top; y < bottom; ++y)
            image.setPixel(x, y, clBlack);
}

// Walls below the first row: teeth of one pixel hanging from the first row, many runs to a row.
void drawComb(QImage& image)
{
    drawWalls(image, 1, image.height());
}

// Walls between the first and the last row: rungs of one pixel that join them, which a fill
// down one rung and along the last row finds from both ends, meeting runs it found before.
void drawLadder(QImage& image)
{
    drawWalls(image, 1, image.height() - 1);
}

} // namespace

// The search's work grows with the region it fills, not with the image, whatever the region's
// shape. Each pixel filled is read at most three times (as its run grows, and from the rows
// above and below over the run's columns) and each run reads one pixel beyond it: at most four
// reads a pixel. Each run makes five row searches of its own and one more for each run it
// meets in a neighbour row; two neighbour rows overlap in fewer pairs of runs than they hold
// runs: fewer than ten searches a run. A search that looks along the whole neighbour rows of
// each run does many times more on all but the whole image. Each qualifying pixel the search
// meets in a neighbour row is one of the region, met at most once from either side: at most
// two lookups of the runs found before a pixel. A lookup reads at most four listed runs, or two
// words of marks and one more for every 64 columns it passes, which lie in the columns looked
// along: at most eight entries a pixel. A lookup that walks every run found in its row reads
// a hundred times more on the comb and the ladder.
TEST(FloodFillWorkTest, GrowsWithTheRegionFilledNotWithTheImage)
{
    const struct {
        const char* what;
        QSize size;
        std::function<void(QImage&)> draw;
        long long filled;
    } cases[] = {
        {"a whole large image", {3840, 2160}, [](QImage&) {}, 3840LL * 2160},
        {"a one-pixel column down a wide image", {3840, 1080}, blackBut(QRect(0, 0, 1, 1080)), 1080},
        {"a small corner of a wide image", {3840, 1080}, blackBut(QRect(0, 0, 40, 30)), 40 * 30},
        {"a comb of one-pixel teeth", {512, 256}, drawComb, 512 + 256 * 255},
        {"a ladder of one-pixel rungs", {512, 256}, drawLadder, 2 * 512 + 256 * 254},
    };
    for (const auto& c : cases) {
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        c.draw(image);
        FoundRuns found;
        Spans region(image.rect());
        SearchWork work;
        findRegion(image, 0, 0, clBlack, FillStyle::Border, found, region, [](const Span&) {}, &work);
        long long filled = 0;
        for (const Span& run : region.spans())
            filled += run.x1 - run.x0;
        EXPECT_EQ(filled, c.filled) << c.what;
        EXPECT_LE(work.pixelsRead, 4 * filled) << c.what;
        EXPECT_LT(work.rowSearches, 10 * (long long)region.spans().size()) << c.what;
        EXPECT_LE(work.foundRead, 8 * filled) << c.what;
    }
}

// The record of the runs found answers alike whether a row lists its runs or, holding more,
// marks them: a lookup passes the found run it starts in, across words of marks, up to the
// run's end or the end asked for; a pixel of no found run, or of another row, is not found;
// and once cleared, the record holds nothing.
TEST(FoundRunsTest, ALookupPassesTheFoundRunItStartsIn)
{
    const std::vector<Span> few = {{1, 10, 70}, {1, 72, 140}, {1, 200, 260}};
    std::vector<Span> many = few;
    many.insert(many.end(), {{1, 142, 150}, {1, 152, 160}, {1, 300, 301}});
    const struct {
        const char* what;
        int x;
        int y;
        int end;
        int notFound;
    } cases[] = {
        {"from a run's first pixel across a word", 10, 1, 320, 70},
        {"from within a run", 40, 1, 320, 70},
        {"from a run's last pixel", 69, 1, 320, 70},
        {"just after a run", 70, 1, 320, 70},
        {"a run reaching beyond the end asked for", 10, 1, 66, 66},
        {"from a word's first column", 128, 1, 320, 140},
        {"before the row's first found run", 0, 1, 320, 0},
        {"just before a run", 199, 1, 320, 199},
        {"within the third run", 230, 1, 320, 260},
        {"the row above", 40, 0, 320, 40},
        {"the row below", 40, 2, 320, 40},
    };
    for (const auto& runs : {few, many}) {
        FoundRuns found;
        found.fit(320, 3);
        Spans region(QRect(0, 0, 320, 3));
        for (const Span& run : runs) {
            found.add(run.y, run.x0, run.x1);
            region.add(run.y, run.x0, run.x1);
        }
        for (const auto& c : cases)
            EXPECT_EQ(found.firstNotFound(c.x, c.y, c.end).notFound, c.notFound) << c.what << ", " << runs.size();
        found.clear(region);
        for (const Span& run : runs)
            EXPECT_EQ(found.firstNotFound(run.x0, run.y, 320).notFound, run.x0) << "cleared, " << runs.size();
    }
}

namespace {

// Black blocks of 3 x 3 pixels, `across` of them in each row of blocks, one pixel apart, and
// beside them open ground up to a one-pixel wall before the last column.
void drawBlocks(QImage& image, int across)
{
    for (int top = 1; top + 3 < image.height(); top += 4)
        for (int y = top; y < top + 3; ++y) {
            for (int left = 1; left < 4 * across; left += 4)
                for (int x = left; x < left + 3; ++x)
                    image.setPixel(x, y, clBlack);
            image.setPixel(image.width() - 2, y, clBlack);
        }
}

} // namespace

// A fill round a block meets runs it found before, with few runs to a row or many: it paints
// each pixel once, where the pen's xor would show a pixel painted twice as white again. It
// leaves nothing behind for the next fill by the same canvas: a second fill paints the region
// back to white, and so does one on an image of another size.
TEST(FloodFillRecordTest, EveryPixelIsPaintedOnceAndTheNextFillStartsAfresh)
{
    const struct {
        const char* what;
        QSize size;
        int across;
    } cases[] = {
        {"two blocks a row", {20, 30}, 2},
        {"twenty blocks a row", {90, 30}, 20},
        {"eight blocks a row on a narrower, taller image", {40, 64}, 8},
        {"forty blocks a row on a wider image", {300, 16}, 40},
    };
    QImage image;
    Canvas canvas(image);
    canvas.pen.mode = PenMode::Xor;
    canvas.brush = {clSilver, BrushStyle::Solid};
    for (const auto& c : cases) {
        image = QImage(c.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        drawBlocks(image, c.across);
        const int black = testing_support::countColor(image, clBlack);
        for (const Color painted : {clWhite ^ clSilver, clWhite}) {
            canvas.FloodFill(0, 0, clBlack, FillStyle::Border);
            EXPECT_EQ(testing_support::countColor(image, painted), c.size.width() * c.size.height() - black)
                << c.what << ", painted " << std::hex << painted;
            EXPECT_EQ(testing_support::countColor(image, clBlack), black) << c.what;
        }
    }
}

TEST(CanvasFindPixelTest, FindsTheFirstPixelOfAColorRowByRowWithinTheArea)
{
    CanvasFixture f;
    f.image.setPixel(30, 5, clSilver);
    f.image.setPixel(12, 9, clSilver);
    f.image.setPixel(50, 9, clSilver);
    const struct {
        const char* what;
        QRect area;
        std::optional<QPoint> from;
        std::optional<QPoint> expected;
    } cases[] = {
        {"whole image", f.image.rect(), {}, QPoint(30, 5)},
        {"area below the first", QRect(0, 6, 64, 10), {}, QPoint(12, 9)},
        {"area reaching beyond the image", QRect(40, -10, 100, 100), {}, QPoint(50, 9)},
        {"from just after a find", f.image.rect(), QPoint(31, 5), QPoint(12, 9)},
        {"from within the row", f.image.rect(), QPoint(13, 9), QPoint(50, 9)},
        {"none after the last", f.image.rect(), QPoint(51, 9), std::nullopt},
        {"area left of every one", QRect(0, 0, 10, 48), {}, std::nullopt},
        {"area outside the image", QRect(100, 100, 5, 5), {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.canvas.FindPixel(c.area, clSilver, c.from), c.expected) << c.what;
}
