#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace testing_support {

// Whether a pixel of a rendered page is close to the colour (rendering blurs edges and may
// compress the image).
bool near(QRgb pixel, platform::Color color);
// The smallest rectangle holding every pixel close to the colour; empty if there is none.
QRect boundsNear(const QImage& image, platform::Color color);
// Page 1 of the PDF as a person would see it, at low resolution by default (pdftoppm).
QImage renderFirstPage(const QString& pdf, int dotsPerInch = 30);
// The number of pages of the PDF (pdfinfo).
int pageCount(const QString& pdf);

} // namespace testing_support
