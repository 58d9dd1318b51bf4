#pragma once

#include "platform/Canvas.h"
#include "support/PixelProbe.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>


// A white RGB32 image with a canvas on it, and ways to look at the pixels.
class CanvasFixture {
public:
    explicit CanvasFixture(int width = 64, int height = 48)
        : image(width, height, QImage::Format_RGB32), canvas(image)
    {
        image.fill(Qt::white);
    }

    platform::Color at(int x, int y) const { return canvas.Pixel(x, y); }

    // The bounding box of the pixels of the given colour (empty if there are none).
    QRect boundsOf(platform::Color color) const { return testing_support::boundsOf(image, color); }
    int count(platform::Color color) const { return testing_support::countColor(image, color); }

    int countNotWhite() const { return image.width() * image.height() - count(platform::clWhite); }

    template <typename F>
    void forEachPixel(F f) const
    {
        const int width = image.width();
        const int height = image.height();
        for (int y = 0; y < height; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                f(x, y, platform::Color(row[x] & 0xFFFFFF));
        }
    }

    QImage image;
    platform::Canvas canvas;
};
