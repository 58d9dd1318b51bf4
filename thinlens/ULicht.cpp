/*
 * Computes the image of the current object and draws or erases the construction rays leading to
 * it. Draw lets ComputeImage fill the model first, then PaintRays sorts each pair of object and
 * image point into the real, virtual or diverging case. The focal length reaches those cases
 * through RechenF in the model, not as an argument. Erase computes nothing and retraces the model
 * as it stands, so it has to run before the model changes.
 */
#include "thinlens/ULicht.h"

#include "thinlens/Imaging.h"
#include "thinlens/Model.h"
#include "thinlens/ThinLensBench.h"
#include "thinlens/UBlende.h"
#include "thinlens/UGegenstand.h"

#include "platform/Canvas.h"

#include <cmath>
#include <optional>

namespace thinlens {

namespace {

using platform::PenStyle;

// Beyond this distance an image is drawn by aiming its rays at distant points.
constexpr double kFern = 500;

} // namespace

TLicht::TLicht(ThinLensBench& bench)
    : bench_(bench)
{
}

// In three-colour light entry 0 is yellow and takes over the scale just computed for the object,
// so the object's own computation comes first. Red and blue get their scales from the same
// distance and size.
void TLicht::ComputeImage(Model& m, float f)
{
    if (m.ObjPfeil)
        TPfeil::ComputeImage(m, f);
    if (m.ObjDreieck)
        TDreieck::ComputeImage(m, f);
    if (m.ObjFahne)
        TFahne::ComputeImage(m, f);
    if (m.LichtEinfarbig)
        return;
    const double g = m.GegWeite;
    // The flags are only raised below, so they start cleared. A colour at infinity keeps its
    // former V, which drawing skips by the flag.
    m.FarbUnendlich = {false, false, false};
    m.FarbStrahl[0].f = m.RechenF;
    m.FarbStrahl[1].f = m.BrennweiteRot;
    m.FarbStrahl[2].f = m.BrennweiteBlau;
    m.FarbColor = {platform::clYellow, platform::clRed, platform::clBlue};
    if (m.BildUnendlich)
        m.FarbUnendlich[0] = true;
    else
        m.FarbStrahl[0].V = m.Massstab;
    for (std::size_t i = 1; i < 3; ++i) {
        const std::optional<ColorImage> image = ImageInColor(g, m.GegGroesse, m.FarbStrahl[i].f);
        if (image)
            m.FarbStrahl[i].V = image->V;
        else
            m.FarbUnendlich[i] = true;
    }
}

void TLicht::Draw(float f)
{
    Model& m = bench_.model;
    ComputeImage(m, f);
    platform::Canvas& canvas = bench_.Image1Canvas();
    if (!m.LichtEinfarbig) {
        DrawColorRays();
        return;
    }
    if (m.ObjPfeil) {
        bench_.pfeil().Draw();
        canvas.pen.color = platform::clGray;
        if (m.BlendeOn)
            bench_.blende().DrawBundleAndLabels();
        else
            PaintPfeilRays();
    } else if (m.ObjDreieck) {
        bench_.dreieck().Draw();
        canvas.pen.color = platform::clGray;
        PaintDreieckRays();
    } else if (m.ObjFahne) {
        bench_.fahne().ShowValues();
        bench_.fahne().Draw();
    }
}

void TLicht::Erase()
{
    const Model& m = bench_.model;
    if (!m.LichtEinfarbig) {
        EraseColorRays();
        return;
    }
    if (m.ObjPfeil) {
        bench_.pfeil().Erase();
        if (m.BlendeOn)
            bench_.blende().EraseBundleAndLabels();
        else
            PaintPfeilRays();
    } else if (m.ObjDreieck) {
        bench_.dreieck().Erase();
        PaintDreieckRays();
    } else if (m.ObjFahne) {
        bench_.fahne().Erase();
    }
}

void TLicht::PaintPfeilRays()
{
    const Model& m = bench_.model;
    bench_.pfeil().ShowValues();
    if (m.Strahldicke == 0 || m.BildUnendlich)
        return;
    PaintRays(float(LinseX + m.GegWeite), m.PfeilY, float(LinseX + m.BildWeite), m.BildGroesse);
}

// The three corners each send out rays. The base lies at y = -2, so a scale of -1 images it at y =
// 2. The left corner has its own distance from the lens and therefore its own scale, Massstab2.
void TLicht::PaintDreieckRays()
{
    const Model& m = bench_.model;
    bench_.dreieck().ShowValues();
    if (m.Strahldicke == 0)
        return;
    const float right = DreieckLinks + m.DreieckDX;
    const float b = float(LinseX + m.BildWeite);
    const float V2 = m.Massstab2;
    PaintRays(right, -2 + m.DreieckY, b, m.BildGroesse);
    PaintRays(DreieckLinks, -2, float(LinseX + (DreieckLinks - LinseX) * V2), -2 * V2);
    PaintRays(right, -2, b, -2 * m.Massstab);
}

// Each pass lends its colour's focal length to RechenF, where PaintRays reads it; afterwards
// RechenF holds the blue value. Erasing takes in all three colours, those at infinity included.
void TLicht::colorRays(bool erase)
{
    Model& m = bench_.model;
    platform::Canvas& canvas = bench_.Image1Canvas();
    const double g = m.GegWeite;
    const double G = m.GegGroesse;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!erase && m.FarbUnendlich[i])
            continue;
        canvas.pen.color = erase ? platform::clWhite : m.FarbColor[i];
        m.RechenF = m.FarbStrahl[i].f;
        const double V = m.FarbStrahl[i].V;
        PaintRays(float(LinseX + g), m.PfeilY, float(LinseX + V * g), float(V * G));
    }
}

