/*
 * Draws the aperture plate, its image through the lens and the two light bundles that pass both,
 * with labels for stop and pupils. Init turns the model's aperture values into pixel positions and
 * an image scale; Paint, the bundles and the labels then read them back from the model. DrawBundle
 * picks one of five cases, whose routines work out the limiting rays from setup(), fill polygons
 * in world coordinates and leave the case in PupillenFall for PaintPupillenLabels. Erasing repeats
 * the drawing in white without a new Init, so it has to run before the model's values change.
 */
#include "thinlens/UBlende.h"

#include "thinlens/Model.h"
#include "thinlens/ThinLensBench.h"
#include "thinlens/UGegenstand.h"
#include "thinlens/ULicht.h"

#include "common/CanvasStyle.h"
#include "platform/Canvas.h"
#include "platform/Pixels.h"

#include <QPointF>

#include <cmath>
#include <optional>

namespace thinlens {

namespace {

using platform::BrushStyle;
using platform::Color;
using platform::PenMode;
using platform::PenStyle;

// The labels' pen, brush and font: Arial italic 10 points in the given colour.
void setLabelStyle(platform::Canvas& canvas, Color pen, Color brush, Color text)
{
    canvas.pen = {pen, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {brush, BrushStyle::Solid};
    common::setArialFont(canvas, 10, false, true, text);
}

// Bold and italic would otherwise stay set for the next text on this canvas.
void clearFontStyle(platform::Canvas& canvas)
{
    canvas.font.bold = false;
    canvas.font.italic = false;
}

} // namespace

TBlende::TBlende(ThinLensBench& bench)
    : bench_(bench)
{
}

void TBlende::Init()
{
    Model& m = bench_.model;
    // Cleared first, so that an aperture moved out of a focal plane gets its image back.
    m.BlendeOhneBild = false;
    m.BlendeXPix = bench_.ScreenX(m.BlendeX);
    // The opening lies symmetrically about the axis: a BlendeBreite of 4 gives edges at heights 2
    // and -2.
    m.BlendeYTopPix = bench_.ScreenY(m.BlendeBreite / 2);
    m.BlendeYBotPix = bench_.ScreenY(-m.BlendeBreite / 2);
    // In a focal plane the aperture has no image, and the scale keeps its last value.
    const std::optional<double> scale = BlendeMassstabOf(m.Brennweite, m.BlendeX);
    if (scale)
        m.BlendeMassstab = *scale;
    else
        m.BlendeOhneBild = true;
}

// The plate comes from the stored pixel positions, but the image is worked out anew from the
// scale, position and width in the model. These must stay unchanged between Draw and Erase, or the
// white would miss the drawn image.
void TBlende::Paint()
{
    const Model& m = bench_.model;
    platform::Canvas& canvas = bench_.Image1Canvas();
    canvas.pen.width = 1;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.mode = PenMode::Copy;
    canvas.brush.style = BrushStyle::Solid;
    const int bottom = canvas.height();
    const int x = m.BlendeXPix;
    canvas.Rectangle(x - 2, 0, x + 2, m.BlendeYTopPix);
    canvas.Rectangle(x - 2, bottom, x + 2, m.BlendeYBotPix);
    if (!m.BlendeOhneBild) {
        canvas.brush.style = BrushStyle::BDiagonal;
        const Opening image = ImageOfAperture(m.BlendeMassstab, m.BlendeX, m.BlendeBreite);
        const int xi = bench_.ScreenX(float(image.x));
        // With the absolute value the upper half ends above the axis and the lower one below it,
        // whatever the sign of the scaled height.
        const float half = float(std::fabs(image.halfHeight));
        canvas.Rectangle(xi - 2, 0, xi + 2, bench_.ScreenY(half));
        canvas.Rectangle(xi - 2, bottom, xi + 2, bench_.ScreenY(-half));
        canvas.brush.style = BrushStyle::Solid;
    }
    // Leaves the pen at the ray width for the drawing that follows.
    canvas.pen.width = m.Strahldicke;
}

void TBlende::Draw()
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    canvas.pen.color = platform::clMaroon;
    canvas.brush.color = platform::clMaroon;
    // Has to precede Paint, which reads the positions stored here.
    Init();
    Paint();
}

void TBlende::Erase()
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    canvas.pen.color = platform::clWhite;
    canvas.brush.color = platform::clWhite;
    Paint();
}

