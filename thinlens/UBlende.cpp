#include "thinlens/UBlende.h"

#include "thinlens/Main2.h"

#include "common/CanvasStyle.h"
#include "platform/Image.h"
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

// Narrower openings let no off-axis bundle through.
constexpr double kMinOffen = 0.05;

// The labels' pen, brush and font: Arial italic 10 points in the given colour.
void setLabelStyle(platform::Canvas& canvas, Color pen, Color brush, Color text)
{
    canvas.pen = {pen, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {brush, BrushStyle::Solid};
    common::setArialFont(canvas, 10, false, true, text);
}

void clearFontStyle(platform::Canvas& canvas)
{
    canvas.font.bold = false;
    canvas.font.italic = false;
}

} // namespace

TBlende::TBlende(TForm1& form)
    : form_(form)
{
}

void TBlende::Init()
{
    Model& m = form_.model;
    m.BlendeOhneBild = false;
    m.BlendeXPix = form_.ScreenX(m.BlendeX);
    m.BlendeYTopPix = form_.ScreenY(m.BlendeBreite / 2);
    m.BlendeYBotPix = form_.ScreenY(-m.BlendeBreite / 2);
    const double divisor = double(m.Brennweite) - std::fabs(m.BlendeX);
    // In a focal plane the aperture has no image, and the scale keeps its last value.
    if (divisor == 0)
        m.BlendeOhneBild = true;
    else
        m.BlendeMassstab = m.Brennweite / divisor;
}

void TBlende::Paint()
{
    const Model& m = form_.model;
    platform::Canvas& canvas = form_.Image1()->canvas();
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
        const int xi = form_.ScreenX(float(m.BlendeMassstab * m.BlendeX));
        const float half = float(std::fabs(m.BlendeMassstab) * m.BlendeBreite / 2);
        canvas.Rectangle(xi - 2, 0, xi + 2, form_.ScreenY(half));
        canvas.Rectangle(xi - 2, bottom, xi + 2, form_.ScreenY(-half));
        canvas.brush.style = BrushStyle::Solid;
    }
    canvas.pen.width = m.Strahldicke;
}

void TBlende::Draw()
{
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.pen.color = platform::clMaroon;
    canvas.brush.color = platform::clMaroon;
    Init();
    Paint();
}

void TBlende::Erase()
{
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.pen.color = platform::clWhite;
    canvas.brush.color = platform::clWhite;
    Paint();
}

bool TBlende::BundlesApply() const
{
    // An image at infinity keeps the b and B of an earlier image; no bundle may aim there.
    const Model& m = form_.model;
    return std::fabs(m.PfeilX) > m.Brennweite && m.Brennweite >= 0 && !m.BildUnendlich;
}

void TBlende::DrawBundle(Color Color1, Color Color2)
{
    const Model& m = form_.model;
    if (!BundlesApply()) {
        form_.Licht->PaintPfeilRays();
        return;
    }
    // The panel shows the image that the bundles meet in, as it does beside the rays.
    form_.Pfeil->ShowValues();
    const double X = m.BlendeX;
    const double P = m.PfeilX;
    if (X > 0) {
        if (X < m.Brennweite)
            DrawBundleCase4(Color1, Color2);
        else
            DrawBundleCase5(Color1, Color2);
    } else if (X < P || std::fabs(m.BlendeBreite * P) > std::fabs(2 * LinsenRand * (P - X))) {
        DrawBundleCase1(Color1, Color2);
    } else if (std::fabs(X) > m.Brennweite) {
        DrawBundleCase2(Color1, Color2);
    } else {
        DrawBundleCase3(Color1, Color2);
    }
}

void TBlende::DrawBundleCase1(Color Color1, Color Color2)
{
    Model& m = form_.model;
    PaintAxialBundle(Color1, LinsenRand);
    m.PupillenFall = 1;
    // Behind the lens the rear cases draw their own off-axis bundle.
    if (m.BlendeX <= 0)
        PaintFrontOffAxis(Color2);
}

