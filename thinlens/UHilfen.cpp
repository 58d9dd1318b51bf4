#include "thinlens/UHilfen.h"

#include "thinlens/Main2.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/Pixels.h"

#include <cmath>
#include <vector>

namespace thinlens {

namespace {

XView xViewOf(const TForm1& form)
{
    return {form.Width(), form.model.XStauchung, form.model.ScrollOffset};
}

platform::Canvas& bench(TForm1& form)
{
    return form.Image1()->canvas();
}

QPointF pixelOf(const TForm1& form, WorldPoint p)
{
    return {ScreenXExact(xViewOf(form), p.x), ScreenYExact(form.Image1()->ClientHeight(), p.y)};
}

void setAxisPen(platform::Canvas& canvas, platform::Color color)
{
    canvas.pen.color = color;
    canvas.pen.width = 2;
    canvas.pen.style = platform::PenStyle::Solid;
    canvas.pen.mode = platform::PenMode::Copy;
    canvas.brush.color = platform::clWhite;
    canvas.brush.style = platform::BrushStyle::Solid;
}

} // namespace

double ScreenXExact(const XView& view, double x)
{
    const double s = view.ScrollOffset * 0.5 + x;
    const double p = s * view.width / (view.XStauchung * 10.0);
    return platform::roundHalfEven(view.width * 0.5 + p);
}

double ScreenYExact(int benchHeight, double y)
{
    return platform::roundHalfEven(benchHeight * 0.5 - benchHeight * y / 20.0);
}

int ScreenX(const TForm1& form, float x)
{
    return platform::toPixel(ScreenXExact(xViewOf(form), x));
}

int ScreenY(const TForm1& form, float y)
{
    return platform::toPixel(ScreenYExact(form.Image1()->ClientHeight(), y));
}

void WorldMoveTo(TForm1& form, float x, float y)
{
    const QPointF p = pixelOf(form, {x, y});
    bench(form).MoveTo(p.x(), p.y());
}

void WorldLineTo(TForm1& form, float x, float y)
{
    const QPointF p = pixelOf(form, {x, y});
    bench(form).LineTo(p.x(), p.y());
}

void WorldPolygon(TForm1& form, std::span<const WorldPoint> points)
{
    std::vector<QPointF> pixels;
    pixels.reserve(points.size());
    for (const WorldPoint p : points)
        pixels.push_back(pixelOf(form, p));
    bench(form).Polygon(pixels);
}

float MinF(float a, float b) { return a < b ? a : b; }
float MaxF(float a, float b) { return a > b ? a : b; }
std::int16_t MinI(std::int16_t a, std::int16_t b) { return a < b ? a : b; }
std::int16_t MaxI(std::int16_t a, std::int16_t b) { return a > b ? a : b; }
float MinAbsF(float a, float b) { return std::fabs(a) < std::fabs(b) ? a : b; }

// The axis font is set in full for drawing and erasing alike, so that the white labels cover
// the drawn ones whatever font the drawing before left on the canvas.
void setAxisFont(platform::Canvas& canvas, platform::Color color)
{
    canvas.font.name = QStringLiteral("arial");
    canvas.font.bold = true;
    canvas.font.italic = false;
    canvas.font.underline = false;
    canvas.font.setSize(8);
    canvas.font.color = color;
}

void PaintAxis(TForm1& form)
{
    platform::Canvas& canvas = bench(form);
    const int c = form.Image1()->ClientHeight() / 2;
    const int stauchung = form.model.XStauchung;
    canvas.MoveTo(0, c);
    canvas.LineTo(form.Width(), c);
    const int k = (form.model.ScrollOffset * 4) / (stauchung * 10);
    for (int i = -4 - k; i <= 4 - k; ++i) {
        const float x = float(i * stauchung * 10 / 8.0);
        const int px = ScreenX(form, x);
        canvas.MoveTo(px, c - 7);
        canvas.LineTo(px, c + 7);
        canvas.TextOut(px - 5, c + 10, platform::formatGeneral(std::fabs(x)));
    }
}

void DrawAxis(TForm1& form)
{
    if (!form.IsMaximized())
        return;
    platform::Canvas& canvas = bench(form);
    setAxisPen(canvas, platform::clGray);
    setAxisFont(canvas, platform::clBlack);
    PaintAxis(form);
}

void EraseAxis(TForm1& form)
{
    platform::Canvas& canvas = bench(form);
    setAxisPen(canvas, platform::clWhite);
    setAxisFont(canvas, platform::clWhite);
    PaintAxis(form);
}

void ShowValue(TForm1& form, QLabel* label, float x, std::uint8_t digits)
{
    if (form.model.BildUnendlich) {
        platform::setLabelFont(label, QStringLiteral("Symbol"), 12);
        platform::setCaption(label, QString(QChar(0xA5)));
        return;
    }
    platform::setLabelFont(label, QStringLiteral("Arial"), form.model.SmallScreen ? 10 : 13);
    platform::setCaption(label, platform::formatFixed(x, 6, digits));
}

void EraseAll(TForm1& form)
{
    form.Linse->Erase();
    form.Licht->Erase();
}

void RedrawAll(TForm1& form)
{
    if (!form.IsMaximized())
        return;
    form.Linse->Draw(float(LinseX), form.model.Brennweite);
    form.Licht->Draw(form.model.Brennweite);
    DrawAxis(form);
    form.DrawImage2Line();
}

} // namespace thinlens
