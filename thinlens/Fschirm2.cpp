/*
 * Plots the intensity at the screen beside an arrow for the image, both drawn to one height scale.
 * A resize places the button and the paint box and ends in a replot, which paints the white ground
 * and then the plot over it. PlotX and PlotY turn the model's values into pixels from the current
 * size of the paint box, so the box needs its bounds before anything is drawn.
 */
#include "thinlens/Fschirm2.h"

#include "thinlens/UHilfen.h"

#include "platform/PaintBox.h"
#include "platform/Pixels.h"
#include "platform/Scaler.h"

#include <QScreen>
#include <QStyle>

#include <cmath>
#include <vector>

namespace thinlens {

namespace {

// The caption's size: the smallest that stays legible, and that fits above the axis.
constexpr int kCaptionPoints = 7;

} // namespace

TForm2::TForm2(Model& model, QWidget* owner, QScreen* screen)
    : QWidget(owner, Qt::Window), model_(model)
{
    ui.setupUi(this);
    setScreen(screen);
    // The window's place at the design size, from its screen's corner.
    move(screen->geometry().topLeft() + QPoint(373, 4));
    platform::scaleForm(this, QSize(800, 600), screen->geometry().size());
    ui.closeBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui.closeBtn->setFocus();
    ui.Image1->setOnPaint([this] { FormPaint(); });
    connect(ui.closeBtn, &QPushButton::clicked, this, [this] { closeBtnClick(); });
}

platform::Canvas& TForm2::plot()
{
    return ui.Image1->canvas();
}

void TForm2::closeBtnClick()
{
    close();
    model_.SchirmFensterOn = false;
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// The margins are design pixels, scaled with the window, so that the scaled button stays
// inside it.
void TForm2::FormResize()
{
    const platform::FormScale scale = platform::formScale(this);
    const auto sx = [&](int v) { return platform::toPixel(v * scale.x); };
    const auto sy = [&](int v) { return platform::toPixel(v * scale.y); };
    ui.closeBtn->move(sx(20), height() - sy(35));
    // At scale 1 and a height of 600 the plot covers rows 5 to 555, and the button starts below it
    // at 565.
    ui.Image1->setBounds(sx(10), sy(5), width() - sx(20), height() - sy(50));
    Replot();
}

void TForm2::Replot()
{
    ui.Image1->Refresh();
    DrawIntensityPlot();
}

void TForm2::FormPaint()
{
    platform::Canvas& canvas = plot();
    canvas.pen.color = platform::clBlack;
    canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
    canvas.Rectangle(0, 0, ui.Image1->width(), ui.Image1->ClientHeight());
}

float TForm2::imageHeight() const
{
    return model_.Massstab * model_.PfeilY;
}

int TForm2::PlotX(float v) const
{
    // With a width of 400 and IntensMax 3 the scale ends at 4, and v = 3 falls on 400 * 3 / 4 + 20
    // = 320. The lower bound of 2 keeps the division defined when the intensity is 0.
    return platform::toPixel(ui.Image1->width() * double(v) / MaxF(2, float(model_.IntensMax * 4 / 3))) + 20;
}

// The image's height fills four fifths of the scale; an upright image stands on an axis near
// the bottom, an inverted one hangs from an axis near the top.
int TForm2::PlotY(float h) const
{
    const int Hp = ui.Image1->ClientHeight();
    const double M = MaxF(1.5f, std::fabs(imageHeight() * 5 / 4.0f));
    // With Hp 200 and an image height of -4, M is 5: the axis is at row 16 and the tip at 4 * 200
    // / 5 + 16 = 176. For +4 the axis is at 184. A height of 0 takes the inverted branch.
    if (imageHeight() > 0)
        return platform::toPixel(Hp * (1 - h / M)) - 16;
    return platform::toPixel(-h * Hp / M) + 16;
}

void TForm2::DrawPlotArrow(float h, platform::Color Color)
{
    platform::Canvas& canvas = plot();
    canvas.brush.color = Color;
    canvas.pen.color = Color;
    const double tip = PlotY(h);
    // Scaled with h, so a negative height turns the arrow's head downwards without a case of its
    // own.
    const double shoulder = PlotY(h * 4 / 5);
    const double foot = PlotY(0);
    const QPointF arrow[] = {{20, tip}, {33, shoulder}, {25, shoulder}, {25, foot},
                             {15, foot}, {15, shoulder}, {7, shoulder}};
    canvas.Polygon(arrow);
}

void TForm2::DrawIntensityPlot()
{
    if (!model_.SchirmOn)
        return;
    platform::Canvas& canvas = plot();
    DrawPlotArrow(imageHeight(), platform::clGreen);
    std::vector<QPointF> curve;
    for (const TSchirmWert& sample : model_.SchirmWerte)
        curve.emplace_back(PlotX(float(sample.I)), PlotY(float(sample.H)));

    canvas.pen.width = 2;
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clBlack;
    const int x0 = PlotX(0);
    const int y0 = PlotY(0);
    const int xa = PlotX(float(model_.IntensMax + 0.4));
    canvas.MoveTo(x0, y0);
    canvas.LineTo(xa, y0);
    const QPointF head[] = {{xa + 6.0, double(y0)}, {double(xa), y0 - 4.0}, {double(xa), y0 + 4.0}};
    canvas.Polygon(head);

    canvas.brush.color = platform::clWhite;
    canvas.font.name = QStringLiteral("MS Sans Serif");
    canvas.font.bold = true;
    canvas.font.color = platform::clBlack;
    canvas.font.setSize(kCaptionPoints);
    canvas.TextOut(x0 + 20, y0 - 15, QStringLiteral("Intensität I"));
    // Drawn last, so that the curve lies over the arrow, the axis and the caption.
    canvas.Polyline(curve);
}

} // namespace thinlens
