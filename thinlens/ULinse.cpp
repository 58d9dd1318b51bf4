#include "thinlens/ULinse.h"

#include "thinlens/Main2.h"
#include "thinlens/UHilfen.h"

#include "platform/Canvas.h"
#include "platform/Image.h"

#include <cmath>

namespace thinlens {

namespace {

// n - 1 of the lens glass for yellow, red and blue light.
constexpr long double kGelb = 0.6102L;
constexpr long double kRot = 0.607L;
constexpr long double kBlau = 0.6178L;

void setColours(platform::Canvas& canvas, platform::Color colour)
{
    canvas.pen.color = colour;
    canvas.brush.color = colour;
    canvas.font.color = colour;
}

// The lens outline and the focal dots are drawn and erased with the same solid pen.
void setLensPen(platform::Canvas& canvas, platform::Color pen, platform::Color brush)
{
    canvas.pen = {pen, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush = {brush, platform::BrushStyle::Solid};
}

} // namespace

float BrennweiteRotOf(float f)
{
    return float(f * kGelb / kRot);
}

float BrennweiteBlauOf(float f)
{
    return float(f * kGelb / kBlau);
}

Tlinse::Tlinse(TForm1& form)
    : form_(form)
{
}

platform::Canvas& Tlinse::bench()
{
    return form_.Image1()->canvas();
}

int Tlinse::axisRow() const
{
    return form_.Image1()->ClientHeight() / 2;
}

void Tlinse::Init(float x, float f)
{
    Model& m = form_.model;
    m.BildUnendlich = false;
    setLensPen(bench(), platform::clBlack, platform::clSilver);
    LinsenBrennweite = f;
    LinsePix = ScreenX(form_, x);
    FStrichPix = ScreenX(form_, f);
    FPix = ScreenX(form_, -f);
    if (!m.LichtEinfarbig) {
        m.BrennweiteRot = BrennweiteRotOf(f);
        m.BrennweiteBlau = BrennweiteBlauOf(f);
    }
}

void Tlinse::PaintOutline(float f)
{
    if (f >= 0)
        PaintConverging();
    else
        PaintDiverging();
}

void Tlinse::fillAndCentreLine(int xL)
{
    platform::Canvas& canvas = bench();
    const int c = axisRow();
    canvas.FloodFill(xL - 3, c, canvas.pen.color, platform::FillStyle::Border);
    canvas.FloodFill(xL + 3, c, canvas.pen.color, platform::FillStyle::Border);
    canvas.MoveTo(xL, ScreenY(form_, 7));
    canvas.LineTo(xL, ScreenY(form_, -7));
}

void Tlinse::PaintConverging()
{
    platform::Canvas& canvas = bench();
    const int xL = ScreenX(form_, float(LinseX));
    const int top = ScreenY(form_, 7);
    const int bottom = ScreenY(form_, -7);
    const int boxTop = ScreenY(form_, 25);
    const int boxBottom = ScreenY(form_, -25);
    canvas.Arc(ScreenX(form_, -1), boxTop, ScreenX(form_, 49), boxBottom, xL, top, xL, bottom);
    canvas.Arc(ScreenX(form_, -49), boxTop, ScreenX(form_, 1), boxBottom, xL, bottom, xL, top);
    fillAndCentreLine(xL);
}

void Tlinse::PaintDiverging()
{
    platform::Canvas& canvas = bench();
    const int xl = ScreenX(form_, -1.5f);
    const int xr = ScreenX(form_, 1.5f);
    const int top = ScreenY(form_, 7);
    const int bottom = ScreenY(form_, -7);
    const int boxTop = ScreenY(form_, 25);
    const int boxBottom = ScreenY(form_, -25);
    canvas.Arc(ScreenX(form_, -50.5f), boxTop, ScreenX(form_, -0.5f), boxBottom, xl, bottom, xl, top);
    canvas.Arc(ScreenX(form_, 0.5f), boxTop, ScreenX(form_, 50.5f), boxBottom, xr, top, xr, bottom);
    canvas.MoveTo(xl, top);
    canvas.LineTo(xr, top);
    canvas.MoveTo(xl, bottom);
    canvas.LineTo(xr, bottom);
    fillAndCentreLine(LinsePix);
}

void Tlinse::Draw(float x, float f)
{
    Init(x, f);
    PaintOutline(f);
    if (form_.model.LichtEinfarbig)
        DrawBrennpunkte(FStrichPix, FPix, platform::clBlue);
    else
        DrawFarbBrennpunkte();
}

void Tlinse::PaintBrennpunkte(int FStrich, int F)
{
    platform::Canvas& canvas = bench();
    const int c = axisRow();
    canvas.Ellipse(F - 3, c - 3, F + 3, c + 3);
    canvas.Ellipse(FStrich - 3, c - 3, FStrich + 3, c + 3);
    canvas.brush.color = platform::clWhite;
    canvas.TextOut(F - 2, c - 20, QStringLiteral("F"));
    canvas.TextOut(FStrich - 2, c - 20, QStringLiteral("F\u00B4"));
}

void Tlinse::DrawBrennpunkte(int FStrich, int F, platform::Color colour)
{
    // Width and mode stay as Init and the three-colour drawing set them.
    platform::Canvas& canvas = bench();
    setColours(canvas, colour);
    setAxisFont(canvas, colour);
    PaintBrennpunkte(FStrich, F);
}

void Tlinse::DrawFarbBrennpunkte()
{
    const Model& m = form_.model;
    platform::Canvas& canvas = bench();
    canvas.pen.mode = platform::PenMode::MergePenNot;
    DrawBrennpunkte(FStrichPix, FPix, platform::clYellow);
    DrawBrennpunkte(ScreenX(form_, m.BrennweiteRot), ScreenX(form_, -m.BrennweiteRot), platform::clRed);
    DrawBrennpunkte(ScreenX(form_, m.BrennweiteBlau), ScreenX(form_, -m.BrennweiteBlau), platform::clBlue);
    ShowFarbWerte();
    canvas.pen.mode = platform::PenMode::Copy;
}

void Tlinse::ShowFarbWerte()
{
    Model& m = form_.model;
    const Ui::TForm1& ui = form_.ui;
    ShowValue(form_, ui.LabelBgelb, LinsenBrennweite, 4);
    ShowValue(form_, ui.LabelBRot, m.BrennweiteRot, 4);
    ShowValue(form_, ui.LabelBBlau, m.BrennweiteBlau, 4);
    struct Farbe {
        float f;
        QLabel* b;
        QLabel* Y;
    };
    const double g = m.PfeilX;
    const double G = m.PfeilY;
    for (const Farbe& farbe : {Farbe{LinsenBrennweite, ui.LabelGb, ui.LabelGY},
                               Farbe{m.BrennweiteRot, ui.LabelRb, ui.LabelRY},
                               Farbe{m.BrennweiteBlau, ui.LabelBb, ui.LabelBY}}) {
        const double f = farbe.f;
        if (std::fabs(f + g) > 0.001) {
            ShowValue(form_, farbe.b, float(g * f / (f + g)), 3);
            ShowValue(form_, farbe.Y, float(G * f / (g + f)), 3);
        } else {
            m.BildUnendlich = true;
            ShowValue(form_, farbe.b, 0, 3);
            ShowValue(form_, farbe.Y, 0, 3);
            m.BildUnendlich = false;
        }
    }
}

void Tlinse::Erase()
{
    platform::Canvas& canvas = bench();
    setLensPen(canvas, platform::clWhite, platform::clWhite);
    canvas.font.color = platform::clWhite;
    setColours(form_.Image2()->canvas(), platform::clWhite);
    PaintOutline(LinsenBrennweite);
    EraseBrennpunkte(FStrichPix, FPix);
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clSilver;
}

void Tlinse::EraseBrennpunkte(int FStrich, int F)
{
    const Model& m = form_.model;
    platform::Canvas& canvas = bench();
    setLensPen(canvas, platform::clWhite, platform::clWhite);
    setAxisFont(canvas, platform::clWhite);
    PaintBrennpunkte(FStrich, F);
    if (m.LichtEinfarbig)
        return;
    PaintBrennpunkte(ScreenX(form_, m.BrennweiteRot), ScreenX(form_, -m.BrennweiteRot));
    PaintBrennpunkte(ScreenX(form_, m.BrennweiteBlau), ScreenX(form_, -m.BrennweiteBlau));
}

} // namespace thinlens
