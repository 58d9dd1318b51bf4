/*
 * Computes the light bundle, paints it on the bench and keeps the painted rays in the model for
 * the erase. The exact rays need the source taken over and the fan computed first; the
 * construction needs its start ray. Both read the lens's geometry or cardinal points from the
 * model, where Tlinse puts them, so the lens has to be computed before the light.
 */
#include "thicklens/UStrahlen.h"

#include "thicklens/LensBench.h"
#include "thicklens/Model.h"

#include "platform/Canvas.h"

namespace thicklens {

TPfeil::TPfeil(LensBench& lensBench)
    : lensBench_(lensBench)
    , rays_(lensBench, "the thick lens's rays")
{
}

platform::Canvas& TPfeil::bench()
{
    return lensBench_.Image1Canvas();
}

void TPfeil::Init()
{
    common::initBundle(lensBench_.model.Pfeil, lensBench_.model.PunktX, lensBench_.model.PunktY);
}

void TPfeil::DrawStrahlen()
{
    Model& m = lensBench_.model;
    Init();
    m.StrahlenDicke = m.Strahldicke;
    // Emptied even when nothing new is traced, so that a kind of ray switched off does not stay in
    // the lists for the next erase.
    m.ExaktStrahlen.clear();
    m.HauptStrahlen.clear();
    bench().pen = {platform::clRed, m.Strahldicke, platform::PenStyle::Solid, platform::PenMode::Copy};
    rays_.draw([&] {
        // Width 0 hides the light; EraseStrahlen tests the same saved 0 and returns.
        if (m.Strahldicke == 0)
            return;
        if (lensBench_.BexaktChecked()) {
            ComputeFan(m.Pfeil, m.Linse, inputs());
            PaintExakt();
        }
        if (lensBench_.BHauptChecked()) {
            InitHauptStrahl();
            // Green only now, as the exact rays above are painted with the same pen in red.
            bench().pen.color = platform::clGreen;
            PaintHaupt();
        }
    });
}

void TPfeil::EraseStrahlen()
{
    const Model& m = lensBench_.model;
    if (m.StrahlenDicke == 0)
        return;
    bench().pen = {platform::clWhite, m.StrahlenDicke, platform::PenStyle::Solid, platform::PenMode::Copy};
    rays_.erase([&] {
        paintRays(m.ExaktStrahlen);
        paintSegments(m.HauptStrahlen);
    });
}

void TPfeil::EraseWithPrevious()
{
    EraseStrahlen();
}

void TPfeil::PaintExakt()
{
    Model& m = lensBench_.model;
    bench().pen.width = m.Strahldicke;
    m.ExaktStrahlen = TraceExakt(m.Pfeil, m.Linse, inputs());
    paintRays(m.ExaktStrahlen);
}

void TPfeil::InitHauptStrahl()
{
    Model& m = lensBench_.model;
    m.StrahlH = thicklens::InitHauptStrahl(m.Pfeil);
    // PaintHaupt constructs from this copy, so InitHauptStrahl has to run before it.
    m.StrahlHStart = m.StrahlH;
}

void TPfeil::PaintHaupt()
{
    Model& m = lensBench_.model;
    m.HauptStrahlen = ConstructHaupt(m.StrahlHStart, m.Punktquelle, m.Linse, m.Kardinal, lensBench_.viewRange());
    paintSegments(m.HauptStrahlen);
}

LensBundle TPfeil::inputs() const
{
    const Model& m = lensBench_.model;
    return {m.bundleInput(lensBench_.viewRange()), m.shape(), m.nL, m.nA};
}

void TPfeil::paintRays(const std::vector<TracedRay>& rays)
{
    for (const TracedRay& ray : rays)
        lensBench_.WorldPath(ray.points);
}

// Dashed lines are 1 pixel wide; the pen is solid with its width again after them.
void TPfeil::paintSegments(const std::vector<Segment>& segments)
{
    platform::Pen& pen = bench().pen;
    const platform::Pen solid = pen;
    for (const Segment& segment : segments) {
        pen.style = segment.dashed ? platform::PenStyle::Dash : platform::PenStyle::Solid;
        pen.width = segment.dashed ? 1 : solid.width;
        lensBench_.WorldMoveTo(segment.from.x, segment.from.y);
        lensBench_.WorldLineTo(segment.to.x, segment.to.y);
    }
    pen = solid;
}

} // namespace thicklens