void TBlende::DrawBundleCase2(Color Color1, Color Color2)
{
    PaintAxialBundle(Color1, FrontStopHeight());
    PaintFrontOffAxis(Color2);
    form_.model.PupillenFall = 2;
}

void TBlende::DrawBundleCase3(Color Color1, Color Color2)
{
    Model& m = form_.model;
    const double h = FrontStopHeight();
    PaintAxialBundle(Color1, h);
    // The marginal rays traced back through the lens to the left window edge.
    const float b = m.BildWeite;
    const double xL = LeftEdge();
    MirroredDashedLines({b, 0}, xL, h - (h / b) * xL);
    PaintFrontOffAxis(Color2);
    m.PupillenFall = 3;
}

void TBlende::DrawBundleCase4(Color Color1, Color Color2)
{
    Model& m = form_.model;
    const double mm = m.BlendeMassstab;
    const double P = m.PfeilX;
    // The entrance pupil, the aperture's virtual image, limits the axial bundle unless the
    // lens rim does first.
    const double k = mm * m.BlendeBreite / ((P - mm * m.BlendeX) * 2);
    const double h = std::fabs(k * P);
    if (h >= LinsenRand) {
        DrawBundleCase1(Color1, Color2);
        FillRearStopConeNear(Color2);
        return;
    }
    PaintAxialBundle(Color1, h);
    const float g = m.GegWeite;
    const double xR = RightEdge();
    MirroredDashedLines({g, 0}, xR, h - k * xR);
    FillRearStopConeNear(Color2);
    m.PupillenFall = 4;
}

void TBlende::DrawBundleCase5(Color Color1, Color Color2)
{
    Model& m = form_.model;
    const float b = m.BildWeite;
    const float X = m.BlendeX;
    const bool inImagePlane = b == X;
    const double k = inImagePlane ? 0 : m.BlendeBreite / ((double(b) - X) * 2);
    const float h = float(std::fabs(k * b));
    // In the image plane the aperture limits nothing, nor where its opening holds the whole
    // cone through the lens rim.
    if (inImagePlane || h >= LinsenRand) {
        DrawBundleCase1(Color1, Color2);
        FillRearStopConeFar(Color2);
        return;
    }
    const double yR = h - std::fabs(k * RightEdge());
    PaintBundle(Color1, {m.GegWeite, 0}, h, {b, 0}, -h, yR, -yR);
    FillRearStopConeFar(Color2);
    m.PupillenFall = 5;
}

void TBlende::FillLensCone(Color Color)
{
    const Model& m = form_.model;
    const float P = m.PfeilX;
    const float G = m.PfeilY;
    const double s1 = (LinsenRand - G) / -P;
    const double s2 = (-LinsenRand - G) / -P;
    PaintBundleThroughImage(Color, {P, G}, float(G - s1 * P), {m.BildWeite, m.BildGroesse}, float(G - s2 * P));
}

void TBlende::FillFrontStopCone(Color Color)
{
    const Model& m = form_.model;
    PaintConeThroughOpening(Color, m.BlendeX, m.BlendeBreite / 2);
}

void TBlende::FillRearStopConeNear(Color Color)
{
    const Model& m = form_.model;
    const double mm = m.BlendeMassstab;
    const std::optional<Slopes> cone =
        PaintConeThroughOpening(Color, float(mm * m.BlendeX), float(mm * m.BlendeBreite / 2));
    if (!cone)
        return;
    // The incoming limiting rays continued straight towards the entrance pupil.
    const float yT = TipHeightAtLens(cone->sT);
    const float yB = TipHeightAtLens(cone->sB);
    const double xR = RightEdge();
    DashedLine({0, yT}, {float(xR), float(yT + cone->sT * xR)});
    DashedLine({0, yB}, {float(xR), float(yB + cone->sB * xR)});
}