ApertureSetup TBlende::setup() const
{
    const Model& m = bench_.model;
    return {.Brennweite = m.Brennweite, .PfeilX = m.PfeilX, .PfeilY = m.PfeilY, .BildWeite = m.BildWeite,
            .BildGroesse = m.BildGroesse, .BlendeX = m.BlendeX, .BlendeBreite = m.BlendeBreite,
            .BlendeMassstab = m.BlendeMassstab};
}

// Where no bundles apply, PupillenFall keeps its last case, so DrawBundleAndLabels repeats the
// check before it labels anything.
void TBlende::DrawBundle(Color Color1, Color Color2)
{
    const Model& m = bench_.model;
    if (!BundlesApply(m.PfeilX, m.Brennweite, m.BildUnendlich)) {
        bench_.licht().PaintPfeilRays();
        return;
    }
    // The panel shows the image that the bundles meet in, as it does beside the rays.
    bench_.pfeil().ShowValues();
    // ShowValues has just recomputed the image from RechenF, so setup() reads a distance and size
    // that match the object.
    switch (BundleCase(setup())) {
    case 1:
        DrawBundleCase1(Color1, Color2);
        break;
    case 2:
        DrawBundleCase2(Color1, Color2);
        break;
    case 3:
        DrawBundleCase3(Color1, Color2);
        break;
    case 4:
        DrawBundleCase4(Color1, Color2);
        break;
    case 5:
        DrawBundleCase5(Color1, Color2);
        break;
    }
}

// The lens rim limits the axial bundle here. Cases 4 and 5 also use this routine when their
// aperture does not limit it.
void TBlende::DrawBundleCase1(Color Color1, Color Color2)
{
    Model& m = bench_.model;
    PaintAxialBundle(Color1, LinsenRand);
    m.PupillenFall = 1;
    // Behind the lens the rear cases draw their own off-axis bundle.
    if (m.BlendeX <= 0)
        PaintFrontOffAxis(Color2);
}

void TBlende::DrawBundleCase2(Color Color1, Color Color2)
{
    // The ray's h is the height at which it meets the lens plane.
    PaintAxialBundle(Color1, FrontStopRay(setup()).h);
    PaintFrontOffAxis(Color2);
    bench_.model.PupillenFall = 2;
}

void TBlende::DrawBundleCase3(Color Color1, Color Color2)
{
    Model& m = bench_.model;
    const double h = FrontStopRay(setup()).h;
    PaintAxialBundle(Color1, h);
    // The marginal rays traced back through the lens to the left window edge.
    const float b = m.BildWeite;
    const double xL = bench_.viewRange().left();
    // This is the line through (b, 0) and (0, h), taken on to xL: b = 8, h = 2 and xL = -20 give 2
    // + 0.25 * 20 = 7, and -7 for its mirror image. b must not be 0.
    MirroredDashedLines({b, 0}, xL, h - (h / b) * xL);
    PaintFrontOffAxis(Color2);
    m.PupillenFall = 3;
}

void TBlende::DrawBundleCase4(Color Color1, Color Color2)
{
    Model& m = bench_.model;
    // The entrance pupil, the aperture's virtual image, limits the axial bundle unless the
    // lens rim does first.
    const std::optional<MarginalRay> ray = EntrancePupilRay(setup());
    // Returning early keeps the 1 that case 1 stores, so the labels name the lens rim as stop. The
    // off-axis cone is added here because case 1 leaves it out for BlendeX > 0.
    if (!ray) {
        DrawBundleCase1(Color1, Color2);
        FillRearStopConeNear(Color2);
        return;
    }
    PaintAxialBundle(Color1, ray->h);
    const float g = m.GegWeite;
    const double xR = bench_.viewRange().right();
    // k is subtracted, so a ray rising to the right has a negative k: h = 3, k = -0.25 and xR = 20
    // give 3 + 5 = 8.
    MirroredDashedLines({g, 0}, xR, ray->h - ray->k * xR);
    FillRearStopConeNear(Color2);
    m.PupillenFall = 4;
}

