#include "ThinLensWindow.h"

#include "support/PixelProbe.h"
#include "support/RecordedLines.h"
#include "thinlens/UHilfen.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::CanvasOp;
using platform::Color;
using platform::PenStyle;
using platform::clBlack;
using platform::clBlue;
using platform::clWhite;
using testing_support::colorAt;
using thinlens::Model;

// One line as a canvas was asked to draw it, with the pen it had.
struct Stroke {
    QPoint from;
    QPoint to;
    platform::Pen pen;
};

std::vector<Stroke> strokesOf(const std::vector<CanvasOp>& ops)
{
    std::vector<Stroke> strokes;
    for (const testing_support::RecordedLine& line : testing_support::linesOf(ops))
        strokes.push_back({line.from.toPoint(), line.to.toPoint(), line.pen});
    return strokes;
}

std::string text(QPoint from, QPoint to)
{
    return std::to_string(from.x()) + "," + std::to_string(from.y()) + "-" + std::to_string(to.x()) + ","
        + std::to_string(to.y());
}

// The strokes that pass the filter, as "x1,y1-x2,y2" in drawing direction, sorted.
std::vector<std::string> lines(const std::vector<Stroke>& strokes, const std::function<bool(const Stroke&)>& filter)
{
    std::vector<std::string> result;
    for (const Stroke& s : strokes)
        if (filter(s))
            result.push_back(text(s.from, s.to));
    std::sort(result.begin(), result.end());
    return result;
}

bool contains(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

auto solidIn(Color color)
{
    return [color](const Stroke& s) {
        return s.pen.color == color && s.pen.width == 2 && s.pen.style == PenStyle::Solid;
    };
}

// The texts written, as "text x,y", sorted.
std::vector<std::string> texts(const std::vector<CanvasOp>& ops)
{
    std::vector<std::string> result;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Kind::TextOut)
            result.push_back(op.text.toStdString() + " " + std::to_string(int(op.points.at(0).x())) + ","
                             + std::to_string(int(op.points.at(0).y())));
    std::sort(result.begin(), result.end());
    return result;
}

// The font a text was written in.
std::optional<platform::Font> fontOf(const std::vector<CanvasOp>& ops, const QString& written)
{
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Kind::TextOut && op.text == written)
            return op.font;
    return std::nullopt;
}

class Dimensioning : public ThinLensWindow {
protected:
    int H1() { return ui().Image1->ClientHeight(); }

    // Erases, then records what the redraw draws on the bench and the strip.
    void recordRedraw()
    {
        form().EraseAll();
        benchOps_.clear();
        stripOps_.clear();
        ui().Image1->canvas().setRecorder(&benchOps_);
        ui().Image2->canvas().setRecorder(&stripOps_);
        form().RedrawAll();
        ui().Image1->canvas().setRecorder(nullptr);
        ui().Image2->canvas().setRecorder(nullptr);
    }
    const std::vector<CanvasOp>& benchOps() const { return benchOps_; }
    const std::vector<CanvasOp>& stripOps() const { return stripOps_; }

    // The strip's strokes without its separator line.
    std::vector<Stroke> stripStrokes() const
    {
        std::vector<Stroke> strokes = strokesOf(stripOps_);
        std::erase_if(strokes, [](const Stroke& s) { return s.from.y() == 1 && s.to.y() == 1; });
        return strokes;
    }

    // The bench's vertical strokes down to its bottom row: the guide lines.
    std::vector<Stroke> benchGuides()
    {
        std::vector<Stroke> strokes = strokesOf(benchOps());
        const int bottom = H1();
        std::erase_if(strokes, [bottom](const Stroke& s) { return s.from.x() != s.to.x() || s.to.y() != bottom; });
        return strokes;
    }

private:
    std::vector<CanvasOp> benchOps_;
    std::vector<CanvasOp> stripOps_;
};

