/*
 * Keeps painted spans in batches, together with the canvas and the image size they belong to.
 */
#include "platform/PaintRecord.h"

namespace platform {

void PaintRecord::start(const Canvas& canvas)
{
    clear();
    canvas_ = &canvas;
    size_ = QSize(canvas.width(), canvas.height());
}

void PaintRecord::clear()
{
    canvas_ = nullptr;
    batches_.clear();
    bounds_ = QRect();
    penEnd_.reset();
    tracked_ = true;
}

bool PaintRecord::holdsFor(const Canvas& canvas) const
{
    return canvas_ == &canvas && size_ == QSize(canvas.width(), canvas.height());
}

void PaintRecord::add(const Spans& spans, BrushStyle style)
{
    if (spans.empty())
        return;
    // Only the last batch grows, so solid, hatched and again solid spans make three batches and
    // the painting order is kept.
    if (batches_.empty() || batches_.back().style != style)
        batches_.push_back({style, {}});
    std::vector<Span>& into = batches_.back().spans;
    into.insert(into.end(), spans.spans().begin(), spans.spans().end());
    bounds_ |= spans.bounds();
}

} // namespace platform