void TBlende::DrawBundleCase5(Color Color1, Color Color2)
{
    Model& m = bench_.model;
    // In the image plane the aperture limits nothing, nor where its opening holds the whole
    // cone through the lens rim.
    const std::optional<MarginalRay> ray = ExitPupilRay(setup());
    if (!ray) {
        DrawBundleCase1(Color1, Color2);
        FillRearStopConeFar(Color2);
        return;
    }
    const float h = float(ray->h);
    // The absolute value makes the upper edge fall whatever the sign of k: h = 3, |k| = 0.3 and xR
    // = 20 give 3 - 6 = -3, while the lower edge ends at 3.
    const double yR = h - std::fabs(ray->k * bench_.viewRange().right());
    PaintBundle(Color1, {m.GegWeite, 0}, h, {m.BildWeite, 0}, -h, yR, -yR);
    FillRearStopConeFar(Color2);
    m.PupillenFall = 5;
}

void TBlende::FillLensCone(Color Color)
{
    PaintOffAxisCone(Color, LensRimCone(setup()));
}

void TBlende::FillFrontStopCone(Color Color)
{
    PaintOffAxisCone(Color, FrontStopCone(setup()));
}

void TBlende::FillRearStopConeNear(Color Color)
{
    const std::optional<OffAxisCone> cone = EntrancePupilCone(setup());
    PaintOffAxisCone(Color, cone);
    if (!cone)
        return;
    // The incoming limiting rays continued straight towards the entrance pupil.
    const double xR = bench_.viewRange().right();
    // Unlike k in case 4, these slopes are added: yT = 3 and sT = 0.1 reach 5 at xR = 20.
    DashedLine({0, cone->yT}, {float(xR), float(cone->yT + cone->sT * xR)});
    DashedLine({0, cone->yB}, {float(xR), float(cone->yB + cone->sB * xR)});
}

void TBlende::FillRearStopConeFar(Color Color)
{
    PaintOffAxisCone(Color, RearStopFarCone(setup()));
}

void TBlende::PaintOffAxisCone(Color Color, const std::optional<OffAxisCone>& cone)
{
    const Model& m = bench_.model;
    if (cone)
        PaintBundleThroughImage(Color, {m.PfeilX, m.PfeilY}, cone->yT, {m.BildWeite, m.BildGroesse}, cone->yB);
}

void TBlende::DrawBundleAndLabels()
{
    Model& m = bench_.model;
    platform::Canvas& canvas = bench_.Image1Canvas();
    // DrawBundle reads the image scale through setup() and the labels read BlendeXPix, so both are
    // refreshed first.
    Init();
    canvas.pen.width = 1;
    canvas.pen.style = PenStyle::Solid;
    // Mask-not-pen keeps the screen bits that the drawn colour lacks, so crossing bundles mix
    // instead of the later one covering the earlier.
    canvas.pen.mode = PenMode::MaskNotPen;
    canvas.brush.style = BrushStyle::DiagCross;
    DrawBundle(m.BuendelFarbe1, m.BuendelFarbe2);
    // The label boxes need plain copying, or their fill would mix with the bundles beneath.
    canvas.pen.mode = PenMode::Copy;
    canvas.brush.style = BrushStyle::Solid;
    if (!BundlesApply(m.PfeilX, m.Brennweite, m.BildUnendlich))
        return;
    // The letters keep the colour of the drawing before them: the dimensioning's black, or
    // else the focal points' blue.
    const bool dimensioned = m.BemassungGauss || m.BemassungNewton;
    setLabelStyle(canvas, platform::clBlack, platform::clYellow, dimensioned ? platform::clBlack : platform::clBlue);
    PaintPupillenLabels();
    clearFontStyle(canvas);
}

