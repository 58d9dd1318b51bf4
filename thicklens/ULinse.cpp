/*
 * Draws and erases the lens on the bench and its dimensions on the strip. Drawing runs from the
 * lens shape to the geometry, then to pixel points and pixel distances kept in the model, and
 * paints from those. Erasing computes none of them anew and paints from the stored pixels, so it
 * has to run before the next draw replaces them. The Paint methods work in the colours their
 * callers have set, so one figure serves both for drawing and for erasing.
 */
#include "thicklens/ULinse.h"

#include "thicklens/LensBench.h"
#include "thicklens/Model.h"

#include "common/CanvasStyle.h"
#include "common/DimensionArrow.h"
#include "common/SilverErase.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/Pixels.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace thicklens {

namespace {

// Focal points farther than this from the left vertex are not shown.
constexpr double kFernBrennpunkt = 500;

// Integer division of two whole-numbered pixel distances, truncated toward zero.
double halfOf(double pixels)
{
    return std::trunc(pixels / 2);
}

} // namespace

Tlinse::Tlinse(LensBench& lensBench)
    : lensBench_(lensBench)
    , planes_(lensBench, "the principal planes")
{
}

platform::Canvas& Tlinse::bench()
{
    return lensBench_.Image1Canvas();
}

platform::Canvas& Tlinse::strip()
{
    return lensBench_.Image2Canvas();
}

int Tlinse::axisRow() const
{
    return lensBench_.Image1Canvas().height() / 2;
}

double Tlinse::xS() const
{
    return lensBench_.model.Pix[1].x();
}

double Tlinse::xSStrich() const
{
    return lensBench_.model.Pix[5].x();
}

// Each principal plane is measured from its own vertex: with S at column 200 and h1Pix 30, H lies
// at 230, while h2Pix counts from S´.
double Tlinse::xH() const
{
    return xS() + lensBench_.model.h1Pix;
}

double Tlinse::xHStrich() const
{
    return xSStrich() + lensBench_.model.h2Pix;
}

double Tlinse::xF() const
{
    return xS() + lensBench_.model.sFPix;
}

double Tlinse::xFStrich() const
{
    return xSStrich() + lensBench_.model.sFStrichPix;
}

void Tlinse::Init()
{
    common::setMarkColors(bench(), platform::clBlack, platform::clSilver);
    // The geometry goes into the model, where TPfeil traces its rays through it, so the lens has
    // to be initialised before the rays are drawn.
    lensBench_.model.Linse = ComputeLensGeometry(lensBench_.model.shape());
}

void Tlinse::ComputePixels()
{
    Model& m = lensBench_.model;
    // Points count from 1, as in the geometry; entry 0 keeps its default.
    for (std::size_t k = 1; k < m.Pix.size(); ++k)
        m.Pix[k] = {lensBench_.ScreenXExact(m.Linse.Pt[k].x), lensBench_.ScreenYExact(m.Linse.Pt[k].y)};
}

// A face is the arc in the box Pix[box], Pix[box + 1] from the ray through Pix[box + 2] to the
// one through Pix[box + 3], which passes its vertex; a flat face the line between two rim
// corners.
void Tlinse::paintFace(bool flat, int box, int flatFrom, int flatTo)
{
    const Model& m = lensBench_.model;
    platform::Canvas& canvas = bench();
    if (flat) {
        common::paintLine(canvas, m.Pix[flatFrom].x(), m.Pix[flatFrom].y(), m.Pix[flatTo].x(), m.Pix[flatTo].y());
        return;
    }
    // Four entries in a row describe an arc: the left face uses Pix[1] to Pix[4], the right one
    // Pix[5] to Pix[8]. The first of each also gives the vertex's x.
    const QPointF* p = &m.Pix[box];
    canvas.Arc(p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y(), p[3].x(), p[3].y());
}

