#include "mirror/UParabol.h"

#include "mirror/Main4.h"

#include "platform/Canvas.h"
#include "platform/Image.h"

#include <vector>

namespace mirror {

TParabol::TParabol(TForm1& form)
    : MirrorMarks(form)
{
}

void TParabol::Init()
{
    Model& m = form_.model;
    setMirrorPen();
    m.ScheitelPix = form_.ScreenXExact(0);
    m.AchsePix = form_.ScreenYExact(0);
    m.Parabel = ComputeParabola(m.BrennweiteP, m.Pt);
}

void TParabol::compute()
{
    Init();
}

void TParabol::PaintOutline()
{
    std::vector<QPointF> pixels;
    for (const common::TWeltPunkt& p : ParabolaOutline(form_.model.Parabel))
        pixels.emplace_back(form_.ScreenXExact(p.x) + Spiegeldicke, form_.ScreenYExact(p.y));
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.pen.width = Spiegeldicke;
    canvas.Polyline(pixels);
}

MarkPlaces TParabol::marks() const
{
    const Model& m = form_.model;
    const double fP = m.Parabel.fP;
    return {m.ScheitelPix + Spiegeldicke, {form_.ScreenXExact(-fP), m.AchsePix}, form_.ScreenXExact(-fP / 2) - 5};
}

} // namespace mirror
