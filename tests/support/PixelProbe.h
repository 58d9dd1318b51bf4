#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace testing_support {

platform::Color colorAt(const QImage& image, int x, int y);
// The first pixel (row by row) whose colour is not white, if any.
std::optional<QPoint> firstNonWhite(const QImage& image);
// The first pixel (row by row) where two images differ, or their top-left corner when their
// sizes differ; nothing where they are the same.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b);
int countColor(const QImage& image, platform::Color color);
// Within the part of the area that lies on the image.
int countColor(const QImage& image, platform::Color color, const QRect& area);
// The smallest rectangle holding every pixel of the colour; empty if there is none.
QRect boundsOf(const QImage& image, platform::Color color);

} // namespace testing_support