void Tlinse::PaintOutline()
{
    const Model& m = lensBench_.model;
    platform::Canvas& canvas = bench();
    canvas.pen.width = 2;
    paintFace(m.PlanLinks, 1, 9, 10);
    paintFace(m.PlanRechts, 5, 11, 12);
    common::paintLine(canvas, m.Pix[9].x(), m.Pix[9].y(), m.Pix[12].x(), m.Pix[12].y());
    common::paintLine(canvas, m.Pix[10].x(), m.Pix[10].y(), m.Pix[11].x(), m.Pix[11].y());
    const int c = axisRow();
    // The fill spreads until it meets the pen's colour, so the outline has to be closed before it
    // starts. The seeds lie 3 and 2 pixels inside the vertices, clear of the 2-wide faces.
    canvas.FloodFill(platform::toPixel(m.Pix[5].x() - 3), c, canvas.pen.color, platform::FillStyle::Border);
    canvas.FloodFill(platform::toPixel(m.Pix[1].x() + 2), c, canvas.pen.color, platform::FillStyle::Border);
}

void Tlinse::Draw()
{
    Init();
    ComputePixels();
    PaintOutline();
    if (lensBench_.HauptebenenShown()) {
        // The planes come first, since DrawHauptebenen computes the cardinal points that
        // DrawBrennpunkte reads.
        DrawHauptebenen();
        DrawBrennpunkte();
    } else if (lensBench_.Werte1Checked() || lensBench_.Pfeile1Checked()) {
        // Values and arrows need the cardinal points even while the planes are hidden. For an
        // afocal lens the pixel distances keep their last values, and nothing below paints from
        // them.
        ComputeHauptebenen();
        if (!lensBench_.model.Kardinal.Afokal)
            ComputeHauptebenenPixels();
    }
    if (lensBench_.Werte1Checked())
        ShowWerte();
    if (lensBench_.Pfeile1Checked() && !lensBench_.model.Kardinal.Afokal)
        DrawBemassung();
}

void Tlinse::Erase()
{
    // Everything is painted over whatever the check marks say, as they may have changed since the
    // draw.
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    PaintOutline();
    eraseCutOffGlass();
    erasePlanes();
    PaintBrennpunkte();
    PaintBemassung();
    PaintBemassungF();
    bench().pen.color = platform::clBlack;
    bench().brush.color = platform::clSilver;
}

// The lens's box: its vertices and rim corners, which the faces never pass.
void Tlinse::eraseCutOffGlass()
{
    const Model& m = lensBench_.model;
    // With both faces convex the vertices bound the box, with both concave the rim corners do, so
    // both kinds are compared.
    double left = m.Pix[1].x();
    double right = left;
    for (const int k : {5, 9, 11}) {
        left = std::min(left, m.Pix[k].x());
        right = std::max(right, m.Pix[k].x());
    }
    // Held to 2 pixels beyond the bench before the conversion, as a far point would not fit an
    // int: 1e12 on a bench 600 wide becomes 602.
    const auto held = [](double v, int size) { return platform::toPixel(std::clamp(v, -2.0, size + 2.0)); };
    const QRect box(QPoint(held(left - 2, bench().width()), held(m.Pix[9].y() - 2, bench().height())),
                    QPoint(held(right + 2, bench().width()), held(m.Pix[10].y() + 2, bench().height())));
    common::eraseSilverLeftIn(bench(), box);
}

void Tlinse::setMarks(platform::Color pen, platform::Color benchBrush, platform::Color stripBrush)
{
    common::setMarkColors(bench(), pen, benchBrush);
    common::setMarkColors(strip(), pen, stripBrush);
}

void Tlinse::ComputeHauptebenen()
{
    Model& m = lensBench_.model;
    // The qualified name reaches the free function; the bare one would find this method.
    thicklens::ComputeHauptebenen(m.Kardinal, m.Linse, m.PlanLinks, m.PlanRechts, m.nL, m.nA);
}

// The distances at the x scale of the mapping, rounded half to even; doubles, so that the
// distances of a nearly afocal lens keep their value.
void Tlinse::ComputeHauptebenenPixels()
{
    Model& m = lensBench_.model;
    const double scale = lensBench_.xView().scale();
    // At a scale of 20, a distance of 3,125 gives 62,5 and is stored as 62. Both callers here
    // leave an afocal lens out.
    m.sFPix = platform::roundHalfEven(m.Kardinal.sF * scale);
    m.sFStrichPix = platform::roundHalfEven(m.Kardinal.sFStrich * scale);
    m.h1Pix = platform::roundHalfEven(m.Kardinal.h1 * scale);
    m.h2Pix = platform::roundHalfEven(m.Kardinal.h2 * scale);
}