void TBlende::EraseBundleAndLabels()
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    // Copy mode with a solid brush lets white replace the hatching; in mask-not-pen white would
    // leave black.
    canvas.pen = {platform::clWhite, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush.style = BrushStyle::Solid;
    // Goes through the same choice of case as the drawing, and so may also rewrite PupillenFall
    // for the labels below.
    DrawBundle(platform::clWhite, platform::clWhite);
    // The labels of the last case, whether or not the last drawing showed them.
    setLabelStyle(canvas, platform::clWhite, platform::clWhite, platform::clWhite);
    PaintPupillenLabels();
    clearFontStyle(canvas);
}

// The image's opening is tested at its full height: a half height of 9.8 gives 19.6 and a label,
// 10 gives 20 and none. A case outside 1 to 5 paints nothing.
void TBlende::PaintPupillenLabels()
{
    const Model& m = bench_.model;
    const QString stop = QStringLiteral("Aperturblende und");
    const QString entrance = QStringLiteral("Eintrittspupille");
    const QString exit = QStringLiteral("Austrittspupille");
    const int xb = m.BlendeXPix;
    // While BlendeOhneBild is set the scale is an old one; imageLabel then keeps this image and xm
    // out of use.
    const Opening image = ImageOfAperture(m.BlendeMassstab, m.BlendeX, m.BlendeBreite);
    const int xm = bench_.ScreenX(float(image.x));
    const int Wf = bench_.LayoutWidth();
    // The aperture's image is labelled where it exists and its opening fits on the bench.
    const bool imageLabel = !m.BlendeOhneBild && std::fabs(2 * image.halfHeight) < 19.8;
    switch (m.PupillenFall) {
    case 1:
        PaintLabelBox2(bench_.ScreenX(0), bench_.ScreenX(0.5f), stop, entrance);
        break;
    case 2:
        PaintLabelBox2(xb, xb, stop, entrance);
        if (imageLabel)
            PaintLabelBox1(xm, xm, exit);
        break;
    case 3:
        PaintLabelBox2(xb, xb, stop, entrance);
        if (imageLabel)
            PaintLabelBox1(xm - platform::toPixel(Wf / 7.15), xm, exit);
        break;
    case 4:
        // The box moves left while its pointer still ends at the plate: a layout width of 1008
        // shifts it by 1008 / 6.3 = 160 pixels.
        PaintLabelBox2(xb - platform::toPixel(Wf / 6.3), xb, stop, exit);
        if (imageLabel)
            PaintLabelBox1(xm, xm, entrance);
        break;
    case 5:
        PaintLabelBox2(xb, xb, stop, exit);
        if (imageLabel)
            PaintLabelBox1(xm, xm, entrance);
        break;
    default:
        break;
    }
}

// The one-line label sits at height 9.5, the two-line one starts lower, at 8. On a small screen
// the smaller divisors give the box a larger share of the window.
void TBlende::PaintLabelBox1(int X1, int X2, const QString& S)
{
    const bool small = bench_.model.SmallScreen;
    const int Y0 = bench_.ScreenY(9.5f);
    const int Yb = PaintBox(X1, Y0, small ? 6.5 : 7.6, small ? 15 : 17);
    bench_.Image1Canvas().TextOut(X1 + 7, Y0 + 2, S);
    PaintPointer(X1, X2, Yb);
}

