/*
 * Draws the arrow, the flag and the triangle with their images and writes their values to the
 * labels. A constructor puts start values into the model and the edit fields; ComputeImage stores
 * the computed image through storeImage, and Draw, Erase and ShowValues work from what is stored
 * there. The flag and the triangle compute anew in Draw, the arrow in ShowValues, so the arrow's
 * Draw relies on an earlier computation. Erase computes no new image and covers the last shapes in
 * white, so it has to come before the object's values change.
 */
#include "thinlens/UGegenstand.h"

#include "thinlens/Imaging.h"
#include "thinlens/Model.h"
#include "thinlens/ThinLensBench.h"

#include "platform/Numbers.h"

#include <optional>

namespace thinlens {

namespace {

using platform::BrushStyle;
using platform::PenStyle;

void showStart(ThinLensBench& bench, StartField field, float value)
{
    bench.SetFieldText(field, platform::formatFixed(value, 3, 1));
}

// Every object's creation puts the lens back to its start focal length.
void startLens(ThinLensBench& bench)
{
    bench.model.Brennweite = 5;
    showStart(bench, StartField::EditBrennweite, bench.model.Brennweite);
}

// The image variables from the computed image. While the image lies at infinity b, V and B
// (and b2) keep their values, and V2 keeps its value where it has none.
void storeImage(Model& m, const ObjectImage& image, float f)
{
    m.GegWeite = image.GegWeite;
    m.GegGroesse = image.GegGroesse;
    // Kept so that Draw and ShowValues can repeat the computation with the same focal length.
    m.RechenF = f;
    m.BildUnendlich = !image.Bild;
    m.BildVirtuell = image.Bild && image.Bild->BildVirtuell;
    if (image.Bild) {
        m.BildWeite = image.Bild->BildWeite;
        m.Massstab = image.Bild->Massstab;
        m.BildGroesse = image.Bild->BildGroesse;
    }
    // Tested apart from Bild, since one end of an object can lie in the focal plane while the
    // other does not.
    if (image.BildWeite2)
        m.BildWeite2 = *image.BildWeite2;
    if (image.Massstab2)
        m.Massstab2 = *image.Massstab2;
}

// Hatching marks a virtual image, a full fill a real one.
BrushStyle imageBrush(const Model& m)
{
    return m.BildVirtuell ? BrushStyle::BDiagonal : BrushStyle::Solid;
}

} // namespace

// The pen mode is left alone, so the one already set goes on applying.
void SetDrawStyle(ThinLensBench& bench, platform::Color color, PenStyle penStyle, BrushStyle brushStyle)
{
    platform::Canvas& canvas = bench.Image1Canvas();
    canvas.pen.width = 1;
    canvas.pen.color = color;
    canvas.brush.color = color;
    canvas.pen.style = penStyle;
    canvas.brush.style = brushStyle;
}

void SetRayStyle(ThinLensBench& bench, PenStyle penStyle)
{
    platform::Canvas& canvas = bench.Image1Canvas();
    canvas.pen.style = penStyle;
    // Styles other than solid and dash leave the width as it was.
    if (penStyle == PenStyle::Solid)
        canvas.pen.width = bench.model.Strahldicke;
    else if (penStyle == PenStyle::Dash)
        canvas.pen.width = 1;
}

std::array<common::TWeltPunkt, 7> PfeilOutline(float x, float h)
{
    // Head and shaft have fixed half widths until the arrow gets short: h = 4 gives 0.6 and 0.2
    // with the shoulder at 3.2, h = 1 gives 0.25 and 0.0625 with the shoulder at 0.8. A negative h
    // turns the arrow upside down.
    const float a = MinAbsF(0.6f, h / 4);
    const float s = MinAbsF(0.2f, h / 16);
    const float shoulder = h * 4 / 5;
    return {{{x, h}, {x + a, shoulder}, {x + s, shoulder}, {x + s, 0}, {x - s, 0}, {x - s, shoulder}, {x - a, shoulder}}};
}

TPfeil::TPfeil(ThinLensBench& bench)
    : bench_(bench)
{
    Model& m = bench.model;
    m.PfeilX = -12;
    m.PfeilY = 4;
    // Positions left of the lens are negative in the model, but the field shows a positive
    // distance: -12 appears as 12.
    showStart(bench, StartField::EditPX, -m.PfeilX);
    showStart(bench, StartField::EditPY, m.PfeilY);
    startLens(bench);
}

void TPfeil::ComputeImage(Model& m, float f)
{
    storeImage(m, PfeilImage(m.PfeilX, m.PfeilY, f), f);
}

void TPfeil::PaintShape(float x, float h)
{
    bench_.WorldPolygon(PfeilOutline(x, h));
}

// Needs GegWeite and BildWeite from an earlier ComputeImage. BildUnendlich stays set here, whereas
// the flag and the triangle clear it.
void TPfeil::Draw()
{
    const Model& m = bench_.model;
    SetDrawStyle(bench_, platform::clRed, PenStyle::Solid, BrushStyle::Solid);
    PaintShape(float(LinseX + m.GegWeite), m.PfeilY);
    if (m.BildUnendlich)
        return;
    SetDrawStyle(bench_, platform::clGreen, PenStyle::Solid, imageBrush(m));
    PaintShape(float(LinseX + m.BildWeite), m.BildGroesse);
}

void TPfeil::Erase()
{
    const Model& m = bench_.model;
    SetDrawStyle(bench_, platform::clWhite, PenStyle::Solid, BrushStyle::Solid);
    PaintShape(float(LinseX + m.GegWeite), m.PfeilY);
    // Painted even while the image is at infinity, then at the last finite place that storeImage
    // kept.
    PaintShape(float(LinseX + m.BildWeite), m.BildGroesse);
}

void TPfeil::ShowValues()
{
    Model& m = bench_.model;
    ComputeImage(m, m.RechenF);
    const double f = m.Brennweite;
    bench_.ShowValue(ValueLabel::Labelb, m.BildWeite, 2);
    bench_.ShowValue(ValueLabel::LabelY, m.BildGroesse, 2);
    bench_.ShowValue(ValueLabel::Labelbeta, m.Massstab, 2);
    // These are the distances from the two focal points. For g = -12 and f = 5 the image lies at
    // 8.571, which gives 7 and 3.571, with the product f * f = 25.
    bench_.ShowValue(ValueLabel::LabelPx3, float(-m.GegWeite - f), 2);
    bench_.ShowValue(ValueLabel::LabelPx4, float(m.BildWeite - f), 2);
}

TFahne::TFahne(ThinLensBench& bench)
    : bench_(bench)
{
    Model& m = bench.model;
    m.FahneX = -8;
    m.FahneDX = -4;
    m.FahneY = 3;
    showStart(bench, StartField::EditFX, -m.FahneX);
    showStart(bench, StartField::editFX1, -m.FahneDX);
    showStart(bench, StartField::EditFY, m.FahneY);
    startLens(bench);
    // Needs both FahneX and the start focal length, so it comes last: 8 - 5 = 3.
    bench.showNewtonDistance();
}

void TFahne::ComputeImage(Model& m, float f)
{
    storeImage(m, FahneImage(m.FahneX, m.FahneDX, m.FahneY, f), f);
    // Stored with the image, so that the corners use the depth this computation was made with.
    m.GegTiefe = m.FahneDX;
}

// Returns a magnification, which the caller multiplies by x to get the image position. Without one
// it returns 0 and sets BildUnendlich in the model, which is why ImageCorners takes a model it can
// change.
float TFahne::ImageX(Model& m, float x)
{
    const std::optional<float> V = AxialMassstab(x, m.RechenF);
    if (!V)
        m.BildUnendlich = true;
    return V.value_or(0);
}

TFahne::Corners TFahne::ObjectCorners(const Model& m)
{
    const float g = m.GegWeite;
    const float w = m.GegTiefe;
    const float G = m.GegGroesse;
    // The base lies at -2 and FahneY counts from there: with FahneY = 3 the centre is at 3 / 2 - 2
    // = -0.5.
    return {{{g + w, -2}, {g, -2}, {g, G}, {g + w, G}, {g + w / 2, m.FahneY / 2 - 2}}};
}

TFahne::Corners TFahne::ImageCorners(Model& m)
{
    const float b = m.BildWeite;
    const float b2 = m.BildWeite2;
    const float V = m.Massstab;
    const float V2 = m.Massstab2;
    const float mid = m.GegWeite + m.GegTiefe / 2;
    const float Vm = ImageX(m, mid);
    // The centre needs its own magnification, as it is not imaged midway between the ends. With f
    // = 5, ends at -8 and -12 are imaged at 13.33 and 8.57, but the centre at -10 has Vm = -1 and
    // lands at 10, not 10.95.
    return {{{b2, -2 * V2}, {b, -2 * V}, {b, m.BildGroesse}, {b2, V2 * m.GegGroesse}, {Vm * mid, Vm * (m.FahneY / 2 - 2)}}};
}

void TFahne::PaintShape(const Corners& p, const Colors& c)
{
    platform::Canvas& canvas = bench_.Image1Canvas();
    // The triangles share the centre p[4] and take the base, near side, top and far side in turn,
    // which fixes the order of the colours.
    const std::array<std::array<common::TWeltPunkt, 3>, 4> triangles = {
        {{p[0], p[1], p[4]}, {p[2], p[1], p[4]}, {p[2], p[3], p[4]}, {p[0], p[3], p[4]}}};
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        canvas.brush.color = c[i];
        bench_.WorldPolygon(triangles[i]);
    }
}