// At the start values on the 800 × 600 screen (strip 67 pixels high, bench 388, 20 pixels a
// unit, lens at 400, F at 300, F´ at 500, object at g = -12 → 160, image at b = 8,571 → 571):
// the f and f´ arrows at Round(2 · 67 / 7) = 19, the distance arrows at Round(33,5) = 34, the
// guide lines down to Round(3 · 67 / 4) = 50 and, from F and F´, to Round(3 · 67 / 7) = 29;
// letters at row 2 and at 67 div 2 + 2 = 35, each 4 pixels left of its arrow's middle (f´ 9).
TEST_F(Dimensioning, StartValuesPlaceArrowsLettersAndGuidesForEitherStyle)
{
    struct StyleCase {
        const char* what;
        bool gauss;
        std::vector<std::string> distanceArrows;
        std::vector<std::string> letters;
    };
    const std::vector<StyleCase> cases = {
        {"Gauss", true, {"160,34-400,34", "400,34-571,34"}, {"g 276,35", "b 482,35"}},
        // x from the object to F, x´ from F´ to the image; "x" at sx((-12 - 5) / 2) - 4.
        {"Newton", false, {"160,34-300,34", "500,34-571,34"}, {"x 226,35", "x\u00B4 532,35"}},
    };
    open();
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.what);
        change([&c](Model& m) {
            m.BemassungGauss = c.gauss;
            m.BemassungNewton = !c.gauss;
        });
        recordRedraw();
        std::vector<std::string> black = {"160,0-160,50", "400,0-400,50", "571,0-571,50", "300,19-400,19",
                                          "400,19-500,19"};
        black.insert(black.end(), c.distanceArrows.begin(), c.distanceArrows.end());
        EXPECT_EQ(lines(stripStrokes(), solidIn(clBlack)), sorted(black));
        EXPECT_EQ(lines(stripStrokes(), solidIn(clBlue)), sorted({"300,0-300,29", "500,0-500,29"}));
        std::vector<std::string> letters = {"f 346,2", "f\u00B4 441,2"};
        letters.insert(letters.end(), c.letters.begin(), c.letters.end());
        EXPECT_EQ(texts(stripOps()), sorted(letters));
        const std::optional<platform::Font> font = fontOf(stripOps(), QStringLiteral("f"));
        ASSERT_TRUE(font);
        EXPECT_EQ(font->name.toLower(), "arial");
        EXPECT_EQ(font->color, clBlack);

        // From the lens's lower rim at Round(194 + 7 · 19,4) = 330, from object and image at the
        // axis (388 div 2), down to the bench's bottom.
        EXPECT_EQ(lines(benchGuides(), solidIn(clBlack)), sorted({"160,194-160,388", "400,330-400,388", "571,194-571,388"}));
        EXPECT_EQ(lines(benchGuides(), solidIn(clBlue)), sorted({"300,194-300,388", "500,194-500,388"}));

        // What one sees: black arrows, blue guides from F and F´ below the f arrows.
        EXPECT_EQ(colorAt(strip(), 230, 34), clBlack);
        EXPECT_EQ(colorAt(strip(), 350, 34), c.gauss ? clBlack : clWhite);
        EXPECT_EQ(colorAt(strip(), 300, 25), clBlue);
        EXPECT_EQ(colorAt(strip(), 500, 40), clWhite) << "the focal guides end above the distance arrows";
    }
}

