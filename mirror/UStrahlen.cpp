/*
 * Traces the light bundle from the model's current values, stores the rays with their two pen
 * widths in the model and paints from that store. Erasing repaints the stored rays without tracing
 * again, so rays and widths have to be replaced together, as DrawStrahlen does.
 */
#include "mirror/UStrahlen.h"

#include "mirror/MirrorBench.h"
#include "mirror/Model.h"

#include "platform/Canvas.h"

namespace mirror {

TPfeil::TPfeil(MirrorBench& bench)
    : bench_(bench)
    , rays_(bench, "the mirror's rays")
{
}

MirrorBundle TPfeil::inputs() const
{
    const Model& m = bench_.model;
    // Both mirror kinds share Pt[5] and Pt[6], so the mirror shown must have been computed last,
    // or the rays would be traced against the other one's rim.
    return {m.bundleInput(bench_.viewRange()), m.ParabolOn ? MirrorKind::Parabola : MirrorKind::Sphere,
            m.ParabolOn ? m.BrennweiteP : m.Brennweite, m.Pt[5], m.Pt[6]};
}

void TPfeil::Init()
{
    common::initBundle(bench_.model.Pfeil, bench_.model.PunktX, bench_.model.PunktY);
}

void TPfeil::DrawStrahlen()
{
    Model& m = bench_.model;
    Init();
    // Emptied ahead of the width check, so that a drawing of width 0 leaves no earlier rays
    // stored.
    m.Strahlen.clear();
    m.RotDicke = m.Strahldicke;
    m.GruenDicke = m.Strahldicke2;
    bench_.Image1Canvas().pen.width = m.Strahldicke;
    rays_.draw([&] {
        if (m.Strahldicke == 0)
            return;
        const MirrorBundle in = inputs();
        // Has to come before TraceExakt, which takes the start ray and the fan limits from Pfeil.
        ComputeFan(m.Pfeil, in);
        m.Strahlen = TraceExakt(m.Pfeil, in);
        PaintExakt(platform::clRed, platform::clGreen);
    });
}

// Rays of width 0 were not drawn.
void TPfeil::EraseStrahlen()
{
    if (bench_.model.RotDicke == 0)
        return;
    setPen(platform::clWhite, bench_.model.RotDicke);
    rays_.erase([this] { PaintExakt(platform::clWhite, platform::clWhite); });
}

// The red parts with the incoming rays' width, the green ones with the reflected rays' width
// (0 leaves them out); the pen keeps the incoming width afterwards.
void TPfeil::PaintExakt(platform::Color red, platform::Color green)
{
    const Model& m = bench_.model;
    for (const TracedRay& ray : m.Strahlen) {
        setPen(red, m.RotDicke);
        bench_.WorldPath(ray.incoming);
        if (m.GruenDicke == 0)
            continue;
        setPen(green, m.GruenDicke);
        bench_.WorldPath(ray.reflected);
    }
    setPen(red, m.RotDicke);
}

void TPfeil::setPen(platform::Color color, int width)
{
    bench_.Image1Canvas().pen = {color, width, platform::PenStyle::Solid, platform::PenMode::Copy};
}

} // namespace mirror