void TFahne::Draw()
{
    Model& m = bench_.model;
    const Colors colors = {platform::clBlack, platform::clGreen, platform::clYellow, platform::clRed};
    ComputeImage(m, m.RechenF);
    SetDrawStyle(bench_, platform::clBlack, PenStyle::Solid, BrushStyle::Solid);
    PaintShape(ObjectCorners(m), colors);
    if (m.BildUnendlich) {
        // Cleared once the image has been left out, so code that runs after this drawing no longer
        // sees it.
        m.BildUnendlich = false;
        return;
    }
    SetDrawStyle(bench_, platform::clBlack, PenStyle::Solid, imageBrush(m));
    PaintShape(ImageCorners(m), colors);
}

void TFahne::Erase()
{
    Model& m = bench_.model;
    const Colors white = {platform::clWhite, platform::clWhite, platform::clWhite, platform::clWhite};
    SetDrawStyle(bench_, platform::clWhite, PenStyle::Solid, BrushStyle::Solid);
    PaintShape(ObjectCorners(m), white);
    PaintShape(ImageCorners(m), white);
}

void TFahne::ShowValues()
{
    const Model& m = bench_.model;
    const double b = m.BildWeite;
    const double dxBild = m.BildWeite2 - b;
    // Image depth per object depth, with 0 standing in for a flag without depth. Ends at -8 and
    // -12 with f = 5 give (8.57 - 13.33) / 4 = -1.19.
    const double tau = m.FahneDX == 0 ? 0 : dxBild / -m.FahneDX;
    bench_.ShowValue(ValueLabel::LabelbetaF, m.Massstab, 2);
    // The base is imaged at -2 * V, so adding 2 * V gives the height from the image's base: V =
    // -1.667 and BildGroesse = -1.667 give -5, the inverted image of a height of 3.
    bench_.ShowValue(ValueLabel::LabelFY, float(m.BildGroesse + 2.0 * m.Massstab), 2);
    bench_.ShowValue(ValueLabel::LabelFx, float(dxBild), 2);
    bench_.ShowValue(ValueLabel::Labelbeta1F, float(tau), 2);
    bench_.ShowValue(ValueLabel::LabelFx2, m.BildWeite, 2);
    bench_.ShowValue(ValueLabel::LabelFx4, float(b - m.Brennweite), 2);
}

