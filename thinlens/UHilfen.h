#pragma once

#include "platform/Color.h"

#include <cstdint>
#include <span>

class QLabel;

namespace platform {
class Canvas;
}

namespace thinlens {

class TForm1;

// What the x mapping reads: the window's outer width, the compression step and the scroll
// offset. The world x at the window's centre is -ScrollOffset / 2; 10 × XStauchung units
// span the width.
struct XView {
    int width;
    int XStauchung;
    int ScrollOffset;
};

// World to pixel, rounded half to even, as a double so that far points keep their value.
double ScreenXExact(const XView& view, double x);
double ScreenYExact(int benchHeight, double y);

int ScreenX(const TForm1& form, float x);
int ScreenY(const TForm1& form, float y);
void WorldMoveTo(TForm1& form, float x, float y);
void WorldLineTo(TForm1& form, float x, float y);

// A point of the bench in world units.
struct WorldPoint {
    float x;
    float y;
};

// A filled polygon through world points, with the bench's current pen and brush.
void WorldPolygon(TForm1& form, std::span<const WorldPoint> points);

// On equal arguments these return the second.
float MinF(float a, float b);
float MaxF(float a, float b);
std::int16_t MinI(std::int16_t a, std::int16_t b);
std::int16_t MaxI(std::int16_t a, std::int16_t b);
// The argument of smaller magnitude, with its sign.
float MinAbsF(float a, float b);

// The grey optical axis with nine ticks and their distance labels; drawn only while the
// main window is maximised, erased in white in any state.
void DrawAxis(TForm1& form);
void EraseAxis(TForm1& form);
void PaintAxis(TForm1& form);
// The axis font (Arial bold, 8 points) in the given colour; the focal-point labels use it too.
void setAxisFont(platform::Canvas& canvas, platform::Color color);

// A computed value into its label, or the infinity sign while the image is at infinity.
void ShowValue(TForm1& form, QLabel* label, float x, std::uint8_t digits);

// Every drawn object draws itself once more in white; every object recomputes and draws
// itself in colour (only while the main window is maximised).
void EraseAll(TForm1& form);
void RedrawAll(TForm1& form);

} // namespace thinlens