void TBlende::FillRearStopConeFar(Color Color)
{
    const Model& m = form_.model;
    const float b = m.BildWeite;
    const float B = m.BildGroesse;
    const float X = m.BlendeX;
    if (X == b) {
        FillLensCone(Color);
        return;
    }
    // Slopes of rays seen from the image tip towards the left; behind the image the rays
    // have crossed, so the opening's edges change sides.
    const double sigma = X < b ? 1 : -1;
    const double halfOpening = sigma * m.BlendeBreite / 2;
    const double d = double(b) - X;
    const Slopes cone{MinF(float((halfOpening - B) / d), float((LinsenRand - B) / b)),
                      MaxF(float((-halfOpening - B) / d), float((-LinsenRand - B) / b))};
    if (NoRayPasses(cone))
        return;
    PaintBundleThroughImage(Color, {m.PfeilX, m.PfeilY}, float(B + cone.sT * b), {b, B}, float(B + cone.sB * b));
}

void TBlende::DrawBundleAndLabels()
{
    Model& m = form_.model;
    platform::Canvas& canvas = form_.Image1()->canvas();
    Init();
    canvas.pen.width = 1;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.mode = PenMode::MaskNotPen;
    canvas.brush.style = BrushStyle::DiagCross;
    DrawBundle(m.BuendelFarbe1, m.BuendelFarbe2);
    canvas.pen.mode = PenMode::Copy;
    canvas.brush.style = BrushStyle::Solid;
    if (!BundlesApply())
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
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.pen = {platform::clWhite, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush.style = BrushStyle::Solid;
    DrawBundle(platform::clWhite, platform::clWhite);
    // The labels of the last case, whether or not the last drawing showed them.
    setLabelStyle(canvas, platform::clWhite, platform::clWhite, platform::clWhite);
    PaintPupillenLabels();
    clearFontStyle(canvas);
}

void TBlende::PaintPupillenLabels()
{
    const Model& m = form_.model;
    const QString stop = QStringLiteral("Aperturblende und");
    const QString entrance = QStringLiteral("Eintrittspupille");
    const QString exit = QStringLiteral("Austrittspupille");
    const int xb = m.BlendeXPix;
    const int xm = form_.ScreenX(float(m.BlendeMassstab * m.BlendeX));
    const int Wf = form_.LayoutWidth();
    // The aperture's image is labelled where it exists and its opening fits on the bench.
    const bool imageLabel = !m.BlendeOhneBild && std::fabs(m.BlendeMassstab * m.BlendeBreite) < 19.8;
    switch (m.PupillenFall) {
    case 1:
        PaintLabelBox2(form_.ScreenX(0), form_.ScreenX(0.5f), stop, entrance);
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

void TBlende::PaintLabelBox1(int X1, int X2, const QString& S)
{
    const bool small = form_.model.SmallScreen;
    const int Y0 = form_.ScreenY(9.5f);
    const int Yb = PaintBox(X1, Y0, small ? 6.5 : 7.6, small ? 15 : 17);
    form_.Image1()->canvas().TextOut(X1 + 7, Y0 + 2, S);
    PaintPointer(X1, X2, Yb);
}

void TBlende::PaintLabelBox2(int X1, int X2, const QString& S1, const QString& S2)
{
    const bool small = form_.model.SmallScreen;
    const int Y0 = form_.ScreenY(8.0f);
    const int Yb = PaintBox(X1, Y0, small ? 5.5 : 6.66, small ? 9 : 9.4);
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.TextOut(X1 + 7, Y0 + 2, S1);
    canvas.TextOut(X1 + platform::toPixel(form_.LayoutWidth() / 47.0), Y0 + platform::toPixel(form_.Image1()->ClientHeight() / 18.3), S2);
    PaintPointer(X1, X2, Yb);
}

int TBlende::PaintBox(int X1, int Y0, double cw, double ch)
{
    const int Yb = Y0 + platform::toPixel(form_.Image1()->ClientHeight() / ch);
    form_.Image1()->canvas().Rectangle(X1 + 5, Y0, X1 + platform::toPixel(form_.LayoutWidth() / cw), Yb);
    return Yb;
}

void TBlende::PaintPointer(int X1, int X2, int Yb)
{
    const QPointF pointer[] = {{X1 + 40.0, double(Yb)}, {X1 + 55.0, double(Yb)}, {double(X2), Yb + 25.0}};
    form_.Image1()->canvas().Polygon(pointer);
}

std::optional<TBlende::Slopes> TBlende::PaintConeThroughOpening(Color Color, float xa, float halfOpening)
{
    const Model& m = form_.model;
    const double P = m.PfeilX;
    const double G = m.PfeilY;
    const Slopes cone{MinF(float((halfOpening - G) / (xa - P)), float((LinsenRand - G) / -P)),
                      MaxF(float((-halfOpening - G) / (xa - P)), float((-LinsenRand - G) / -P))};
    if (NoRayPasses(cone))
        return std::nullopt;
    PaintBundleThroughImage(Color, {m.PfeilX, m.PfeilY}, TipHeightAtLens(cone.sT), {m.BildWeite, m.BildGroesse},
                            TipHeightAtLens(cone.sB));
    return cone;
}

bool TBlende::NoRayPasses(const Slopes& cone) const
{
    return cone.sT < cone.sB || form_.model.BlendeBreite < kMinOffen;
}

float TBlende::TipHeightAtLens(float s) const
{
    const Model& m = form_.model;
    return float(m.PfeilY - double(s) * m.PfeilX);
}

void TBlende::PaintFrontOffAxis(Color Color)
{
    // An aperture between object and lens cuts the off-axis bundle; one left of the object
    // leaves it to the lens rim.
    const Model& m = form_.model;
    if (m.BlendeX > m.PfeilX)
        FillFrontStopCone(Color);
    else
        FillLensCone(Color);
}

double TBlende::FrontStopHeight() const
{
    const Model& m = form_.model;
    const double P = m.PfeilX;
    const double d = (P - m.BlendeX) * 2;
    // An opening of width 0 at the arrow's foot has no slope: its bundle is the axis itself.
    const double k = d == 0 ? 0 : m.BlendeBreite / d;
    return std::fabs(k * P);
}

void TBlende::PaintAxialBundle(Color Color, double h)
{
    const Model& m = form_.model;
    PaintBundleThroughImage(Color, {m.GegWeite, 0}, float(h), {m.BildWeite, 0}, float(-h));
}

void TBlende::PaintBundle(Color Color, common::TWeltPunkt O, float yT, common::TWeltPunkt I, float yB, double yTR, double yBR)
{
    form_.Image1()->canvas().brush.color = Color;
    const common::TWeltPunkt cone[] = {O, {0, yT}, I, {0, yB}};
    form_.WorldPolygon(cone);
    const float xR = float(RightEdge());
    const common::TWeltPunkt spread[] = {I, {xR, float(yTR)}, {xR, float(yBR)}};
    form_.WorldPolygon(spread);
}

void TBlende::PaintBundleThroughImage(Color Color, common::TWeltPunkt O, float yT, common::TWeltPunkt I, float yB)
{
    const double xR = RightEdge();
    const double b = I.x;
    PaintBundle(Color, O, yT, I, yB, yT - (yT - I.y) / b * xR, yB - (yB - I.y) / b * xR);
}

void TBlende::MirroredDashedLines(common::TWeltPunkt from, double x, double y)
{
    DashedLine(from, {float(x), float(y)});
    DashedLine(from, {float(x), float(-y)});
}

void TBlende::DashedLine(common::TWeltPunkt a, common::TWeltPunkt b)
{
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.pen.style = PenStyle::Dash;
    form_.WorldMoveTo(a.x, a.y);
    form_.WorldLineTo(b.x, b.y);
    canvas.pen.style = PenStyle::Solid;
}

double TBlende::RightEdge() const
{
    const Model& m = form_.model;
    return (m.XStauchung - m.ScrollOffset / 10.0) * 5;
}

double TBlende::LeftEdge() const
{
    const Model& m = form_.model;
    return (m.XStauchung + m.ScrollOffset / 10.0) * -5;
}

} // namespace thinlens
