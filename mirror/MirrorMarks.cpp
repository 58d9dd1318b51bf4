/*
 * Paints a mirror's outline and its dimension marks on bench and strip, using the same Paint
 * methods for drawing and for erasing in white. Draw has the subclass compute first; Erase does
 * not, so marks() must still return the places of the last draw. The Paint methods rely on colours
 * set beforehand, which is why setMarks precedes them.
 */
#include "mirror/MirrorMarks.h"

#include "mirror/MirrorBench.h"
#include "mirror/Model.h"

#include "common/CanvasStyle.h"
#include "common/DimensionArrow.h"
#include "platform/Canvas.h"
#include "platform/Pixels.h"

namespace mirror {

MirrorMarks::MirrorMarks(MirrorBench& bench)
    : bench_(bench)
    , outline_(bench, "the mirror's outline")
{
}

void MirrorMarks::setMirrorPen()
{
    bench_.Image1Canvas().pen = {platform::clBlack, Spiegeldicke, platform::PenStyle::Solid, platform::PenMode::Copy};
}

void MirrorMarks::setMarks(platform::Color pen, platform::Color benchBrush, platform::Color stripBrush)
{
    common::setMarkColors(bench_.Image1Canvas(), pen, benchBrush);
    common::setMarkColors(bench_.Image2Canvas(), pen, stripBrush);
}

void MirrorMarks::Draw()
{
    compute();
    outline_.draw([this] { PaintOutline(); });
    if (bench_.Pfeile1Checked()) {
        DrawBemassung();
        DrawBrennpunkte();
    }
}

void MirrorMarks::Erase()
{
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    // White must be as wide as the black line was, or its edges would remain.
    bench_.Image1Canvas().pen.width = Spiegeldicke;
    outline_.erase([this] { PaintOutline(); });
    // Unlike in Draw, these run whatever the menu says, so marks drawn before the item was
    // unchecked are removed too.
    PaintBrennpunkte();
    PaintBemassung();
    PaintBemassungF();
    bench_.Image1Canvas().pen.color = platform::clBlack;
}

void MirrorMarks::PaintBrennpunkte()
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    const QPointF F = marks().F;
    canvas.pen.width = 2;
    canvas.Ellipse(F.x() - 3, F.y() - 3, F.x() + 3, F.y() + 3);
    // Whitened only after the ellipse, which needs the brush the caller chose: blue for drawing,
    // white for erasing.
    canvas.brush.color = platform::clWhite;
    canvas.TextOut(F.x() - 2, F.y() - 20, QStringLiteral("F"));
}

void MirrorMarks::DrawBrennpunkte()
{
    setMarks(platform::clBlue, platform::clBlue, platform::clWhite);
    PaintBrennpunkte();
}

void MirrorMarks::PaintBemassung()
{
    const MarkPlaces at = marks();
    platform::Canvas& bench = bench_.Image1Canvas();
    platform::Canvas& strip = bench_.Image2Canvas();
    const int H1 = bench.height();
    const int H2 = strip.height();
    bench.pen.width = 2;
    common::paintLine(bench, at.Sx, H1 / 2, at.Sx, H1);
    bench.TextOut(at.Sx + 6, H1 / 2 - 17, QStringLiteral("S"));
    // The heights are sevenths of the strip: at 70 pixels the S line ends at 30 and the arrow lies
    // at 20.
    common::paintLine(strip, at.Sx, 0, at.Sx, platform::toPixel(3.0 * H2 / 7));
    common::PaintDimensionArrow(strip, at.F.x(), platform::toPixel(2.0 * H2 / 7), at.Sx);
    // The label comes last because it leaves the strip's brush white, replacing the colour set for
    // the arrow.
    PaintBemassungLabels();
}

void MirrorMarks::PaintBemassungLabels()
{
    platform::Canvas& strip = bench_.Image2Canvas();
    strip.brush.color = platform::clWhite;
    strip.TextOut(marks().fLetter, 2, QStringLiteral("f"));
}

void MirrorMarks::PaintBemassungF()
{
    const QPointF F = marks().F;
    platform::Canvas& bench = bench_.Image1Canvas();
    platform::Canvas& strip = bench_.Image2Canvas();
    bench.pen.width = 2;
    common::paintLine(bench, F.x(), F.y(), F.x(), bench.height());
    common::paintLine(strip, F.x(), 0, F.x(), platform::toPixel(3.0 * strip.height() / 7));
}

void MirrorMarks::DrawBemassung()
{
    setMarks(platform::clBlack, platform::clWhite, platform::clBlack);
    PaintBemassung();
    // Only the pens change: the S line and the arrow are already painted in black, and the focal
    // line follows in the blue of the disc.
    bench_.Image1Canvas().pen.color = platform::clBlue;
    bench_.Image2Canvas().pen.color = platform::clBlue;
    PaintBemassungF();
}

void MirrorMarks::EraseBemassung()
{
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    PaintBemassung();
    PaintBemassungF();
    PaintBrennpunkte();
}

} // namespace mirror