void Tlinse::PaintHauptebenen()
{
    paintPlaneLines();
    paintPlaneLabels();
}

void Tlinse::paintPlaneLines()
{
    const double top = lensBench_.model.Pix[9].y() - 20;
    const int H1 = bench().height();
    common::paintLine(bench(), xH(), top, xH(), H1);
    common::paintLine(bench(), xHStrich(), top, xHStrich(), H1);
}

void Tlinse::paintPlaneLabels()
{
    platform::Canvas& canvas = bench();
    const double rim = lensBench_.model.Pix[9].y();
    const double top = rim - 20;
    canvas.brush.color = platform::clWhite;
    // The letters stand 28 pixels above the rim's top: at a rim of 28 they begin at row 0, at 27
    // they would be cut off. From there on they move to row 2 and sideways, H left and H´ right,
    // clear of the lines.
    if (top >= 8) {
        canvas.TextOut(xH() - 4, rim - 28, QStringLiteral("H"));
        canvas.TextOut(xHStrich() - 4, rim - 28, QStringLiteral("H\u00B4"));
    } else {
        canvas.TextOut(xH() - 20, 2, QStringLiteral("H"));
        canvas.TextOut(xHStrich() + 10, 2, QStringLiteral("H\u00B4"));
    }
    const int tick = platform::toPixel(3.0 * lensBench_.Image2Canvas().height() / 4);
    common::paintLine(strip(), xH(), 0, xH(), tick);
    common::paintLine(strip(), xHStrich(), 0, xHStrich(), tick);
}

void Tlinse::DrawHauptebenen()
{
    setMarks(platform::clGreen, platform::clWhite, platform::clWhite);
    ComputeHauptebenen();
    if (lensBench_.model.Kardinal.Afokal)
        return;
    ComputeHauptebenenPixels();
    // Only the lines go through the recorded figure; letters and ticks are painted directly, here
    // and in erasePlanes.
    planes_.draw([this] { paintPlaneLines(); }, planePlaces());
    paintPlaneLabels();
}

void Tlinse::EraseHauptebenen()
{
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    erasePlanes();
}

void Tlinse::erasePlanes()
{
    planes_.erase([this] { paintPlaneLines(); }, planePlaces());
    paintPlaneLabels();
}

common::RecordedFigure::Values Tlinse::planePlaces() const
{
    return {xH(), xHStrich(), lensBench_.model.Pix[9].y()};
}

void Tlinse::PaintBrennpunkte()
{
    // Only sF is tested, and it hides F´ as well; at exactly 500 both are painted.
    if (std::fabs(lensBench_.model.Kardinal.sF) > kFernBrennpunkt)
        return;
    platform::Canvas& canvas = bench();
    const int y0 = axisRow();
    for (const double x : {xF(), xFStrich()})
        canvas.Ellipse(x - 3, y0 - 3, x + 3, y0 + 3);
    // White only now, as the circles are filled with the caller's brush, blue when drawing.
    canvas.brush.color = platform::clWhite;
    canvas.TextOut(xF() - 2, y0 - 20, QStringLiteral("F"));
    canvas.TextOut(xFStrich() - 2, y0 - 20, QStringLiteral("F\u00B4"));
}

void Tlinse::DrawBrennpunkte()
{
    if (lensBench_.model.Kardinal.Afokal)
        return;
    setMarks(platform::clBlue, platform::clBlue, platform::clWhite);
    PaintBrennpunkte();
}

void Tlinse::EraseBrennpunkte()
{
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    PaintBrennpunkte();
}

