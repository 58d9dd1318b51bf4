/*
 * Reads exact colours out of images, masking the alpha byte off each pixel before it is compared.
 * Apart from colorAt, the functions cast whole scan lines to QRgb, so their images must hold four
 * bytes per pixel. A colour searched for must have no bits above the lower 24, or nothing matches
 * it.
 */
#include "PixelProbe.h"

namespace testing_support {

platform::Color colorAt(const QImage& image, int x, int y)
{
    return platform::Color(image.pixel(x, y) & 0xFFFFFF);
}

// A row is first tested as a whole (white is all bits set, so AND-ing its pixels keeps white
// only where every one is white): the whole-bench checks after every action of a long run spend
// their time here.
std::optional<QPoint> firstNonWhite(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // One 0xFFFF00 pixel in a white row leaves 0xFFFF00 here, and the row is then searched for
        // its place.
        QRgb all = platform::clWhite;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if ((all & 0xFFFFFF) == platform::clWhite)
            continue;
        for (int x = 0; x < width; ++x)
            if ((line[x] & 0xFFFFFF) != platform::clWhite)
                return QPoint(x, y);
    }
    return std::nullopt;
}

std::optional<QPoint> firstDifference(const QImage& a, const QImage& b)
{
    // This also keeps the loops below, which run over the size of a, within the rows of b.
    if (a.size() != b.size())
        return QPoint(0, 0);
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((lineA[x] & 0xFFFFFF) != (lineB[x] & 0xFFFFFF))
                return QPoint(x, y);
    }
    return std::nullopt;
}

int countColor(const QImage& image, platform::Color color)
{
    return countColor(image, color, image.rect());
}

int countColor(const QImage& image, platform::Color color, const QRect& area)
{
    // An area 10 wide from x = -4 is cut to columns 0 to 5. Without any overlap the rectangle is
    // empty, and neither loop runs.
    const QRect on = area & image.rect();
    int count = 0;
    for (int y = on.top(); y <= on.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = on.left(); x <= on.right(); ++x)
            count += (line[x] & 0xFFFFFF) == color;
    }
    return count;
}

QRect boundsOf(const QImage& image, platform::Color color)
{
    // A null rectangle united with another gives the other, so the first match sets the bounds;
    // matches at (3, 5) and (7, 2) give 5 x 4 pixels from (3, 2).
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == color)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

} // namespace testing_support
