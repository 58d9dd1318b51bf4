#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QPoint>

#include <optional>

namespace testing_support {

platform::Color colorAt(const QImage& image, int x, int y);
// The first pixel (row by row) whose colour is not white, if any.
std::optional<QPoint> firstNonWhite(const QImage& image);
int countColor(const QImage& image, platform::Color color);

} // namespace testing_support