void Tlinse::ShowWerte()
{
    const Model& m = lensBench_.model;
    const CardinalPoints& k = m.Kardinal;
    struct Wert {
        QLabel* label;
        double value;
    };
    // Both focal lengths count from their principal planes, not from the vertices: sF -6 with h1 2
    // gives f -8.
    const Wert werte[] = {{lensBench_.LabelsFl(), k.sF},
                          {lensBench_.Labelf(), k.sF - k.h1},
                          {lensBench_.LabelsF_(), k.sFStrich},
                          {lensBench_.Labelf_(), k.sFStrich - k.h2},
                          {lensBench_.LabelsH(), k.h1},
                          {lensBench_.LabelsH_(), k.h2}};
    for (const Wert& wert : werte) {
        if (k.Afokal) {
            // The font has to change along with the text: 0xA5 is the infinity sign in Symbol but
            // a yen sign in Arial. Both branches set it, since the label may still hold the other.
            platform::setLabelFont(wert.label, QStringLiteral("Symbol"), 12);
            platform::setCaption(wert.label, QString(QChar(0xA5)));
        } else {
            platform::setLabelFont(wert.label, QStringLiteral("Arial"), 10);
            platform::setCaption(wert.label, platform::formatFixed(wert.value, 4, 2));
        }
    }
}

void Tlinse::PaintBemassung()
{
    platform::Canvas& canvas = bench();
    const int H1 = lensBench_.Image1Canvas().height();
    const int H2 = lensBench_.Image2Canvas().height();
    common::paintLine(canvas, xS(), H1 / 2, xS(), H1);
    common::paintLine(canvas, xSStrich(), H1 / 2, xSStrich(), H1);
    canvas.TextOut(xS() - 13, H1 / 2 - 17, QStringLiteral("S"));
    canvas.TextOut(xSStrich() + 3, H1 / 2 - 17, QStringLiteral("S\u00B4"));
    const int end = platform::toPixel(3.0 * H2 / 7);
    common::paintLine(strip(), xS(), 0, xS(), end);
    common::paintLine(strip(), xSStrich(), 0, xSStrich(), end);
    // Two rows keep the arrows apart. With a strip 70 high the vertex lines end at row 30, the h
    // arrows meet them at row 20 and the f arrows pass below at row 35.
    const int middle = platform::toPixel(H2 / 2.0);
    const int high = platform::toPixel(2.0 * H2 / 7);
    common::PaintDimensionArrow(strip(), xF(), middle, xH());
    common::PaintDimensionArrow(strip(), xS(), high, xH());
    common::PaintDimensionArrow(strip(), xHStrich(), high, xSStrich());
    common::PaintDimensionArrow(strip(), xHStrich(), middle, xFStrich());
    // Last, because the labels turn the strip's brush white and the arrows are painted with the
    // caller's.
    PaintBemassungLabels();
}

void Tlinse::PaintBemassungLabels()
{
    const Model& m = lensBench_.model;
    platform::Canvas& canvas = strip();
    const int row = lensBench_.Image2Canvas().height() / 2 + 2;
    canvas.brush.color = platform::clWhite;
    canvas.TextOut(xS() + 15, 2, QStringLiteral("h1"));
    canvas.TextOut(xSStrich() - 30, 2, QStringLiteral("h2"));
    // Halfway from F to H: with sFPix -120 and h1Pix 40 the letter starts 80 pixels right of F.
    // With h2Pix -40 and sFStrichPix 120 the step is -80, so f´ moves left from F´.
    canvas.TextOut(xF() + halfOf(m.h1Pix - m.sFPix), row, QStringLiteral("f"));
    canvas.TextOut(xFStrich() + halfOf(m.h2Pix - m.sFStrichPix) - 5, row, QStringLiteral("f\u00B4"));
}

void Tlinse::PaintBemassungF()
{
    const int C = lensBench_.Image1Canvas().height();
    const int end = platform::toPixel(3.0 * lensBench_.Image2Canvas().height() / 4);
    for (const double x : {xF(), xFStrich()}) {
        common::paintLine(bench(), x, C / 2, x, C);
        common::paintLine(strip(), x, 0, x, end);
    }
}

void Tlinse::DrawBemassung()
{
    setMarks(platform::clBlack, platform::clWhite, platform::clBlack);
    PaintBemassung();
    // The focal lines are painted apart from the vertex lines and arrows, since their pens are
    // blue and those are black.
    bench().pen.color = platform::clBlue;
    strip().pen.color = platform::clBlue;
    PaintBemassungF();
}

void Tlinse::EraseBemassung()
{
    setMarks(platform::clWhite, platform::clWhite, platform::clWhite);
    PaintBemassung();
    PaintBemassungF();
}

} // namespace thicklens