void TLicht::DrawColorRays()
{
    bench_.pfeil().ShowValues();
    if (bench_.model.Strahldicke == 0)
        return;
    colorRays(false);
}

void TLicht::EraseColorRays()
{
    colorRays(true);
}

void TLicht::PaintRays(float xo, float yo, float xi, float yi)
{
    const float f = bench_.model.RechenF;
    // A point on the axis has its rays along the axis, and its yi of 0 would become a divisor in
    // the far cases.
    if (std::fabs(yo) < 0.0001f)
        return;
    if (f <= 0)
        PaintDivergingRays(xo, yo, xi, yi);
    else if (LinseX >= xi)
        PaintVirtualRays(xo, yo, xi, yi);
    else
        PaintRealRays(xo, yo, xi, yi);
}

void TLicht::path(std::initializer_list<common::TWeltPunkt> points)
{
    const common::TWeltPunkt* p = points.begin();
    bench_.WorldMoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p)
        bench_.WorldLineTo(p->x, p->y);
}

void TLicht::onward(std::initializer_list<common::TWeltPunkt> points)
{
    for (const common::TWeltPunkt p : points)
        bench_.WorldLineTo(p.x, p.y);
}

// With f = 10, the point (-20, 4) has its image at (20, -4). One stroke then runs through (0, 4)
// to the image, back through the lens centre to the object, through (-10, 0) to (0, -4) and level
// to the image.
void TLicht::PaintRealRays(float xo, float yo, float xi, float yi)
{
    SetRayStyle(bench_, PenStyle::Solid);
    path({{xo, yo}, {0, yo}});
    if (xi <= kFern && std::fabs(yi) <= kFern) {
        onward({{xi, yi}, {xo, yo}, {0, yi}, {xi, yi}});
        return;
    }
    const double s1 = (double(yi) - yo) / xi;
    const double s2 = double(yo) / xo;
    const double s3 = (double(yi) - yo) / xo;
    const double sign = std::copysign(1.0, yi);
    onward({{200, float(200 * s1)}});
    path({{xo, yo}, {200, float(200 * s2)}});
    path({{xo, yo}, {float(100 / s3), float(100 * sign)}});
}

// With f = 10, the point (-5, 4) has its image at (-10, 8). Solid lines are the light itself,
// dashed ones lead back to the image. The first dashed line goes on from the pen position (f, 0),
// so changing the style must leave that position alone.
void TLicht::PaintVirtualRays(float xo, float yo, float xi, float yi)
{
    const double f = bench_.model.RechenF;
    const double s = double(yo) / xo;
    SetRayStyle(bench_, PenStyle::Solid);
    path({{xo, yo}, {0, yo}, {float(f), 0}});
    SetRayStyle(bench_, PenStyle::Dash);
    if (std::fabs(xi) <= kFern && std::fabs(yi) <= kFern) {
        onward({{xi, yi}, {xo, yo}});
        path({{xi, yi}, {0, yi}});
        SetRayStyle(bench_, PenStyle::Solid);
        onward({{10, yi}});
        path({{0, yi}, {float(-f), 0}});
        path({{xo, yo}, {10, float(10 * s)}});
        return;
    }
    const double s1 = yo / f;
    const double s2 = -yi / f;
    const double sign = std::copysign(1.0, yi);
    onward({{-200, float(yo + 200 * s1)}});
    path({{0, 0}, {-200, float(-200 * s)}});
    SetRayStyle(bench_, PenStyle::Solid);
    path({{xo, yo}, {10, float(10 * s)}});
    path({{float(-f), 0}, {float(100 / s2), float(100 * sign)}});
}

// With f = -10, the point (-10, 4) has its image at (-5, 2). The parallel ray leaves (0, 4) for
// (10, 8), and its dashed extension to (-10, 0) passes through the image. The ray aimed at (10, 0)
// meets the lens at (0, 2) and leaves level.
void TLicht::PaintDivergingRays(float xo, float yo, float xi, float yi)
{
    const double f = bench_.model.RechenF;
    if (f == 0)
        return;
    const double s1 = -yo / f;
    const double s2 = double(yo) / xo;
    SetRayStyle(bench_, PenStyle::Solid);
    path({{xo, yo}, {10, float(yo + (10 - xo) * s2)}});
    path({{xo, yo}, {0, yo}, {10, float(yo + 10 * s1)}});
    SetRayStyle(bench_, PenStyle::Dash);
    path({{0, yo}, {float(f), 0}});
    path({{xi, yi}, {0, yi}, {float(-f), 0}});
    SetRayStyle(bench_, PenStyle::Solid);
    path({{xo, yo}, {0, yi}, {10, yi}});
}

} // namespace thinlens
