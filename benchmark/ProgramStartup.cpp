#include "ProgramStartup.h"

#include "FirstPaint.h"

#include "common/BenchLayout.h"
#include "common/TemplateForm.h"
#include "platform/Color.h"
#include "platform/Image.h"

#include <algorithm>

namespace benchmarking {

namespace {

// Whether the paint handler has placed the bench yet: before then the bench shows white, and
// reading its bitmap would make one of a size the layout then drops.
bool laidOut(const platform::Image& bench)
{
    const auto* form = qobject_cast<const common::TemplateForm*>(bench.window());
    return form && bench.geometry() == common::benchLayout(form->ClientHeight(), form->Width()).bench;
}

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
        return bench && bench->objectName() == QLatin1String("Image1") && laidOut(*bench) && middleRowDrawn(*bench);
    });
}

} // namespace benchmarking
