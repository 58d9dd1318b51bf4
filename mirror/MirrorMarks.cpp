#include "mirror/MirrorMarks.h"

#include "mirror/Main4.h"

#include "common/CanvasStyle.h"
#include "common/DimensionArrow.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MenuItem.h"
#include "platform/Pixels.h"

namespace mirror {

MirrorMarks::MirrorMarks(TForm1& form)
    : form_(form)
{
}

void MirrorMarks::setMirrorPen()
{
    form_.Image1()->canvas().pen = {platform::clBlack, Spiegeldicke, platform::PenStyle::Solid, platform::PenMode::Copy};
}

void MirrorMarks::setMarks(platform::Color pen, platform::Color benchBrush, platform::Color stripBrush)
{
    common::setMarkColours(form_.Image1()->canvas(), pen, benchBrush);
    common::setMarkColours(form_.Image2()->canvas(), pen, stripBrush);
}

void MirrorMarks::Draw()
{
    compute();
    PaintOutline();
    if (platform::menu::isChecked(form_.ui.Pfeile1)) {
        DrawBemassung();
        DrawBrennpunkte();
    }
}

void MirrorMarks::Erase()
{
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    PaintOutline();
    PaintBrennpunkte();
    PaintBemassung();
    PaintBemassungF();
    form_.Image1()->canvas().pen.color = platform::clBlack;
}

void MirrorMarks::PaintBrennpunkte()
{
    platform::Canvas& canvas = form_.Image1()->canvas();
    const QPointF F = marks().F;
    canvas.pen.width = 2;
    canvas.Ellipse(F.x() - 3, F.y() - 3, F.x() + 3, F.y() + 3);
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
    platform::Canvas& bench = form_.Image1()->canvas();
    platform::Canvas& strip = form_.Image2()->canvas();
    const int H1 = form_.Image1()->ClientHeight();
    const int H2 = form_.Image2()->ClientHeight();
    bench.pen.width = 2;
    common::paintLine(bench, at.Sx, H1 / 2, at.Sx, H1);
    bench.TextOut(at.Sx + 6, H1 / 2 - 17, QStringLiteral("S"));
    common::paintLine(strip, at.Sx, 0, at.Sx, platform::toPixel(3.0 * H2 / 7));
    common::PaintDimensionArrow(strip, at.F.x(), platform::toPixel(2.0 * H2 / 7), at.Sx);
    PaintBemassungLabels();
}

void MirrorMarks::PaintBemassungLabels()
{
    platform::Canvas& strip = form_.Image2()->canvas();
    strip.brush.color = platform::clWhite;
    strip.TextOut(marks().fLetter, 2, QStringLiteral("f"));
}

void MirrorMarks::PaintBemassungF()
{
    const QPointF F = marks().F;
    const int H2 = form_.Image2()->ClientHeight();
    form_.Image1()->canvas().pen.width = 2;
    common::paintLine(form_.Image1()->canvas(), F.x(), F.y(), F.x(), form_.Image1()->ClientHeight());
    common::paintLine(form_.Image2()->canvas(), F.x(), 0, F.x(), platform::toPixel(3.0 * H2 / 7));
}

void MirrorMarks::DrawBemassung()
{
    setMarks(platform::clBlack, platform::clWhite, platform::clBlack);
    PaintBemassung();
    form_.Image1()->canvas().pen.color = platform::clBlue;
    form_.Image2()->canvas().pen.color = platform::clBlue;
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
