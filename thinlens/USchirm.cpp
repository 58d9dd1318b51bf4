#include "thinlens/USchirm.h"

#include "thinlens/ApertureStop.h"
#include "thinlens/Model.h"
#include "thinlens/ThinLensBench.h"
#include "thinlens/UHilfen.h"

#include "platform/Canvas.h"

#include <QPointF>

#include <vector>

namespace thinlens {

namespace {

// The curve stands this many pixels right of the image plane.
constexpr int kAbstand = 15;
// Either lens's outline lies within this distance of the lens plane.
constexpr float kLinseHalbeDicke = 1.5f;

} // namespace

TSchirm::TSchirm(ThinLensBench& bench)
    : bench_(bench)
{
}

void TSchirm::Init()
{
    Model& m = bench_.model;
    m.SchirmGegWeite = m.PfeilX;
    m.SchirmGegGroesse = m.PfeilY;
    m.SchirmBlendeX = m.BlendeX;
    m.SchirmBlendeBreite = m.BlendeBreite;
    m.SchirmMassstab = m.Massstab;
    m.SchirmSchritt = m.SchirmGegGroesse / 50;
}

void TSchirm::setPen(platform::Color Color)
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    canvas.pen = {Color, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush = {Color, platform::BrushStyle::Solid};
}

void TSchirm::Draw()
{
    setPen(platform::clBlack);
    Init();
    PaintIntensity(platform::clBlack);
    bench_.Image1Canvas().pen.width = bench_.model.Strahldicke;
}

void TSchirm::Erase()
{
    setPen(platform::clWhite);
    PaintIntensity(platform::clWhite);
    bench_.Image1Canvas().pen.width = bench_.model.Strahldicke;
}

void TSchirm::PaintIntensity(platform::Color Color)
{
    const Model& m = bench_.model;
    const float f = m.Brennweite;
    // An image at infinity has no plane to stand the screen in.
    if (!(m.PfeilX < -f) || m.BildUnendlich)
        return;
    if (!m.BlendeOn || m.BlendeX <= m.PfeilX)
        PaintCurveLens(Color);
    else if (m.BlendeX < 0)
        PaintCurveFrontStop(Color);
    else if (m.BlendeX < f)
        PaintCurveRearStopNear(Color);
    else
        PaintCurveRearStopFar(Color);
}

void TSchirm::PaintCurveLens(platform::Color Color)
{
    PaintCurve(Color, [](float) { return RimOpening(); }, true);
}

// The rays from the object point through the aperture's edges to the lens plane.
void TSchirm::PaintCurveFrontStop(platform::Color Color)
{
    const Model& m = bench_.model;
    const double g = m.SchirmGegWeite;
    const double X = m.SchirmBlendeX;
    const double halfWidth = m.SchirmBlendeBreite / 2;
    PaintCurve(Color, [=](float y) { return ThroughOpening(g, y, X, halfWidth); }, false);
}

// The same through the aperture's image, the entrance pupil.
void TSchirm::PaintCurveRearStopNear(platform::Color Color)
{
    const Model& m = bench_.model;
    const double g = m.SchirmGegWeite;
    const Opening pupil = ImageOfAperture(m.BlendeMassstab, m.SchirmBlendeX, m.SchirmBlendeBreite);
    PaintCurve(Color, [=](float y) { return ThroughOpening(g, y, pupil.x, pupil.halfHeight); }, false);
}

// The rays from the image point back through the aperture's edges to the lens plane; an
// aperture beyond the image turns them over.
void TSchirm::PaintCurveRearStopFar(platform::Color Color)
{
    const Model& m = bench_.model;
    if (m.BlendeX == m.BildWeite) {
        PaintCurveLens(Color);
        return;
    }
    const double b = m.BildWeite;
    const double X = m.SchirmBlendeX;
    const double halfWidth = RearStopEdge(m.BlendeX, m.SchirmBlendeBreite, m.BildWeite);
    const float V = m.Massstab;
    PaintCurve(Color, [=](float y) { return ThroughOpening(b, double(V * y), X, halfWidth); }, false);
}

void TSchirm::PaintCurve(platform::Color Color, const OpeningRule& opening, bool setsIntensMax)
{
    Model& m = bench_.model;
    const double g = m.SchirmGegWeite;
    const double V = m.SchirmMassstab;
    float y = 0;
    for (int i = 0; i < kSchirmPunkte; ++i) {
        const LensOpening cone = opening(y);
        const float I = ConeIntensity(cone, g, y, V);
        if (setsIntensMax)
            m.IntensMax = AxialIntensityScale(cone, g, V);
        const float imageHeight = m.Massstab * y;
        m.SchirmKurve[i] = QPoint(bench_.ScreenX(float(V * g + 7.0 * I)) + kAbstand, bench_.ScreenY(imageHeight));
        m.SchirmWerte[i] = {7.0 * I, imageHeight};
        y = float(y + m.SchirmSchritt);
    }
    PaintScreen(m.SchirmKurve[0].x(), Color);
    const std::vector<QPointF> points(m.SchirmKurve.begin(), m.SchirmKurve.end());
    bench_.Image1Canvas().Polyline(points);
}

void TSchirm::PaintScreen(int X0, platform::Color Color)
{
    const Model& m = bench_.model;
    platform::Canvas& canvas = bench_.Image1Canvas();
    const int xs = bench_.ScreenX(m.BildWeite) + kAbstand;
    const int xe = X0 + 8;
    const int axis = bench_.ScreenY(0);
    const double imageHeight = m.SchirmMassstab * m.SchirmGegGroesse;
    const int yB = bench_.ScreenY(float(imageHeight));
    const int sigma = imageHeight == 0 ? 0 : (imageHeight > 0 ? 1 : -1);

    canvas.pen.color = platform::clWhite;
    canvas.brush.color = platform::clWhite;
    ClearBetween(xs, xe, axis, yB);

    canvas.pen.color = Color;
    canvas.MoveTo(xs, axis);
    canvas.LineTo(xs, yB - 15 * sigma);
    canvas.MoveTo(xs - 10, yB);
    canvas.LineTo(xe, yB);
    canvas.brush.color = Color;
    const QPointF intensityHead[] = {{double(xe), double(yB)}, {xe - 7.0, yB - 3.0}, {xe - 7.0, yB + 3.0}};
    canvas.Polygon(intensityHead);
    const QPointF screenHead[] = {
        {double(xs), double(yB - 15 * sigma)}, {xs - 3.0, double(yB - 8 * sigma)}, {xs + 3.0, double(yB - 8 * sigma)}};
    canvas.Polygon(screenHead);

    // The text takes the axis font in drawing and erasing alike, so that the erase covers it
    // whatever the drawing before left on the canvas.
    canvas.brush.color = platform::clWhite;
    setAxisFont(canvas, Color);
    canvas.TextOut(xe + 3, yB + 6 * sigma, QStringLiteral("Intensität"));
}

// Rays and bundles between the screen and the curve are cleared away, from the screen up to
// the lens where the lens stands between them: lens and focal points keep their pixels, and
// the lens's erase, which fills the outline's inside, finds it in one piece.
void TSchirm::ClearBetween(int xs, int xe, int yTop, int yBottom)
{
    const int lensLeft = bench_.ScreenX(float(LinseX) - kLinseHalbeDicke) - 2;
    const int lensRight = bench_.ScreenX(float(LinseX) + kLinseHalbeDicke) + 2;
    int left = xs;
    int right = xe;
    if (left < lensRight && right > lensLeft) {
        if (left < lensLeft)
            right = lensLeft;
        else
            left = lensRight;
    }
    if (left < right)
        bench_.Image1Canvas().Rectangle(left, yTop, right, yBottom);
}

} // namespace thinlens
