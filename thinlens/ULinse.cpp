/*
 * Draws and erases the lens with its focal points and the dimensioning, which runs from the main
 * canvas down into a second one, the strip. Draw stores the focal length and pixel columns through
 * Init, and the later steps and Erase work from them. Erasing repeats the same paint methods in
 * white, so drawing and erasing share one geometry. Object and image distances, colour focal
 * lengths and style flags come from the model at that moment, so Erase has to run before they
 * change. Pen, brush and font are state shared by all steps, and several methods rely on what the
 * step before has set.
 */
#include "thinlens/ULinse.h"

#include "thinlens/Imaging.h"
#include "thinlens/Model.h"
#include "thinlens/ThinLensBench.h"
#include "thinlens/UHilfen.h"
#include "thinlens/ULicht.h"

#include "common/DimensionArrow.h"
#include "common/SilverErase.h"
#include "platform/Canvas.h"
#include "platform/Pixels.h"

#include <QPointF>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace thinlens {

namespace {

// The triangle's left corner, in double arithmetic.
constexpr double kDreieckLinks = DreieckLinks;

void setColors(platform::Canvas& canvas, platform::Color color)
{
    canvas.pen.color = color;
    canvas.brush.color = color;
    canvas.font.color = color;
}

// The lens outline, the focal dots and the dimensioning are drawn and erased with the same
// solid pen.
void setLensPen(platform::Canvas& canvas, platform::Color pen, platform::Color brush)
{
    canvas.pen = {pen, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush = {brush, platform::BrushStyle::Solid};
}

// A vertical line from row top to row bottom at column x.
struct Guide {
    int x;
    int top;
    int bottom;
};

// The colour, width and style are those of the pen as the caller left it, which is how the same
// guides come out black, blue or white.
void paintGuides(platform::Canvas& canvas, std::initializer_list<Guide> guides)
{
    for (const Guide& guide : guides) {
        canvas.MoveTo(guide.x, guide.top);
        canvas.LineTo(guide.x, guide.bottom);
    }
}

// Thin guides in a dashed or dotted style; the pen goes back to 2 pixels solid afterwards.
void paintThinGuides(platform::Canvas& canvas, platform::PenStyle style, std::initializer_list<Guide> guides)
{
    canvas.pen.width = 1;
    canvas.pen.style = style;
    paintGuides(canvas, guides);
    canvas.pen.width = 2;
    canvas.pen.style = platform::PenStyle::Solid;
}

} // namespace

Tlinse::Tlinse(ThinLensBench& bench)
    : bench_(bench)
{
}

platform::Canvas& Tlinse::bench()
{
    return bench_.Image1Canvas();
}

platform::Canvas& Tlinse::strip()
{
    return bench_.Image2Canvas();
}

int Tlinse::axisRow() const
{
    return bench_.Image1Canvas().height() / 2;
}

int Tlinse::sx(double x) const
{
    return bench_.ScreenX(float(x));
}

int Tlinse::sy(double y) const
{
    return bench_.ScreenY(float(y));
}

// The stored focal length and columns let Erase find the lens where it was drawn, even after the
// model has received a new focal length. For a negative f, FStrichPix lies left of FPix. The red
// and blue focal lengths are renewed in three-colour light and otherwise keep their old values.
void Tlinse::Init(float x, float f)
{
    Model& m = bench_.model;
    m.BildUnendlich = false;
    setLensPen(bench(), platform::clBlack, platform::clSilver);
    LinsenBrennweite = f;
    LinsePix = bench_.ScreenX(x);
    FStrichPix = bench_.ScreenX(f);
    FPix = bench_.ScreenX(-f);
    if (!m.LichtEinfarbig) {
        m.BrennweiteRot = BrennweiteRotOf(f);
        m.BrennweiteBlau = BrennweiteBlauOf(f);
    }
}

void Tlinse::PaintOutline(float f)
{
    if (f >= 0)
        PaintConverging();
    else
        PaintDiverging();
}

// The fill stops at the pen's colour, so the outline must be closed and drawn with the current pen
// before this runs. Both seeds lie three pixels off the centre column and have to fall inside the
// glass, whose half width at the middle of the diverging lens is just 0.5 units.
void Tlinse::fillAndCentreLine(int xL)
{
    platform::Canvas& canvas = bench();
    const int c = axisRow();
    canvas.FloodFill(xL - 3, c, canvas.pen.color, platform::FillStyle::Border);
    canvas.FloodFill(xL + 3, c, canvas.pen.color, platform::FillStyle::Border);
    canvas.MoveTo(xL, bench_.ScreenY(LinsenRand));
    canvas.LineTo(xL, bench_.ScreenY(-LinsenRand));
}

// In erasing, the border colour of the fill is white, so white strokes across the glass can stop
// it early and leave silver behind. The box spans the wider of the two shapes, 1.5 units to each
// side at the rim, plus two pixels for the outline.
void Tlinse::eraseCutOffGlass()
{
    const QRect box(QPoint(bench_.ScreenX(-1.5f) - 2, bench_.ScreenY(LinsenRand)),
                    QPoint(bench_.ScreenX(1.5f) + 2, bench_.ScreenY(-LinsenRand)));
    common::eraseSilverLeftIn(bench(), box);
}

// Both arcs belong to circles of radius 25 around x = 24 and x = -24. They cross the axis at -1
// and 1 and meet at x = 0, y = ±7, since 24² + 7² = 25². The end points are swapped for the second
// arc because its short piece lies on the other side of its circle.
void Tlinse::PaintConverging()
{
    platform::Canvas& canvas = bench();
    const int xL = bench_.ScreenX(float(LinseX));
    const int top = bench_.ScreenY(LinsenRand);
    const int bottom = bench_.ScreenY(-LinsenRand);
    const int boxTop = bench_.ScreenY(25);
    const int boxBottom = bench_.ScreenY(-25);
    canvas.Arc(bench_.ScreenX(-1), boxTop, bench_.ScreenX(49), boxBottom, xL, top, xL, bottom);
    canvas.Arc(bench_.ScreenX(-49), boxTop, bench_.ScreenX(1), boxBottom, xL, bottom, xL, top);
    fillAndCentreLine(xL);
}

// The circles have radius 25 around x = -25.5 and x = 25.5, so the glass is 1 unit thick on the
// axis and 3 units at y = ±7. Unlike the converging arcs these two do not meet; the lines at top
// and bottom close the outline, without which the fill would run out.
void Tlinse::PaintDiverging()
{
    platform::Canvas& canvas = bench();
    const int xl = bench_.ScreenX(-1.5f);
    const int xr = bench_.ScreenX(1.5f);
    const int top = bench_.ScreenY(LinsenRand);
    const int bottom = bench_.ScreenY(-LinsenRand);
    const int boxTop = bench_.ScreenY(25);
    const int boxBottom = bench_.ScreenY(-25);
    canvas.Arc(bench_.ScreenX(-50.5f), boxTop, bench_.ScreenX(-0.5f), boxBottom, xl, bottom, xl, top);
    canvas.Arc(bench_.ScreenX(0.5f), boxTop, bench_.ScreenX(50.5f), boxBottom, xr, top, xr, bottom);
    canvas.MoveTo(xl, top);
    canvas.LineTo(xr, top);
    canvas.MoveTo(xl, bottom);
    canvas.LineTo(xr, bottom);
    fillAndCentreLine(LinsePix);
}

// Init has to come first, as everything after it uses the stored columns. Three-colour light gets
// the coloured focal points and value labels but no dimensioning.
void Tlinse::Draw(float x, float f)
{
    Init(x, f);
    PaintOutline(f);
    if (!bench_.model.LichtEinfarbig) {
        DrawFarbBrennpunkte();
        return;
    }
    DrawBrennpunkte(FStrichPix, FPix, platform::clBlue);
    drawBemassungOfObject();
}

void Tlinse::PaintBrennpunkte(int FStrich, int F)
{
    platform::Canvas& canvas = bench();
    const int c = axisRow();
    canvas.Ellipse(F - 3, c - 3, F + 3, c + 3);
    canvas.Ellipse(FStrich - 3, c - 3, FStrich + 3, c + 3);
    // The letters stand on the brush colour, hence white. The brush stays white afterwards, so
    // each further pair of filled dots needs its colour set again, as DrawBrennpunkte does.
    canvas.brush.color = platform::clWhite;
    canvas.TextOut(F - 2, c - 20, QStringLiteral("F"));
    canvas.TextOut(FStrich - 2, c - 20, QStringLiteral("F\u00B4"));
}

void Tlinse::DrawBrennpunkte(int FStrich, int F, platform::Color color)
{
    // Width and mode stay as Init and the three-colour drawing set them.
    platform::Canvas& canvas = bench();
    setColors(canvas, color);
    setAxisFont(canvas, color);
    PaintBrennpunkte(FStrich, F);
}

// The three pairs of dots lie close together and may overlap, and this mode mixes the pen with
// what is already on the canvas. It has to go back to Copy at the end, because DrawBrennpunkte
// leaves the mode alone and later drawing shares the canvas.
void Tlinse::DrawFarbBrennpunkte()
{
    const Model& m = bench_.model;
    platform::Canvas& canvas = bench();
    canvas.pen.mode = platform::PenMode::MergePenNot;
    DrawBrennpunkte(FStrichPix, FPix, platform::clYellow);
    DrawBrennpunkte(bench_.ScreenX(m.BrennweiteRot), bench_.ScreenX(-m.BrennweiteRot), platform::clRed);
    DrawBrennpunkte(bench_.ScreenX(m.BrennweiteBlau), bench_.ScreenX(-m.BrennweiteBlau), platform::clBlue);
    ShowFarbWerte();
    canvas.pen.mode = platform::PenMode::Copy;
}

void Tlinse::ShowFarbWerte()
{
    Model& m = bench_.model;
    bench_.ShowValue(ValueLabel::LabelBgelb, LinsenBrennweite, 4);
    bench_.ShowValue(ValueLabel::LabelBRot, m.BrennweiteRot, 4);
    bench_.ShowValue(ValueLabel::LabelBBlau, m.BrennweiteBlau, 4);
    struct Farbe {
        float f;
        ValueLabel b;
        ValueLabel Y;
    };
    const double g = m.PfeilX;
    const double G = m.PfeilY;
    for (const Farbe& farbe : {Farbe{LinsenBrennweite, ValueLabel::LabelGb, ValueLabel::LabelGY},
                               Farbe{m.BrennweiteRot, ValueLabel::LabelRb, ValueLabel::LabelRY},
                               Farbe{m.BrennweiteBlau, ValueLabel::LabelBb, ValueLabel::LabelBY}}) {
        const std::optional<ColorImage> image = ImageInColor(g, G, farbe.f);
        if (image) {
            bench_.ShowValue(farbe.b, image->b, 3);
            bench_.ShowValue(farbe.Y, image->Y, 3);
        } else {
            // The flag is borrowed to make the two labels show the infinity sign in place of the 0
            // passed. Setting it back to false restores its state, since Init cleared it earlier
            // in Draw.
            m.BildUnendlich = true;
            bench_.ShowValue(farbe.b, 0, 3);
            bench_.ShowValue(farbe.Y, 0, 3);
            m.BildUnendlich = false;
        }
    }
}

// The outline goes by the stored focal length, so the shape last drawn is the one erased. The
// image's guides and arrows are included even if the image was at infinity and they were not
// drawn. The Gauss and Newton arrows are repainted only under their flags, which must still be
// those of the drawing.
void Tlinse::Erase()
{
    platform::Canvas& canvas = bench();
    setLensPen(canvas, platform::clWhite, platform::clWhite);
    canvas.font.color = platform::clWhite;
    PaintOutline(LinsenBrennweite);
    eraseCutOffGlass();
    EraseBrennpunkte(FStrichPix, FPix);
    // Every variant, whatever the style, light and object: the one drawn is among them.
    setBemassungStyle(platform::clWhite, platform::clWhite);
    PaintBemassung(true);
    PaintBemassungF();
    PaintDreieckBemassung();
    PaintDreieckBemassungLabels();
    PaintFahneBemassung();
    PaintFahneBemassungLabels();
    // The main canvas gets back the black pen and silver brush that Init gives it; the strip stays
    // white until setBemassungStyle sets it again.
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clSilver;
}

// The red and blue dots are repainted at the focal lengths held in the model, and only in
// three-colour light, so the kind of light must not be switched before erasing.
void Tlinse::EraseBrennpunkte(int FStrich, int F)
{
    const Model& m = bench_.model;
    platform::Canvas& canvas = bench();
    setLensPen(canvas, platform::clWhite, platform::clWhite);
    setAxisFont(canvas, platform::clWhite);
    PaintBrennpunkte(FStrich, F);
    if (m.LichtEinfarbig)
        return;
    PaintBrennpunkte(bench_.ScreenX(m.BrennweiteRot), bench_.ScreenX(-m.BrennweiteRot));
    PaintBrennpunkte(bench_.ScreenX(m.BrennweiteBlau), bench_.ScreenX(-m.BrennweiteBlau));
}

// The flag's or the triangle's dimensioning in world units: the ends of the object's and of
// the image's axial arrows, the edges that carry the height arrows, where the letters stand.
struct Tlinse::BodyDimensions {
    double objectFrom, objectTo;
    double imageFrom, imageTo;
    double height;              // of the body above its base at y = -2
    double edge, imageEdge;     // x of the height arrows, before the offset to the side
    bool right;                 // height arrows and letters on the right of the edges
    double imageGuideTop;       // y where the image's dashed guide line starts
    double letterX, imageLetterX;
    double objectMiddle, imageMiddle; // x of the extent letters
};

// The ends may come in either order: with a negative focal length FPix lies right of LinsePix.
void Tlinse::PaintDimensionArrow(int a, int y, int b)
{
    common::PaintDimensionArrow(strip(), std::min(a, b), y, std::max(a, b));
}

void Tlinse::PaintDimensionArrowH(int a, int y, int b)
{
    common::PaintDimensionArrow(bench(), std::min(a, b), y, std::max(a, b));
}

// Rows grow downwards, so the smaller one is the upper tip. The heads are 7 pixels long each and
// overlap when the ends are less than 14 pixels apart.
void Tlinse::PaintDimensionArrowV(int x, int a, int b)
{
    platform::Canvas& canvas = bench();
    const double c = x;
    const double t = std::min(a, b);
    const double u = std::max(a, b);
    const QPointF top[] = {{c, t}, {c + 3, t + 7}, {c - 3, t + 7}};
    canvas.Polygon(top);
    canvas.MoveTo(c, t);
    canvas.LineTo(c, u);
    const QPointF bottom[] = {{c, u}, {c + 3, u - 7}, {c - 3, u - 7}};
    canvas.Polygon(bottom);
}

// Each guide runs to the bottom of the main canvas and goes on from row 0 of the strip, so that it
// reads as one line. With a strip 140 pixels high the focal arrows lie in row 40, the object and
// image arrows in row 70, and these guides end at 105. Gauss arrows start from the lens, Newton
// arrows from the focal points.
void Tlinse::PaintBemassung(bool image)
{
    const Model& m = bench_.model;
    const int H1 = bench_.Image1Canvas().height();
    const int H2 = bench_.Image2Canvas().height();
    const int g = sx(LinseX + m.GegWeite);
    const int b = sx(LinseX + m.BildWeite);
    const int guideEnd = platform::toPixel(3.0 * H2 / 4);
    paintGuides(bench(), {{LinsePix, sy(-7), H1}, {g, H1 / 2, H1}});
    paintGuides(strip(), {{LinsePix, 0, guideEnd}, {g, 0, guideEnd}});
    if (image) {
        paintGuides(bench(), {{b, H1 / 2, H1}});
        paintGuides(strip(), {{b, 0, guideEnd}});
    }
    const int focalRow = platform::toPixel(2.0 * H2 / 7);
    PaintDimensionArrow(FPix, focalRow, LinsePix);
    PaintDimensionArrow(FStrichPix, focalRow, LinsePix);
    const int middle = platform::toPixel(H2 / 2.0);
    if (m.BemassungGauss) {
        PaintDimensionArrow(g, middle, LinsePix);
        if (image)
            PaintDimensionArrow(b, middle, LinsePix);
    }
    if (m.BemassungNewton) {
        PaintDimensionArrow(g, middle, FPix);
        if (image)
            PaintDimensionArrow(b, middle, FStrichPix);
    }
    PaintBemassungLabels(image);
}

// Each letter stands near the middle of its arrow. With f = 10, g = -30 and b = 15, x goes to (-30
// - 10) / 2 = -20 and x´ to (15 + 10) / 2 = 12.5, before the pixel offset.
void Tlinse::PaintBemassungLabels(bool image)
{
    const Model& m = bench_.model;
    platform::Canvas& canvas = strip();
    canvas.brush.color = platform::clWhite;
    const double f = LinsenBrennweite;
    const double g = m.GegWeite;
    const double b = m.BildWeite;
    const int row = bench_.Image2Canvas().height() / 2 + 2;
    canvas.TextOut(sx(-f / 2) - 4, 2, QStringLiteral("f"));
    canvas.TextOut(sx(f / 2) - 9, 2, QStringLiteral("f\u00B4"));
    if (m.BemassungGauss) {
        canvas.TextOut(sx(g / 2) - 4, row, QStringLiteral("g"));
        if (image)
            canvas.TextOut(sx(b / 2) - 4, row, QStringLiteral("b"));
    }
    if (m.BemassungNewton) {
        canvas.TextOut(sx((g - f) / 2) - 4, row, QStringLiteral("x"));
        if (image)
            canvas.TextOut(sx((b + f) / 2) - 4, row, QStringLiteral("x\u00B4"));
    }
}

// Kept apart from the other guides so that the callers can switch the pen to blue first. In a
// strip 140 pixels high they end at row 60, just below the focal arrows.
void Tlinse::PaintBemassungF()
{
    const int H1 = bench_.Image1Canvas().height();
    const int guideEnd = platform::toPixel(3.0 * bench_.Image2Canvas().height() / 7);
    paintGuides(bench(), {{FStrichPix, H1 / 2, H1}, {FPix, H1 / 2, H1}});
    paintGuides(strip(), {{FStrichPix, 0, guideEnd}, {FPix, 0, guideEnd}});
}

void Tlinse::DrawBemassung()
{
    // Init has cleared BildUnendlich, so the image is computed again before the flag decides
    // whether its arrows are drawn.
    TLicht::ComputeImage(bench_.model, bench_.model.Brennweite);
    setBemassungStyle(platform::clBlack, platform::clBlack);
    PaintBemassung(!bench_.model.BildUnendlich);
    setBemassungPen(platform::clBlue);
    PaintBemassungF();
}

Tlinse::BodyDimensions Tlinse::fahneDimensions(const Model& m)
{
    const double g = m.GegWeite;
    const double b = m.BildWeite;
    const double b2 = m.BildWeite2;
    // The initialisers must follow the order in which BodyDimensions declares its fields, or this
    // does not compile.
    return {.objectFrom = g + m.GegTiefe, .objectTo = g, .imageFrom = b2, .imageTo = b,
            .height = m.FahneY, .edge = g, .imageEdge = b, .right = m.FahneDX < 0,
            .imageGuideTop = -3.5, .letterX = m.FahneX, .imageLetterX = double(m.Massstab) * m.FahneX,
            .objectMiddle = m.FahneDX / 2.0 + m.FahneX, .imageMiddle = (b2 + b) / 2};
}

// The two ends lie at different distances and so have different scales. A tip at -20 with V = -1
// is imaged at 20, while a left corner at -30 with V2 = -0.5 comes to 15.
Tlinse::BodyDimensions Tlinse::dreieckDimensions(const Model& m)
{
    const double V = m.Massstab;
    const double V2 = m.Massstab2;
    const double tip = kDreieckLinks + m.DreieckDX;
    return {.objectFrom = kDreieckLinks, .objectTo = tip,
            .imageFrom = LinseX + (kDreieckLinks - LinseX) * V2, .imageTo = LinseX + (tip - LinseX) * V,
            .height = m.DreieckY, .edge = tip, .imageEdge = tip * V, .right = m.DreieckDX > 0,
            .imageGuideTop = -2 * V, .letterX = tip, .imageLetterX = tip * V,
            .objectMiddle = m.DreieckDX / 2.0 + kDreieckLinks, .imageMiddle = (V2 * kDreieckLinks + tip * V) / 2};
}

// The image of the base lies at -2 times the scale, at a different height for each end. With V =
// -1 and V2 = -0.5 these are 2 and 1: for a body pointing up the row lies above y = 2, otherwise
// below y = 1.
int Tlinse::imageExtentRow(bool up, int above, int below) const
{
    const Model& m = bench_.model;
    const float V = m.Massstab;
    const float V2 = m.Massstab2;
    return up ? sy(MaxF(-2 * V, -2 * V2)) - above : sy(MinF(-2 * V2, -2 * V)) + below;
}

// A body of height 5 stands from y = -2 to 3, and with V = -1 its image runs from 2 to -3. The
// object's axial arrow lies half a unit outside the base, below it for a body pointing up and
// above it for one pointing down.
void Tlinse::paintBodyArrows(const BodyDimensions& d)
{
    const double V = bench_.model.Massstab;
    const bool up = d.height > 0;
    PaintDimensionArrowH(sx(d.objectFrom), up ? sy(-2.5) : sy(-1.5), sx(d.objectTo));
    PaintDimensionArrowH(sx(d.imageFrom), imageExtentRow(up, 5, 5), sx(d.imageTo));
    const int side = d.right ? 8 : -8;
    PaintDimensionArrowV(sx(d.edge) + side, sy(d.height - 2), sy(-2));
    PaintDimensionArrowV(sx(d.imageEdge) + side, sy((d.height - 2) * V), sy(-2 * V));
    paintBodyGuides(d);
}

void Tlinse::paintBodyGuides(const BodyDimensions& d)
{
    const Model& m = bench_.model;
    const int H1 = bench_.Image1Canvas().height();
    const int g = sx(LinseX + m.GegWeite);
    const int b = sx(LinseX + m.BildWeite);
    paintThinGuides(bench(), platform::PenStyle::Dash, {{g, sy(-7), H1}, {b, sy(d.imageGuideTop), H1}});
    // Whole-number division drops the remainder: 140 and 141 pixels both give row 80, a little
    // past the object and image arrows.
    const int guideEnd = 4 * bench_.Image2Canvas().height() / 7;
    paintThinGuides(strip(), platform::PenStyle::Dot, {{g, 0, guideEnd}, {b, 0, guideEnd}});
}

// Heights y and y´ beside the height arrows, extents Δx and Δx´ by the axial arrows: each Δ
// is the Symbol font's "D", 10 pixels left of its letter.
void Tlinse::paintBodyLabels(const BodyDimensions& d)
{
    const double V = bench_.model.Massstab;
    platform::Canvas& canvas = bench();
    const int side = d.right ? 11 : -23;
    canvas.TextOut(sx(d.letterX) + side, sy(d.height / 2 - 1.5), QStringLiteral("y"));
    // The image's height arrow runs from -2V to (height - 2)V, so its middle is (height - 4)V / 2.
    // The 7 pixels raise the letter, since its position is its top edge.
    canvas.TextOut(sx(d.imageLetterX) + side, sy((d.height - 4) * V / 2) - 7, QStringLiteral("y\u00B4"));
    const bool up = d.height > 0;
    const int objectRow = up ? sy(-2.7) : sy(-0.5);
    const int imageRow = imageExtentRow(up, 24, 9);
    const int objectColumn = sx(d.objectMiddle);
    const int imageColumn = sx(d.imageMiddle);
    canvas.font.name = QStringLiteral("Symbol");
    canvas.TextOut(objectColumn - 10, objectRow, QStringLiteral("D"));
    canvas.TextOut(imageColumn - 10, imageRow, QStringLiteral("D"));
    // Only the font's name is changed, so size and colour last. It must be Arial again before the
    // x letters, and also for the next body's labels, because Erase paints both sets without
    // setting the font in between.
    canvas.font.name = QStringLiteral("Arial");
    canvas.TextOut(objectColumn, objectRow, QStringLiteral("x"));
    canvas.TextOut(imageColumn, imageRow, QStringLiteral("x\u00B4"));
}

// The arrowheads are filled with the black brush, while the letters need a white one as
// background, so the brush changes between the two calls. The focal guides come last, in blue over
// the black lines.
void Tlinse::drawBodyBemassung(void (Tlinse::*arrows)(), void (Tlinse::*labels)())
{
    TLicht::ComputeImage(bench_.model, bench_.model.Brennweite);
    setBemassungStyle(platform::clBlack, platform::clBlack);
    (this->*arrows)();
    bench().brush.color = platform::clWhite;
    strip().brush.color = platform::clWhite;
    (this->*labels)();
    setBemassungPen(platform::clBlue);
    PaintBemassungF();
}

void Tlinse::PaintFahneBemassung()
{
    paintBodyArrows(fahneDimensions(bench_.model));
}

void Tlinse::PaintFahneBemassungLabels()
{
    paintBodyLabels(fahneDimensions(bench_.model));
}

void Tlinse::DrawFahneBemassung()
{
    drawBodyBemassung(&Tlinse::PaintFahneBemassung, &Tlinse::PaintFahneBemassungLabels);
}

void Tlinse::PaintDreieckBemassung()
{
    paintBodyArrows(dreieckDimensions(bench_.model));
}

void Tlinse::PaintDreieckBemassungLabels()
{
    paintBodyLabels(dreieckDimensions(bench_.model));
}

void Tlinse::DrawDreieckBemassung()
{
    drawBodyBemassung(&Tlinse::PaintDreieckBemassung, &Tlinse::PaintDreieckBemassungLabels);
}

// The lens, object and image distances are dimensioned for every kind of object; the triangle and
// the flag then add their height and extent. With both styles off nothing is drawn.
void Tlinse::drawBemassungOfObject()
{
    const Model& m = bench_.model;
    if (!m.BemassungGauss && !m.BemassungNewton)
        return;
    DrawBemassung();
    if (m.ObjDreieck)
        DrawDreieckBemassung();
    if (m.ObjFahne)
        DrawFahneBemassung();
}

// The letters use the axis font on both canvases, in drawing and erasing alike.
void Tlinse::setBemassungStyle(platform::Color pen, platform::Color brush)
{
    for (platform::Canvas* canvas : {&bench(), &strip()}) {
        setLensPen(*canvas, pen, brush);
        setAxisFont(*canvas, pen);
    }
}

// Brush and font keep their colours; only lines drawn from here on change.
void Tlinse::setBemassungPen(platform::Color pen)
{
    bench().pen.color = pen;
    strip().pen.color = pen;
}

} // namespace thinlens
