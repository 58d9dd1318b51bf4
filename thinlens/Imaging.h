#pragma once

#include <optional>

namespace thinlens {

// The lens stands at x = 0 for the whole run; its rim at heights +7 and -7.
constexpr double LinseX = 0.0;
constexpr float LinsenRand = 7;

// The triangle's left corner stands at x = -15 on its base y = -2, whatever the lens.
constexpr float DreieckLinks = -15;

// Object points lie left of the lens at x = g < 0, heights y are positive above the axis. The
// lens of focal length f images the point at g to b = g f / (g + f), the solution of
// 1/b - 1/g = 1/f: right of the lens (b > 0) for a real image, left of it for a virtual one.

// The image of one object point.
struct PointImage {
    float BildWeite = 0;   // b
    float Massstab = 0;    // V = b / g, negative for an inverted image
    float BildGroesse = 0; // B = V G
    bool BildVirtuell = false;
};

// The image of the point (g, G); the point must not lie in the front focal plane. At g = 0,
// where b / g is undefined, V is f / (g + f), its value wherever both are defined.
PointImage ImageOfPoint(double g, double G, double f);

// The image of an object: its reference point (g, G), whose image the value labels show, and
// what the object's second axial point adds (the flag's far end, the triangle's left corner).
struct ObjectImage {
    float GegWeite = 0;
    float GegGroesse = 0;
    // None while the image lies at infinity: an axial point of the object lies within the
    // object's tolerance of the front focal plane.
    std::optional<PointImage> Bild;
    // b2, the image of the flag's far end, where Bild has a value.
    std::optional<float> BildWeite2;
    // V2 = f / (x2 + f) of the second axial point x2, where that divides by a number not 0.
    std::optional<float> Massstab2;
};

// The arrow with its foot at x = PfeilX and its tip, the reference point, at height PfeilY;
// at infinity within 0,0001 of the focal plane.
ObjectImage PfeilImage(float PfeilX, float PfeilY, float f);

// The flag from its near end FahneX along the axis by FahneDX, FahneY high above its base
// y = -2: the reference point is the near top corner, the second axial point the far end. At
// infinity where either end lies within 0,001 of the focal plane.
ObjectImage FahneImage(float FahneX, float FahneDX, float FahneY, float f);

// The triangle from its left corner DreieckDX wide, DreieckY high above its base: the
// reference point is its top corner above the right one, the second axial point the left
// corner. At infinity where either corner's x lies within 0,001 of the focal plane.
ObjectImage DreieckImage(float DreieckDX, float DreieckY, float f);

// The magnification f / (x + f) of the axial point x; none where x is exactly -f.
std::optional<float> AxialMassstab(float x, float f);

// The focal lengths of red and blue light for a lens whose focal length in yellow light is f:
// f scales inversely with the index excess n - 1 of the glass, 0,6102 in yellow, 0,607 in red
// and 0,6178 in blue light.
float BrennweiteRotOf(float f);
float BrennweiteBlauOf(float f);

// The image of the point (g, G) in the light of one colour, whose focal length is f: its
// distance b = g f / (g + f), its height Y = G f / (g + f) and the magnification
// V = f / (g + f). None within 0,001 of the focal plane.
struct ColorImage {
    float b = 0;
    float Y = 0;
    float V = 0;
};
std::optional<ColorImage> ImageInColor(double g, double G, double f);

} // namespace thinlens
