#include "thicklens/UStrahlen.h"

#include "thicklens/Main1.h"

#include "platform/Canvas.h"
#include "platform/Image.h"

namespace thicklens {

TPfeil::TPfeil(TForm1& form)
    : form_(form)
{
}

platform::Canvas& TPfeil::bench()
{
    return form_.Image1()->canvas();
}

void TPfeil::Init()
{
    common::InitBundle(form_.model.Pfeil, form_.model.PunktX, form_.model.PunktY);
}

void TPfeil::DrawStrahlen()
{
    Model& m = form_.model;
    Init();
    m.StrahlenDicke = m.Strahldicke;
    m.ExaktStrahlen.clear();
    m.HauptStrahlen.clear();
    bench().pen = {platform::clRed, m.Strahldicke, platform::PenStyle::Solid, platform::PenMode::Copy};
    if (m.Strahldicke == 0)
        return;
    const Ui::TDBrechung& brechung = form_.DBrechung->ui;
    if (brechung.Bexakt->isChecked()) {
        ComputeFan(m.Pfeil, m.Linse, inputs());
        PaintExakt();
    }
    if (brechung.BHaupt->isChecked()) {
        InitHauptStrahl();
        bench().pen.color = platform::clGreen;
        PaintHaupt();
    }
}

void TPfeil::EraseStrahlen()
{
    const Model& m = form_.model;
    if (m.StrahlenDicke == 0)
        return;
    bench().pen = {platform::clWhite, m.StrahlenDicke, platform::PenStyle::Solid, platform::PenMode::Copy};
    paintRays(m.ExaktStrahlen);
    paintSegments(m.HauptStrahlen);
}

void TPfeil::EraseWithPrevious()
{
    EraseStrahlen();
}

void TPfeil::PaintExakt()
{
    Model& m = form_.model;
    bench().pen.width = m.Strahldicke;
    m.ExaktStrahlen = TraceExakt(m.Pfeil, m.Linse, inputs());
    paintRays(m.ExaktStrahlen);
}

void TPfeil::InitHauptStrahl()
{
    Model& m = form_.model;
    m.StrahlH = thicklens::InitHauptStrahl(m.Pfeil);
    m.StrahlHStart = m.StrahlH;
}

void TPfeil::PaintHaupt()
{
    Model& m = form_.model;
    m.HauptStrahlen = ConstructHaupt(m.StrahlHStart, m.Punktquelle, m.Linse, m.Kardinal, form_.viewRange());
    paintSegments(m.HauptStrahlen);
}

LensBundle TPfeil::inputs() const
{
    const Model& m = form_.model;
    return {m.bundleInput(form_.viewRange()), m.shape(), m.nL, m.nA};
}

void TPfeil::paintRays(const std::vector<TracedRay>& rays)
{
    for (const TracedRay& ray : rays)
        form_.WorldPath(ray.points);
}

// Dashed lines are 1 pixel wide; the pen is solid with its width again after them.
void TPfeil::paintSegments(const std::vector<Segment>& segments)
{
    platform::Pen& pen = bench().pen;
    const platform::Pen solid = pen;
    for (const Segment& segment : segments) {
        pen.style = segment.dashed ? platform::PenStyle::Dash : platform::PenStyle::Solid;
        pen.width = segment.dashed ? 1 : solid.width;
        form_.WorldMoveTo(segment.from.x, segment.from.y);
        form_.WorldLineTo(segment.to.x, segment.to.y);
    }
    pen = solid;
}

} // namespace thicklens
