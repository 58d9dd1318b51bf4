/*
 * Computes where the lens puts images and how large they are, for the arrow, the flag and the
 * triangle and for single colours. Each object function first tests its axial points against the
 * front focal plane and only then calls ImageOfPoint, which divides by g + f without a test of its
 * own.
 */
#include "thinlens/Imaging.h"

#include <cmath>

namespace thinlens {

namespace {

// How near the focal plane an axial point makes the image infinite.
constexpr double kPfeilUnendlich = 0.0001;
constexpr double kKoerperUnendlich = 0.001;

// n - 1 of the lens glass for yellow, red and blue light.
constexpr long double kGelb = 0.6102L;
constexpr long double kRot = 0.607L;
constexpr long double kBlau = 0.6178L;

bool nearFocalPlane(double x, double f, double tolerance)
{
    return std::fabs(x + f) <= tolerance;
}

// V2 of the second axial point x, where it has a value.
std::optional<float> secondMassstab(double x, double f)
{
    // Only an exact 0 is left out, so V2 can have a value while the image itself counts as
    // infinite.
    if (x + f == 0)
        return std::nullopt;
    return float(f / (x + f));
}

} // namespace

PointImage ImageOfPoint(double g, double G, double f)
{
    PointImage image;
    // g = -12, G = 2 and f = 5 give b = -60 / -7 = 8,57, V = -0,71 and B = -1,43: real and
    // inverted. g = -3 gives b = -15 / 2 = -7,5, hence virtual.
    image.BildWeite = float(g * f / (g + f));
    image.Massstab = float(g != 0 ? image.BildWeite / g : f / (g + f));
    image.BildGroesse = float(image.Massstab * G);
    image.BildVirtuell = image.BildWeite < 0;
    return image;
}

ObjectImage PfeilImage(float PfeilX, float PfeilY, float f)
{
    ObjectImage image;
    image.GegWeite = PfeilX;
    image.GegGroesse = PfeilY;
    if (!nearFocalPlane(PfeilX, f, kPfeilUnendlich))
        image.Bild = ImageOfPoint(PfeilX, PfeilY, f);
    return image;
}

ObjectImage FahneImage(float FahneX, float FahneDX, float FahneY, float f)
{
    ObjectImage image;
    image.GegWeite = FahneX;
    image.GegGroesse = -2 + FahneY;
    const double g = FahneX;
    const double far = g + FahneDX;
    if (!nearFocalPlane(g, f, kKoerperUnendlich) && !nearFocalPlane(far, f, kKoerperUnendlich)) {
        image.Bild = ImageOfPoint(g, image.GegGroesse, f);
        image.BildWeite2 = float(far * f / (far + f));
    }
    image.Massstab2 = secondMassstab(far, f);
    return image;
}

ObjectImage DreieckImage(float DreieckDX, float DreieckY, float f)
{
    // A width of 4 puts the right corner at -15 + 4 = -11.
    const double g = (DreieckLinks + DreieckDX) - LinseX;
    const double left = DreieckLinks - LinseX;
    ObjectImage image;
    image.GegWeite = float(g);
    image.GegGroesse = -2 + DreieckY;
    if (!nearFocalPlane(g, f, kKoerperUnendlich) && !nearFocalPlane(left, f, kKoerperUnendlich))
        image.Bild = ImageOfPoint(g, image.GegGroesse, f);
    image.Massstab2 = secondMassstab(left, f);
    return image;
}

std::optional<float> AxialMassstab(float x, float f)
{
    if (x == -f)
        return std::nullopt;
    return float(double(f) / (double(x) + f));
}

float BrennweiteRotOf(float f)
{
    // For f = 5 red light gets 5 * 0,6102 / 0,607 = 5,03, a little longer; blue light gets 4,94.
    return float(f * kGelb / kRot);
}

float BrennweiteBlauOf(float f)
{
    return float(f * kGelb / kBlau);
}

std::optional<ColorImage> ImageInColor(double g, double G, double f)
{
    if (nearFocalPlane(g, f, kKoerperUnendlich))
        return std::nullopt;
    return ColorImage{.b = float(g * f / (g + f)), .Y = float(G * f / (g + f)), .V = float(f / (g + f))};
}

} // namespace thinlens