TDreieck::TDreieck(ThinLensBench& bench)
    : bench_(bench)
{
    Model& m = bench.model;
    // Counts to the right from the fixed left corner, so it is positive where the flag's extent is
    // negative.
    m.DreieckDX = 4;
    m.DreieckY = 3;
    showStart(bench, StartField::EditDX, m.DreieckDX);
    showStart(bench, StartField::EditDY, m.DreieckY);
    startLens(bench);
}

void TDreieck::ComputeImage(Model& m, float f)
{
    storeImage(m, DreieckImage(m.DreieckDX, m.DreieckY, f), f);
}

TDreieck::Corners TDreieck::ObjectCorners(const Model& m)
{
    const float right = DreieckLinks + m.DreieckDX;
    return {{{right, -2 + m.DreieckY}, {DreieckLinks, -2}, {right, -2}}};
}

TDreieck::Corners TDreieck::ImageCorners(const Model& m)
{
    const float b = float(LinseX + m.BildWeite);
    const float V2 = m.Massstab2;
    // The upright side uses Massstab and the left corner Massstab2. With f = 5 and the left corner
    // at -15, V2 is -0.5, which puts that corner's image at 7.5 and height 1.
    return {{{b, m.BildGroesse}, {float(LinseX + V2 * (DreieckLinks - LinseX)), -2 * V2}, {b, -2 * m.Massstab}}};
}

