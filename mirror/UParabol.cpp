/*
 * Computes the parabola from BrennweiteP into the model and paints its outline from there. Init
 * has to run before PaintOutline and marks, since both read the stored parabola.
 */
#include "mirror/UParabol.h"

#include "mirror/MirrorBench.h"
#include "mirror/Model.h"

#include "platform/Canvas.h"

#include <vector>

namespace mirror {

TParabol::TParabol(MirrorBench& bench)
    : MirrorMarks(bench)
{
}

void TParabol::Init()
{
    Model& m = bench_.model;
    setMirrorPen();
    m.ScheitelPix = bench_.ScreenXExact(0);
    m.AchsePix = bench_.ScreenYExact(0);
    m.Parabel = ComputeParabola(m.BrennweiteP, m.Pt);
}

void TParabol::compute()
{
    Init();
}

void TParabol::PaintOutline()
{
    std::vector<QPointF> pixels;
    for (const common::TWeltPunkt& p : ParabolaOutline(bench_.model.Parabel))
        pixels.emplace_back(bench_.ScreenXExact(p.x) + Spiegeldicke, bench_.ScreenYExact(p.y));
    bench_.Image1Canvas().Polyline(pixels);
}

MarkPlaces TParabol::marks() const
{
    const Model& m = bench_.model;
    const double fP = m.Parabel.fP;
    // The focal point lies at x = -fP: with fP = 10 it is at -10, and the last place is 5 pixels
    // left of x = -5.
    return {m.ScheitelPix + Spiegeldicke, {bench_.ScreenXExact(-fP), m.AchsePix}, bench_.ScreenXExact(-fP / 2) - 5};
}

} // namespace mirror