// Typed g = f: the image lies at infinity and its distance is the last finite one (8,571 →
// column 571). Nothing of the image is dimensioned: no guide at 571, no b or x´ arrow and
// letter; the object's part stays.
TEST_F(Dimensioning, ImageAtInfinityHasNoImageDimension)
{
    struct StyleCase {
        const char* what;
        bool gauss;
        std::vector<std::string> distanceArrows;
        std::vector<std::string> letters;
    };
    const std::vector<StyleCase> cases = {
        {"Gauss", true, {"300,34-400,34"}, {"g 346,35"}},
        {"Newton", false, {"300,34-300,34"}, {"x 296,35"}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        change([&c](Model& m) {
            m.BemassungGauss = c.gauss;
            m.BemassungNewton = !c.gauss;
        });
        ui().EditPX->setText(QStringLiteral("5"));
        QTest::keyClick(ui().EditPX, Qt::Key_Return);
        ASSERT_TRUE(form().model.BildUnendlich);
        recordRedraw();
        std::vector<std::string> black = {"300,0-300,50", "400,0-400,50", "300,19-400,19", "400,19-500,19"};
        black.insert(black.end(), c.distanceArrows.begin(), c.distanceArrows.end());
        EXPECT_EQ(lines(stripStrokes(), solidIn(clBlack)), sorted(black));
        std::vector<std::string> letters = {"f 346,2", "f\u00B4 441,2"};
        letters.insert(letters.end(), c.letters.begin(), c.letters.end());
        EXPECT_EQ(texts(stripOps()), sorted(letters));
        EXPECT_EQ(lines(benchGuides(), solidIn(clBlack)), sorted({"300,194-300,388", "400,330-400,388"}));
        EXPECT_EQ(colorAt(strip(), 571, 10), clWhite);
        expectFullEraseLeavesWhite(c.what);
        ui().EditPX->setText(QStringLiteral("12"));
        QTest::keyClick(ui().EditPX, Qt::Key_Return);
        expectFullEraseLeavesWhite(std::string(c.what) + ", back to a finite image");
    }
}

// A diverging lens has F right of the lens and F´ left of it: the arrows run from their left
// end all the same, their heads pointing outwards.
TEST_F(Dimensioning, ArrowEndsAreSortedForADivergingLens)
{
    open();
    change([](Model& m) { m.Brennweite = -5; }); // image at -12 · -5 / -17 = -3,529 → 329
    recordRedraw();
    const std::vector<Stroke> strokes = stripStrokes();
    const auto horizontal = [](const Stroke& s) { return s.from.y() == s.to.y(); };
    EXPECT_EQ(lines(strokes, horizontal), sorted({"300,19-400,19", "400,19-500,19", "160,34-400,34", "329,34-400,34"}));
    EXPECT_GE(testing_support::countColor(strip(), clBlack, QRect(307, 16, 1, 7)), 6) << "head at F´ points left";
    EXPECT_GE(testing_support::countColor(strip(), clBlack, QRect(492, 16, 2, 7)), 6) << "head at F points right";
}

// Halves of the strip height round to even: the strip of the 1920 × 1440 screen is 149 pixels
// high, so the distance arrows stand at Round(74,5) = 74, not 75; the f arrows at
// Round(42,57) = 43, the guides end at Round(111,75) = 112 and Round(63,86) = 64, the letters
// at 149 div 2 + 2 = 76.
TEST_F(Dimensioning, RowsRoundHalvesToEvenOnAnOddStrip)
{
    open("tall");
    ASSERT_EQ(ui().Image2->ClientHeight(), 149);
    recordRedraw();
    const thinlens::Tlinse& lens = *form().Linse;
    const int g = form().ScreenX(form().model.GegWeite);
    const auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    const std::vector<std::string> black = lines(stripStrokes(), solidIn(clBlack));
    const std::vector<std::string> blue = lines(stripStrokes(), solidIn(clBlue));
    EXPECT_TRUE(contains(black, at(g, 74) + "-" + at(lens.LinsePix, 74)));
    EXPECT_TRUE(contains(black, at(lens.FPix, 43) + "-" + at(lens.LinsePix, 43)));
    EXPECT_TRUE(contains(black, at(g, 0) + "-" + at(g, 112)));
    EXPECT_TRUE(contains(blue, at(lens.FPix, 0) + "-" + at(lens.FPix, 64)));
    const int gLetter = form().ScreenX(form().model.GegWeite / 2) - 4;
    EXPECT_TRUE(contains(texts(stripOps()), "g " + at(gLetter, 76)));
}

TEST_F(Dimensioning, NothingIsDrawnInThreeColorLightOrWithBothStylesOff)
{
    struct OffCase {
        const char* what;
        std::function<void(Model&)> edit;
    };
    const std::vector<OffCase> cases = {
        {"three-colour light, Gauss", [](Model& m) { m.LichtEinfarbig = false; }},
        {"three-colour light, Newton", [](Model& m) {
             m.LichtEinfarbig = false;
             m.BemassungGauss = false;
             m.BemassungNewton = true;
         }},
        {"both off", [](Model& m) { m.BemassungGauss = false; }},
    };
    for (const OffCase& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        change(c.edit);
        recordRedraw();
        EXPECT_TRUE(stripStrokes().empty());
        EXPECT_TRUE(texts(stripOps()).empty());
        EXPECT_TRUE(benchGuides().empty());
        const QImage below = strip().copy(0, testing_support::kSeparatorRows, strip().width(), strip().height() - testing_support::kSeparatorRows);
        EXPECT_EQ(testing_support::firstNonWhite(below), std::nullopt);
    }
}

// An object near F puts its image far beyond 16-bit columns: the b arrow still runs from the
// lens to the strip's right edge, and nothing of it appears left of the object.
TEST_F(Dimensioning, FarImageArrowRunsToTheStripEdge)
{
    // b ≈ 1973 → column ≈ 39 870, which 16 bits would wrap below zero; b ≈ 125 000.
    for (const float g : {-5.0127f, -5.0002f}) {
        SCOPED_TRACE(g);
        open();
        change([g](Model& m) { m.PfeilX = g; });
        ASSERT_GT(form().ScreenX(form().model.BildWeite), 1 << 15);
        const int last = strip().width() - 1;
        EXPECT_EQ(colorAt(strip(), last, 34), clBlack);
        EXPECT_EQ(colorAt(strip(), (400 + last) / 2, 34), clBlack);
        EXPECT_EQ(colorAt(strip(), 100, 34), clWhite);
    }
}

// The flag at its start values (near end at -8, extent -4, height 3, f = 5): object from 160
// to 240, image from b2 = 8,571 → 571 to b = 13,333 → 667 with V = -5/3. Bench rows
// sy(y) = 194 - 19,4 y, rounded half to even.
TEST_F(Dimensioning, FlagArrowsLettersAndGuidesAtTheStartValues)
{
    open();
    chooseFlag();
    recordRedraw();
    const std::vector<Stroke> strokes = strokesOf(benchOps());
    const std::vector<std::string> black = lines(strokes, solidIn(clBlack));
    const auto has = [&black](const std::string& s) { return contains(black, s); };
    EXPECT_TRUE(has("160,242-240,242")) << "object's extent at sy(-2,5) = 242,5 → 242";
    EXPECT_TRUE(has("571,124-667,124")) << "image's extent 5 above sy(-2V) = 129";
    EXPECT_TRUE(has("248,175-248,233")) << "object's height 8 right of the near end, sy(1) to sy(-2)";
    EXPECT_TRUE(has("675,129-675,226")) << "image's height 8 right of b, sy(-2V) to sy(V)";

    const auto thin = [](PenStyle style) {
        return [style](const Stroke& s) { return s.pen.width == 1 && s.pen.style == style && s.pen.color == clBlack; };
    };
    EXPECT_EQ(lines(strokes, thin(PenStyle::Dash)), sorted({"240,330-240,388", "667,262-667,388"}));
    EXPECT_EQ(lines(stripStrokes(), thin(PenStyle::Dot)), sorted({"240,0-240,38", "667,0-667,38"}));
    // The focal guides drawn after them have the 2-pixel solid pen back.
    EXPECT_EQ(lines(stripStrokes(), solidIn(clBlue)),
              sorted({"300,0-300,29", "500,0-500,29", "300,0-300,29", "500,0-500,29"}));

    std::vector<std::string> flagTexts;
    for (const std::string& t : texts(benchOps()))
        for (const char* letter : {"y ", "y\u00B4 ", "D ", "x ", "x\u00B4 "})
            if (t.starts_with(letter))
                flagTexts.push_back(t);
    // "y" 11 right of the near end at the flag's mid-height; Δx below the object's arrow at
    // sy(-2,7) = 246, centred on -10 → 200; Δx´ 24 above sy(-2V) at (b2 + b) / 2 → 619.
    EXPECT_EQ(flagTexts, sorted({"y 251,194", "y\u00B4 678,171", "D 190,246", "x 200,246", "D 609,105",
                                 "x\u00B4 619,105"}));
    const std::optional<platform::Font> delta = fontOf(benchOps(), QStringLiteral("D"));
    const std::optional<platform::Font> letter = fontOf(benchOps(), QStringLiteral("x"));
    ASSERT_TRUE(delta && letter);
    EXPECT_EQ(delta->name, "Symbol");
    EXPECT_EQ(letter->name, "Arial");
    EXPECT_EQ(letter->color, clBlack);

    // The object's height arrow seen: its upper head 7 pixels long, widening downwards.
    EXPECT_LE(testing_support::countColor(bench(), clBlack, QRect(244, 175, 9, 1)), 3);
    EXPECT_GE(testing_support::countColor(bench(), clBlack, QRect(244, 181, 9, 1)), 6);
}

// The height arrows and letters keep to the side away from the flag's body, and the Δx
// letters go above the object's extent arrow when the flag hangs below its base.
TEST_F(Dimensioning, FlagMarksMoveWithItsDirectionAndSide)
{
    struct FlagCase {
        float x, dx, height;
        int arrowOffset;  // of the object's height arrow from the near end
        int letterOffset; // of "y" from the near end
        bool lettersAbove;
    };
    const FlagCase cases[] = {
        {-8, -4, 3, 8, 11, false},
        {-8, -4, -2, 8, 11, true},
        {-12, 4, 3, -8, -23, false},
        {-12, 4, -2, -8, -23, true},
    };
    open();
    chooseFlag();
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " height " << c.height);
        change([&c](Model& m) {
            m.FahneX = c.x;
            m.FahneDX = c.dx;
            m.FahneY = c.height;
        });
        recordRedraw();
        const int nearEnd = form().ScreenX(c.x);
        const int base = form().ScreenY(-2);
        const int tip = form().ScreenY(c.height - 2);
        const int column = nearEnd + c.arrowOffset;
        const std::string heightArrow = std::to_string(column) + "," + std::to_string(std::min(base, tip)) + "-"
            + std::to_string(column) + "," + std::to_string(std::max(base, tip));
        const std::vector<std::string> black = lines(strokesOf(benchOps()), solidIn(clBlack));
        EXPECT_TRUE(contains(black, heightArrow)) << heightArrow;

        int extentRow = -1;
        for (const Stroke& s : strokesOf(benchOps()))
            if (s.from.y() == s.to.y() && s.pen.color == clBlack
                && std::min(s.from.x(), s.to.x()) == form().ScreenX(std::min(c.x, c.x + c.dx)))
                extentRow = s.from.y();
        ASSERT_NE(extentRow, -1) << "the object's extent arrow";
        for (const CanvasOp& op : benchOps()) {
            if (op.kind != CanvasOp::Kind::TextOut)
                continue;
            const int x = int(op.points.at(0).x());
            const int y = int(op.points.at(0).y());
            if (op.text == "y") {
                EXPECT_EQ(x, nearEnd + c.letterOffset);
            } else if (op.text == "x") {
                const int bottom = y + ui().Image1->canvas().TextExtent("x").height();
                if (c.lettersAbove)
                    EXPECT_LT(bottom, extentRow - 1) << "Δx above its arrow";
                else
                    EXPECT_GT(y, extentRow) << "Δx below its arrow";
            }
        }
    }
}