void TDreieck::PaintShape(const Corners& p)
{
    bench_.WorldPolygon(p);
}

void TDreieck::Draw()
{
    Model& m = bench_.model;
    ComputeImage(m, m.RechenF);
    SetDrawStyle(bench_, platform::clRed, PenStyle::Solid, BrushStyle::Solid);
    PaintShape(ObjectCorners(m));
    if (m.BildUnendlich) {
        // Reset after use, as in the flag's Draw.
        m.BildUnendlich = false;
        return;
    }
    SetDrawStyle(bench_, platform::clGreen, PenStyle::Solid, imageBrush(m));
    PaintShape(ImageCorners(m));
}

void TDreieck::Erase()
{
    const Model& m = bench_.model;
    SetDrawStyle(bench_, platform::clWhite, PenStyle::Solid, BrushStyle::Solid);
    PaintShape(ObjectCorners(m));
    PaintShape(ImageCorners(m));
}

void TDreieck::ShowValues()
{
    const Model& m = bench_.model;
    const double g = m.GegWeite;
    const double b = m.BildWeite;
    const double f = m.Brennweite;
    // Distance from the image of the upright side to that of the left corner: with the right side
    // at -11 and f = 5 it is 7.5 - 9.17 = -1.67, and tau is -1.67 / 4 = -0.42.
    const double dxBild = m.Massstab2 * (DreieckLinks - LinseX) - b;
    const double tau = m.DreieckDX == 0 ? 0 : dxBild / m.DreieckDX;
    bench_.ShowValue(ValueLabel::LabelbetaD, m.Massstab, 2);
    bench_.ShowValue(ValueLabel::LabelDY, float(m.BildGroesse + 2.0 * m.Massstab), 2);
    bench_.ShowValue(ValueLabel::LabelDX, float(m.Massstab2 * DreieckLinks - b), 2);
    bench_.ShowValue(ValueLabel::Labelbeta1D, float(tau), 2);
    bench_.ShowValue(ValueLabel::LabelDx1, float(-g), 2);
    bench_.ShowValue(ValueLabel::LabelDx2, m.BildWeite, 2);
    bench_.ShowValue(ValueLabel::LabelDx3, float(-g - f), 2);
    bench_.ShowValue(ValueLabel::LabelDx4, float(b - f), 2);
}

} // namespace thinlens