void TBlende::PaintLabelBox2(int X1, int X2, const QString& S1, const QString& S2)
{
    const bool small = bench_.model.SmallScreen;
    const int Y0 = bench_.ScreenY(8.0f);
    const int Yb = PaintBox(X1, Y0, small ? 5.5 : 6.66, small ? 9 : 9.4);
    platform::Canvas& canvas = bench_.Image1Canvas();
    canvas.TextOut(X1 + 7, Y0 + 2, S1);
    // The second line is placed by fractions of the window, as the box is: a canvas 549 high puts
    // it 549 / 18.3 = 30 pixels below Y0.
    canvas.TextOut(X1 + platform::toPixel(bench_.LayoutWidth() / 47.0), Y0 + platform::toPixel(bench_.Image1Canvas().height() / 18.3), S2);
    PaintPointer(X1, X2, Yb);
}

// cw and ch are divisors: a layout 1300 wide with cw = 6.5 puts the right side at X1 + 200, and a
// canvas 600 high with ch = 15 puts the bottom at Y0 + 40.
int TBlende::PaintBox(int X1, int Y0, double cw, double ch)
{
    const int Yb = Y0 + platform::toPixel(bench_.Image1Canvas().height() / ch);
    bench_.Image1Canvas().Rectangle(X1 + 5, Y0, X1 + platform::toPixel(bench_.LayoutWidth() / cw), Yb);
    return Yb;
}

// The triangle hangs from the box's bottom row Yb, its base 40 to 55 pixels right of X1 and its
// tip 25 pixels lower at X2, so it slants when the box is moved aside.
void TBlende::PaintPointer(int X1, int X2, int Yb)
{
    const QPointF pointer[] = {{X1 + 40.0, double(Yb)}, {X1 + 55.0, double(Yb)}, {double(X2), Yb + 25.0}};
    bench_.Image1Canvas().Polygon(pointer);
}

void TBlende::PaintFrontOffAxis(Color Color)
{
    // An aperture between object and lens cuts the off-axis bundle; one left of the object
    // leaves it to the lens rim.
    const Model& m = bench_.model;
    // An aperture exactly at the object counts as left of it.
    if (m.BlendeX > m.PfeilX)
        FillFrontStopCone(Color);
    else
        FillLensCone(Color);
}

void TBlende::PaintAxialBundle(Color Color, double h)
{
    const Model& m = bench_.model;
    PaintBundleThroughImage(Color, {m.GegWeite, 0}, float(h), {m.BildWeite, 0}, float(-h));
}

void TBlende::PaintBundle(Color Color, common::TWeltPunkt O, float yT, common::TWeltPunkt I, float yB, double yTR, double yBR)
{
    bench_.Image1Canvas().brush.color = Color;
    const common::TWeltPunkt cone[] = {O, {0, yT}, I, {0, yB}};
    bench_.WorldPolygon(cone);
    const float xR = float(bench_.viewRange().right());
    const common::TWeltPunkt spread[] = {I, {xR, float(yTR)}, {xR, float(yBR)}};
    bench_.WorldPolygon(spread);
}

void TBlende::PaintBundleThroughImage(Color Color, common::TWeltPunkt O, float yT, common::TWeltPunkt I, float yB)
{
    const double xR = bench_.viewRange().right();
    const double b = I.x;
    // Both edges are lines from a lens height through I, taken on to xR: yT = 4, I = (8, -2) and
    // xR = 20 give 4 - 6 / 8 * 20 = -11. The image must not lie in the lens plane, as b divides.
    PaintBundle(Color, O, yT, I, yB, yT - (yT - I.y) / b * xR, yB - (yB - I.y) / b * xR);
}

void TBlende::MirroredDashedLines(common::TWeltPunkt from, double x, double y)
{
    DashedLine(from, {float(x), float(y)});
    DashedLine(from, {float(x), float(-y)});
}

void TBlende::DashedLine(common::TWeltPunkt a, common::TWeltPunkt b)
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    canvas.pen.style = PenStyle::Dash;
    bench_.WorldMoveTo(a.x, a.y);
    bench_.WorldLineTo(b.x, b.y);
    // Otherwise the outlines of polygons painted next would be dashed too.
    canvas.pen.style = PenStyle::Solid;
}

} // namespace thinlens