// Every style with the arrow, the flag and the triangle, each change made as a handler makes
// it: erasing then leaves nothing of any of them on the bench or in the strip.
TEST_F(Dimensioning, FullEraseLeavesNothingAfterSwitchingStylesAndObjects)
{
    using Edit = std::function<void(Model&)>;
    const std::vector<std::pair<const char*, Edit>> styles = {
        {"Gauss", [](Model& m) { m.BemassungGauss = true; m.BemassungNewton = false; }},
        {"Newton", [](Model& m) { m.BemassungGauss = false; m.BemassungNewton = true; }},
        {"none", [](Model& m) { m.BemassungGauss = false; m.BemassungNewton = false; }},
        {"Newton, diverging lens", [](Model& m) { m.BemassungNewton = true; m.Brennweite = -5; }},
        {"Gauss, converging lens", [](Model& m) { m.BemassungGauss = true; m.BemassungNewton = false; m.Brennweite = 5; }},
    };
    // Three-colour light exists only with the arrow.
    const std::vector<std::pair<const char*, Edit>> arrowOnly = {
        {"far image", [](Model& m) { m.PfeilX = -5.0002f; }},
        {"image at infinity", [](Model& m) { m.PfeilX = -5; }},
        {"three-colour light", [](Model& m) { m.LichtEinfarbig = false; m.PfeilX = -12; }},
        {"monochrome again", [](Model& m) { m.LichtEinfarbig = true; }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> objects = {
        {"arrow", [] {}},
        {"flag", [this] { chooseFlag(); }},
        {"triangle", [this] { chooseTriangle(); }},
    };
    for (const auto& [object, choose] : objects) {
        open();
        choose();
        for (const auto& [style, edit] : styles) {
            change(edit);
            expectFullEraseLeavesWhite(std::string(object) + ", " + style);
        }
    }
    open();
    for (const auto& [step, edit] : arrowOnly) {
        change(edit);
        expectFullEraseLeavesWhite(std::string("arrow, ") + step);
    }
}

} // namespace
