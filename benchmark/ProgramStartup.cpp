#include "ProgramStartup.h"

#include "FirstPaint.h"

#include "platform/Color.h"
#include "platform/Image.h"

#include <algorithm>

namespace benchmarking {

namespace {

bool middleRowDrawn(const platform::Image& bench)
{
    const QImage& bitmap = bench.bitmap();
    if (bitmap.isNull())
        return false;
    const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(bitmap.height() / 2));
    return std::any_of(row, row + bitmap.width(), [](QRgb pixel) { return (pixel & 0xFFFFFF) != platform::clWhite; });
}

} // namespace

void ExitWhenBenchShown()
{
    ExitAfterFirstPaint([](QObject& painted) {
        const auto* bench = qobject_cast<const platform::Image*>(&painted);
        return bench && bench->objectName() == QLatin1String("Image1") && middleRowDrawn(*bench);
    });
}

} // namespace benchmarking
